/*
 * Lays out a grid of equal cells in a vertically scrolled viewport and lets the owner's callbacks
 * draw and describe them. cellRect() turns column, row and scroll position into pixels; painting,
 * tool tips, keyboard movement and the accessibility code go through it. The scroll bar counts in
 * pixels, and its range has to be recomputed after a change of rows, cell height or viewport size.
 */
#include "controls/drawgrid.h"

#include "controls/drawgridaccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

namespace {

constexpr int GridLineWidth = 1;
constexpr int DefaultColumnWidth = 64;
constexpr int DefaultRowHeight = 23;

} // namespace

const QColor DrawGrid::gridLineColour(192, 192, 192);

DrawGrid::DrawGrid(int columns, int rows, int columnWidth, int rowHeight, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_columns(columns)
    , m_rows(rows)
    , m_columnWidth(columnWidth)
    , m_rowHeight(rowHeight)
{
    DrawGridAccessible::install();
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(rowHeight + GridLineWidth);
    // The window background colour of the cells: the palette's base (white in a light theme).
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    updateScrollRange();
}

DrawGrid::DrawGrid(QWidget* parent)
    : DrawGrid(1, 1, DefaultColumnWidth, DefaultRowHeight, parent)
{
}

void DrawGrid::setCells(int columns, int rows, int columnWidth, int rowHeight)
{
    m_columns = columns;
    m_rows = rows;
    m_columnWidth = columnWidth;
    m_rowHeight = rowHeight;
    verticalScrollBar()->setSingleStep(rowHeight + GridLineWidth);
    updateScrollRange();
    invalidate();
}

void DrawGrid::setRowCount(int rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    // With no rows left the current row becomes 0, not -1; paintEvent() therefore checks it
    // against m_rows before drawing the mark.
    m_current.setY(qMin(m_current.y(), qMax(0, rows - 1)));
    updateScrollRange();
    invalidate();
}

QRect DrawGrid::cellRect(int column, int row) const
{
    // With cells of 64 x 23, column 2 and row 3 scrolled by 10 give x = 2 * 65 = 130 and y = 3 *
    // 24 - 10 = 62. The grid line is not part of the result.
    return QRect(column * (m_columnWidth + GridLineWidth),
        row * (m_rowHeight + GridLineWidth) - verticalScrollBar()->value(), m_columnWidth,
        m_rowHeight);
}

void DrawGrid::invalidate()
{
    viewport()->update();
    // Assistive technology reads the cells afresh; cells past a smaller shape go.
    if (QAccessible::isActive()) {
        // The reset reaches GridAccessible::modelChange(), which compares its cells with the
        // grid's counts, so callers set the new shape before they come here.
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
}

void DrawGrid::setCurrentCell(int column, int row)
{
    const QPoint cell(qBound(0, column, m_columns - 1), qBound(0, row, m_rows - 1));
    const QRect old = cellRect(m_current.x(), m_current.y());
    m_current = cell;
    // Scrolled so that the whole cell shows.
    const QRect rect = cellRect(cell.x(), cell.y());
    // Scrolls no further than needed. In a viewport 100 high, a cell from 96 to 118 moves up by
    // 118 + 1 - 100 = 19 and ends on the last visible pixel, 99.
    if (rect.top() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rect.top());
    else if (rect.bottom() >= viewport()->height())
        verticalScrollBar()->setValue(
            verticalScrollBar()->value() + rect.bottom() + 1 - viewport()->height());
    viewport()->update(old.adjusted(0, 0, GridLineWidth, GridLineWidth));
    viewport()->update(cellRect(cell.x(), cell.y()));
    if (hasFocus())
        announceCurrentCell();
}

void DrawGrid::announceCurrentCell()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
    if (!grid || !grid->tableInterface())
        return;
    // cellAt() takes the row first, while m_current holds the column in x and the row in y.
    if (QAccessibleInterface* cell = grid->tableInterface()->cellAt(m_current.y(), m_current.x())) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void DrawGrid::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    QPoint to = m_current;
    switch (event->key()) {
    case Qt::Key_Left:
        // The step may leave the grid; setCurrentCell() brings it back, so Left in column 0 stays
        // there.
        to.rx() -= 1;
        break;
    case Qt::Key_Right:
        to.rx() += 1;
        break;
    case Qt::Key_Up:
        to.ry() -= 1;
        break;
    case Qt::Key_Down:
        to.ry() += 1;
        break;
    case Qt::Key_Home:
        to = control ? QPoint(0, 0) : QPoint(0, to.y());
        break;
    case Qt::Key_End:
        to = control ? QPoint(m_columns - 1, m_rows - 1) : QPoint(m_columns - 1, to.y());
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    m_keyboardMark = true;
    setCurrentCell(to.x(), to.y());
    event->accept();
}

void DrawGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // A click gives the focus without a mark; Tab and Shift+Tab show where the keys work.
    m_keyboardMark = event->reason() != Qt::MouseFocusReason;
    viewport()->update();
    announceCurrentCell();
}

void DrawGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void DrawGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const QRect cell = cellRect(c, r);
            const QRect withLines = cell.adjusted(0, 0, GridLineWidth, GridLineWidth);
            if (!withLines.intersects(dirty))
                continue;
            if (onDrawCell) {
                painter.save();
                // The clip keeps the owner's drawing off the grid lines, and save and restore keep
                // its pen, brush and clip from the next cell.
                painter.setClipRect(cell);
                onDrawCell(c, r, cell, painter);
                painter.restore();
            }
            painter.fillRect(
                QRect(cell.right() + 1, cell.top(), GridLineWidth, cell.height()), gridLineColour);
            // One pixel wider than the cell, to fill the corner where the two lines meet.
            painter.fillRect(
                QRect(cell.left(), cell.bottom() + 1, cell.width() + GridLineWidth, GridLineWidth),
                gridLineColour);
        }
    }
    // Drawn after the loop so that no cell covers it.
    if (hasFocus() && m_keyboardMark && m_current.y() < m_rows) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = cellRect(m_current.x(), m_current.y()).adjusted(1, 1, -1, -1);
        option.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void DrawGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

bool DrawGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && cellText) {
        auto* help = static_cast<QHelpEvent*>(event);
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < m_columns; ++c) {
                // The event is the viewport's, so its position is in the same coordinates as
                // cellRect(). A point on a grid line lies in no cell and hides the tip.
                if (cellRect(c, r).contains(help->pos())) {
                    const QString text = cellText(c, r);
                    if (text.isEmpty())
                        QToolTip::hideText();
                    else
                        QToolTip::showText(help->globalPos(), text, viewport());
                    return true;
                }
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// cellRect() reads the scroll bar's value, so a repaint is enough to move the cells.
void DrawGrid::scrollContentsBy(int, int) { viewport()->update(); }

void DrawGrid::updateScrollRange()
{
    const int content = m_rows * (m_rowHeight + GridLineWidth);
    // Ten rows of 24 pixels in a viewport 100 high: 240 - 100 = 140 is the largest scroll
    // position. When everything fits it is 0. setRange() also pulls a value past the new end back.
    verticalScrollBar()->setRange(0, qMax(0, content - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}
