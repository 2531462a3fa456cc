/*
 * Takes over a button's painting through an event filter that is made as the button's child and so
 * lives exactly as long as the button. Pointer and focus events only update state and ask for a
 * repaint; the Paint event then draws everything from the button's state at that moment. The one
 * thing stored here is a dynamic property on the button, written as focus comes and goes and read
 * back through hasKeyboardFocus(), which the painting uses too.
 */
#include "controls/flatlook.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <qdrawutil.h>

namespace {

// Distance between the picture and the caption, in pixels.
constexpr int PictureGap = 3;

// Set while the button holds a focus that came from the keyboard.
const char* const KeyboardFocusProperty = "flatLookKeyboardFocus";

void paintFlat(QAbstractButton* button)
{
    QPainter p(button);
    const QPalette& palette = button->palette();
    const QRect r = button->rect();
    // A checked button looks the same as one held down, so a toggle stays sunken while it is on.
    const bool down = button->isDown() || button->isChecked();
    const bool hot = button->isEnabled() && button->underMouse();
    if (down || hot)
        qDrawShadePanel(&p, r, palette, down, 1);
    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);

    const auto* tool = qobject_cast<const QToolButton*>(button);
    const bool showText
        = !button->text().isEmpty() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly);
    const QIcon icon = button->icon();
    const QSize iconSize = icon.isNull() ? QSize(0, 0) : icon.actualSize(button->iconSize());
    const int textWidth = showText ? button->fontMetrics().horizontalAdvance(button->text()) : 0;
    const int gap = iconSize.width() > 0 && textWidth > 0 ? PictureGap : 0;
    // Picture, gap and caption are centred as one block: in a button 100 wide, a picture of 16,
    // the gap of 3 and a caption of 41 make 60, so x starts at 20, or at 21 when down.
    int x = r.x() + (r.width() - (iconSize.width() + gap + textWidth)) / 2 + shift.x();
    if (iconSize.width() > 0) {
        const QRect place(
            QPoint(x, r.y() + (r.height() - iconSize.height()) / 2 + shift.y()), iconSize);
        icon.paint(
            &p, place, Qt::AlignCenter, button->isEnabled() ? QIcon::Normal : QIcon::Disabled);
        x += iconSize.width() + gap;
    }
    if (FlatLook::hasKeyboardFocus(button)) {
        // A dotted line inside the edge, in the caption's colour: seen on every panel colour.
        p.setPen(QPen(palette.color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine));
        // A one-pixel pen paints one column and row beyond the rectangle's size, hence -2 on the
        // far sides: at width 20 the frame runs from column 1 to 18, one pixel in from both edges.
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
    if (textWidth > 0) {
        p.setPen(palette.color(
            button->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.setFont(button->font());
        p.drawText(QRect(x, r.y() + shift.y(), textWidth, r.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button->text());
    }
}

class FlatLookFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            paintFlat(button);
            // Ends the event here; otherwise the button's own paintEvent would run next and draw
            // the style's face over this one.
            return true;
        case QEvent::Enter:
        case QEvent::Leave:
            button->update();
            return false;
        case QEvent::FocusIn: {
            // Only a focus from the keyboard is marked: a mouse user keeps the flat look.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Any other reason, such as a click or the window becoming active again, clears the
            // mark.
            button->setProperty(KeyboardFocusProperty,
                reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                    || reason == Qt::ShortcutFocusReason);
            button->update();
            return false;
        }
        case QEvent::KeyPress: {
            // Enter presses a focused flat button as Space does, as in a dialog.
            const auto* key = static_cast<QKeyEvent*>(event);
            // The keypad's Enter arrives with KeypadModifier set, so that bit is masked out; with
            // Ctrl, Shift or Alt the key goes on to the button.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                if (button->isEnabled())
                    button->click();
                // Consumed for a disabled button too, so the key does not travel on to the parent.
                return true;
            }
            return false;
        }
        case QEvent::FocusOut:
            button->setProperty(KeyboardFocusProperty, false);
            button->update();
            return false;
        default:
            return false;
        }
    }
};

} // namespace

namespace FlatLook {

void apply(QAbstractButton* button)
{
    button->installEventFilter(new FlatLookFilter(button));
    button->update();
}

bool hasKeyboardFocus(const QWidget* button)
{
    // Before the first FocusIn the property does not exist; the invalid variant then reads as
    // false.
    return button->hasFocus() && button->property(KeyboardFocusProperty).toBool();
}

} // namespace FlatLook
