#pragma once

// The statistics window: for one user and a period that ends today, a calendar of the days
// with their stored totals and colour marks, the total of each week row and of the period.
// It reads the main window's time log and never writes it.

#include "core/datetime.h"
#include "core/services.h"
#include "core/statistics.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QDialog>
#include <functional>
#include <memory>

class FormStorage;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QRadioButton;
class QPushButton;
class QWidget;
class TSpinEdit;
class TimeLog;
namespace Ui {
class TformStatistic;
}

// An owner-drawn grid: columns of one width and rows of one height with 1-pixel grid lines
// right of and below every cell. The owner draws each cell completely.
class TDrawGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    TDrawGrid(int columns, int rows, int columnWidth, int rowHeight, QWidget* parent = nullptr);
    // One cell of 64 x 24 pixels until setCells() gives the grid its shape.
    explicit TDrawGrid(QWidget* parent = nullptr);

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

    static const QColor gridLineColor;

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

// What one calendar cell shows, decided apart from painting.
struct CalendarCellContent
{
    enum class Kind { Empty, WeekTotal, Day };
    Kind kind = Kind::Empty;
    QString text; // the week total, or the day's date "dd.MM"
    QColor textColor; // black (or the palette's text colour where black does not read), or the date
                      // colour
    bool bold = false;
    QString value; // Day: the stored value, drawn unchanged in black in the lower band
};

struct HeaderCellContent
{
    QString text;
    QColor background;
    QColor textColor; // black, or the palette's text colour where black does not read
};

class TformStatistic : public QDialog
{
    Q_OBJECT
public:
    // `timeLog` is the main window's time log; it must outlive the window.
    TformStatistic(const Services& services, const TimeLog* timeLog, QWidget* parent = nullptr);
    ~TformStatistic() override;

    // The opener's steps before showing: "Week", the known users in their order, the entry
    // equal to `currentUser` (exactly, letter case included) or none, one recomputation.
    void prepareOpening(const QStringList& users, const QString& currentUser);

    // Recomputes the period, the week totals and the period total (user, period or week
    // layout changed).
    void cbPeriodChange();
    void btOptionsClick();
    // Asks for a new text colour of a sample label; a confirmed choice repaints the calendar.
    void lMark2Click(QLabel* sender);
    void edMark2Change();
    // Asks where to save the period shown (proposing proposedExportPath()) and writes it as
    // CSV there; a cancelled dialog writes nothing.
    void btExportClick();
    // The documents folder and "hourvane-<user>-<first day>-<last day>.csv" of the period shown.
    QString proposedExportPath() const;
    void gridWeekDrawCell(int ACol, int ARow, const QRect& Rect, QPainter& painter);
    void RxDrawGridDrawCell(int ACol, int ARow, const QRect& Rect, QPainter& painter);
    // Repaints the calendar so that day cells show the time log as it is now (the main
    // window calls it after each save).
    void RepaintCalendar();

    CalendarCellContent calendarCell(int column, int row) const;
    HeaderCellContent headerCell(int column) const;
    WeekLayout weekLayout() const;

    // The colour chooser, replaceable by tests: an invalid colour means "cancelled".
    std::function<QColor(const QColor& initial, QWidget* parent)> chooseColor;
    // The save dialog, replaceable by tests: the chosen path, empty when cancelled.
    std::function<QString(const QString& proposedPath, QWidget* parent)> chooseExportFile;

    // Window state of the last recomputation.
    int PeriodDays = 1;
    TDateTime PeriodBase = 0;
    int FirstColumn = 0;
    Statistics::WeekTotalsTable WeekTotals {};

    QWidget* pTop = nullptr;
    QLabel* lUser = nullptr;
    QComboBox* cbUser = nullptr;
    QLabel* lPeriod = nullptr;
    QComboBox* cbPeriod = nullptr;
    QLabel* lTotal = nullptr;
    TDrawGrid* gridWeek = nullptr;
    TDrawGrid* RxDrawGrid = nullptr;
    QWidget* pOptions = nullptr;
    QGroupBox* gbFormat = nullptr;
    QRadioButton* rbAmer = nullptr;
    QRadioButton* rbEuro = nullptr;
    QGroupBox* gbMarks = nullptr;
    QLabel* lMark1 = nullptr;
    QLabel* lMark2 = nullptr;
    QLabel* lMark3 = nullptr;
    TSpinEdit* edMark2 = nullptr;
    TSpinEdit* edMark3 = nullptr;
    QWidget* pBottom = nullptr;
    QPushButton* btOptions = nullptr;
    QPushButton* btExport = nullptr;
    QPushButton* btClose = nullptr;
    std::unique_ptr<FormStorage> storage; // section "Ststistic"

    static QColor markColorOf(const QLabel* label);
    static const QColor weekColumnColor;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void bindStorage();
    QDate today() const;
    QString storedValue(TDateTime day) const;
    // The grids' texts are black where black reads on their background, else the palette's.
    QColor readableText(const QColor& background) const;
    QColor calendarText() const;
    // Draws a text as the grid does: the whole rectangle in `background`, the text centred.
    void drawCellText(QPainter& painter, const QRect& rect, const QString& text,
        const QColor& textColor, const QColor& background, bool bold) const;
    // The samples' accessible names: the days each one marks, with the threshold shown.
    void updateMarkNames();

    std::unique_ptr<Ui::TformStatistic> m_ui;
    Services m_services;
    const TimeLog* m_timeLog;
    // The last recomputation and its user: what the totals show and what an export writes.
    Statistics::Recomputation m_shown;
    QString m_shownUser;
};
