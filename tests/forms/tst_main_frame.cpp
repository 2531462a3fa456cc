// The main window's frame: layout, placement, dragging with its snapping, the service
// switch, the tray icon and its menu, hiding and restoring with the stored place.

#include "controls/catctl97.h"
#include "controls/flatlook.h"
#include "controls/statusline.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/inputstrings.h"
#include "forms/main.h"
#include "forms/options.h"
#include "forms/statistic.h"
#include "tests/forms/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

// Drives the real main window against a fake clock, a recording tray and stored options, then
// compares widgets, window position, options and tray calls with fixed expectations. init builds
// the windows for each case or data row but leaves the start-up to the case, so options can be
// stored and the unshown window inspected first. In the counting cases a half-second passes when
// the case advances the clock and calls TimerHourvaneTimer itself. Cases that open a dialog queue
// a zero-delay timer beforehand, because the opening call does not return until that dialog is
// closed.
class TestMainFrame : public QObject, private MainWindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void texts();
    void tabOrder_data();
    void tabOrder();
    void focusMarkOnlyFromKeyboard();
    void helpContexts();
    void placedBottomRight();
    void storedPlaceAtShowing_data();
    void storedPlaceAtShowing();
    void storedServiceAfterFirstActivation();
    void firstActivationRunsOnce();
    void drag_data();
    void drag();
    void dragByCaptionWithMouse();
    void serviceMenu();
    void serviceSwitchKeepsCounting();
    void hideAndRestore();
    void hideWithoutTray();
    void restoreBringsStoredCheckMarks();
    void trayMenuStates();
    void trayContextMenu();
    void trayTip_data();
    void trayTip();
    void animationStartsAtEachStart();
    void animationFirstFrameLastsATick();
    void animationStepsOnTheTick();
    void tickSetsOnlyWhatChanged();
    void trayStartFromCountDown_data();
    void trayStartFromCountDown();
    void closeSavesAndEnds();
    void dialogsLeaveTheTrayUsable_data();
    void dialogsLeaveTheTrayUsable();
    void statisticFromTrayWhileOpen();
    void trayStartWhilePickerOpen();
};

namespace {
// Follows whether a window is blocked by a modal one, as Qt tells the window.
class BlockWatch : public QObject
{
public:
    explicit BlockWatch(QWidget* window)
    {
        // winId() forces the native window into being; before that windowHandle() may be null and
        // there would be nothing to install the filter on. The block and unblock events are taken
        // at the QWindow, where Qt delivers them.
        window->winId();
        window->windowHandle()->installEventFilter(this);
    }
    // Changes with events alone, so a window that was already blocked when the watch was made
    // would read as free. Create the watch before the dialog opens.
    bool blocked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (event->type() == QEvent::WindowUnblocked)
            blocked = false;
        // The base class returns false, so the event still reaches the window and watching does
        // not alter the behaviour under test.
        return QObject::eventFilter(watched, event);
    }
};
}

namespace {
// Counts the paint events of one window's widgets.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget* window)
        : m_window(window)
    {
        // A filter on the application sees the events of all widgets in this thread, children made
        // later included, so no widget has to be registered on its own.
        qApp->installEventFilter(this);
    }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    // Public so that a case can set it back to 0 between two phases. One repaint sends an event
    // per painted widget, so the cases test for zero or more than zero rather than for an exact
    // number.
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget test has to come before the cast, since the application filter also sees
        // plain objects. window() climbs to the top-level widget, so a child of the watched window
        // counts while a menu or dialog, a window of its own, does not.
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window)
            ++paints;
        return QObject::eventFilter(watched, event);
    }

private:
    // Not owned, and compared by address without being dereferenced.
    QWidget* m_window;
};
}

// QTest calls this before each case and before each row of a data-driven one, so no row inherits
// the place, service or count of the row before. The clock starts at 10:00, far enough from
// midnight that a few simulated seconds stay within one day.
void TestMainFrame::init()
{
    setUpFixture();
    create(QDateTime(QDate(2026, 3, 11), QTime(10, 0)));
}

// QTest also runs this after a failed case, where a QVERIFY or QCOMPARE has returned early, so
// cases need no clean-up of the windows themselves.
void TestMainFrame::cleanup() { tearDownFixture(); }

// Rectangles are relative to the named parent. btStart at (1,21) in pFormHourvane, itself at
// (2,18) in pForm, therefore lies at (3,39) in the window. The header ends at 2 + 16 = 18, where
// the service panels begin, and these end at 18 + 58 = 76, two pixels short of the window's 78.
void TestMainFrame::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("pForm") << "pForm"
                           << "formHourvane" << QRect(0, 0, 132, 78);
    QTest::newRow("pHeader") << "pHeader"
                             << "pForm" << QRect(2, 2, 128, 16);
    QTest::newRow("btSelectService") << "btSelectService"
                                     << "pHeader" << QRect(2, 2, 14, 13);
    QTest::newRow("btMinimize") << "btMinimize"
                                << "pHeader" << QRect(97, 2, 15, 13);
    QTest::newRow("btClose") << "btClose"
                             << "pHeader" << QRect(113, 2, 15, 13);
    QTest::newRow("pFormHourvane") << "pFormHourvane"
                                   << "pForm" << QRect(2, 18, 128, 58);
    // The same rectangle as pFormHourvane: the two services share one place, and switching shows
    // one panel and hides the other.
    QTest::newRow("pFormCountDown") << "pFormCountDown"
                                    << "pForm" << QRect(2, 18, 128, 58);
    QTest::newRow("imSelectUser") << "imSelectUser"
                                  << "pFormHourvane" << QRect(3, 4, 11, 14);
    QTest::newRow("edUser") << "edUser"
                            << "pFormHourvane" << QRect(17, 1, 91, 19);
    QTest::newRow("btStatistic") << "btStatistic"
                                 << "pFormHourvane" << QRect(109, 1, 18, 19);
    QTest::newRow("btStart") << "btStart"
                             << "pFormHourvane" << QRect(1, 21, 53, 19);
    QTest::newRow("btStop") << "btStop"
                            << "pFormHourvane" << QRect(55, 21, 53, 19);
    QTest::newRow("btOptions") << "btOptions"
                               << "pFormHourvane" << QRect(109, 21, 18, 19);
    QTest::newRow("StatusBar1") << "StatusBar1"
                                << "pFormHourvane" << QRect(0, 40, 128, 18);
    // Starts at x 160 while the window is 132 wide, so the button exists as a child but cannot be
    // seen.
    QTest::newRow("Button1") << "Button1"
                             << "formHourvane" << QRect(160, 10, 26, 21);
}

void TestMainFrame::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    startUp();
    QCOMPARE(w->size(), QSize(132, 78));
    auto* widget = w->findChild<QWidget*>(name);
    QVERIFY(widget);
    // The parent is compared by object name, which is why the rows for the outermost children need
    // the main window to be named formHourvane.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
}

void TestMainFrame::tabOrder_data()
{
    // The focus after each Tab from the first control; Shift+Tab walks it backwards. A hidden
    // panel's controls are passed over, and so are disabled buttons: Start without a user
    // name, the Stop buttons while nothing runs.
    QTest::addColumn<bool>("countDown");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("chain");
    const QStringList header { "btSelectService", "btMinimize", "btClose" };
    const QStringList work { "edUser", "btStart", "btStatistic", "btOptions" };
    // The + binds tighter than <<, so the row stores the joined list of seven names. btStop is
    // missing from it because nothing is counting and the button is disabled.
    QTest::newRow("working time, with a user") << false << "ann" << work + header;
    QTest::newRow("working time, no user")
        << false << "" << QStringList { "edUser", "btStatistic", "btOptions" } + header;
    QTest::newRow("count-down") << true << "ann"
                                << QStringList { "edTimeAlarmHour", "edTimeAlarmMinute",
                                       "edTimeCountDown", "btInputComment", "btCountDownStart" }
            + header;
}

// Walks the whole ring once in each direction. With a chain a, b, c the forward list is b, c, a,
// which ends on the first control again; that is the starting point the backward list c, b, a
// relies on.
void TestMainFrame::tabOrder()
{
    QFETCH(bool, countDown);
    QFETCH(QString, user);
    QFETCH(QStringList, chain);
    startUp();
    find<TCatEdit97>("edUser")->setText(user);
    if (countDown)
        w->SelectService(2);
    // Keyboard focus belongs to the active window. Without the activation
    // QApplication::focusWidget() could stay null and the key clicks would have no target.
    w->activateWindow();
    find<QWidget>(chain.first().toLatin1().constData())->setFocus();
    QStringList forward = chain.mid(1);
    forward.append(chain.first()); // round to the start
    for (const QString& name : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Has to hold before the next line, which dereferences the focused widget.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    QStringList back = chain;
    std::reverse(back.begin(), back.end());
    for (const QString& name : back) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the pair is sent in that
        // form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
}

// Tab shows a dotted frame on the focused flat button; a focus given otherwise (as Start
// gives it to Stop after a click) leaves the flat look.
void TestMainFrame::focusMarkOnlyFromKeyboard()
{
    startUp();
    w->activateWindow();
    auto* statistic = find<QToolButton>("btStatistic");
    auto* options = find<QToolButton>("btOptions");
    QVERIFY(!FlatLook::hasKeyboardFocus(statistic));
    QCOMPARE(statistic->focusPolicy(), Qt::TabFocus); // a click leaves the focus where it was
    // Gives the button real focus for a reason other than Tab. The mark must stay off, which shows
    // that it follows the reason for the focus and not the mere fact of it.
    statistic->setFocus(Qt::OtherFocusReason);
    QVERIFY(!FlatLook::hasKeyboardFocus(statistic));
    QTest::keyClick(statistic, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(options));
    QVERIFY(FlatLook::hasKeyboardFocus(options));
    // Taken while the mark is on and compared below with a picture taken after the focus has left.
    // The two must differ, so the mark is proved to be painted and not just reported by
    // hasKeyboardFocus.
    const QImage marked = options->grab().toImage();
    QTest::keyClick(options, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!FlatLook::hasKeyboardFocus(options));
    QVERIFY(options->grab().toImage() != marked);
}

void TestMainFrame::texts()
{
    startUp();
    QCOMPARE(find<QLabel>("lServiceCaption")->text(), QStringLiteral("Hourvane"));
    QCOMPARE(find<QLabel>("lServiceCaption")->pos(), QPoint(18, 2));
    QVERIFY(find<QLabel>("lServiceCaption")->font().bold());
    QCOMPARE(w->font().pointSize(), 8);
    QCOMPARE(find<QToolButton>("btSelectService")->toolTip(), QStringLiteral("Select Service.."));
    QCOMPARE(find<QToolButton>("btMinimize")->toolTip(), QStringLiteral("Minimize to system tray"));
    QCOMPARE(find<QToolButton>("btClose")->toolTip(), QStringLiteral("Close"));
    QCOMPARE(find<QLabel>("imSelectUser")->toolTip(), QStringLiteral("Select user from list.."));
    QCOMPARE(find<TCatEdit97>("edUser")->toolTip(), QStringLiteral("Enter user name"));
    QCOMPARE(find<QToolButton>("btStatistic")->toolTip(), QStringLiteral("Show Statistic"));
    QCOMPARE(find<QToolButton>("btOptions")->toolTip(), QStringLiteral("Customize Options"));
    QCOMPARE(find<QPushButton>("btStart")->text(), QStringLiteral("Start"));
    QCOMPARE(find<QPushButton>("btStop")->text(), QStringLiteral("Stop"));
    // Picture buttons carry their hint as the name assistive technology reads.
    QCOMPARE(find<QToolButton>("btClose")->accessibleName(), QStringLiteral("Close"));
    QCOMPARE(find<StatusLine>("StatusBar1")->panelText(0), QStringLiteral("Current day:"));
    QCOMPARE(find<StatusLine>("StatusBar1")->panel(0)->width(), 65);
    QVERIFY(find<StatusLine>("StatusBar1")->panel(0)->alignment() & Qt::AlignRight);
    QCOMPARE(find<StatusLine>("StatusBar1")->panel(1)->width(), 50);
    // Button1 lies outside the client area and never takes the focus.
    QVERIFY(!w->rect().intersects(find<QPushButton>("Button1")->geometry()));
    QCOMPARE(find<QPushButton>("Button1")->focusPolicy(), Qt::NoFocus);
    QStringList items;
    // A separator has no text, so its object name stands in for it. That keeps N1 and N2 in the
    // list and lets one comparison check both the entries and where the dividing lines fall.
    for (QAction* a : find<QMenu>("popMainMenu")->actions())
        items << (a->isSeparator() ? a->objectName() : a->text());
    QCOMPARE(
        items, QStringList({ "Restore", "Hide", "N1", "Hourvane", "Count Down", "N2", "Close" }));
    items.clear();
    for (QAction* a : find<QMenu>("Hourvane1")->actions())
        items << (a->isSeparator() ? a->objectName() : a->text());
    QCOMPARE(items, QStringList({ "Start", "Stop", "N3", "Statistic", "Options" }));
    items.clear();
    // Compared by object name instead of by text, unlike the two menus above.
    for (QAction* a : find<QMenu>("CountDown1")->actions())
        items << a->objectName();
    QCOMPARE(items, QStringList({ "mnCountDownStart", "mnCountDownStop" }));
}

void TestMainFrame::helpContexts()
{
    // This case never calls startUp, so the help numbers have to be in place as soon as the
    // windows are built.
    QCOMPARE(helpContextOf(find<QToolButton>("btClose")), 1);
    QCOMPARE(helpContextOf(find<TCatEdit97>("edUser")), 21);
    QCOMPARE(helpContextOf(find<QPushButton>("btStart")), 21);
    QCOMPARE(helpContextOf(find<TCatEdit97>("edTimeCountDown")), 31);
}

void TestMainFrame::placedBottomRight()
{
    // The offscreen screen is 800 x 800 without panels: the lower-right corner.
    QCOMPARE(w->pos(), QPoint(668, 722));
    // 668 is 800 - 132 and 722 is 800 - 78. The window already stands there before it is shown,
    // and a start-up for which the case has stored no NormPos must leave it there.
    startUp();
    QCOMPARE(w->pos(), QPoint(668, 722));
}

void TestMainFrame::storedPlaceAtShowing_data()
{
    // The offscreen screen is 800 x 800, all of it work area; the window is 132 x 78.
    QTest::addColumn<QString>("normPos");
    QTest::addColumn<QPoint>("opensAt");
    // NormPos holds left, top, right and bottom, as hideAndRestore shows. The last two numbers
    // here do not fit a 132 x 78 window, and the case still expects that size, so just the first
    // two take effect.
    QTest::newRow("inside: as stored") << "100,200,300,400" << QPoint(100, 200);
    QTest::newRow("inside, on both far edges: as stored") << "668,722,0,0" << QPoint(668, 722);
    QTest::newRow("at the top-left corner: as stored") << "0,0,0,0" << QPoint(0, 0);
    QTest::newRow("partly right of the screen: slides in") << "700,300,0,0" << QPoint(668, 300);
    QTest::newRow("partly above and left: slides in") << "-20,-10,0,0" << QPoint(0, 0);
    // Left and top are corrected separately: 1300 is pulled back to 668 while the valid 300 stays
    // as it is.
    QTest::newRow("fully right of the screen") << "1300,300,0,0" << QPoint(668, 300);
    QTest::newRow("below the work area") << "300,790,0,0" << QPoint(300, 722);
    QTest::newRow("on a second screen that is gone") << "1500,900,0,0" << QPoint(668, 722);
}

void TestMainFrame::storedPlaceAtShowing()
{
    QFETCH(QString, normPos);
    QFETCH(QPoint, opensAt);
    setOption(QStringLiteral("NormPos"), normPos);
    startUp();
    QCOMPARE(w->pos(), opensAt);
    QCOMPARE(w->size(), QSize(132, 78));
    // Hidden there and shown again (the tray's Restore, a second start): the same place.
    w->mnHideClick();
    w->mnRestoreClick();
    QCOMPARE(w->pos(), opensAt);
    // A place stored off the screen meanwhile (a monitor unplugged while hidden) is mended
    // at the showing.
    w->mnHideClick();
    // Must follow the hide. Hiding writes the current place into NormPos, so a value set earlier
    // would be overwritten before the restore could read it.
    setOption(QStringLiteral("NormPos"), QStringLiteral("2000,2000,0,0"));
    w->mnRestoreClick();
    QCOMPARE(w->pos(), QPoint(668, 722));
}

void TestMainFrame::storedServiceAfterFirstActivation()
{
    setOption(QStringLiteral("mnServiceHourvane_Checked"), QStringLiteral("False"));
    setOption(QStringLiteral("mnServiceCountDown_Checked"), QStringLiteral("True"));
    // isVisibleTo asks whether the panel would show if the main window did. isVisible would be
    // false here for any panel, because the window has not been shown yet.
    QVERIFY(work()->isVisibleTo(w.get()));
    // Shown directly instead of through startUp, so that the state between the showing and the
    // first activation can still be looked at.
    w->show();
    // Restored at the showing, shown only by the first activation.
    QVERIFY(find<QAction>("mnServiceCountDown")->isChecked());
    QVERIFY(work()->isVisibleTo(w.get()));
    // The activation arrives through the event loop some time after show(), so the flag is polled
    // rather than read once.
    QTRY_VERIFY(!w->FirstActivation);
    QVERIFY(countDownPanel()->isVisible());
    QVERIFY(!work()->isVisible());
    QCOMPARE(find<QLabel>("lServiceCaption")->text(), QStringLiteral("Count Down"));
}

void TestMainFrame::firstActivationRunsOnce()
{
    startUp();
    find<TCatEdit97>("edUser")->setText(QStringLiteral("somebody"));
    // Changed after the start-up as a trap: if the first-activation steps ran again, the user
    // field would be refilled from the logon name and read "other" instead of "somebody".
    logon.name = QStringLiteral("other");
    w->mnHideClick();
    w->mnRestoreClick();
    // Called directly as well, so the case does not depend on the restore above having brought an
    // activation event.
    w->FormActivate();
    QCOMPARE(find<TCatEdit97>("edUser")->text(), QStringLiteral("somebody"));
}

// Each row moves a window from (300,300) by one offset. Apart from the first row the offset is
// along a single axis, so a wrong result points at one edge.
void TestMainFrame::drag_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("free") << QPoint(300, 300) << QPoint(-50, 40) << QPoint(250, 340);
    // 300 - 295 leaves the window 5 from the left edge, close enough to be drawn to 0. The row
    // with -290 leaves 10, which is already too far.
    QTest::newRow("left at 5 snaps to 0") << QPoint(300, 300) << QPoint(-295, 0) << QPoint(0, 300);
    QTest::newRow("left at -40 stops at 0")
        << QPoint(300, 300) << QPoint(-340, 0) << QPoint(0, 300);
    QTest::newRow("left at 10 stays") << QPoint(300, 300) << QPoint(-290, 0) << QPoint(10, 300);
    QTest::newRow("top at 5 snaps to 0") << QPoint(300, 300) << QPoint(0, -295) << QPoint(300, 0);
    QTest::newRow("top at -40 stops at 0") << QPoint(300, 300) << QPoint(0, -340) << QPoint(300, 0);
    // 300 + 360 = 660, and the right side at 660 + 132 = 792 is 8 short of 800, so it snaps to
    // 668. With 358 the right side is at 790, exactly 10 away, and the window stays at 658.
    QTest::newRow("near the right edge snaps")
        << QPoint(300, 300) << QPoint(360, 0) << QPoint(668, 300);
    QTest::newRow("beyond the right edge stops")
        << QPoint(300, 300) << QPoint(450, 0) << QPoint(668, 300);
    QTest::newRow("right edge 10 away stays")
        << QPoint(300, 300) << QPoint(358, 0) << QPoint(658, 300);
    // The same limit for the lower edge: 300 + 414 + 78 = 792 snaps to 722, while 300 + 412 + 78 =
    // 790 stays at 712.
    QTest::newRow("near the bottom snaps")
        << QPoint(300, 300) << QPoint(0, 414) << QPoint(300, 722);
    QTest::newRow("beyond the bottom stops")
        << QPoint(300, 300) << QPoint(0, 480) << QPoint(300, 722);
    QTest::newRow("bottom 10 away stays") << QPoint(300, 300) << QPoint(0, 412) << QPoint(300, 712);
}

// Calls the header's mouse handlers directly with positions relative to the header. The window
// moves by the difference between the current position and the grip. In the row "free" the grip is
// (40,8), the move reports (-10,48), the difference is (-50,40), and the window goes from
// (300,300) to (250,340).
void TestMainFrame::drag()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, by);
    QFETCH(QPoint, expected);
    startUp();
    w->move(from);
    const QPoint grip(40, 8);
    w->pHeaderMouseDown(find<QFrame>("pHeader"), grip);
    QCOMPARE(QPoint(w->DragX, w->DragY), grip);
    w->pHeaderMouseMove(find<QFrame>("pHeader"), grip + by);
    QCOMPARE(w->pos(), expected);
    w->pHeaderMouseUp(find<QFrame>("pHeader"), grip + by);
    // -1 in both fields means that no drag is under way; the mouse-move handler must then leave
    // the window alone, as the next call checks.
    QCOMPARE(QPoint(w->DragX, w->DragY), QPoint(-1, -1));
    w->pHeaderMouseMove(find<QFrame>("pHeader"), grip);
    QCOMPARE(w->pos(), expected); // no drag without a button down
}

void TestMainFrame::dragByCaptionWithMouse()
{
    startUp();
    w->move(300, 300);
    QLabel* caption = find<QLabel>("lServiceCaption");
    // Sends real mouse events to the caption label, which covers part of the header, to prove that
    // a drag started on the text works too. Positions are local to the label, and the global one
    // is worked out at each call because the window moves in between.
    const auto send = [caption](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), caption->mapToGlobal(QPointF(at)), Qt::LeftButton,
            buttons, Qt::NoModifier);
        QApplication::sendEvent(caption, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    // From (5,5) to (25,-5) is a step of 20 right and 10 up, which takes the window from (300,300)
    // to (320,290). sendEvent delivers at once, so the place can be checked without waiting.
    send(QEvent::MouseMove, QPoint(25, -5), Qt::LeftButton);
    QCOMPARE(w->pos(), QPoint(320, 290));
    // The last argument lists the buttons still held after the event, hence none for the release.
    send(QEvent::MouseButtonRelease, QPoint(25, -5), Qt::NoButton);
    QCOMPARE(w->DragX, -1);
}

void TestMainFrame::serviceMenu()
{
    startUp();
    QVERIFY(find<QAction>("mnServiceHourvane")->isChecked());
    QVERIFY(!find<QAction>("mnServiceCountDown")->isChecked());
    // A checkable item shows a box even without its mark: only the marked one is checkable.
    QVERIFY(!find<QAction>("mnServiceCountDown")->isCheckable());
    find<QAction>("mnServiceCountDown")->trigger();
    QCOMPARE(find<QLabel>("lServiceCaption")->text(), QStringLiteral("Count Down"));
    QVERIFY(countDownPanel()->isVisible());
    QVERIFY(!work()->isVisible());
    QVERIFY(find<QAction>("mnServiceCountDown")->isChecked());
    QVERIFY(!find<QAction>("mnServiceHourvane")->isChecked());
    QVERIFY(!find<QAction>("mnServiceHourvane")->isCheckable());
    w->SelectService(3); // no such service: nothing changes
    QVERIFY(countDownPanel()->isVisible());
    QVERIFY(find<QAction>("mnServiceCountDown")->isChecked());
    find<QAction>("mnServiceHourvane")->trigger();
    QCOMPARE(find<QLabel>("lServiceCaption")->text(), QStringLiteral("Hourvane"));
    QVERIFY(work()->isVisible());
    QVERIFY(find<QAction>("mnServiceHourvane")->isChecked());
    QVERIFY(!find<QAction>("mnServiceCountDown")->isChecked());

    find<QToolButton>("btSelectService")->click();
    QTRY_VERIFY(find<QMenu>("popSelectService")->isVisible());
    // The menu opens level with the lower edge of its button: the header is at y 2, the button at
    // 2 inside it and 13 high, which gives 17.
    QCOMPARE(find<QMenu>("popSelectService")->pos(), w->pos() + QPoint(1, 17));
    find<QMenu>("popSelectService")->close();
}

void TestMainFrame::serviceSwitchKeepsCounting()
{
    startUp();
    work()->btStartClick();
    w->mnServiceCountDownClick();
    // Ten ticks of 500 ms make the five seconds expected below. The total has to go on growing
    // although the panel that displays it is hidden behind the count-down.
    for (int i = 0; i < 10; ++i) {
        clock->advanceMs(500);
        w->TimerHourvaneTimer();
    }
    QVERIFY(find<QPushButton>("btStop")->isEnabled());
    QVERIFY(tray.animated);
    QCOMPARE(find<StatusLine>("StatusBar1")->panelText(1), QStringLiteral("00:00:05"));
}

void TestMainFrame::hideAndRestore()
{
    startUp();
    w->move(200, 150);
    QCOMPARE(find<QMenu>("popMainMenu")->defaultAction(), find<QAction>("mnHide"));
    find<QToolButton>("btMinimize")->click();
    QVERIFY(!w->isVisible());
    QCOMPARE(find<QMenu>("popMainMenu")->defaultAction(), find<QAction>("mnRestore"));
    // Left, top, right and bottom: 200 + 132 = 332 and 150 + 78 = 228.
    QCOMPARE(option(QStringLiteral("NormPos")), QStringLiteral("200,150,332,228"));
    // Somewhere else meanwhile: the showing brings back the stored place.
    w->move(10, 10);
    tray.onActivate();
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), QPoint(200, 150));
    QCOMPARE(find<QMenu>("popMainMenu")->defaultAction(), find<QAction>("mnHide"));
    // The same tray callback that showed the window now hides it. The menu's default action
    // follows along, naming what the next activation would do.
    tray.onActivate();
    QVERIFY(!w->isVisible());
    QCOMPARE(find<QMenu>("popMainMenu")->defaultAction(), find<QAction>("mnRestore"));
    find<QAction>("mnRestore")->trigger();
    QVERIFY(w->isVisible());
    QVERIFY(errors.isEmpty());
}

void TestMainFrame::hideWithoutTray()
{
    tray.available = false;
    startUp();
    w->mnHideClick();
    // No tray to come back from: the window only goes to the taskbar.
    QVERIFY(w->isVisible());
    QVERIFY(w->isMinimized());
    // A minimized window still counts as visible for Qt, so the default action cannot be chosen by
    // isVisible alone.
    QCOMPARE(find<QMenu>("popMainMenu")->defaultAction(), find<QAction>("mnRestore"));
    w->mnRestoreClick();
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
}

void TestMainFrame::restoreBringsStoredCheckMarks()
{
    startUp();
    w->mnHideClick();
    // Switched while hidden, so the stored marks still name Hourvane. The restore brings those
    // marks back without selecting the service again, and the marks and the visible panel then
    // differ.
    w->SelectService(2);
    w->mnRestoreClick();
    QVERIFY(find<QAction>("mnServiceHourvane")->isChecked());
    QVERIFY(!find<QAction>("mnServiceCountDown")->isChecked());
    QVERIFY(countDownPanel()->isVisible()); // the panel shown stays
}

void TestMainFrame::trayMenuStates()
{
    startUp();
    QVERIFY(find<QAction>("mnStart")->isEnabled());
    QVERIFY(!find<QAction>("mnStop")->isEnabled());
    QVERIFY(find<QAction>("mnStatistic")->isEnabled());
    QVERIFY(find<QAction>("mnOptions")->isEnabled());
    find<QAction>("mnStart")->trigger();
    QVERIFY(find<QPushButton>("btStop")->isEnabled());
    QVERIFY(!find<QAction>("mnStart")->isEnabled());
    QVERIFY(find<QAction>("mnStop")->isEnabled());
    find<QAction>("mnStop")->trigger();
    QVERIFY(!find<QPushButton>("btStop")->isEnabled());
    QVERIFY(find<QAction>("mnStart")->isEnabled());
    // An empty user name disables the tray's Start even though nothing is counting, so the menu
    // offers no start that would lack a name.
    find<TCatEdit97>("edUser")->setText(QString());
    QVERIFY(!find<QAction>("mnStart")->isEnabled());
}

void TestMainFrame::trayContextMenu()
{
    startUp();
    tray.onContextMenu();
    QTRY_VERIFY(find<QMenu>("popMainMenu")->isVisible());
    find<QMenu>("popMainMenu")->close();
}

void TestMainFrame::trayTip_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "tester"
                           << "tester 00:00:01";
    // Everything from the bar on is dropped, including the time that follows the name.
    QTest::newRow("cut at the bar") << "ann|smith"
                                    << "ann";
    // The 70 characters of the name alone pass the limit, so the first 63 remain and the time is
    // lost altogether.
    QTest::newRow("cut at 63 characters")
        << QString(70, QLatin1Char('x')) << QString(63, QLatin1Char('x'));
    // 48 characters of name and 9 for the space and the time make 57, so nothing is cut.
    QTest::newRow("63 characters kept")
        << QString(48, QLatin1Char('y')) << QString(48, QLatin1Char('y')) + " 00:00:01";
}

void TestMainFrame::trayTip()
{
    QFETCH(QString, user);
    QFETCH(QString, expected);
    startUp();
    QCOMPARE(tray.tip, QString()); // empty until counting sets it
    find<TCatEdit97>("edUser")->setText(user);
    work()->btStartClick();
    clock->advanceMs(1000);
    // Display and tip are refreshed on one tick out of two. After the clock has jumped a whole
    // second, two calls make sure that one of them is the refreshing one.
    w->TimerHourvaneTimer();
    w->TimerHourvaneTimer();
    QCOMPARE(tray.tip, expected);
}

void TestMainFrame::animationStartsAtEachStart()
{
    startUp();
    QVERIFY(!tray.animated);
    work()->btStartClick();
    QVERIFY(tray.animated);
    QCOMPARE(tray.animationStarts, 1);
    work()->btStopClick();
    QVERIFY(!tray.animated);
    work()->btStartClick();
    // A new start must begin the animation afresh and not just leave it running, so the number of
    // starts is compared as well as the state.
    QCOMPARE(tray.animationStarts, 2);
}

// The first frame shows for a whole tick, not for what was left of the running one.
void TestMainFrame::animationFirstFrameLastsATick()
{
    startUp();
    find<QTimer>("TimerHourvane")->start();
    // Waits until the running tick is nearly over. A start that left the timer alone would then
    // show less than 150 ms remaining, clearly apart from the more than 400 ms that a restarted
    // half-second tick has.
    QTRY_VERIFY(find<QTimer>("TimerHourvane")->remainingTime() < 150);
    work()->btStartClick();
    QVERIFY(tray.animated);
    QVERIFY2(find<QTimer>("TimerHourvane")->remainingTime() > 400,
        qPrintable(QString::number(find<QTimer>("TimerHourvane")->remainingTime())));
    find<QTimer>("TimerHourvane")->stop();
}

// The frames step on the half-second tick, while counting or while a count-down runs, and
// never while the icon is still.
void TestMainFrame::animationStepsOnTheTick()
{
    startUp();
    w->TimerHourvaneTimer();
    QCOMPARE(tray.frameSteps, 0);
    work()->btStartClick();
    for (int i = 0; i < 3; ++i) {
        clock->advanceMs(500);
        w->TimerHourvaneTimer();
    }
    QCOMPARE(tray.frameSteps, 3);
    work()->btStopClick();
    w->TimerHourvaneTimer();
    QCOMPARE(tray.frameSteps, 3);
    find<TCatEdit97>("edTimeCountDown")->setText(QStringLiteral("5"));
    countDownPanel()->btCountDownStartClick();
    // The count-down has a timer handler of its own, but its frames also step on the main window's
    // tick: one call takes the count from 3 to 4.
    w->TimerHourvaneTimer();
    QCOMPARE(tray.frameSteps, 4);
}

// Ticks that bring nothing new set nothing: the tray never hears the tip it has, the window
// repaints only for a new total, and a hidden window is not painted at all while it counts.
void TestMainFrame::tickSetsOnlyWhatChanged()
{
    startUp();
    find<TCatEdit97>("edUser")->setText(QStringLiteral("Ann"));
    work()->btStartClick();
    clock->advanceMs(1000);
    w->TimerHourvaneTimer();
    w->TimerHourvaneTimer();
    const QString shown = find<StatusLine>("StatusBar1")->panelText(1);
    const QString tip = tray.tip;
    QVERIFY(!tip.isEmpty());
    // Delivers the repaints still queued from the start and the first total; otherwise the counter
    // created next would count them.
    QCoreApplication::processEvents();

    PaintCount count(w.get());
    // Two more seconds' ticks at the same moment, as a tick a little early meets.
    for (int i = 0; i < 4; ++i)
        w->TimerHourvaneTimer();
    // Widgets ask for repaints through the event loop, so the queue has to run before a count of 0
    // means anything.
    QCoreApplication::processEvents();
    QCOMPARE(tray.tipResets, 0);
    QCOMPARE(tray.tip, tip);
    QCOMPARE(count.paints, 0);

    clock->advanceMs(1000);
    w->TimerHourvaneTimer();
    w->TimerHourvaneTimer();
    QVERIFY(tray.tip != tip);
    QTRY_VERIFY(count.paints > 0);

    w->mnHideClick();
    QVERIFY(!w->isVisible());
    // Lets the events of the hiding pass first, so that the count set to 0 next covers the ticks
    // alone.
    QCoreApplication::processEvents();
    count.paints = 0;
    for (int i = 0; i < 3; ++i) {
        clock->advanceMs(1000);
        w->TimerHourvaneTimer();
        w->TimerHourvaneTimer();
        QCoreApplication::processEvents();
    }
    // The total did change while hidden. Without this check, zero paints could also mean that the
    // ticks had done nothing.
    QVERIFY(find<StatusLine>("StatusBar1")->panelText(1) != shown);
    QCOMPARE(count.paints, 0);

    // A count-down's tick at the same moment leaves its tip alone too.
    find<TCatEdit97>("edTimeCountDown")->setText(QStringLiteral("5"));
    countDownPanel()->btCountDownStartClick();
    countDownPanel()->TimerCountDownTimer();
    countDownPanel()->TimerCountDownTimer();
    QCOMPARE(tray.tipResets, 0);
    QCOMPARE(count.paints, 0);
}

void TestMainFrame::trayStartFromCountDown_data()
{
    QTest::addColumn<bool>("autoHide");
    QTest::newRow("auto hide off") << false;
    QTest::newRow("auto hide on") << true;
}

void TestMainFrame::trayStartFromCountDown()
{
    QFETCH(bool, autoHide);
    startUp();
    // Set after the start-up, so the window is visible at first and the hiding can be put down to
    // the start from the tray.
    options->cbAutoHide->setChecked(autoHide);
    w->mnServiceCountDownClick();
    find<QAction>("mnStart")->trigger();
    QVERIFY(find<QPushButton>("btStop")->isEnabled());
    QCOMPARE(find<QLabel>("lServiceCaption")->text(), QStringLiteral("Hourvane"));
    // With auto hide on the whole window is hidden by now, so the panel is asked for its
    // visibility relative to the window.
    QVERIFY(work()->isVisibleTo(w.get()));
    QCOMPARE(w->isVisible(), !autoHide);
    QCOMPARE(find<QMenu>("popMainMenu")->defaultAction(),
        autoHide ? find<QAction>("mnRestore") : find<QAction>("mnHide"));
}

void TestMainFrame::closeSavesAndEnds()
{
    startUp();
    w->move(50, 60);
    w->mnServiceCountDownClick();
    QSignalSpy closed(w.get(), &TformHourvane::mainWindowClosed);
    find<QAction>("mnClose")->trigger();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w->isVisible());
    // 50 + 132 = 182 and 60 + 78 = 138. The place and the chosen service are both stored by
    // closing, without a hide beforehand.
    QCOMPARE(option(QStringLiteral("NormPos")), QStringLiteral("50,60,182,138"));
    QCOMPARE(option(QStringLiteral("mnServiceCountDown_Checked")), QStringLiteral("True"));
    QCOMPARE(option(QStringLiteral("mnServiceHourvane_Checked")), QStringLiteral("False"));
}

// The cases defined below run as well: QTest finds them through the class's meta object, not by
// their position relative to main.
QTEST_MAIN(TestMainFrame)
void TestMainFrame::dialogsLeaveTheTrayUsable_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Options") << "Options";
    QTest::newRow("user picker") << "picker";
    QTest::newRow("statistics") << "statistics";
    QTest::newRow("error box") << "error box";
}

void TestMainFrame::dialogsLeaveTheTrayUsable()
{
    // An application-modal dialog also blocks the tray icon's window (a window of its own
    // without a parent, as this stand-in): the dialogs are modal to the main window instead.
    QFETCH(QString, dialog);
    startUp();
    QWidget trayWindow;
    trayWindow.show();
    BlockWatch main(w.get());
    BlockWatch tray(&trayWindow);
    // The starting values are the failing ones: if the timer found no modal dialog, ran,
    // mainBlocked, trayBlocked and modality would all contradict the checks at the end.
    bool ran = false;
    bool mainBlocked = false;
    bool trayBlocked = true;
    Qt::WindowModality modality = Qt::NonModal;
    // A timer of this case's own: nothing of it is left to run in a later case.
    QTimer look;
    look.setSingleShot(true);
    connect(&look, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Everything is recorded while the dialog is open, because closing it unblocks the
        // windows. The close then ends the dialog's own event loop and lets the opening call
        // return.
        ran = true;
        mainBlocked = main.blocked;
        trayBlocked = tray.blocked;
        modality = modal->windowModality();
        modal->close();
    });
    look.start(0);
    if (dialog == QLatin1String("Options")) {
        work()->btOptionsClick();
    } else if (dialog == QLatin1String("picker")) {
        work()->imSelectUserClick();
    } else if (dialog == QLatin1String("statistics")) {
        work()->btStatisticClick();
    } else {
        // With an empty handler the real box opens instead of the text being collected by the
        // fixture.
        setErrorBoxHandler({});
        showErrorBox(QStringLiteral("Cannot create file x"));
    }
    QVERIFY(ran);
    QCOMPARE(modality, Qt::WindowModal);
    QVERIFY(mainBlocked);
    QVERIFY(!trayBlocked);
    // Read live after the dialog has gone, unlike the recorded values above: the main window must
    // be usable again.
    QVERIFY(!main.blocked);
}

void TestMainFrame::statisticFromTrayWhileOpen()
{
    startUp();
    TformStatistic* first = nullptr;
    TformStatistic* during = nullptr;
    bool second = false;
    // Closes a second window, should one open: a nested one would never end otherwise.
    QTimer closeSecond;
    closeSecond.setSingleShot(true);
    connect(&closeSecond, &QTimer::timeout, this, [&] {
        // Acts on a window other than the first. If this fires while the first is still open, or
        // when none is left, it does nothing.
        if (formStatistic && formStatistic != first) {
            second = true;
            formStatistic->close();
        }
    });
    QTimer open;
    open.setSingleShot(true);
    connect(&open, &QTimer::timeout, this, [&] {
        first = formStatistic;
        // Armed before the second trigger, since a nested statistics window would hold that call
        // and this timer would have to fire inside the nested loop to end it.
        closeSecond.start(0);
        find<QAction>("mnStatistic")->trigger(); // from the tray while it is open
        // Read right after the second trigger has returned and before the first window is closed,
        // so it shows whether the trigger replaced or cleared the pointer.
        during = formStatistic;
        if (first)
            first->close();
    });
    open.start(0);
    find<QAction>("mnStatistic")->trigger();
    QVERIFY(first);
    QVERIFY(!second);
    QCOMPARE(during, first);
    // The global pointer must be null again once the window has closed; a stale one would make a
    // later request believe that the window is still open.
    QVERIFY(!formStatistic);
}

void TestMainFrame::trayStartWhilePickerOpen()
{
    // Start from the tray while the user picker is open: the name picked afterwards would
    // take a new counting base and drop the running count, so the pick is left out.
    startUp();
    TformInputStrings& picker = *w->forms().picker();
    QTimer answer;
    answer.setSingleShot(true);
    connect(&answer, &QTimer::timeout, this, [&] {
        // Runs inside the picker's event loop: counting starts under the current name, and then a
        // new name is entered and confirmed as a user would do it.
        find<QAction>("mnStart")->trigger();
        picker.edUser->setText(QStringLiteral("someone"));
        picker.edUser->setFocus();
        picker.btOkClick();
        // If OK left the picker open, it is dismissed here; otherwise imSelectUserClick would not
        // return and the case would hang.
        if (picker.isVisible())
            picker.reject();
    });
    answer.start(0);
    work()->imSelectUserClick();
    QVERIFY(find<QPushButton>("btStop")->isEnabled());
    QCOMPARE(find<TCatEdit97>("edUser")->text(), QStringLiteral("tester"));
    // The refused name must not reach the user list either, so nothing of the pick is left behind
    // while the count runs on.
    QVERIFY(!work()->counter().slUsers.contains(QStringLiteral("someone")));
}

#include "tst_main_frame.moc"
