#pragma once

// One line binds a control to a declared setting (core/settings.h). Bound to a window's
// storage, the control takes the declared default (and a spin field its range) at once, a
// restore sets it through its own setters, so that its change signals run, and a save
// stores what it shows. Bound to the options object, the control shows its option and every
// edit goes into the object at once.

#include "core/formstorage.h"
#include "core/options.h"

#include <QColor>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QFont;
class QLabel;
class QLineEdit;
class QWidget;
class SpinEdit;

// A window's storage.
void bind(FormStorage& storage, QAbstractButton* button, SettingKey<bool> key); // check mark
void bind(FormStorage& storage, QAction* action, SettingKey<bool> key); // check mark
void bind(FormStorage& storage, QLineEdit* edit, SettingKey<QString> key); // text
void bind(FormStorage& storage, QLabel* label, SettingKey<QString> key); // caption
// The label's font and its text colour (the palette's WindowText).
void bind(FormStorage& storage, QLabel* label, SettingKey<FontValue> key);
void bind(FormStorage& storage, SpinEdit* spin, SettingKey<int> key);
// The window's top-left corner; its size only completes the stored rectangle.
void bindPlacement(FormStorage& storage, QWidget* window);

// The Options dialog's controls, each showing one option of the options object.
class OptionControls
{
public:
    // `changed` runs after an edit has gone into the options object.
    OptionControls(Options& options, std::function<void()> changed);

    // Each sets the control to the option's value, then connects its edits.
    void bind(QAbstractButton* button, SettingKey<bool> key);
    void bind(SpinEdit* spin, SettingKey<int> key); // with the declared range and step
    void bind(QLineEdit* edit, SettingKey<QString> key);
    // Binds every option to the child of `form` named after it (cbAutoStart shows
    // cbAutoStart.Checked). A missing control or one of the wrong kind throws
    // std::logic_error (a programming error).
    void bindChildren(QWidget* form);
    // Sets every control to its option's value again; a control that changes runs `changed`.
    void load();

private:
    Options& m_options;
    std::function<void()> m_changed;
    std::vector<std::function<void()>> m_loads;
};

// Colours as stored: a 32-bit number with red in the low byte, then green, then blue.
// The high byte (a system-colour marker where the number came from) is ignored.
QColor colourFromBgr(int bgr);
int bgrFromColour(const QColor& colour);

// The stored font applied to a QFont (the size in points wins over the pixel height).
void applyFontValue(const FontValue& value, QFont& font);
