/*
 * Drives the statistics window through its opening state, keyboard use, accessibility, drawing,
 * stored settings and CSV export. The tests put times into a TimeLog, usually build the form with
 * makeForm, then read back widgets, cell contents, accessible objects or grabbed pixels. A fake
 * clock holds today at 11 March 2026, which fixes the dates, columns and rows the expectations
 * name. init() gives each run a fresh store, log and error list, and cleanup() fails a test that
 * leaves an error box text behind, so a test expecting an error has to clear the list itself.
 */
#include "controls/drawgrid.h"
#include "controls/spinedit.h"
#include "core/localetexts.h"
#include "core/statisticsexport.h"
#include "core/timelog.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/main.h"
#include "forms/statistic.h"
#include "forms/workingtimepanel.h"
#include "tests/forms/findwidget.h"
#include "tests/forms/languages.h"
#include "tests/support/fakes.h"
#include "tests/support/memorysettingsstore.h"
#include "translations/languages.h"

#include "controls/catctl97.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Grey, blue and red are the form's default mark colours: no value, first threshold reached,
// second threshold reached. Silver and pink are header backgrounds, and silver is also the colour
// of the grid lines.
const QColor grey(128, 128, 128);
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor silver(192, 192, 192);
const QColor pink(255, 128, 192);
const QColor white(255, 255, 255);

// 11 March 2026 is a Wednesday: "Week" with Sun-Sat starts on Thursday in column 4, and
// today sits in row 1, column 3.
const QDate wednesday(2026, 3, 11);
// These hold for "Week" with Sun-Sat only. With Mon-Sun the same day moves to column 2, and with
// "Day" it sits in row 0.
constexpr int todayRow = 1;
constexpr int todayColumn = 3;

// Compares channel by channel, because smoothed text edges blend with the background and an exact
// match would miss them. A tolerance of 0 asks for the exact colour.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels of the rectangle are close to the colour.
int countPixels(const QImage& image, const QRect& rect, const QColor& colour, int tolerance = 60)
{
    // QRect's bottom() and right() are the last pixels inside the rectangle, hence the <= in both
    // loops. A 64 x 35 cell gives 2240 pixels at most.
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (near(image.pixelColor(x, y), colour, tolerance))
                ++n;
    return n;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // The counter is no child of the widget and is not owned by it. Qt drops the filter when the
    // counter is destroyed, so a local one may go before the form does.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on. Returning true would swallow it and the widget
        // would not be painted.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the test of the same name, and init() and cleanup() run around each row, so rows do
// not see one another's settings or log entries.
class TestStatistic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void openingState();
    void tabSkipsWeekdayHeader();
    void tabOrder_data();
    void tabOrder();
    void mnemonicsUnique_data();
    void mnemonicsUnique();
    void mnemonicsMoveFocus_data();
    void mnemonicsMoveFocus();
    void calendarAsTable_data();
    void calendarAsTable();
    void calendarTableFollowsPeriod();
    void calendarFromKeyboard();
    void markSamplesFromKeyboard();
    void userDifferingInCaseSelectsNothing();
    void dateColours_data();
    void dateColours();
    void cellsOutsidePeriodAreEmpty();
    void headerFollowsLayout();
    void renderedCells();
    void saveWhileOpenShowsAtOnce();
    void layoutSwitchRecomputes();
    void optionsPanelToggles();
    void markColourChoice();
    void storedSettingsRestoredAndSaved();
    void restoredMonSunRecomputesAtShowing();
    void thresholdChangeRepaints();
    void destroyedWhileOpenSavesSettings();
    void failedSaveStillCloses();
    void openingFromMainWindow();
    void exportButtonInBottomStrip();
    void exportWritesPeriodShown();
    void exportDialogProposesName();
    void exportCancelledOrFailed();

private:
    std::unique_ptr<TformStatistic> makeForm(const QString& user = QStringLiteral("ann"));
    // Writes straight into the log without telling an open form. The value is stored as plain
    // text, which lets tests plant entries such as "soon" or "24:00" that cannot be read as a
    // time.
    void setValue(const QString& user, const QDate& date, const QString& value)
    {
        m_log.writeValue(hv::dayKey(user, hv::fromDate(date)), value);
    }

    // The services handed to a form hold pointers to the clock and the store, so forms must not
    // outlive this object. Tests keep them in local variables.
    FakeClock m_clock { QDateTime(wednesday, QTime(9, 0)) };
    MemorySettingsStore m_store;
    Services m_services;
    TimeLog m_log;
    QStringList m_errors;
};

// Assigning a new store and clearing the log wipes what the previous test saved; forms write their
// settings when they close, so leftovers would change the next opening. Error texts are collected
// through a handler, which also keeps a test from waiting on a message box.
void TestStatistic::init()
{
    m_store = MemorySettingsStore();
    m_log.clear();
    m_clock.setWallClock(QDateTime(wednesday, QTime(9, 0)));
    m_services = Services();
    m_services.clock = &m_clock;
    m_services.settings = &m_store;
    m_errors.clear();
    setErrorBoxHandler([this](const QString& text) { m_errors.append(text); });
}

void TestStatistic::cleanup()
{
    // The handler goes first, because QVERIFY2 returns from the function when it fails and the
    // handler would stay installed.
    setErrorBoxHandler({});
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('|'))));
}

// The form is prepared but not shown. Stored settings are taken over at showing, so a test that
// calls only this sees the defaults: "Week", Sun-Sat, 6 and 8 hours.
std::unique_ptr<TformStatistic> TestStatistic::makeForm(const QString& user)
{
    auto form = std::make_unique<TformStatistic>(m_services, &m_log);
    form->prepareOpening({ QStringLiteral("ann"), QStringLiteral("bob") }, user);
    return form;
}

// Checks the prepared form before it is shown, then what showing adds: the options panel stays
// hidden, Close has the focus and Escape closes the window.
void TestStatistic::openingState()
{
    setValue(QStringLiteral("ann"), wednesday, QStringLiteral("9:05:00"));
    // 4 March lies one day before the seven days from 5 to 11 March. Its five hours must stay out
    // of the total, which is why 09:05:00 is expected below and not 14:05:00.
    setValue(QStringLiteral("ann"), wednesday.addDays(-7), QStringLiteral("5:00:00"));
    auto form = makeForm();
    QCOMPARE(form->windowTitle(), QStringLiteral("Statistic"));
    QCOMPARE(form->size(), QSize(538, 350));
    // Centred on the 800 x 800 offscreen screen.
    QCOMPARE(form->geometry().topLeft(), QPoint((800 - 538) / 2, (800 - 350) / 2));
    QCOMPARE(helpContextOf(form.get()), 23);
    QCOMPARE(form->cbPeriod->currentText(), QStringLiteral("Week"));
    QCOMPARE(form->cbUser->count(), 2);
    QCOMPARE(form->cbUser->currentText(), QStringLiteral("ann"));
    QCOMPARE(form->PeriodDays, 7);
    // The period starts on Thursday 5 March, column 4 with Sunday as column 0. Four empty cells
    // and seven days make 11 cells, which need two rows of seven.
    QCOMPARE(form->FirstColumn, 4);
    QCOMPARE(form->RxDrawGrid->rowCount(), 2);
    QCOMPARE(form->lTotal->text(), QStringLiteral("Total: 09:05:00"));
    QVERIFY(form->rbAmer->isChecked());
    QCOMPARE(form->edMark2->value(), 6);
    QCOMPARE(form->edMark3->value(), 8);
    QCOMPARE(TformStatistic::markColourOf(form->lMark1), grey);
    QCOMPARE(TformStatistic::markColourOf(form->lMark2), blue);
    QCOMPARE(TformStatistic::markColourOf(form->lMark3), red);
    QCOMPARE(form->lMark2->toolTip(), QStringLiteral("Click for choose color"));

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(!form->pOptions->isVisible());
    QCOMPARE(QApplication::focusWidget(), form->btClose);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(!form->isVisible());
}

// Walks the focus chain with real Tab presses and fails as soon as the weekday header gets the
// focus. Reaching the calendar is checked as well, since a chain that skipped both grids would
// otherwise pass.
void TestStatistic::tabSkipsWeekdayHeader()
{
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QWidget* start = QApplication::focusWidget();
    QVERIFY(start);
    bool calendarReached = false;
    // Once round the whole Tab chain, back to where it started.
    for (int i = 0; i < 100; ++i) {
        // The key goes to whichever widget has the focus now. The limit of 100 presses ends the
        // loop if the chain never returns to its start, and the comparison after it then fails.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now != form->gridWeek);
        calendarReached = calendarReached || now == form->RxDrawGrid;
        if (now == start)
            break;
    }
    QCOMPARE(QApplication::focusWidget(), start);
    QVERIFY(calendarReached);
}

void TestStatistic::tabOrder_data()
{
    QTest::addColumn<bool>("options");
    QTest::addColumn<QStringList>("chain");
    // From Close, once round; the weekday header and the unselected layout are no stops.
    QTest::newRow("options hidden")
        << false
        << QStringList { "cbUser", "cbPeriod", "RxDrawGrid", "btOptions", "btExport", "btClose" };
    QTest::newRow("options shown")
        << true
        << QStringList { "cbUser", "cbPeriod", "RxDrawGrid", "rbAmer", "lMark1", "lMark2",
               "edMark2", "lMark3", "edMark3", "btOptions", "btExport", "btClose" };
}

// Starts on Close and presses Tab once for each expected stop, so a correct chain ends on Close
// again. With the options shown there are 12 stops against 6. Of the two layout buttons only the
// checked one, rbAmer, is a stop.
void TestStatistic::tabOrder()
{
    QFETCH(bool, options);
    QFETCH(QStringList, chain);
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    if (options)
        QTest::mouseClick(form->btOptions, Qt::LeftButton);
    form->btClose->setFocus();
    QStringList reached;
    for (int i = 0; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // A spin field's focus rests in its line edit.
        while (now && (now->objectName().isEmpty() || now->objectName() == QLatin1String("edit")))
            now = now->parentWidget();
        reached << (now ? now->objectName() : QString());
    }
    QCOMPARE(reached, chain);
}

// The mnemonics of the window's labels and buttons in a language: none twice.
void TestStatistic::mnemonicsUnique_data() { addLanguageRows(); }

// Builds the form in one language and looks for mnemonic clashes. The counts at the end make sure
// there was something to check: a form whose labels had lost their buddies would otherwise show no
// fault.
void TestStatistic::mnemonicsUnique()
{
    QFETCH(QString, language);
    auto texts = std::make_unique<LanguageScope>(language);
    QVERIFY(texts->loaded(language));
    auto form = makeForm();
    // The language scope is held by pointer so that it can end here, once the form has taken its
    // texts. What follows works on the texts the form already holds.
    texts.reset();
    const QStringList faults = mnemonicFaults(form.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QStringList labelled;
    for (const QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy())
            labelled << label->buddy()->objectName();
    // Counts the texts that can carry a mnemonic: four labels with a buddy plus the buttons with a
    // caption. Nine in all therefore means five captioned buttons. A new button or field in the
    // window changes these numbers.
    int captioned = labelled.size();
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
        captioned += button->text().isEmpty() ? 0 : 1;
    // Sorted because findChildren returns widgets in the order of the object tree, which is of no
    // interest here.
    labelled.sort();
    QCOMPARE(labelled, QStringList({ "cbPeriod", "cbUser", "edMark2", "edMark3" }));
    QCOMPARE(captioned, 9);
}

void TestStatistic::mnemonicsMoveFocus_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("target");
    QTest::newRow("Alt+U") << Qt::Key_U << "cbUser";
    QTest::newRow("Alt+P") << Qt::Key_P << "cbPeriod";
    QTest::newRow("Alt+M") << Qt::Key_M << "rbEuro";
    QTest::newRow("Alt+K") << Qt::Key_K << "edMark3";
}

// Presses Alt with a letter and checks where the focus lands.
void TestStatistic::mnemonicsMoveFocus()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, target);
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The targets of Alt+M and Alt+K sit in the options panel. Qt does not trigger shortcuts of
    // hidden widgets, so the panel has to be open first.
    QTest::mouseClick(form->btOptions, Qt::LeftButton);
    QTest::keyClick(form.get(), key, Qt::AltModifier);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    auto* wanted = form->findChild<QWidget*>(target);
    // A spin field hands the focus to the line edit inside it, so for edMark3 a descendant with
    // the focus counts too.
    QVERIFY(focus == wanted || wanted->isAncestorOf(focus));
    form->close();
}

// A day reads as its date followed by the value exactly as stored, and a week cell as the total
// with two-digit hours. Cells outside the period have an empty name.
void TestStatistic::calendarAsTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    // "Week" on Wednesday 11 March with Sun - Sat: Thursday 5 March in row 0, column 4.
    QTest::newRow("before the period") << 0 << 3 << "";
    QTest::newRow("first day, nothing stored") << 0 << 4 << "05.03";
    QTest::newRow("day with a total") << 0 << 6 << "07.03 2:30:00";
    QTest::newRow("first row's week total") << 0 << 7 << "02:30:00";
    QTest::newRow("today") << 1 << 3 << "11.03 9:05:00";
    QTest::newRow("unreadable value as stored") << 1 << 1 << "09.03 soon";
    QTest::newRow("after today") << 1 << 4 << "";
    QTest::newRow("second row's week total") << 1 << 7 << "09:05:00";
}

// Checks one cell per row of data from several sides: by row and column, by child index, by screen
// position and through its own table cell interface. These have to agree, or assistive technology
// would land on different cells depending on how it asks.
void TestStatistic::calendarAsTable()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);
    setValue(QStringLiteral("ann"), wednesday, QStringLiteral("9:05:00"));
    setValue(QStringLiteral("ann"), QDate(2026, 3, 7), QStringLiteral("2:30:00"));
    setValue(QStringLiteral("ann"), QDate(2026, 3, 9), QStringLiteral("soon"));
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form->RxDrawGrid);
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::Table);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Calendar"));
    QAccessibleTableInterface* table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 8);
    // Two rows of eight columns, seven weekdays and the week total.
    QCOMPARE(grid->childCount(), 16);
    QCOMPARE(table->columnDescription(0), QStringLiteral("Sun"));
    QCOMPARE(table->columnDescription(7), QStringLiteral("Week"));
    QCOMPARE(table->rowDescription(0), QStringLiteral("Week: 02:30:00"));
    // Monday's "soon" cannot be read as a time and adds nothing, so the second row's total is
    // today's 9:05 alone.
    QCOMPARE(table->rowDescription(1), QStringLiteral("Week: 09:05:00"));

    QAccessibleInterface* cell = table->cellAt(row, column);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), name);
    QCOMPARE(cell->parent(), grid);
    // Children are numbered row by row. Today in row 1, column 3 is child 1 * 8 + 3 = 11.
    QCOMPARE(grid->child(row * 8 + column), cell);
    QCOMPARE(grid->indexOfChild(cell), row * 8 + column);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), row);
    QCOMPARE(place->columnIndex(), column);
    QCOMPARE(place->table(), grid);
    // Where the cell is drawn, and found there.
    const QRect drawn = form->RxDrawGrid->cellRect(column, row);
    QCOMPARE(cell->rect(),
        QRect(form->RxDrawGrid->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()));
    QCOMPARE(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    QVERIFY(!cell->state().invisible);
}

// Keeps one accessible table while the period changes under it. The same object has to report the
// new row count and names, because a reader does not ask for a new one after each change.
void TestStatistic::calendarTableFollowsPeriod()
{
    setValue(QStringLiteral("ann"), wednesday, QStringLiteral("9:05:00"));
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form->RxDrawGrid);
    QAccessibleTableInterface* table = grid->tableInterface();
    QAccessibleInterface* secondRow = table->cellAt(1, 3);
    QVERIFY(secondRow && secondRow->isValid());

    // "Day": one row holding today in column 3.
    form->cbPeriod->setCurrentIndex(0);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(grid->childCount(), 8);
    QCOMPARE(table->cellAt(1, 3), nullptr);
    QCOMPARE(table->cellAt(0, 3)->text(QAccessible::Name), QStringLiteral("11.03 9:05:00"));
    QCOMPARE(table->rowDescription(0), QStringLiteral("Week: 09:05:00"));

    // "Month": 28 days from 12 February, five rows.
    form->cbPeriod->setCurrentIndex(3);
    // 12 February is a Thursday, so four empty cells and 28 days make 32 cells, which need five
    // rows.
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("12.02"));
    // The weekday header reads as a table too, and takes no focus.
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(form->gridWeek);
    QCOMPARE(header->role(), QAccessible::Table);
    QCOMPARE(
        header->tableInterface()->cellAt(0, 7)->text(QAccessible::Name), QStringLiteral("Week"));
    QVERIFY(!header->state().focusable);
}

// Follows the current cell through clicks, keys and a change of period, comparing the grid's own
// position with what its accessible object reports as focused.
void TestStatistic::calendarFromKeyboard()
{
    setValue(QStringLiteral("ann"), wednesday, QStringLiteral("9:05:00"));
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    DrawGrid* calendar = form->RxDrawGrid;
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(calendar);
    QAccessibleTableInterface* table = grid->tableInterface();
    const QColor base = calendar->palette().color(QPalette::Base);
    // Tells whether the first cell shows a focus mark. It is Sunday 1 March, before the period and
    // therefore empty, so one pixel that differs from the base colour is enough to mean a mark.
    const auto marked = [&] {
        const QImage image = calendar->viewport()->grab().toImage();
        const QRect cell = calendar->cellRect(0, 0);
        return countPixels(image, cell, base, 0) < cell.width() * cell.height();
    };

    // A click gives the focus without a mark on the cell before the period.
    QTest::mouseClick(calendar->viewport(), Qt::LeftButton, {}, calendar->cellRect(0, 0).center());
    QCOMPARE(QApplication::focusWidget(), calendar);
    QVERIFY(!marked());
    // Tab shows the mark, and assistive technology reads the current cell as the focused one.
    form->cbPeriod->setFocus();
    QTest::keyClick(form->cbPeriod, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), calendar);
    QVERIFY(marked());
    QCOMPARE(grid->focusChild(), table->cellAt(0, 0));
    QVERIFY(table->cellAt(0, 0)->state().focused);

    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint cell;
        const char* name;
    };
    // The steps build on each other, each starting from the cell the previous one reached. Points
    // are column first, then row. Right in the last column and Down in the last row leave the cell
    // where it is, and Ctrl with Home or End goes to the first or last cell of the whole grid.
    const Step steps[] = {
        { Qt::Key_Right, {}, QPoint(1, 0), "" },
        { Qt::Key_End, {}, QPoint(7, 0), "" },
        { Qt::Key_Right, {}, QPoint(7, 0), "" }, // stays in the grid
        { Qt::Key_Down, {}, QPoint(7, 1), "09:05:00" },
        { Qt::Key_Left, {}, QPoint(6, 1), "" },
        { Qt::Key_Home, {}, QPoint(0, 1), "08.03" },
        { Qt::Key_Right, {}, QPoint(1, 1), "09.03" },
        { Qt::Key_Down, {}, QPoint(1, 1), "09.03" },
        { Qt::Key_Up, {}, QPoint(1, 0), "" },
        { Qt::Key_End, Qt::ControlModifier, QPoint(7, 1), "09:05:00" },
        { Qt::Key_Home, Qt::ControlModifier, QPoint(0, 0), "" },
    };
    for (const Step& step : steps) {
        QTest::keyClick(calendar, step.key, step.modifiers);
        QCOMPARE(calendar->currentCell(), step.cell);
        QAccessibleInterface* cell = grid->focusChild();
        QVERIFY(cell);
        QCOMPARE(cell, table->cellAt(step.cell.y(), step.cell.x()));
        QCOMPARE(cell->text(QAccessible::Name), QString::fromLatin1(step.name));
    }
    // A shorter period keeps the current cell inside the grid.
    QTest::keyClick(calendar, Qt::Key_End, Qt::ControlModifier);
    // The current cell was (7, 1). "Day" has a single row, so the row drops to 0 while the column
    // stays 7.
    form->cbPeriod->setCurrentIndex(0);
    QCOMPARE(calendar->currentCell(), QPoint(7, 0));
    // Leaving takes the mark along.
    QTest::keyClick(calendar, Qt::Key_Tab);
    QVERIFY(!marked());
    QCOMPARE(grid->focusChild(), nullptr);
}

// Treats the colour samples as buttons: their names, the press action offered to assistive
// technology, Space and Enter, and the frame that shows the focus.
void TestStatistic::markSamplesFromKeyboard()
{
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->btOptions, Qt::LeftButton);
    // Each sample reads as the days it marks, not as its colour.
    QCOMPARE(form->lMark1->accessibleName(), QStringLiteral("not worked"));
    QCOMPARE(form->lMark2->accessibleName(), QStringLiteral("worked more then 6 hours"));
    QCOMPARE(form->lMark3->accessibleName(), QStringLiteral("worked more then 8 hours"));
    QCOMPARE(form->lMark2->accessibleDescription(), QStringLiteral("Click for choose color"));
    // A reader meets it as a button named so, whose press chooses the colour.
    QAccessibleInterface* sample = QAccessible::queryAccessibleInterface(form->lMark2);
    QCOMPARE(sample->role(), QAccessible::Button);
    QCOMPARE(sample->text(QAccessible::Name), QStringLiteral("worked more then 6 hours"));
    QVERIFY(sample->state().focusable);
    QVERIFY(sample->actionInterface());
    QVERIFY(sample->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    // The name is built from the threshold, so it has to follow a change of the spin field.
    form->edMark3->setValue(9);
    QCOMPARE(form->lMark3->accessibleName(), QStringLiteral("worked more then 9 hours"));

    QColor offered;
    // Replaces the colour dialog, which would block the test, and records the colour the form
    // offered as the starting one.
    form->chooseColour = [&](const QColor& initial, QWidget*) {
        offered = initial;
        return QColor(0, 128, 0);
    };
    sample->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE keeps running the event loop until the value arrives, so the press need not be
    // carried out before doAction returns.
    QTRY_COMPARE(offered, blue);
    QCOMPARE(TformStatistic::markColourOf(form->lMark2), QColor(0, 128, 0));
    // Both values are reset so that the Space press below is tested on its own. Without this, blue
    // left over from the first choice would satisfy the comparison even if the key did nothing.
    // The sample's colour lives in the WindowText role of its palette.
    offered = QColor();
    QPalette back = form->lMark2->palette();
    back.setColor(QPalette::WindowText, blue);
    form->lMark2->setPalette(back);

    form->lMark2->setFocus();
    QCOMPARE(form->lMark2->frameShape(), QFrame::Box);
    QTest::keyClick(form->lMark2, Qt::Key_Space);
    QCOMPARE(offered, blue);
    QCOMPARE(TformStatistic::markColourOf(form->lMark2), QColor(0, 128, 0));
    // Enter chooses too, and does not close the window.
    QTest::keyClick(form->lMark2, Qt::Key_Return);
    QVERIFY(form->isVisible());
    // Space had already turned the sample green, so the colour offered now is green and no longer
    // blue. That shows Enter really asked a second time.
    QCOMPARE(offered, QColor(0, 128, 0));
    form->btClose->setFocus();
    QCOMPARE(form->lMark2->frameShape(), QFrame::NoFrame);
    form->close();
}

// User names are matched with regard to case. "ann" finds no entry in a list holding "Ann", so no
// user is selected and neither total nor cell shows Ann's three hours. The form is built by hand
// because makeForm always lists "ann".
void TestStatistic::userDifferingInCaseSelectsNothing()
{
    setValue(QStringLiteral("Ann"), wednesday, QStringLiteral("3:00:00"));
    auto form = std::make_unique<TformStatistic>(m_services, &m_log);
    form->prepareOpening({ QStringLiteral("Ann"), QStringLiteral("bob") }, QStringLiteral("ann"));
    QCOMPARE(form->cbUser->currentIndex(), -1);
    QCOMPARE(form->cbUser->currentText(), QString());
    QCOMPARE(form->lTotal->text(), QStringLiteral("Total: 00:00:00"));
    QCOMPARE(form->calendarCell(todayColumn, todayRow).value, QString());

    // Picking the user recomputes.
    form->cbUser->setCurrentIndex(0);
    QCOMPARE(form->lTotal->text(), QStringLiteral("Total: 03:00:00"));
}

// Each row gives a stored value, the two thresholds in hours and the colour expected for the date.
// A threshold counts as reached at exactly its hour: 5:59:59 is black, 6:00:00 is blue and 8:00:00
// is red.
void TestStatistic::dateColours_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("no value") << QString() << 6 << 8 << grey;
    QTest::newRow("5:59:59") << QStringLiteral("5:59:59") << 6 << 8 << black;
    QTest::newRow("6:00:00") << QStringLiteral("6:00:00") << 6 << 8 << blue;
    QTest::newRow("7:59:59") << QStringLiteral("7:59:59") << 6 << 8 << blue;
    QTest::newRow("8:00:00") << QStringLiteral("8:00:00") << 6 << 8 << red;
    QTest::newRow("23:00:00") << QStringLiteral("23:00:00") << 6 << 8 << red;
    // Zero time is still a stored value, so it is black. Grey is kept for days with nothing
    // stored.
    QTest::newRow("0:00:00") << QStringLiteral("0:00:00") << 6 << 8 << black;
    QTest::newRow("not a time") << QStringLiteral("busy") << 6 << 8 << black;
    // With the thresholds reversed the second one still decides. Seven hours reach 6 but not 8 and
    // give red, and nine hours reach both and give red as well.
    QTest::newRow("reversed, 7 hours") << QStringLiteral("7:00:00") << 8 << 6 << red;
    QTest::newRow("reversed, 9 hours") << QStringLiteral("9:00:00") << 8 << 6 << red;
}

// Works without showing the form: calendarCell builds its answer when asked, from the log and the
// thresholds set at that moment.
void TestStatistic::dateColours()
{
    QFETCH(QString, value);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QColor, colour);

    // An empty value is not written at all, so the day has no entry in the log.
    if (!value.isEmpty())
        setValue(QStringLiteral("ann"), wednesday, value);
    auto form = makeForm();
    form->edMark2->setValue(first);
    form->edMark3->setValue(second);
    const CalendarCellContent cell = form->calendarCell(todayColumn, todayRow);
    QCOMPARE(cell.kind, CalendarCellContent::Kind::Day);
    QCOMPARE(cell.text, QStringLiteral("11.03"));
    QCOMPARE(cell.value, value);
    QCOMPARE(cell.textColour, colour);
    QVERIFY(!cell.bold);
}

// Goes through both rows cell by cell. Of the 14 day cells, seven belong to the period: columns 4
// to 6 of row 0 and columns 0 to 3 of row 1.
void TestStatistic::cellsOutsidePeriodAreEmpty()
{
    setValue(QStringLiteral("ann"), QDate(2026, 3, 5), QStringLiteral("1:00:00")); // Thursday
    setValue(QStringLiteral("ann"), QDate(2026, 3, 9), QStringLiteral("24:00")); // Monday
    setValue(QStringLiteral("ann"), QDate(2026, 3, 10), QStringLiteral("1:00:00"));
    auto form = makeForm();

    using Kind = CalendarCellContent::Kind;
    // Row 0: Sunday to Wednesday before the period, Thursday to Saturday in it.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(form->calendarCell(c, 0).kind, Kind::Empty);
    for (int c = 4; c < 7; ++c)
        QCOMPARE(form->calendarCell(c, 0).kind, Kind::Day);
    QCOMPARE(form->calendarCell(4, 0).text, QStringLiteral("05.03"));
    QCOMPARE(form->calendarCell(4, 0).value, QStringLiteral("1:00:00"));
    const CalendarCellContent week0 = form->calendarCell(7, 0);
    QCOMPARE(week0.kind, Kind::WeekTotal);
    QCOMPARE(week0.text, QStringLiteral("01:00:00"));
    QVERIFY(week0.bold);
    QCOMPARE(week0.textColour, black);

    // Row 1: Sunday to today in the period, Thursday to Saturday after today.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(form->calendarCell(c, 1).kind, Kind::Day);
    for (int c = 4; c < 7; ++c)
        QCOMPARE(form->calendarCell(c, 1).kind, Kind::Empty);
    // The unparsable "24:00" is shown as stored but not counted.
    QCOMPARE(form->calendarCell(1, 1).value, QStringLiteral("24:00"));
    // One hour from Tuesday 10 March is what the row adds up to.
    QCOMPARE(form->calendarCell(7, 1).text, QStringLiteral("01:00:00"));

    // "Day": one row, only today's cell; an empty row total leaves the week cell empty.
    form->cbPeriod->setCurrentIndex(0);
    QCOMPARE(form->RxDrawGrid->rowCount(), 1);
    QCOMPARE(form->calendarCell(todayColumn, 0).kind, Kind::Day);
    QCOMPARE(form->calendarCell(todayColumn - 1, 0).kind, Kind::Empty);
    QCOMPARE(form->calendarCell(todayColumn + 1, 0).kind, Kind::Empty);
    // Nothing is stored for today, and the entries of the other days no longer belong to the
    // period.
    QCOMPARE(form->calendarCell(7, 0).kind, Kind::Empty);
}

// The silver weekend columns move with the layout. They are 0 and 6 with Sun-Sat, and 5 and 6 with
// Mon-Sun. The week column stays last and pink.
void TestStatistic::headerFollowsLayout()
{
    auto form = makeForm();
    QStringList texts;
    for (int c = 0; c < 8; ++c)
        texts.append(form->headerCell(c).text);
    QCOMPARE(texts.join(QLatin1Char(' ')), QStringLiteral("Sun Mon Tue Wed Thu Fri Sat Week"));
    QCOMPARE(form->headerCell(0).background, silver);
    QCOMPARE(form->headerCell(1).background, white);
    QCOMPARE(form->headerCell(5).background, white);
    QCOMPARE(form->headerCell(6).background, silver);
    QCOMPARE(form->headerCell(7).background, pink);

    form->rbEuro->click();
    texts.clear();
    for (int c = 0; c < 8; ++c)
        texts.append(form->headerCell(c).text);
    QCOMPARE(texts.join(QLatin1Char(' ')), QStringLiteral("Mon Tue Wed Thu Fri Sat Sun Week"));
    QCOMPARE(form->headerCell(0).background, white);
    QCOMPARE(form->headerCell(4).background, white);
    QCOMPARE(form->headerCell(5).background, silver);
    QCOMPARE(form->headerCell(6).background, silver);
    QCOMPARE(form->headerCell(7).background, pink);
}

// Checks real pixels instead of cell contents, since a right answer from calendarCell does not
// prove that the grid draws it.
void TestStatistic::renderedCells()
{
    setValue(QStringLiteral("ann"), wednesday, QStringLiteral("8:00:00"));
    // Tuesday falls in the same row as today, so the week cell gets a total of 25 hours to draw.
    setValue(QStringLiteral("ann"), wednesday.addDays(-1), QStringLiteral("17:00:00"));
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    const QImage calendar = form->RxDrawGrid->viewport()->grab().toImage();
    const QRect today = form->RxDrawGrid->cellRect(todayColumn, todayRow);
    // The strips below depend on this size. In a cell 35 pixels high, the date is looked for in
    // the first 15 rows and the value in the last 15, with 5 rows between them left out.
    QCOMPARE(today.size(), QSize(64, 35));
    const QRect upper(today.left(), today.top(), today.width(), 15);
    const QRect lower(today.left(), today.top() + 20, today.width(), 15);
    // The date in the second threshold's red, the value in black below it.
    QVERIFY(countPixels(calendar, upper, red) > 5);
    QCOMPARE(countPixels(calendar, lower, red), 0);
    QVERIFY(countPixels(calendar, lower, black) > 5);
    // Grid lines right of and below the cell.
    QCOMPARE(calendar.pixelColor(today.right() + 1, today.center().y()), silver);
    QCOMPARE(calendar.pixelColor(today.center().x(), today.bottom() + 1), silver);
    // Cells outside the period stay white.
    const QRect after = form->RxDrawGrid->cellRect(todayColumn + 1, todayRow);
    // With a tolerance of 0 and the full area expected, a single stray pixel would fail this.
    QCOMPARE(countPixels(calendar, after, white, 0), after.width() * after.height());
    // The week cell holds bold black text.
    const QRect week = form->RxDrawGrid->cellRect(7, todayRow);
    QVERIFY(countPixels(calendar, week, black) > 10);

    const QImage header = form->gridWeek->viewport()->grab().toImage();
    const QRect sunday = form->gridWeek->cellRect(0, 0);
    QCOMPARE(sunday.height(), 23);
    // The sample point sits one pixel inside the corner, clear of the text in the middle of the
    // cell.
    QCOMPARE(header.pixelColor(sunday.topLeft() + QPoint(1, 1)), silver);
    QCOMPARE(header.pixelColor(form->gridWeek->cellRect(1, 0).topLeft() + QPoint(1, 1)), white);
    QCOMPARE(header.pixelColor(form->gridWeek->cellRect(7, 0).topLeft() + QPoint(1, 1)), pink);
    QVERIFY(countPixels(header, form->gridWeek->cellRect(1, 0), black) > 5);
}

// A save during an open window must reach the day cell, its drawing and its accessible name
// without a new calculation of the totals.
void TestStatistic::saveWhileOpenShowsAtOnce()
{
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QRect today = form->RxDrawGrid->cellRect(todayColumn, todayRow);
    const QRect lower(today.left(), today.top() + 20, today.width(), 15);
    const QRect upper(today.left(), today.top(), today.width(), 15);

    QImage before = form->RxDrawGrid->viewport()->grab().toImage();
    QCOMPARE(countPixels(before, lower, black), 0);
    QVERIFY(countPixels(before, upper, grey, 20) > 5);

    setValue(QStringLiteral("ann"), wednesday, QStringLiteral("6:30:00"));
    // Lets paint events still waiting be delivered before the counter starts. Otherwise one of
    // them could be taken for the repaint that RepaintCalendar asks for.
    QCoreApplication::processEvents();
    PaintCounter counter(form->RxDrawGrid->viewport());
    form->RepaintCalendar();
    // The paint may come later through the event loop, so the check waits for it. It has to stand
    // before the next grab(), because grabbing paints the viewport too and would raise the count
    // by itself.
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(form->calendarCell(todayColumn, todayRow).value, QStringLiteral("6:30:00"));
    const QImage after = form->RxDrawGrid->viewport()->grab().toImage();
    QVERIFY(countPixels(after, lower, black) > 5);
    QVERIFY(countPixels(after, upper, blue) > 5);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form->RxDrawGrid);
    QVERIFY(grid && grid->tableInterface());
    QCOMPARE(grid->tableInterface()->cellAt(todayRow, todayColumn)->text(QAccessible::Name),
        QStringLiteral("11.03 6:30:00"));
    // Totals keep the last recomputation until the user changes something.
    QCOMPARE(form->lTotal->text(), QStringLiteral("Total: 00:00:00"));
}

// Seven days of one hour each make the split visible. With Sun-Sat, Thursday to Saturday give 3
// and Sunday to Wednesday give 4. With Mon-Sun, Sunday joins the first row and the sums swap to 4
// and 3.
void TestStatistic::layoutSwitchRecomputes()
{
    for (int i = 0; i < 7; ++i)
        setValue(QStringLiteral("ann"), wednesday.addDays(-i), QStringLiteral("1:00:00"));
    auto form = makeForm();
    QCOMPARE(form->FirstColumn, 4);
    QCOMPARE(form->calendarCell(7, 0).text, QStringLiteral("03:00:00"));
    QCOMPARE(form->calendarCell(7, 1).text, QStringLiteral("04:00:00"));

    form->rbEuro->click();
    QCOMPARE(form->weekLayout(), WeekLayout::MonSun);
    QCOMPARE(form->FirstColumn, 3);
    QCOMPARE(form->RxDrawGrid->rowCount(), 2);
    QCOMPARE(form->calendarCell(7, 0).text, QStringLiteral("04:00:00")); // Thu..Sun
    QCOMPARE(form->calendarCell(7, 1).text, QStringLiteral("03:00:00")); // Mon..Wed
    QCOMPARE(form->lTotal->text(), QStringLiteral("Total: 07:00:00"));

    form->cbPeriod->setCurrentIndex(3);
    QCOMPARE(form->PeriodDays, 28); // 11 February to 11 March
    // The longer period adds days without entries, so the total stays at seven hours.
    QCOMPARE(form->lTotal->text(), QStringLiteral("Total: 07:00:00"));
}

// The panel takes its 80 pixels from the calendar's height, so the grid shrinks by exactly that
// much while the panel is open.
void TestStatistic::optionsPanelToggles()
{
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const int calendarHeight = form->RxDrawGrid->height();
    QTest::mouseClick(form->btOptions, Qt::LeftButton);
    QVERIFY(form->btOptions->isChecked());
    QVERIFY(form->pOptions->isVisible());
    QCOMPARE(form->pOptions->height(), 80);
    QCOMPARE(form->RxDrawGrid->height(), calendarHeight - 80);
    QTest::mouseClick(form->btOptions, Qt::LeftButton);
    QVERIFY(!form->btOptions->isChecked());
    QVERIFY(!form->pOptions->isVisible());
}

// Six hours reach the first threshold exactly, so today's date is drawn in the colour of lMark2
// and must change together with that sample.
void TestStatistic::markColourChoice()
{
    setValue(QStringLiteral("ann"), wednesday, QStringLiteral("6:00:00"));
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->btOptions->click();

    QColor offered;
    QColor answer(0, 128, 0);
    form->chooseColour = [&](const QColor& initial, QWidget*) {
        offered = initial;
        return answer;
    };
    QTest::mouseClick(form->lMark2, Qt::LeftButton);
    QCOMPARE(offered, blue);
    QCOMPARE(TformStatistic::markColourOf(form->lMark2), answer);
    QCOMPARE(form->calendarCell(todayColumn, todayRow).textColour, answer);

    // A cancelled dialog changes nothing.
    answer = QColor();
    // An invalid colour is what Qt's colour dialog returns on cancel. Using the other sample makes
    // the check stricter: the offered colour changes from blue to grey, which proves the dialog
    // was asked again.
    QTest::mouseClick(form->lMark1, Qt::LeftButton);
    QCOMPARE(offered, grey);
    QCOMPARE(TformStatistic::markColourOf(form->lMark1), grey);
}

// One form changes and saves the settings, a second one reads them back. The inner block destroys
// the first form before the store is examined.
void TestStatistic::storedSettingsRestoredAndSaved()
{
    {
        auto form = makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->chooseColour = [](const QColor&, QWidget*) { return QColor(0, 128, 0); };
        form->lMark2Click(form->lMark2);
        form->edMark3->setValue(10);
        form->rbEuro->click();
        form->btClose->click();
        QVERIFY(!form->isVisible());
    }
    // The section name is spelled this way in the store. Changing the spelling would leave
    // settings saved earlier unread.
    const auto& section = m_store.sections.value(QStringLiteral("Ststistic"));
    QCOMPARE(section.value(QStringLiteral("rbAmer_Checked")), QStringLiteral("False"));
    QCOMPARE(section.value(QStringLiteral("rbEuro_Checked")), QStringLiteral("True"));
    // Colours are stored as one decimal number. The chosen green 0x008000 becomes 32768, and the
    // grey with 128 in each channel becomes 128 * 65536 + 128 * 256 + 128 = 8421504.
    QCOMPARE(section.value(QStringLiteral("lMark2_FontColor")), QString::number(0x008000));
    QCOMPARE(section.value(QStringLiteral("lMark1_FontColor")), QStringLiteral("8421504"));
    QCOMPARE(section.value(QStringLiteral("lMark3_FontName")), QStringLiteral("MS Sans Serif"));
    QCOMPARE(section.value(QStringLiteral("edMark2_Value")), QStringLiteral("6"));
    QCOMPARE(section.value(QStringLiteral("edMark3_Value")), QStringLiteral("10"));

    // The next opening starts on the defaults and takes the stored values when shown.
    auto form = makeForm();
    QVERIFY(form->rbAmer->isChecked());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->rbEuro->isChecked());
    QCOMPARE(TformStatistic::markColourOf(form->lMark2), QColor(0, 128, 0));
    QCOMPARE(form->edMark3->value(), 10);
    QVERIFY(!form->pOptions->isVisible());
    QCOMPARE(form->cbPeriod->currentText(), QStringLiteral("Week"));
    form->close();
}

// Settings are planted in the store by hand here, to see that a layout restored at showing also
// moves the dates and not just the radio button.
void TestStatistic::restoredMonSunRecomputesAtShowing()
{
    m_store.sections[QStringLiteral("Ststistic")][QStringLiteral("rbAmer_Checked")]
        = QStringLiteral("False");
    // The form itself writes "True" with a capital. The lower-case spelling has to be understood
    // as well.
    m_store.sections[QStringLiteral("Ststistic")][QStringLiteral("rbEuro_Checked")]
        = QStringLiteral("true");
    // A damaged colour part reads as 0: black.
    m_store.sections[QStringLiteral("Ststistic")][QStringLiteral("lMark2_FontColor")]
        = QStringLiteral("abc");
    setValue(QStringLiteral("ann"), wednesday, QStringLiteral("7:00:00"));
    auto form = makeForm();
    // Before showing, the default Sun-Sat still applies and Thursday is column 4. After showing it
    // is column 3.
    QCOMPARE(form->FirstColumn, 4);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->weekLayout(), WeekLayout::MonSun);
    QCOMPARE(form->FirstColumn, 3);
    QCOMPARE(form->headerCell(0).text, QStringLiteral("Mon"));
    // Today (Wednesday) is column 2 of row 1 with Mon-Sun.
    QCOMPARE(form->calendarCell(2, 1).textColour, black);
    QCOMPARE(form->calendarCell(2, 1).value, QStringLiteral("7:00:00"));
    form->close();
}

// Four hours stay below the default threshold of 6, so the date has no blue at first. Lowering the
// threshold to 4 reaches it exactly, and the new colour must show without any other action.
void TestStatistic::thresholdChangeRepaints()
{
    setValue(QStringLiteral("ann"), wednesday, QStringLiteral("4:00:00"));
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QRect today = form->RxDrawGrid->cellRect(todayColumn, todayRow);
    const QRect upper(today.left(), today.top(), today.width(), 15);
    QCOMPARE(countPixels(form->RxDrawGrid->viewport()->grab().toImage(), upper, blue), 0);
    form->edMark2->setValue(4);
    QCOMPARE(form->calendarCell(todayColumn, todayRow).textColour, blue);
    QVERIFY(countPixels(form->RxDrawGrid->viewport()->grab().toImage(), upper, blue) > 5);
}

// The form is never closed here; it goes out of scope while visible. Its destruction has to save
// the changed threshold.
void TestStatistic::destroyedWhileOpenSavesSettings()
{
    {
        auto form = makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->edMark2->setValue(5);
    }
    QCOMPARE(
        m_store.sections.value(QStringLiteral("Ststistic")).value(QStringLiteral("edMark2_Value")),
        QStringLiteral("5"));
}

// The store refuses one of the names. The user gets a message about it, but the window must not
// stay open because of that.
void TestStatistic::failedSaveStillCloses()
{
    m_store.failingNames.insert(QStringLiteral("edMark3_Value"));
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->btClose->click();
    QVERIFY(!form->isVisible());
    QCOMPARE(m_errors, QStringList { QStringLiteral("Failed to set data for 'edMark3_Value'") });
    // Without this, cleanup() would report the expected message as a failure. The form is
    // destroyed after this point and the store still refuses the name, so a second save at
    // destruction would add a new message and be noticed.
    m_errors.clear();
}

// Goes the whole way from the main window's Statistic button to the modal window and back,
// including a save while the calendar is open.
void TestStatistic::openingFromMainWindow()
{
    FakeTrayIcon tray;
    FakeScreenSaverProbe saver;
    FakeSoundPlayer sound;
    FakeLogonName logon;
    FakeHelpViewer help;
    FakeShell shell;
    FakeBeeper beeper;
    FakeAutoStart autoStart;
    // The copy shares the test's clock and settings store and adds the fakes. The fakes are
    // declared before the main window, so they are destroyed after it.
    Services services = m_services;
    services.tray = &tray;
    services.screenSaver = &saver;
    services.sound = &sound;
    services.logon = &logon;
    services.help = &help;
    services.shell = &shell;
    services.beeper = &beeper;
    services.autoStart = &autoStart;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // The time log holds ann's two hours so far today, and bob.
    setValue(QStringLiteral("ann"), wednesday, hv::timeText(2.0 / 24));
    setValue(QStringLiteral("bob"), wednesday, hv::timeText(1.0 / 24));
    m_log.save(dir.filePath(QStringLiteral("hourvane.txt")));
    // From here on the times exist in the file alone. The main window loads its own log from
    // there, so nothing reaches it through m_log.
    m_log.clear();

    TformHourvane mainWindow(services);
    WorkingTimePanel& work = mainWindow.workingTime();
    work.counter().OpenLog(dir.filePath(QStringLiteral("hourvane.txt")));
    findWidget<TCatEdit97>(&mainWindow, "edUser")->setText(QStringLiteral("ann"));
    // Counting runs with two hours so far today.
    mainWindow.options().setValue(Option::cbAutoHide, false);
    work.btStartClick();
    QVERIFY(findWidget<QPushButton>(&mainWindow, "btStop")->isEnabled());

    bool shown = false;
    QString user, period, total, valueAtOpening, valueAfterSave;
    // btStatisticClick does not return until the window is closed, so the work inside the window
    // is queued beforehand and runs in the modal event loop. Results are copied into local
    // variables and checked afterwards: a failing check in here would leave just the lambda, with
    // the window still open.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TformStatistic*>(QApplication::activeModalWidget());
        shown = form && form == formStatistic;
        if (!shown)
            return;
        user = form->cbUser->currentText();
        period = form->cbPeriod->currentText();
        total = form->lTotal->text();
        valueAtOpening = form->calendarCell(todayColumn, todayRow).value;
        // Half an hour later the main window saves; the open calendar shows it at once.
        m_clock.advanceMs(30 * 60 * 1000);
        work.SaveWorkingTime(true);
        valueAfterSave = form->calendarCell(todayColumn, todayRow).value;
        form->btClose->click();
    });
    work.btStatisticClick();

    QVERIFY(shown);
    // The global pointer refers to the window while it is open and is null again after it closes.
    QCOMPARE(formStatistic, nullptr);
    QCOMPARE(user, QStringLiteral("ann"));
    QCOMPARE(period, QStringLiteral("Week"));
    // The forced save before opening put the running total into the time log.
    QCOMPARE(total, QStringLiteral("Total: 02:00:00"));
    QCOMPARE(valueAtOpening, hv::timeText(2.0 / 24));
    QCOMPARE(valueAfterSave, hv::timeText(2.5 / 24));
    QVERIFY(m_store.sections.contains(QStringLiteral("Ststistic")));
}

// Guards the place of the export button: between Options and Close, large enough for its caption
// and covered by no other widget.
void TestStatistic::exportButtonInBottomStrip()
{
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->btExport->text(), QStringLiteral("&Export..."));
    QCOMPARE(form->btExport->parentWidget(), form->pBottom);
    // Options at the left and Close at the right stay where they were.
    QCOMPARE(form->btOptions->geometry(), QRect(8, 6, 80, 25));
    QCOMPARE(form->btClose->geometry(), QRect(538 - 8 - 80, 6, 80, 25));
    const QRect button = form->btExport->geometry();
    QVERIFY(button.left() > form->btOptions->geometry().right());
    QVERIFY(button.right() < form->btClose->geometry().left());
    // The caption is measured with its ampersand, which is not drawn, so the real text is slightly
    // narrower than the width tested here.
    QVERIFY(form->btExport->fontMetrics().horizontalAdvance(form->btExport->text())
        < button.width() - 8);

    // Nothing else of the window lies under it, with the options panel hidden or shown.
    for (bool options : { false, true }) {
        // setChecked does not emit clicked(), so the click method is called directly to show or
        // hide the panel. Processing events afterwards lets the layout settle before positions are
        // read.
        form->btOptions->setChecked(options);
        form->btOptionsClick();
        QCoreApplication::processEvents();
        const QRect inWindow(form->btExport->mapTo(form.get(), QPoint(0, 0)), button.size());
        QVERIFY(form->rect().contains(inWindow));
        for (QWidget* other : form->findChildren<QWidget*>()) {
            // Widgets that enclose the button, such as the bottom strip, naturally overlap it and
            // are left out, as are hidden widgets and separate windows.
            if (other == form->btExport || other->isWindow() || !other->isVisibleTo(form.get())
                || other->isAncestorOf(form->btExport))
                continue;
            const QRect otherRect(other->mapTo(form.get(), QPoint(0, 0)), other->size());
            QVERIFY2(!otherRect.intersects(inWindow), qPrintable(other->objectName()));
        }
    }

    // Enter still closes: Close stays the default button.
    QVERIFY(!form->btExport->autoDefault());
    QVERIFY(form->btClose->isDefault());
    form->close();
}

// Exports a "Month" and compares the file line by line with the period and totals on screen. 9:05
// and 7:30 make 16:35; "busy" is not counted, and 11 February lies outside the period.
void TestStatistic::exportWritesPeriodShown()
{
    const QString ann = QStringLiteral("ann");
    setValue(ann, wednesday, QStringLiteral("9:05:00"));
    setValue(ann, wednesday.addDays(-1), QStringLiteral("busy"));
    setValue(ann, QDate(2026, 2, 20), QStringLiteral("7:30:00"));
    setValue(ann, QDate(2026, 2, 11), QStringLiteral("5:00:00")); // the day before "Month"
    auto form = makeForm();
    form->cbPeriod->setCurrentIndex(3); // 12 February to 11 March
    QCOMPARE(form->lTotal->text(), QStringLiteral("Total: 16:35:00"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("month.csv"));
    QString proposed;
    QWidget* dialogParent = nullptr;
    form->chooseExportFile = [&](const QString& proposedPath, QWidget* parent) {
        proposed = proposedPath;
        dialogParent = parent;
        return path;
    };
    // Counting goes on while the window is open: a later save shows in the day cell but not in
    // the totals, and the file holds what the totals count.
    setValue(ann, wednesday, QStringLiteral("9:35:00"));
    form->btExport->click();

    QCOMPARE(dialogParent, form.get());
    QCOMPARE(
        QFileInfo(proposed).fileName(), QStringLiteral("hourvane-ann-2026-02-12-2026-03-11.csv"));
    QCOMPARE(
        QFileInfo(proposed).absolutePath(), QDir(StatisticsExport::defaultFolder()).absolutePath());
    QFile file(path);
    // Opened without text mode, so that the CR LF line ends reach the split unchanged on each
    // platform.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // Header, 28 days, 5 calendar rows, the period, and the empty rest after the last CR LF.
    QCOMPARE(lines.size(), 1 + 28 + 5 + 1 + 1);
    QCOMPARE(lines[1], QStringLiteral("ann,2026-02-12,Thu,,,"));
    QCOMPARE(lines[9], QStringLiteral("ann,2026-02-20,Fri,7:30:00,7.50,"));
    // A value that is not a time leaves both time fields empty and goes into the last field as
    // stored. Readable times appear twice, as a clock time and in decimal hours: 9:05 is 9.08.
    QCOMPARE(lines[27], QStringLiteral("ann,2026-03-10,Tue,,,busy"));
    QCOMPARE(lines[28], QStringLiteral("ann,2026-03-11,Wed,9:05:00,9.08,"));
    QCOMPARE(lines[34], QStringLiteral("ann,2026-02-12/2026-03-11,Period,16:35:00,16.58,"));
    // Each row line has the week cell's total (an empty cell is a total of 0).
    for (int r = 0; r < 5; ++r) {
        const QStringList fields = lines[29 + r].split(QLatin1Char(','));
        QCOMPARE(fields.value(2), QStringLiteral("Week"));
        const QString cell = form->calendarCell(7, r).text;
        // The file writes hours without a leading zero, the cell with two digits. "07:30:00" is
        // therefore cut to "7:30:00", and an empty cell is taken as "0:00:00".
        const QString expected = cell.isEmpty()
            ? QStringLiteral("0:00:00")
            : cell.mid(cell.startsWith(QLatin1Char('0')) ? 1 : 0);
        QCOMPARE(fields.value(3), expected);
    }
    QVERIFY(lines.last().isEmpty());
}

void TestStatistic::exportDialogProposesName()
{
    // The program's own dialog opens in the proposed folder with the proposed name; cancelling
    // it writes nothing.
    setValue(QStringLiteral("bob"), wednesday, QStringLiteral("1:00:00"));
    auto form = makeForm(QStringLiteral("bob"));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QString title, folder, name;
    bool saving = false;
    // The click below blocks inside the dialog, so this is queued first and runs in the dialog's
    // own event loop. It notes what the dialog shows, then rejects it, and the comparisons follow
    // once the click has returned.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        folder = dialog->directory().absolutePath();
        name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->reject();
    });
    form->btExport->click();
    QCOMPARE(title, QStringLiteral("Export"));
    QVERIFY(saving);
    QCOMPARE(folder, QDir(StatisticsExport::defaultFolder()).absolutePath());
    QCOMPARE(name, QStringLiteral("hourvane-bob-2026-03-05-2026-03-11.csv"));
    // Asks the form for the same path it proposed to the dialog and checks that no file has
    // appeared there.
    QVERIFY(!QFileInfo::exists(form->proposedExportPath()));
    form->close();
}

// Two ways to end without a file. A cancelled dialog passes silently, while a path that cannot be
// written gives one message and leaves the window and its total untouched.
void TestStatistic::exportCancelledOrFailed()
{
    setValue(QStringLiteral("ann"), wednesday, QStringLiteral("2:00:00"));
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Starts empty, which stands for a cancelled dialog. The lambda holds it by reference, so the
    // path assigned later becomes its second answer.
    QString answer;
    int asked = 0;
    form->chooseExportFile = [&](const QString&, QWidget*) {
        ++asked;
        return answer;
    };

    form->btExport->click();
    QCOMPARE(asked, 1);
    QVERIFY(m_errors.isEmpty());

    // A folder that does not exist: the error box names the file; the window stays as it was.
    answer = dir.filePath(QStringLiteral("absent/out.csv"));
    form->btExport->click();
    QCOMPARE(asked, 2);
    QCOMPARE(m_errors.size(), 1);
    // The reason after the colon comes from outside the test's control, so just the beginning of
    // the message is compared, with the reason added to the output on failure.
    QVERIFY2(m_errors[0].startsWith(
                 QStringLiteral("Cannot create file ") + answer + QStringLiteral(": ")),
        qPrintable(m_errors[0]));
    m_errors.clear();
    QVERIFY(form->isVisible());
    QCOMPARE(form->lTotal->text(), QStringLiteral("Total: 02:00:00"));
    // The export must not create the missing folder on its own.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("absent"))));
    form->close();
}

// QTEST_MAIN supplies main() with the application object that widgets need. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestStatistic)
#include "tst_statistic.moc"
