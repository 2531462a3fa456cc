#pragma once

#include <QIcon>
#include <QRect>
#include <QString>
#include <initializer_list>

class QWidget;

// The main window's small controls, laid out as one table per panel: each row names a
// control, its kind, its texts and its place in the panel.
namespace MainControls {

enum class Kind {
    PictureButton, // a flat button that shows a picture
    TextButton, // a flat push button with a caption (and a picture when given)
    Edit, // a flat edit whose height follows its font; the place gives its position
    FixedEdit, // a flat edit that keeps the place's size whatever its font
    Picture, // a picture that takes clicks
    Label, // a caption
    ModeFrame, // a sunken line around a group, hidden at first, clicks go through it
};

struct Row
{
    Kind kind;
    const char* name; // the object name
    QString text; // the caption of a button or label
    QString hint; // the tooltip and the accessible name
    QRect place;
    QIcon icon = {};
    QSize iconSize = {}; // empty: the picture's own size
};

// Builds the rows' controls on parent in the table's order (later rows lie above earlier
// ones). The buttons are reached by Tab only: nothing takes the focus by a click but the edits.
void build(QWidget* parent, std::initializer_list<Row> rows);

} // namespace MainControls
