#pragma once

// Finds the texts of a window that the user cannot read whole: wider or taller than their
// control, reaching past an enclosing control's edge, or covered by a control stacked above.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCursor>
#include <QToolButton>

namespace TextFit {

inline QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// A caption as drawn: the mnemonic's "&" is not, "&&" is one "&".
inline QString shownCaption(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The part of a label that its text takes, in the label's coordinates.
inline QRect labelTextRect(const QLabel* label)
{
    const QRect inside = label->contentsRect().adjusted(
        label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics fm(label->font());
    if (label->wordWrap()) {
        const int height = label->heightForWidth(label->width());
        return QRect(
            inside.topLeft(), QSize(inside.width(), height - (label->height() - inside.height())));
    }
    // The ink of the glyphs, placed as the label places its line: a colon may stand in a box
    // narrower and lower than the font's advance and height.
    // A label that leads to a field shows its mnemonic underlined, without the "&".
    const QString text = label->buddy() ? shownCaption(label->text()) : label->text();
    const QRect ink = fm.tightBoundingRect(text);
    const QSize size(fm.horizontalAdvance(text), fm.height());
    const int indent = qMax(0, label->indent());
    const Qt::Alignment a = label->alignment();
    int x = inside.left() + indent;
    if (a & Qt::AlignRight)
        x = inside.right() + 1 - indent - size.width();
    else if (a & Qt::AlignHCenter)
        x = inside.left() + (inside.width() - size.width()) / 2;
    int y = inside.top();
    if (a & Qt::AlignBottom)
        y = inside.bottom() + 1 - size.height();
    else if (a & Qt::AlignVCenter)
        y = inside.top() + (inside.height() - size.height()) / 2;
    // The outermost columns are antialiasing's faint fringe.
    return QRect(
        x + ink.left() + 1, y + fm.ascent() + ink.top(), qMax(1, ink.width() - 2), ink.height());
}

// Where a control's text lies, in its own coordinates; null when it has none to check.
inline QRect textRect(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return QRect();
        return labelTextRect(label);
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(w))
        return QRect(QPoint(0, 0), QSize(box->sizeHint().width(), box->fontMetrics().height()));
    if (const auto* radio = qobject_cast<const QRadioButton*>(w))
        return QRect(QPoint(0, 0), QSize(radio->sizeHint().width(), radio->fontMetrics().height()));
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        const auto* tool = qobject_cast<const QToolButton*>(w);
        if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return QRect();
        // Picture, gap and caption, with two pixels of the button's edge on each side.
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 3;
        const int width
            = picture + button->fontMetrics().horizontalAdvance(shownCaption(button->text())) + 4;
        return QRect(QPoint((button->width() - width) / 2, 0), QSize(width, button->height()));
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
        if (group->title().isEmpty())
            return QRect();
        const QFontMetrics fm(group->font());
        return QRect(QPoint(0, 0),
            QSize(fm.horizontalAdvance(shownCaption(group->title())) + 8, fm.height()));
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        const int bottom = memo->cursorRect(end).bottom() + 1;
        const QRect view = memo->viewport()->geometry();
        return QRect(view.topLeft(), QSize(view.width(), bottom));
    }
    return QRect();
}

// Texts in a control that it cuts itself: combo box items, list captions, a memo that
// would scroll.
inline QStringList cutInside(const QWidget* w)
{
    QStringList cut;
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        const int room
            = combo->style()
                  ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo)
                  .width();
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > room)
                cut << QStringLiteral("%1: item \"%2\" is wider than %3 px")
                           .arg(nameOf(w), combo->itemText(i))
                           .arg(room);
        }
    }
    if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const int room = list->visualItemRect(item).width();
            if (list->fontMetrics().horizontalAdvance(item->text()) > room)
                cut << QStringLiteral("%1: item \"%2\" is wider than %3 px")
                           .arg(nameOf(w), item->text())
                           .arg(room);
        }
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
        if (memo->verticalScrollBar()->maximum() > 0)
            cut << QStringLiteral("%1: its text needs scrolling").arg(nameOf(w));
    }
    return cut;
}

// Every text of the window's visible controls that the user cannot read whole.
inline QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    const QRect windowRect = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QRect onWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        // A control placed wholly outside the window is out of sight by design.
        if (!onWindow.intersects(windowRect))
            continue;
        cut << cutInside(w);
        const QRect text = textRect(w);
        if (text.isNull())
            continue;
        if (!w->rect().contains(text)) {
            cut << QStringLiteral("%1: text %2 x %3 in %4 x %5")
                       .arg(nameOf(w))
                       .arg(text.width())
                       .arg(text.height())
                       .arg(w->width())
                       .arg(w->height());
            continue;
        }
        // The text must lie inside every enclosing control and under no control stacked
        // above it or above one of its ancestors.
        const QWidget* child = w;
        QRect r = text;
        for (const QWidget* parent = w->parentWidget(); parent && child != window;
             child = parent, parent = parent->parentWidget()) {
            r.translate(child->pos());
            // Inside a group box, inside its frame and below its title.
            const QRect room = qobject_cast<const QGroupBox*>(parent) && child == w
                ? parent->contentsRect()
                : parent->rect();
            if (!room.contains(r)) {
                cut << QStringLiteral("%1: text reaches past the edge of %2")
                           .arg(nameOf(w), nameOf(parent));
                break;
            }
            const QObjectList siblings = parent->children();
            for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(child)) + 1;
                 i < siblings.size(); ++i) {
                const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
                if (above && above->isVisibleTo(window) && !above->isWindow()
                    && above->geometry().intersects(r))
                    cut << QStringLiteral("%1: text covered by %2").arg(nameOf(w), nameOf(above));
            }
        }
    }
    return cut;
}

} // namespace TextFit
