#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QPoint>
#include <functional>

class QPainter;

// An owner-drawn grid: columns of one width and rows of one height with 1-pixel grid lines
// right of and below every cell. The owner draws each cell completely.
class DrawGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    DrawGrid(int columns, int rows, int columnWidth, int rowHeight, QWidget* parent = nullptr);
    // One cell of 64 x 23 pixels until setCells() gives the grid its shape.
    explicit DrawGrid(QWidget* parent = nullptr);

    void setCells(int columns, int rows, int columnWidth, int rowHeight);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    void setRowCount(int rows);
    int columnWidth() const { return m_columnWidth; }
    int rowHeight() const { return m_rowHeight; }
    // The rectangle of a cell in viewport coordinates (scrolling applied).
    QRect cellRect(int column, int row) const;
    // Repaints every cell.
    void invalidate();
    // The cell that the arrow keys move and assistive technology reads as focused; it is
    // marked only while the keyboard works in the grid.
    QPoint currentCell() const { return m_current; }
    void setCurrentCell(int column, int row);

    std::function<void(int column, int row, const QRect& rect, QPainter& painter)> onDrawCell;
    // The text of a cell for tool tips and assistive technology, which reads the grid as a
    // table of these cells.
    std::function<QString(int column, int row)> cellText;
    // What assistive technology reads as a column's and a row's description.
    std::function<QString(int column)> columnText;
    std::function<QString(int row)> rowText;

    static const QColor gridLineColour;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updateScrollRange();
    void announceCurrentCell();

    int m_columns;
    int m_rows;
    int m_columnWidth;
    int m_rowHeight;
    QPoint m_current { 0, 0 }; // column, row
    bool m_keyboardMark = false;
};
