/*
 * Presents a DrawGrid to assistive technology as a table of cells. DrawGrid's constructor calls
 * install(), which registers factory(); Qt then asks that for an interface and gets a
 * GridAccessible, which hands out a CellAccessible per position. Cells store only their position
 * and read text, place and focus from the grid on each call. After a change of shape the grid's
 * reset event runs modelChange(), which drops the cells outside it.
 */
#include "controls/drawgridaccessible.h"

#include "controls/drawgrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>

namespace {

class GridAccessible;

// A client may hold a cell longer than the grid exists or has that row, so the grid is held in a
// QPointer, which turns null, and isValid() is asked before text, place and state are read.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    CellAccessible(DrawGrid* grid, int row, int column)
        : m_grid(grid)
        , m_row(row)
        , m_column(column)
    {
    }

    bool isValid() const override
    {
        return m_grid && m_row < m_grid->rowCount() && m_column < m_grid->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name && m_grid->cellText)
            return m_grid->cellText(m_column, m_row);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect cell = m_grid->cellRect(m_column, m_row);
        // cellRect() counts from the viewport's corner, not the grid's, so the viewport does the
        // mapping to the screen.
        return QRect(m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const QRect cell = m_grid->cellRect(m_column, m_row);
        // A cell scrolled out of view stays valid and keeps its text; only its state says it
        // cannot be seen.
        s.invisible = !m_grid->isVisible() || !m_grid->viewport()->rect().intersects(cell);
        s.offscreen = s.invisible;
        s.readOnly = true;
        s.focusable = m_grid->focusPolicy() != Qt::NoFocus;
        s.focused = m_grid->hasFocus() && m_grid->currentCell() == QPoint(m_column, m_row);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The class has two bases, so the cast has to pick the table cell part before the pointer
        // becomes a void*; a plain this would point at the other one.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<DrawGrid> m_grid;
    int m_row;
    int m_column;
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridAccessible(DrawGrid* grid)
        : QAccessibleWidget(grid, QAccessible::Table)
    {
    }
    ~GridAccessible() override
    {
        // The cells have no QObject whose destruction would release them, so this object, which
        // registered them, deletes them by id.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    DrawGrid* grid() const { return static_cast<DrawGrid*>(widget()); }

    // The cells only: the scroll bar is the grid's own business, the wheel and keys scroll.
    int childCount() const override { return grid()->rowCount() * grid()->columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = grid()->columnCount();
        if (index < 0 || index >= childCount() || columns == 0)
            return nullptr;
        // Children are counted row by row: with 3 columns, index 7 is row 7 / 3 = 2, column 7 % 3
        // = 1. indexOfChild() reverses it, 2 * 3 + 1 = 7.
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The parent comparison works because Qt caches one interface per object, so a cell's
        // query for its grid returns this same one.
        if (!child || child->role() != QAccessible::Cell || child->parent() != this)
            return -1;
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * grid()->columnCount() + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        for (int r = 0; r < grid()->rowCount(); ++r)
            for (int c = 0; c < grid()->columnCount(); ++c)
                if (grid()->cellRect(c, r).contains(p))
                    return cellAt(r, c);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!grid()->hasFocus())
            return nullptr;
        return cellAt(grid()->currentCell().y(), grid()->currentCell().x());
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= grid()->rowCount() || column >= grid()->columnCount())
            return nullptr;
        // Row in the upper 32 bits, column in the lower: row 2, column 1 gives 2 * 4294967296 + 1
        // = 8589934593. modelChange() takes the key apart the same way.
        const quint64 key = (quint64(quint32(row)) << 32) | quint32(column);
        auto found = m_cells.constFind(key);
        if (found != m_cells.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new CellAccessible(grid(), row, column);
        // Registering hands the cell over to Qt's cache; keeping the id returns the same interface
        // for the same position on later calls.
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int columnCount() const override { return grid()->columnCount(); }
    int rowCount() const override { return grid()->rowCount(); }
    QString columnDescription(int column) const override
    {
        return grid()->columnText ? grid()->columnText(column) : QString();
    }
    QString rowDescription(int row) const override
    {
        return grid()->rowText ? grid()->rowText(row) : QString();
    }
    // The grid has a current cell but no selection: the counts are 0, the lists empty, and
    // requests to select are refused with false.
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override
    {
        // Cells beyond the new shape go; those that stay read the grid afresh.
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            const int row = int(it.key() >> 32);
            const int column = int(it.key() & 0xffffffffu);
            if (row >= grid()->rowCount() || column >= grid()->columnCount()) {
                // Deleted before the erase, which removes the id from the hash. Going from 5 rows
                // to 3 drops the cells of rows 3 and 4.
                QAccessible::deleteAccessibleInterface(*it);
                it = m_cells.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    // Cells are made when first asked for and live as long as the grid's shape holds them.
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

} // namespace

namespace DrawGridAccessible {

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    auto* grid = qobject_cast<DrawGrid*>(object);
    // Qt offers the object's class name and then those of its base classes. The cast also succeeds
    // for a subclass, so the name check makes the factory answer only at DrawGrid's own turn.
    if (grid && className == QLatin1String(DrawGrid::staticMetaObject.className()))
        return new GridAccessible(grid);
    return nullptr;
}

void install()
{
    // Each grid's constructor calls this, but the initialiser of a function's static runs only the
    // first time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace DrawGridAccessible
