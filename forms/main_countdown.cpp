// The count-down and alarm service of the main window.

#include "forms/main.h"

#include "controls/catctl97.h"
#include "controls/flatlook.h"
#include "core/countdown.h"
#include "core/localetexts.h"
#include "forms/colours.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/inputstrings.h"
#include "forms/pictures.h"
#include "forms/statusbar.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The codes that keyCode() returns for these two keys and that the three KeyPress handlers compare
// with, so both sides must use the same constants.
constexpr int KeyEnter = 13;
constexpr int KeyBackspace = 8;

// The picture fills the button but for a two-pixel margin.
QSize pictureSize(const QRect& place) { return QSize(place.width() - 4, place.height() - 4); }

// The button takes no focus, so a click on it leaves the caret in the field being edited. It has a
// picture but no text, which is why the hint also becomes its accessible name. The parent owns the
// result, as with the other helpers here.
QToolButton* iconButton(QWidget* parent, const QString& name, const QIcon& icon, const QRect& place,
    const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(pictureSize(place));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setGeometry(place);
    FlatLook::apply(button);
    return button;
}

// The place set here does not last by itself: buildCountDownPanel() reads it back and sets it
// again around Loaded().
TCatEdit97* field(QWidget* parent, const QString& name, const QRect& place, const QString& hint)
{
    auto* edit = new TCatEdit97(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    edit->setToolTip(hint);
    edit->setAccessibleName(hint);
    return edit;
}

// The frame starts hidden; the change handlers of the three fields show it once a field holds
// text.
QFrame* modeFrame(QWidget* parent, const QString& name, const QRect& place)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(place);
    // It only draws a line around its group; clicks go to the fields under it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->hide();
    return frame;
}

QPushButton* flatButton(
    QWidget* parent, const QString& name, const QString& text, const QRect& place)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(place);
    FlatLook::apply(button);
    return button;
}

// Hands the keys of the three fields to their key handlers; a consumed key goes no further.
class FieldKeys : public QObject
{
public:
    // The window is the parent too, so one filter serves all three fields and needs no deleting of
    // its own.
    FieldKeys(TformHourvane* window)
        : QObject(window)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = keyCode(static_cast<QKeyEvent*>(event));
        // Keys that type no character, such as the arrows or Shift, give 0 and go on to the field
        // untouched.
        if (key == 0)
            return false;
        // Carries the handler's answer out of the guarded call. It stays false if the handler
        // throws before returning.
        bool consumed = false;
        runGuarded([&] {
            if (watched == m_window->edTimeAlarmHour)
                consumed = m_window->edTimeAlarmHourKeyPress(key);
            else if (watched == m_window->edTimeAlarmMinute)
                consumed = m_window->edTimeAlarmMinuteKeyPress(key);
            else if (watched == m_window->edTimeCountDown)
                consumed = m_window->edTimeCountDownKeyPress(key);
        });
        return consumed;
    }

private:
    // The character a key types, as the key handlers take it: 13 for Enter, 8 for Backspace.
    static int keyCode(const QKeyEvent* event)
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return KeyEnter;
        case Qt::Key_Backspace:
            return KeyBackspace;
        default:
            // Only the first UTF-16 unit counts: the digit 7 gives 55.
            return event->text().isEmpty() ? 0 : event->text().at(0).unicode();
        }
    }

    TformHourvane* m_window;
};

} // namespace

// Builds the controls first, connects their signals next and calls UpdateCountDownControls() last.
// That order matters, since the change handlers and the update use the timer, the status bar, the
// hidden comment label and both buttons, all of which must exist by then. pFormCountDown must have
// been made before.
void TformHourvane::buildCountDownPanel()
{
    QWidget* panel = pFormCountDown;

    // The frames lie under the fields they surround.
    BevelMode1 = modeFrame(panel, QStringLiteral("BevelMode1"), QRect(1, 1, 61, 21));
    BevelMode2 = modeFrame(panel, QStringLiteral("BevelMode2"), QRect(64, 1, 45, 21));

    const QRect alarmPlace(1, 2, 15, 19);
    SpeedButton2 = iconButton(panel, QStringLiteral("SpeedButton2"),
        Pictures::alarm(pictureSize(alarmPlace)), alarmPlace, QStringLiteral("Alarm"));
    // Disabled, as it serves as a picture with a hint and has no click handler.
    SpeedButton2->setEnabled(false);
    edTimeAlarmHour = field(panel, QStringLiteral("edTimeAlarmHour"), QRect(16, 2, 21, 18),
        QStringLiteral("Enter Hours to Alarm"));
    Label1 = new QLabel(QStringLiteral(":"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont colonFont = Label1->font();
    colonFont.setBold(true);
    colonFont.setPixelSize(13);
    Label1->setFont(colonFont);
    // The colon covers x 35 to 39 and so overlaps both fields: the hours end at 36, the minutes
    // begin at 39. Later siblings lie on top, so the colon is drawn over the hours and the minutes
    // over the colon.
    Label1->setGeometry(35, 2, 5, 13);
    edTimeAlarmMinute = field(panel, QStringLiteral("edTimeAlarmMinute"), QRect(39, 2, 21, 18),
        QStringLiteral("Enter Minutes to Alarm"));

    const QRect countDownPlace(66, 3, 16, 17);
    SpeedButton1 = iconButton(panel, QStringLiteral("SpeedButton1"),
        Pictures::countDown(pictureSize(countDownPlace)), countDownPlace,
        QStringLiteral("Count Down"));
    SpeedButton1->setEnabled(false);
    edTimeCountDown = field(panel, QStringLiteral("edTimeCountDown"), QRect(83, 2, 24, 18),
        QStringLiteral("Enter Minutes for Count Down"));
    // Set before textChanged is connected, so this default does not run edTimeCountDownChange()
    // and both frames stay hidden at the start.
    edTimeCountDown->setText(QStringLiteral("10"));
    const QRect commentPlace(110, 1, 17, 21);
    btInputComment = iconButton(panel, QStringLiteral("btInputComment"),
        Pictures::comment(pictureSize(commentPlace)), commentPlace,
        QStringLiteral("Input comment"));

    // The flat edits size themselves to their font; the places here win.
    for (TCatEdit97* edit : { edTimeAlarmHour, edTimeAlarmMinute, edTimeCountDown }) {
        const QRect place = edit->geometry();
        edit->Loaded();
        edit->setGeometry(place);
    }

    btCountDownStart = flatButton(
        panel, QStringLiteral("btCountDownStart"), QStringLiteral("Start"), QRect(1, 23, 62, 18));
    btCountDownStop = flatButton(
        panel, QStringLiteral("btCountDownStop"), QStringLiteral("Stop"), QRect(65, 23, 62, 18));

    StatusBar2 = new TStatusBar(panel);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setGeometry(0, 41, 128, 17);
    Colours::keepReadable(StatusBar2, Qt::black);
    StatusBar2->addPanel(70, Qt::AlignCenter);
    StatusBar2->addPanel(100);
    // Must come before fitFont() below, which reads this text back as one of the texts of the
    // second panel.
    StatusBar2->setPanelText(1, QStringLiteral("Stopped"));
    QFont barFont = StatusBar2->font();
    barFont.setPixelSize(11);
    StatusBar2->fitFont(barFont,
        { { QStringLiteral("Time left:"), QStringLiteral("Time is over.") },
            QStringList { StatusBar2->panelText(1) } + TStatusBar::widestTimeTexts() });

    // Holds the comment for the storage; it lies beyond the panel's edge and is never shown.
    edCountDownComment = new QLabel(panel);
    edCountDownComment->setObjectName(QStringLiteral("edCountDownComment"));
    edCountDownComment->setGeometry(200, 0, 50, 13);
    edCountDownComment->hide();

    TimerCountDown = new QTimer(this);
    TimerCountDown->setObjectName(QStringLiteral("TimerCountDown"));
    // The timer is not started here; UpdateCountDownControls() starts and stops it.
    TimerCountDown->setInterval(CountDown::RunningInterval);

    setTabOrder(edTimeAlarmHour, edTimeAlarmMinute);
    setTabOrder(edTimeAlarmMinute, edTimeCountDown);

    auto* keys = new FieldKeys(this);
    edTimeAlarmHour->installEventFilter(keys);
    edTimeAlarmMinute->installEventFilter(keys);
    edTimeCountDown->installEventFilter(keys);

    // Wraps a handler without parameters in runGuarded(). The inner lambda takes no arguments, so
    // Qt drops those of the signal, such as the new text of textChanged or the checked flag of
    // clicked.
    const auto on = [this](auto* sender, auto signal, void (TformHourvane::*handler)()) {
        connect(sender, signal, this,
            [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    };
    on(edTimeAlarmHour, &QLineEdit::textChanged, &TformHourvane::edTimeAlarmHourChange);
    on(edTimeAlarmMinute, &QLineEdit::textChanged, &TformHourvane::edTimeAlarmMinuteChange);
    on(edTimeCountDown, &QLineEdit::textChanged, &TformHourvane::edTimeCountDownChange);
    on(btInputComment, &QToolButton::clicked, &TformHourvane::btInputCommentClick);
    on(btCountDownStart, &QPushButton::clicked, &TformHourvane::btCountDownStartClick);
    on(btCountDownStop, &QPushButton::clicked, &TformHourvane::btCountDownStopClick);
    // A timer's handler shows its errors without waiting, so that the timer goes on.
    connect(TimerCountDown, &QTimer::timeout, this,
        [this] { runGuardedTimer(ErrorSource::CountDown, [this] { TimerCountDownTimer(); }); });

    UpdateCountDownControls();
}

// Derives the timer and the enabled state of the controls from CountDownRunning(), so it has to be
// called after that state or an input has changed. When no count runs it stops the timer;
// TimerCountDownTimer() therefore does not call it when the time is up, as the beeping needs
// further ticks. Stop then also stays enabled, which lets the user end the beeping.
void TformHourvane::UpdateCountDownControls()
{
    const bool running = m_countDown.CountDownRunning();
    if (running)
        TimerCountDown->start();
    else
        TimerCountDown->stop();

    edTimeAlarmHour->setEnabled(!running);
    edTimeAlarmMinute->setEnabled(!running);
    edTimeCountDown->setEnabled(!running);
    btInputComment->setEnabled(!running);
    btCountDownStop->setEnabled(running);
    // The menu actions start as nullptr, so the call at the end of buildCountDownPanel() works
    // even before the menu is built.
    if (mnCountDownStop)
        mnCountDownStop->setEnabled(running);

    // This overwrites the first panel with the comment, so a caller that wants another text there
    // must set it after this call.
    StatusBar2->setPanelText(0, edCountDownComment->text());
    UpdateTrayAnimation();

    const bool canStart = !running
        && CountDown::inputComplete(
            edTimeCountDown->text(), edTimeAlarmHour->text(), edTimeAlarmMinute->text());
    btCountDownStart->setEnabled(canStart);
    if (mnCountDownStart)
        mnCountDownStart->setEnabled(canStart);
}

// An alarm time and a count-down exclude each other, so text in one clears the other. With 10
// minutes entered, typing 7 here clears them, which runs edTimeCountDownChange() inside this call;
// it finds its field empty and clears nothing in return. The check for empty text is what keeps
// the handlers from wiping each other's input.
void TformHourvane::edTimeAlarmHourChange()
{
    if (!edTimeAlarmHour->text().isEmpty()) {
        edTimeCountDown->setText(QString());
        BevelMode1->show();
        BevelMode2->show();
    }
    UpdateCountDownControls();
}

void TformHourvane::edTimeAlarmMinuteChange()
{
    if (!edTimeAlarmMinute->text().isEmpty()) {
        edTimeCountDown->setText(QString());
        BevelMode1->show();
        BevelMode2->show();
    }
    UpdateCountDownControls();
}

// The reverse of the alarm handlers. With 7 and 30 as the alarm, typing 5 here clears the hours
// and then the minutes; each clearing runs its own handler, so UpdateCountDownControls() runs
// three times, the last time with the final input.
void TformHourvane::edTimeCountDownChange()
{
    if (!edTimeCountDown->text().isEmpty()) {
        edTimeAlarmHour->setText(QString());
        edTimeAlarmMinute->setText(QString());
        BevelMode1->show();
        BevelMode2->show();
    }
    UpdateCountDownControls();
}

bool TformHourvane::edTimeAlarmHourKeyPress(int key)
{
    if (key != KeyEnter)
        return false;
    edTimeAlarmMinute->setFocus();
    return true;
}

// Enter starts only while the Start button is enabled, which keeps this path to the same condition
// as a click; otherwise the key goes on to the field. Backspace steps back to the hours only from
// an empty field, so with 30 entered it still deletes the 0.
bool TformHourvane::edTimeAlarmMinuteKeyPress(int key)
{
    if (key == KeyEnter && btCountDownStart->isEnabled()) {
        btCountDownStartClick();
        return true;
    }
    if (key == KeyBackspace && edTimeAlarmMinute->text().isEmpty()) {
        edTimeAlarmHour->setFocus();
        return true;
    }
    return false;
}

bool TformHourvane::edTimeCountDownKeyPress(int key)
{
    if (key == KeyEnter && btCountDownStart->isEnabled()) {
        btCountDownStartClick();
        return true;
    }
    return false;
}

void TformHourvane::btCountDownStartClick()
{
    // A refused input gives the error sound and changes nothing.
    if (!m_countDown.Start(
            edTimeCountDown->text(), edTimeAlarmHour->text(), edTimeAlarmMinute->text()))
        return;
    // After an earlier count ran out, the timer still has the faster beeping pace. The interval is
    // set before UpdateCountDownControls() starts the timer.
    TimerCountDown->setInterval(m_countDown.tickInterval());
    UpdateCountDownControls();

    const QString comment = edCountDownComment->text();
    // Set after UpdateCountDownControls(), which would replace "Time left:" with the empty
    // comment. The second panel stays blank until the first tick writes the remaining time.
    StatusBar2->setPanelText(0, comment.isEmpty() ? QStringLiteral("Time left:") : comment);
    StatusBar2->setPanelText(1, QString());
}

void TformHourvane::mnCountDownStartClick()
{
    SelectService(2);
    btCountDownStartClick();
}

// Has two phases: while the count runs, a tick shows the remaining time; after the tick that
// reports timeUp, the same timer drives the beeping and blinking until btCountDownStopClick().
void TformHourvane::TimerCountDownTimer()
{
    if (m_countDown.CountDownRunning()) {
        const CountDown::Tick tick = m_countDown.tick();
        setTrayTip(hv::countDownTrayHint(m_counter.WorkRunning(), edUser->text(),
            StatusBar1->panelText(1), edCountDownComment->text(), tick.remaining));
        StatusBar2->setPanelText(1, tick.remaining);
        if (tick.timeUp) {
            // The timer goes on at the faster pace: from here each tick beeps and blinks.
            TimerCountDown->setInterval(m_countDown.tickInterval());
            StatusBar2->setPanelText(0, QStringLiteral("Time is over."));
            UpdateTrayAnimation();
            mnRestoreClick();
        }
        return;
    }

    // Repeated on each tick of the second phase, so switching to the other service lasts only
    // until the next one.
    SelectService(2);
    m_countDown.tick(); // the simple beep
    StatusBar2->setSimplePanel(true);
    // The text now shown is an input to the next one, so the status bar itself keeps the blinking
    // state between ticks.
    StatusBar2->setSimpleText(hv::blinkText(StatusBar2->simpleText(), edCountDownComment->text()));
}

// Stop() has to come first: UpdateCountDownControls() then finds no running count and stops the
// timer. This ends the beeping after the time is up as well, and leaving the simple panel brings
// the two normal panels back.
void TformHourvane::btCountDownStopClick()
{
    m_countDown.Stop();
    UpdateCountDownControls();
    StatusBar2->setSimplePanel(false);
    StatusBar2->setPanelText(0, edCountDownComment->text());
    StatusBar2->setPanelText(1, QStringLiteral("Stopped"));
}

void TformHourvane::btInputCommentClick()
{
    TformInputStrings* strings = picker();
    const QString comment = strings->PickString(
        QStringLiteral("Enter Comment"), m_countDown.slCountDownComment.items(), true);
    edCountDownComment->setText(comment);
    // An empty answer clears the comment but leaves the list of earlier comments as it was.
    if (!comment.isEmpty())
        m_countDown.slCountDownComment.setItems(strings->items());
    StatusBar2->setPanelText(0, comment);
}
