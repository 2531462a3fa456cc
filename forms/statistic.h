#pragma once

// The statistics window: for one user and a period that ends today, a calendar of the days
// with their stored totals and colour marks, the total of each week row and of the period.
// It reads the main window's time log and never writes it.

#include "core/datetime.h"
#include "core/services.h"
#include "core/statistics.h"

#include <QColor>
#include <QDialog>
#include <functional>
#include <memory>

class DrawGrid;
class FormStorage;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QRadioButton;
class QPushButton;
class QWidget;
class SpinEdit;
class TimeLog;
namespace Ui {
class TformStatistic;
}

// What one calendar cell shows, decided apart from painting.
struct CalendarCellContent
{
    enum class Kind { Empty, WeekTotal, Day };
    Kind kind = Kind::Empty;
    QString text; // the week total, or the day's date "dd.MM"
    QColor textColour; // black (or the palette's text colour where black does not read), or the
                       // date colour
    bool bold = false;
    QString value; // Day: the stored value, drawn unchanged in black in the lower band
};

struct HeaderCellContent
{
    QString text;
    QColor background;
    QColor textColour; // black, or the palette's text colour where black does not read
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
    std::function<QColor(const QColor& initial, QWidget* parent)> chooseColour;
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
    DrawGrid* gridWeek = nullptr;
    DrawGrid* RxDrawGrid = nullptr;
    QWidget* pOptions = nullptr;
    QGroupBox* gbFormat = nullptr;
    QRadioButton* rbAmer = nullptr;
    QRadioButton* rbEuro = nullptr;
    QGroupBox* gbMarks = nullptr;
    QLabel* lMark1 = nullptr;
    QLabel* lMark2 = nullptr;
    QLabel* lMark3 = nullptr;
    SpinEdit* edMark2 = nullptr;
    SpinEdit* edMark3 = nullptr;
    QWidget* pBottom = nullptr;
    QPushButton* btOptions = nullptr;
    QPushButton* btExport = nullptr;
    QPushButton* btClose = nullptr;
    std::unique_ptr<FormStorage> storage; // section "Ststistic"

    static QColor markColourOf(const QLabel* label);
    static const QColor weekColumnColour;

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
        const QColor& textColour, const QColor& background, bool bold) const;
    // The samples' accessible names: the days each one marks, with the threshold shown.
    void updateMarkNames();

    std::unique_ptr<Ui::TformStatistic> m_ui;
    Services m_services;
    const TimeLog* m_timeLog;
    // The last recomputation and its user: what the totals show and what an export writes.
    Statistics::Recomputation m_shown;
    QString m_shownUser;
};
