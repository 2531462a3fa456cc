#pragma once

// One-line bindings of widgets to a FormStorage. The stored property is the widget's
// objectName joined with the property name the settings table uses ("cbAutoStart" +
// ".Checked"), so the objectName must be set before binding. Setters go through the
// widgets' own setters, so a restored value raises the widgets' change signals.
// Spin fields bind through FormStorage::bindSpin with their own getter and setter.

#include "core/formstorage.h"

#include <QColor>

class QAction;
class QCheckBox;
class QFont;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

void bindCheckBox(FormStorage& storage, QCheckBox* box); // "<name>.Checked"
void bindRadioButton(FormStorage& storage, QRadioButton* button); // "<name>.Checked"
void bindCheckableAction(FormStorage& storage, QAction* action); // "<name>.Checked"
void bindLineEdit(FormStorage& storage, QLineEdit* edit); // "<name>.Text"
void bindLabelCaption(FormStorage& storage, QLabel* label); // "<name>.Caption"
// "<name>.Font": the label's font and its text colour (the palette's WindowText).
void bindLabelFont(FormStorage& storage, QLabel* label);
// The window's top-left corner; its size only completes the stored rectangle.
void bindWindowPlacement(FormStorage& storage, QWidget* window);

// Colours as stored: a 32-bit number with red in the low byte, then green, then blue.
// The high byte (a system-colour marker where the number came from) is ignored.
QColor colorFromBgr(int bgr);
int bgrFromColor(const QColor& color);

// The stored font applied to a QFont (the size in points wins over the pixel height).
void applyFontValue(const FontValue& value, QFont& font);
