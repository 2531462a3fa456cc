#include "controls/catctl97.h"
#include "forms/forms.h"
#include "forms/inputstrings.h"
#include "forms/main.h"
#include "forms/statusbar.h"
#include "tests/forms/pickeranswer.h"
#include "tests/support/fakes.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {
const QDateTime Start(QDate(2026, 3, 11), QTime(14, 30, 20));
}

class TestCountDownPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void modeFieldsEmptyEachOther();
    void startEnabled_data();
    void startEnabled();
    void keys();
    void badInput_data();
    void badInput();
    void runShowsRemainingTime_data();
    void runShowsRemainingTime();
    void alarmRingsAtItsMinute();
    void timeUpRestoresOnceAndBlinks();
    void stopFromTimeUp();
    void stopWhileRunning();
    void trayStartSelectsService();
    void commentPicker();
    void commentCancelRemovesComment();
    void userPicker();
    void userPickerKeys_data();
    void userPickerKeys();

private:
    void setFields(const QString& hour, const QString& minute, const QString& countDown);
    void pick(const Script& script, const std::function<void()>& call);
    QString panel(int i) const { return w->StatusBar2->panelText(i); }

    std::unique_ptr<FakeClock> clock;
    FakeBeeper beeper;
    FakeTrayIcon tray;
    FakeLogonName logon;
    std::unique_ptr<TformHourvane> w;
    std::unique_ptr<TformInputStrings> picker;
    bool m_scriptRan = false;
    bool m_leftOpen = false;
};

void TestCountDownPanel::init()
{
    clock = std::make_unique<FakeClock>(Start);
    beeper.sounds.clear();
    tray = FakeTrayIcon();
    Services services;
    services.clock = clock.get();
    services.beeper = &beeper;
    services.tray = &tray;
    services.logon = &logon;
    w = std::make_unique<TformHourvane>(services);
    // No start-up from the time log and no counting tick: these tests drive the count-down.
    w->FirstActivation = false;
    w->TimerHourvane->stop();
    w->show();
    formHourvane = w.get();
    picker = std::make_unique<TformInputStrings>();
    formInputStrings = picker.get();
}

void TestCountDownPanel::cleanup()
{
    formInputStrings = nullptr;
    formHourvane = nullptr;
    picker.reset();
    w.reset();
}

void TestCountDownPanel::setFields(
    const QString& hour, const QString& minute, const QString& countDown)
{
    w->edTimeAlarmHour->setText(hour);
    w->edTimeAlarmMinute->setText(minute);
    if (!countDown.isEmpty() || (hour.isEmpty() && minute.isEmpty()))
        w->edTimeCountDown->setText(countDown);
}

void TestCountDownPanel::pick(const Script& script, const std::function<void()>& call)
{
    answerPicker(this, picker.get(), script, m_scriptRan, m_leftOpen);
    call();
}

void TestCountDownPanel::startState()
{
    QCOMPARE(w->pFormCountDown->size(), QSize(128, 58));
    QCOMPARE(w->edTimeCountDown->text(), QStringLiteral("10"));
    QVERIFY(!w->BevelMode1->isVisibleTo(w.get()) && !w->BevelMode2->isVisibleTo(w.get()));
    QCOMPARE(panel(1), QStringLiteral("Stopped"));
    QVERIFY(w->btCountDownStart->isEnabled());
    QVERIFY(w->mnCountDownStart->isEnabled());
    QVERIFY(!w->btCountDownStop->isEnabled());
    QVERIFY(!w->mnCountDownStop->isEnabled());
    QVERIFY(!w->TimerCountDown->isActive());
    QVERIFY(!w->SpeedButton1->isEnabled() && !w->SpeedButton2->isEnabled());
    // The comment's holder is never seen.
    QVERIFY(!w->edCountDownComment->isVisibleTo(w.get()));
}

void TestCountDownPanel::modeFieldsEmptyEachOther()
{
    w->SelectService(2);
    QSignalSpy countDownChanges(w->edTimeCountDown, &QLineEdit::textChanged);
    QTest::keyClicks(w->edTimeAlarmHour, "7");
    QCOMPARE(w->edTimeCountDown->text(), QString());
    QCOMPARE(countDownChanges.count(), 1);
    QVERIFY(w->BevelMode1->isVisible() && w->BevelMode2->isVisible());
    QVERIFY(!w->btCountDownStart->isEnabled());

    // Emptying a field that is empty already raises no change.
    QTest::keyClicks(w->edTimeAlarmMinute, "30");
    QCOMPARE(countDownChanges.count(), 1);
    QVERIFY(w->btCountDownStart->isEnabled());

    QTest::keyClicks(w->edTimeCountDown, "5");
    QCOMPARE(w->edTimeAlarmHour->text(), QString());
    QCOMPARE(w->edTimeAlarmMinute->text(), QString());
    QCOMPARE(w->edTimeCountDown->text(), QStringLiteral("5"));
    QVERIFY(w->btCountDownStart->isEnabled());

    // Once shown, the frames stay, also when every field is empty.
    QTest::keyClick(w->edTimeCountDown, Qt::Key_Backspace);
    QVERIFY(!w->btCountDownStart->isEnabled());
    QVERIFY(!w->mnCountDownStart->isEnabled());
    QVERIFY(w->BevelMode1->isVisible() && w->BevelMode2->isVisible());
}

void TestCountDownPanel::startEnabled_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("countDown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("starts");
    // clang-format off
    QTest::newRow("count-down")              << ""  << ""   << "10" << true  << true;
    QTest::newRow("count-down not a number") << ""  << ""   << "x"  << true  << false;
    QTest::newRow("hour only")               << "7" << ""   << ""   << false << false;
    QTest::newRow("minute only")             << ""  << "30" << ""   << false << false;
    QTest::newRow("both alarm fields")       << "7" << "30" << ""   << true  << true;
    QTest::newRow("nothing")                 << ""  << ""   << ""   << false << false;
    // clang-format on
}

void TestCountDownPanel::startEnabled()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, countDown);
    QFETCH(bool, enabled);
    QFETCH(bool, starts);
    setFields(hour, minute, countDown);
    QCOMPARE(w->btCountDownStart->isEnabled(), enabled);
    QCOMPARE(w->mnCountDownStart->isEnabled(), enabled);
    // Enter in the minute field starts only what Start could.
    w->edTimeAlarmMinute->setFocus();
    QTest::keyClick(w->edTimeAlarmMinute, Qt::Key_Return);
    QCOMPARE(w->countDown().CountDownRunning(), starts);
    // Only a start refused for its input sounds the error.
    QCOMPARE(beeper.sounds.size(), enabled && !starts ? 1 : 0);
}

void TestCountDownPanel::keys()
{
    w->SelectService(2);
    QSignalSpy hourEnter(w->edTimeAlarmHour, &QLineEdit::returnPressed);
    QSignalSpy minuteEnter(w->edTimeAlarmMinute, &QLineEdit::returnPressed);

    w->edTimeAlarmHour->setFocus();
    QTest::keyClicks(w->edTimeAlarmHour, "7");
    QTest::keyClick(w->edTimeAlarmHour, Qt::Key_Return);
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->edTimeAlarmMinute));
    QCOMPARE(hourEnter.count(), 0);

    // Start is not possible yet: Enter goes to the field.
    QTest::keyClick(w->edTimeAlarmMinute, Qt::Key_Return);
    QVERIFY(!w->countDown().CountDownRunning());
    QCOMPARE(minuteEnter.count(), 1);

    QTest::keyClicks(w->edTimeAlarmMinute, "5");
    QTest::keyClick(w->edTimeAlarmMinute, Qt::Key_Backspace);
    QCOMPARE(w->edTimeAlarmMinute->text(), QString());
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->edTimeAlarmMinute));
    QTest::keyClick(w->edTimeAlarmMinute, Qt::Key_Backspace);
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->edTimeAlarmHour));
    QCOMPARE(w->edTimeAlarmHour->text(), QStringLiteral("7"));

    QTest::keyClicks(w->edTimeAlarmMinute, "45");
    QTest::keyClick(w->edTimeAlarmMinute, Qt::Key_Enter);
    QVERIFY(w->countDown().CountDownRunning());
    QCOMPARE(minuteEnter.count(), 1);
    w->btCountDownStopClick();

    QSignalSpy countDownEnter(w->edTimeCountDown, &QLineEdit::returnPressed);
    w->edTimeCountDown->setText(QStringLiteral("3"));
    QTest::keyClick(w->edTimeCountDown, Qt::Key_Return);
    QVERIFY(w->countDown().CountDownRunning());
    QCOMPARE(countDownEnter.count(), 0);
    QCOMPARE(hv::roundToMs(w->countDown().CountDownEnd() - hv::toDateTime(Start)), qint64(180000));
}

void TestCountDownPanel::badInput_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("countDown");
    // clang-format off
    QTest::newRow("256 minutes")          << ""   << ""   << "256";
    QTest::newRow("-1 minutes")           << ""   << ""   << "-1";
    QTest::newRow("minutes not a number") << ""   << ""   << "ten";
    QTest::newRow("hour 24")              << "24" << "0"  << "";
    QTest::newRow("minute 60")            << "12" << "60" << "";
    QTest::newRow("hour not a number")    << "x"  << "10" << "";
    // clang-format on
}

void TestCountDownPanel::badInput()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, countDown);
    setFields(hour, minute, countDown);
    w->edCountDownComment->setText(QStringLiteral("Tea"));
    w->UpdateCountDownControls();
    QVERIFY(w->btCountDownStart->isEnabled());
    QTest::mouseClick(w->btCountDownStart, Qt::LeftButton);
    QCOMPARE(beeper.sounds, QStringList { QStringLiteral("error") });
    QVERIFY(!w->countDown().CountDownRunning());
    QVERIFY(!w->TimerCountDown->isActive());
    QVERIFY(w->edTimeCountDown->isEnabled() && w->btCountDownStart->isEnabled());
    QCOMPARE(panel(0), QStringLiteral("Tea"));
    QCOMPARE(panel(1), QStringLiteral("Stopped"));
    QVERIFY(!tray.animated);
    QVERIFY(tray.tip.isEmpty());
}

void TestCountDownPanel::runShowsRemainingTime_data()
{
    QTest::addColumn<bool>("working");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("hint");
    // clang-format off
    QTest::newRow("counting, comment")
        << true << "Tea" << "Tea" << "anna 02:15:07    Tea 00:04:12";
    QTest::newRow("idle, no comment")
        << false << "" << "Time left:" << "    Count Down: 00:04:12";
    // clang-format on
}

void TestCountDownPanel::runShowsRemainingTime()
{
    QFETCH(bool, working);
    QFETCH(QString, comment);
    QFETCH(QString, startText);
    QFETCH(QString, hint);
    w->edCountDownComment->setText(comment);
    w->edTimeCountDown->setText(QStringLiteral("5"));
    w->btCountDownStartClick();
    QVERIFY(w->countDown().CountDownRunning());
    QVERIFY(w->TimerCountDown->isActive());
    QCOMPARE(w->TimerCountDown->interval(), 1000);
    QCOMPARE(panel(0), startText);
    QCOMPARE(panel(1), QString());
    QVERIFY(!w->edTimeCountDown->isEnabled() && !w->edTimeAlarmHour->isEnabled()
        && !w->edTimeAlarmMinute->isEnabled() && !w->btInputComment->isEnabled());
    QVERIFY(!w->btCountDownStart->isEnabled() && !w->mnCountDownStart->isEnabled());
    QVERIFY(w->btCountDownStop->isEnabled() && w->mnCountDownStop->isEnabled());
    QVERIFY(tray.animated);

    w->edUser->setText(QStringLiteral("anna"));
    if (working) {
        w->options().setValue(Option::cbAutoHide, false);
        w->btStartClick(); // counting, without a time log
        QVERIFY(w->counter().WorkRunning());
    }
    w->StatusBar1->setPanelText(1, QStringLiteral("02:15:07"));
    clock->advanceMs(48000);
    w->TimerCountDownTimer();
    QCOMPARE(tray.tip, hint);
    QCOMPARE(panel(1), QStringLiteral("00:04:12"));
    QVERIFY(w->countDown().CountDownRunning());
}

void TestCountDownPanel::alarmRingsAtItsMinute()
{
    setFields(QStringLiteral("14"), QStringLiteral("31"), QString());
    w->btCountDownStartClick();
    clock->advanceMs(39000);
    w->TimerCountDownTimer();
    QVERIFY(w->countDown().CountDownRunning());
    QCOMPARE(panel(1), QStringLiteral("00:00:01"));
    clock->advanceMs(1000);
    w->TimerCountDownTimer();
    QVERIFY(!w->countDown().CountDownRunning());
    QCOMPARE(panel(0), QStringLiteral("Time is over."));
}

void TestCountDownPanel::timeUpRestoresOnceAndBlinks()
{
    w->edTimeCountDown->setText(QStringLiteral("0"));
    w->btCountDownStartClick();
    w->SelectService(1);
    w->hide();

    clock->advanceMs(1000);
    w->TimerCountDownTimer();
    QVERIFY(!w->countDown().CountDownRunning());
    QVERIFY(w->TimerCountDown->isActive());
    QCOMPARE(w->TimerCountDown->interval(), 600);
    QCOMPARE(panel(0), QStringLiteral("Time is over."));
    QVERIFY(w->isVisible());
    QVERIFY(!tray.animated);
    QVERIFY(beeper.sounds.isEmpty());
    // The inputs stay locked until Stop.
    QVERIFY(!w->edTimeCountDown->isEnabled() && !w->btCountDownStart->isEnabled());
    QVERIFY(w->btCountDownStop->isEnabled());

    w->hide();
    const QStringList blink { QStringLiteral("Time is over."), QString(),
        QStringLiteral("Time is over.") };
    for (const QString& text : blink) {
        clock->advanceMs(600);
        w->TimerCountDownTimer();
        QVERIFY(w->StatusBar2->simplePanel());
        QCOMPARE(w->StatusBar2->simpleText(), text);
    }
    QCOMPARE(beeper.sounds, QStringList(3, QStringLiteral("beep")));
    QVERIFY(!w->isVisible());
    // The count-down service is forced back into view.
    QVERIFY(w->mnServiceCountDown->isChecked());
    QVERIFY(w->pFormCountDown->isVisibleTo(w.get()));
}

void TestCountDownPanel::stopFromTimeUp()
{
    w->edCountDownComment->setText(QStringLiteral("Tea"));
    w->edTimeCountDown->setText(QStringLiteral("0"));
    w->btCountDownStartClick();
    w->TimerCountDownTimer();
    w->TimerCountDownTimer();
    QCOMPARE(w->StatusBar2->simpleText(), QStringLiteral("Tea"));

    QTest::mouseClick(w->btCountDownStop, Qt::LeftButton);
    QVERIFY(!w->countDown().CountDownRunning());
    QVERIFY(!w->TimerCountDown->isActive());
    QVERIFY(!w->StatusBar2->simplePanel());
    QCOMPARE(panel(0), QStringLiteral("Tea"));
    QCOMPARE(panel(1), QStringLiteral("Stopped"));
    QVERIFY(w->edTimeCountDown->isEnabled() && w->btInputComment->isEnabled());
    QVERIFY(w->btCountDownStart->isEnabled() && !w->btCountDownStop->isEnabled());

    // A new run starts at the normal pace.
    w->btCountDownStartClick();
    QCOMPARE(w->TimerCountDown->interval(), 1000);
}

void TestCountDownPanel::stopWhileRunning()
{
    w->edTimeCountDown->setText(QStringLiteral("10"));
    w->mnCountDownStartClick();
    QVERIFY(w->countDown().CountDownRunning());
    QVERIFY(tray.animated);
    w->mnCountDownStop->trigger();
    QVERIFY(!w->countDown().CountDownRunning());
    QVERIFY(!w->TimerCountDown->isActive());
    QVERIFY(!tray.animated);
    QCOMPARE(panel(1), QStringLiteral("Stopped"));
}

void TestCountDownPanel::trayStartSelectsService()
{
    w->SelectService(1);
    w->mnCountDownStart->trigger();
    QVERIFY(w->countDown().CountDownRunning());
    QVERIFY(w->mnServiceCountDown->isChecked());
    QVERIFY(w->pFormCountDown->isVisibleTo(w.get()));
}

void TestCountDownPanel::commentPicker()
{
    w->countDown().slCountDownComment.setItems({ QStringLiteral("Tea"), QStringLiteral("coffee") });

    // A new comment joins the list; one equal but for letter case does not.
    pick(
        [](TformInputStrings& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Enter Comment"));
            QVERIFY(d.pCanEdit->isVisible());
            d.edUser->setFocus();
            d.edUser->setText(QStringLiteral("Lunch"));
            QTest::mouseClick(d.btOk, Qt::LeftButton);
        },
        [this] { w->btInputCommentClick(); });
    QVERIFY(m_scriptRan && !m_leftOpen);
    QCOMPARE(w->edCountDownComment->text(), QStringLiteral("Lunch"));
    QCOMPARE(panel(0), QStringLiteral("Lunch"));
    QCOMPARE(w->countDown().slCountDownComment.items(),
        (QStringList { QStringLiteral("coffee"), QStringLiteral("Lunch"), QStringLiteral("Tea") }));

    pick(
        [](TformInputStrings& d) {
            d.edUser->setText(QStringLiteral("TEA"));
            QTest::mouseClick(d.btOk, Qt::LeftButton);
        },
        [this] { w->btInputCommentClick(); });
    QCOMPARE(w->edCountDownComment->text(), QStringLiteral("TEA"));
    QCOMPARE(w->countDown().slCountDownComment.count(), 3);

    // A deletion is kept when a comment is taken.
    pick(
        [](TformInputStrings& d) {
            QTimer::singleShot(0, &d, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            d.lbUsers->setCurrentRow(0); // coffee
            QTest::mouseClick(d.btDelete, Qt::LeftButton);
            d.lbUsers->setFocus();
            QTest::mouseClick(d.btOk, Qt::LeftButton);
        },
        [this] { w->btInputCommentClick(); });
    QVERIFY(!m_leftOpen);
    QCOMPARE(w->edCountDownComment->text(), QStringLiteral("Lunch"));
    QCOMPARE(w->countDown().slCountDownComment.items(),
        (QStringList { QStringLiteral("Lunch"), QStringLiteral("Tea") }));
}

void TestCountDownPanel::commentCancelRemovesComment()
{
    w->countDown().slCountDownComment.setItems({ QStringLiteral("Tea"), QStringLiteral("coffee") });
    w->edCountDownComment->setText(QStringLiteral("Tea"));
    w->btCountDownStopClick();
    QCOMPARE(panel(0), QStringLiteral("Tea"));

    pick(
        [](TformInputStrings& d) {
            QTimer::singleShot(0, &d, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            QTest::mouseClick(d.btDelete, Qt::LeftButton);
            QCOMPARE(d.lbUsers->count(), 1);
            QTest::mouseClick(d.btStop, Qt::LeftButton);
        },
        [this] { w->btInputCommentClick(); });
    QVERIFY(m_scriptRan && !m_leftOpen);
    QCOMPARE(w->edCountDownComment->text(), QString());
    QCOMPARE(panel(0), QString());
    // Without a comment the picker's deletions are not kept.
    QCOMPARE(w->countDown().slCountDownComment.count(), 2);

    // A run without a comment says so.
    w->edTimeCountDown->setText(QStringLiteral("1"));
    w->btCountDownStartClick();
    QCOMPARE(panel(0), QStringLiteral("Time left:"));
}

void TestCountDownPanel::userPicker()
{
    w->counter().slUsers.setItems({ QStringLiteral("bob"), QStringLiteral("anna") });

    // The list has the focus at the first opening: Ok takes its first entry.
    pick(
        [](TformInputStrings& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Choose User"));
            QVERIFY(!d.pCanEdit->isVisible());
            QCOMPARE(d.edUser->text(), QString());
            QTest::mouseClick(d.btOk, Qt::LeftButton);
        },
        [this] { w->imSelectUserClick(); });
    QVERIFY(m_scriptRan && !m_leftOpen);
    QCOMPARE(w->edUser->text(), QStringLiteral("anna"));

    pick(
        [](TformInputStrings& d) {
            d.edUser->setFocus();
            QTest::keyClicks(d.edUser, "carl");
            QTest::mouseClick(d.btOk, Qt::LeftButton);
        },
        [this] { w->imSelectUserClick(); });
    QCOMPARE(w->edUser->text(), QStringLiteral("carl"));
    QCOMPARE(w->counter().slUsers.items(),
        (QStringList { QStringLiteral("anna"), QStringLiteral("bob"), QStringLiteral("carl") }));
    QVERIFY(w->btStart->isEnabled());

    pick([](TformInputStrings& d) { QTest::mouseClick(d.btStop, Qt::LeftButton); },
        [this] { w->imSelectUserClick(); });
    QCOMPARE(w->edUser->text(), QString());
    QCOMPARE(w->counter().slUsers.count(), 3);
    QVERIFY(!w->btStart->isEnabled());

    // While counting the picker does not open.
    w->edUser->setText(QStringLiteral("anna"));
    w->options().setValue(Option::cbAutoHide, false);
    w->btStartClick();
    QVERIFY(w->counter().WorkRunning());
    picker->setWindowTitle(QString());
    w->imSelectUserClick();
    QCOMPARE(picker->windowTitle(), QString());
    QCOMPARE(w->edUser->text(), QStringLiteral("anna"));
}

void TestCountDownPanel::userPickerKeys_data()
{
    // opens: whether the key in the user field opens the picker; Enter there then takes the
    // list's first entry.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << true;
    QTest::newRow("Down alone") << int(Qt::Key_Down) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier) << false;
}

void TestCountDownPanel::userPickerKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    w->counter().slUsers.setItems({ QStringLiteral("bob"), QStringLiteral("anna") });
    w->edUser->setText(QStringLiteral("zed"));
    pick(
        [](TformInputStrings& d) {
            d.lbUsers->setFocus();
            QTest::keyClick(d.lbUsers, Qt::Key_Return);
        },
        [&] {
            w->edUser->setFocus();
            QTest::keyClick(
                w->edUser, Qt::Key(key), Qt::KeyboardModifiers(Qt::KeyboardModifier(modifiers)));
        });
    if (!opens) {
        // Nothing opened: let the timer that would answer the picker run (a later timer fires
        // after it), so that it finds no dialog here rather than in the next test.
        bool later = false;
        QTimer::singleShot(0, this, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(!m_scriptRan);
        QVERIFY(!m_leftOpen);
        QVERIFY(!picker->isVisible());
        QCOMPARE(w->edUser->text(), QStringLiteral("zed"));
        return;
    }
    QVERIFY(m_scriptRan);
    QVERIFY(!m_leftOpen);
    QCOMPARE(w->edUser->text(), QStringLiteral("anna"));
}

QTEST_MAIN(TestCountDownPanel)
#include "tst_countdown.moc"
