/*
 * Turns a table of rows into child widgets that the given parent owns. For each row, build() has
 * create() make the widget its kind asks for, describe() name it, and then places it. No pointers
 * come back, so a control is found afterwards through the parent by its object name.
 */
#include "forms/maincontrols.h"

#include "controls/catctl97.h"
#include "controls/flatlook.h"
#include "controls/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace MainControls {

namespace {

    void describe(QWidget* widget, const Row& row)
    {
        widget->setObjectName(QLatin1String(row.name));
        // Without a hint the accessible name stays unset, and a screen reader falls back on the
        // caption.
        if (!row.hint.isEmpty()) {
            widget->setToolTip(row.hint);
            widget->setAccessibleName(row.hint);
        }
    }

    QWidget* create(QWidget* parent, const Row& row)
    {
        switch (row.kind) {
        case Kind::PictureButton: {
            auto* button = new QToolButton(parent);
            button->setIcon(row.icon);
            // With no size in the row, the icon's first available size counts, or 12 x 12 when it
            // reports none.
            button->setIconSize(row.iconSize.isEmpty()
                    ? row.icon.availableSizes().value(0, QSize(12, 12))
                    : row.iconSize);
            button->setAutoRaise(true);
            // Reached by Tab; a click leaves the focus where it was.
            button->setFocusPolicy(Qt::TabFocus);
            FlatLook::apply(button);
            return button;
        }
        case Kind::TextButton: {
            auto* button = new QPushButton(row.icon, row.text, parent);
            button->setFlat(true);
            button->setAutoDefault(false);
            // Reached by Tab; a click leaves the focus where it was.
            button->setFocusPolicy(Qt::TabFocus);
            FlatLook::apply(button);
            return button;
        }
        case Kind::Edit:
        case Kind::FixedEdit: {
            auto* edit = new TCatEdit97(parent);
            edit->setGeometry(row.place);
            edit->Loaded(); // sizes the edit to its font
            return edit;
        }
        case Kind::Picture: {
            auto* picture = new PictureLabel(parent);
            picture->setIcon(row.icon);
            return picture;
        }
        case Kind::Label:
            return new QLabel(row.text, parent);
        case Kind::ModeFrame: {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
            frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            // An explicit hide keeps the frame hidden when the parent is shown.
            frame->hide();
            return frame;
        }
        }
        // Reached only by a kind without a case; describe() would then dereference null.
        return nullptr;
    }

} // namespace

void build(QWidget* parent, std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        QWidget* widget = create(parent, row);
        describe(widget, row);
        // Loaded() has fitted the height: with a place 15 high and a font needing 21, an Edit
        // stays at 21, a FixedEdit returns to 15.
        if (row.kind == Kind::Edit)
            widget->move(row.place.topLeft());
        else
            widget->setGeometry(row.place);
    }
}

} // namespace MainControls
