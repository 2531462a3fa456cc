/*
 * Runs a small panel that counts down a number of minutes or waits for an alarm time, and then
 * beeps and blinks until stopped. The two ways of input exclude each other: filling one clears the
 * other through the fields' change handlers. m_countDown holds the run itself, and
 * UpdateCountDownControls derives the timer, the locked fields and the buttons from it and from
 * the field texts. A run goes from Start through ticks that show the remaining time to a second
 * phase after the end, in which the timer still fires although nothing is counted any more, until
 * Stop. The key handlers, reached through the event filter, lead to the same Start.
 */
#include "forms/countdownpanel.h"

#include "controls/catctl97.h"
#include "controls/colours.h"
#include "controls/pictures.h"
#include "controls/statusline.h"
#include "core/formstorage.h"
#include "core/localetexts.h"
#include "core/services.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/formset.h"
#include "forms/inputstrings.h"
#include "forms/maincontrols.h"
#include "forms/settingbinding.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyBackspace = 8;

// The character a key types, as the key handlers take it: 13 for Enter, 8 for Backspace.
int keyCode(const QKeyEvent* event)
{
    // Both Enter keys give the same code. A key that types nothing, such as an arrow or Shift,
    // gives 0, which eventFilter lets pass without asking a key handler.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyEnter;
    case Qt::Key_Backspace:
        return KeyBackspace;
    default:
        return event->text().isEmpty() ? 0 : event->text().at(0).unicode();
    }
}

// The picture fills the button but for a two-pixel margin.
QSize pictureSize(const QRect& place) { return QSize(place.width() - 4, place.height() - 4); }

} // namespace

CountDownPanel::CountDownPanel(const Services& services, FormSet& forms, QWidget* parent)
    : QWidget(parent)
    , m_forms(forms)
    , m_countDown(services.clock, services.beeper)
{
    setObjectName(QStringLiteral("pFormCountDown"));
    setHelpContext(this, HelpContext::CountDown);
    buildControls();
}

// The controls, the status line and the timer are children of this widget, so Qt deletes them with
// it.
CountDownPanel::~CountDownPanel() = default;

void CountDownPanel::buildControls()
{
    using MainControls::Kind;
    // One rectangle serves as the button's place and as the source of its picture size, so the two
    // stay in step: the 15 by 19 alarm button gets an 11 by 15 picture.
    const QRect alarmPlace(1, 2, 15, 19);
    const QRect countDownPlace(66, 3, 16, 17);
    const QRect commentPlace(110, 1, 17, 21);
    // The frames lie under the fields they surround.
    // clang-format off
    MainControls::build(this, {
        { Kind::ModeFrame, "BevelMode1", {}, {}, { 1, 1, 61, 21 } },
        { Kind::ModeFrame, "BevelMode2", {}, {}, { 64, 1, 45, 21 } },
        { Kind::PictureButton, "SpeedButton2", {}, QCoreApplication::translate("CountDownPanel", "Alarm"), alarmPlace, Pictures::alarm(pictureSize(alarmPlace)), pictureSize(alarmPlace) },
        { Kind::FixedEdit, "edTimeAlarmHour", {}, QCoreApplication::translate("CountDownPanel", "Enter Hours to Alarm"), { 16, 2, 21, 18 } },
        { Kind::Label, "Label1", QStringLiteral(":"), {}, { 35, 2, 5, 13 } },
        { Kind::FixedEdit, "edTimeAlarmMinute", {}, QCoreApplication::translate("CountDownPanel", "Enter Minutes to Alarm"), { 39, 2, 21, 18 } },
        { Kind::PictureButton, "SpeedButton1", {}, QCoreApplication::translate("CountDownPanel", "Count Down"), countDownPlace, Pictures::countDown(pictureSize(countDownPlace)), pictureSize(countDownPlace) },
        { Kind::FixedEdit, "edTimeCountDown", {}, QCoreApplication::translate("CountDownPanel", "Enter Minutes for Count Down"), { 83, 2, 24, 18 } },
        { Kind::PictureButton, "btInputComment", {}, QCoreApplication::translate("CountDownPanel", "Input comment"), commentPlace, Pictures::comment(pictureSize(commentPlace)), pictureSize(commentPlace) },
        { Kind::TextButton, "btCountDownStart", QCoreApplication::translate("CountDownPanel", "Start"), {}, { 1, 23, 62, 18 } },
        { Kind::TextButton, "btCountDownStop", QCoreApplication::translate("CountDownPanel", "Stop"), {}, { 65, 23, 62, 18 } },
    });
    // clang-format on
    BevelMode1 = findChild<QFrame*>(QStringLiteral("BevelMode1"));
    // The names must match the table above letter for letter: findChild returns null for an
    // unknown name, and the controls are used without a check.
    BevelMode2 = findChild<QFrame*>(QStringLiteral("BevelMode2"));
    SpeedButton2 = findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
    edTimeAlarmHour = findChild<TCatEdit97*>(QStringLiteral("edTimeAlarmHour"));
    Label1 = findChild<QLabel*>(QStringLiteral("Label1"));
    edTimeAlarmMinute = findChild<TCatEdit97*>(QStringLiteral("edTimeAlarmMinute"));
    SpeedButton1 = findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    edTimeCountDown = findChild<TCatEdit97*>(QStringLiteral("edTimeCountDown"));
    btInputComment = findChild<QToolButton*>(QStringLiteral("btInputComment"));
    btCountDownStart = findChild<QPushButton*>(QStringLiteral("btCountDownStart"));
    btCountDownStop = findChild<QPushButton*>(QStringLiteral("btCountDownStop"));
    // The captions are the working-time panel's words: a reader needs to hear which one.
    btCountDownStart->setAccessibleName(
        QCoreApplication::translate("CountDownPanel", "Start the count down"));
    btCountDownStop->setAccessibleName(
        QCoreApplication::translate("CountDownPanel", "Stop the count down"));

    // The pictures of the two modes only mark them.
    SpeedButton2->setEnabled(false);
    SpeedButton1->setEnabled(false);
    QFont colonFont = Label1->font();
    colonFont.setBold(true);
    colonFont.setPixelSize(13);
    Label1->setFont(colonFont);
    // Set before the signals are connected: the change handler ends in UpdateCountDownControls,
    // which needs the status line, the comment label and the timer created below.
    edTimeCountDown->setText(QStringLiteral("10"));

    StatusBar2 = new StatusLine(this);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setGeometry(0, 41, 128, 17);
    Colours::keepReadable(StatusBar2, Qt::black);
    // Panel 0 takes the comment or a caption, panel 1 the remaining time or the state. The
    // handlers address them by these numbers, so the order of the two calls matters.
    StatusBar2->addPanel(70, Qt::AlignCenter);
    StatusBar2->addPanel(100);
    StatusBar2->setPanelText(1, QCoreApplication::translate("CountDownPanel", "Stopped"));
    QFont barFont = StatusBar2->font();
    barFont.setPixelSize(11);
    // The first list holds the fixed texts of panel 0, the second those of panel 1, where
    // "Stopped" is read back and so must be set by now. The user's comment can have any length and
    // is not among them.
    StatusBar2->fitFont(barFont,
        { { QCoreApplication::translate("CountDownPanel", "Time left:"),
              QCoreApplication::translate("CountDownPanel", "Time is over.") },
            QStringList { StatusBar2->panelText(1) } + StatusLine::widestTimeTexts() });

    // Holds the comment for the storage; it lies beyond the panel's edge and is never shown.
    edCountDownComment = new QLabel(this);
    edCountDownComment->setObjectName(QStringLiteral("edCountDownComment"));
    edCountDownComment->setGeometry(200, 0, 50, 13);
    edCountDownComment->hide();

    TimerCountDown = new QTimer(this);
    TimerCountDown->setObjectName(QStringLiteral("TimerCountDown"));
    TimerCountDown->setInterval(CountDown::RunningInterval);

    setTabOrder(edTimeAlarmHour, edTimeAlarmMinute);
    setTabOrder(edTimeAlarmMinute, edTimeCountDown);
    for (TCatEdit97* edit : { edTimeAlarmHour, edTimeAlarmMinute, edTimeCountDown })
        edit->installEventFilter(this);

    connectGuarded(
        edTimeAlarmHour, &QLineEdit::textChanged, this, &CountDownPanel::edTimeAlarmHourChange);
    connectGuarded(
        edTimeAlarmMinute, &QLineEdit::textChanged, this, &CountDownPanel::edTimeAlarmMinuteChange);
    connectGuarded(
        edTimeCountDown, &QLineEdit::textChanged, this, &CountDownPanel::edTimeCountDownChange);
    connectGuarded(
        btInputComment, &QToolButton::clicked, this, &CountDownPanel::btInputCommentClick);
    connectGuarded(
        btCountDownStart, &QPushButton::clicked, this, &CountDownPanel::btCountDownStartClick);
    connectGuarded(
        btCountDownStop, &QPushButton::clicked, this, &CountDownPanel::btCountDownStopClick);
    // A timer's handler shows its errors without waiting, so that the timer goes on.
    connect(TimerCountDown, &QTimer::timeout, this,
        [this] { runGuardedTimer(ErrorSource::CountDown, [this] { TimerCountDownTimer(); }); });

    // The default minutes were set without a signal, so the buttons are brought into line with
    // them here.
    UpdateCountDownControls();
}

void CountDownPanel::bindStorage(FormStorage& storage)
{
    // The comment list lives in m_countDown and not in a control, so it is bound through two
    // functions. They capture this and are valid only while the panel lives.
    storage.bind(
        Settings::slCountDownComment, [this] { return m_countDown.slCountDownComment.items(); },
        [this](const QStringList& lines) { m_countDown.slCountDownComment.setItems(lines); });
    bind(storage, edCountDownComment, Settings::edCountDownComment);
    // Restored in the table's order: a restored count-down field clears the alarm fields it
    // follows.
    bind(storage, edTimeAlarmHour, Settings::edTimeAlarmHour);
    bind(storage, edTimeAlarmMinute, Settings::edTimeAlarmMinute);
    bind(storage, edTimeCountDown, Settings::edTimeCountDown);
}

// The button carries the answer, as UpdateCountDownControls last left it. Qt also reports it as
// disabled while a parent widget is disabled.
bool CountDownPanel::canStart() const { return btCountDownStart->isEnabled(); }

QString CountDownPanel::comment() const { return edCountDownComment->text(); }

// Must not be called when the time runs out: CountDownRunning() is false by then, so the call
// would stop the timer, silence the alarm and unlock the fields before the user presses Stop.
void CountDownPanel::UpdateCountDownControls()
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

    StatusBar2->setPanelText(0, edCountDownComment->text());

    btCountDownStart->setEnabled(!running
        && CountDown::inputComplete(
            edTimeCountDown->text(), edTimeAlarmHour->text(), edTimeAlarmMinute->text()));
    // Comes last, so that a listener asking canStart() gets the new answer. The hook is still
    // empty when the constructor gets here.
    if (onStateChanged)
        onStateChanged();
}

void CountDownPanel::showModeFrames()
{
    BevelMode1->show();
    BevelMode2->show();
}

void CountDownPanel::edTimeAlarmHourChange()
{
    // The test for empty text ends the mutual clearing. With "10" minutes set, typing "7" here
    // clears the minutes, whose own handler then finds an empty field and clears nothing back.
    if (!edTimeAlarmHour->text().isEmpty()) {
        edTimeCountDown->setText(QString());
        showModeFrames();
    }
    UpdateCountDownControls();
}

void CountDownPanel::edTimeAlarmMinuteChange()
{
    // The hour is left alone, since both fields together make the alarm time.
    if (!edTimeAlarmMinute->text().isEmpty()) {
        edTimeCountDown->setText(QString());
        showModeFrames();
    }
    UpdateCountDownControls();
}

void CountDownPanel::edTimeCountDownChange()
{
    // With an alarm of 7 and 30, typing "5" clears the hour first, and that field's handler
    // updates the controls while the 30 still stands. The call at the end sees the final texts and
    // settles the state.
    if (!edTimeCountDown->text().isEmpty()) {
        edTimeAlarmHour->setText(QString());
        edTimeAlarmMinute->setText(QString());
        showModeFrames();
    }
    UpdateCountDownControls();
}

bool CountDownPanel::edTimeAlarmHourKeyPress(int key)
{
    if (key != KeyEnter)
        return false;
    edTimeAlarmMinute->setFocus();
    return true;
}

bool CountDownPanel::edTimeAlarmMinuteKeyPress(int key)
{
    // With Start disabled, Enter is not consumed and goes on to the field.
    if (key == KeyEnter && btCountDownStart->isEnabled()) {
        btCountDownStartClick();
        return true;
    }
    // The filter sees the key before the field does. With "5" in the field the first Backspace
    // deletes the digit, and the second finds it empty and moves back to the hours.
    if (key == KeyBackspace && edTimeAlarmMinute->text().isEmpty()) {
        edTimeAlarmHour->setFocus();
        return true;
    }
    return false;
}

bool CountDownPanel::edTimeCountDownKeyPress(int key)
{
    if (key == KeyEnter && btCountDownStart->isEnabled()) {
        btCountDownStartClick();
        return true;
    }
    return false;
}

void CountDownPanel::btCountDownStartClick()
{
    // A refused input gives the error sound and changes nothing.
    if (!m_countDown.Start(
            edTimeCountDown->text(), edTimeAlarmHour->text(), edTimeAlarmMinute->text()))
        return;
    // A run that reached its end left the timer at the faster pace, so the interval is set anew
    // before UpdateCountDownControls starts the timer.
    TimerCountDown->setInterval(m_countDown.tickInterval());
    UpdateCountDownControls();

    // Written after UpdateCountDownControls, which puts the bare comment in panel 0 and would wipe
    // the caption.
    const QString comment = edCountDownComment->text();
    StatusBar2->setPanelText(0,
        comment.isEmpty() ? QCoreApplication::translate("CountDownPanel", "Time left:") : comment);
    // Removes "Stopped"; the first tick fills in the remaining time.
    StatusBar2->setPanelText(1, QString());
}

void CountDownPanel::TimerCountDownTimer()
{
    if (m_countDown.CountDownRunning()) {
        const CountDown::Tick tick = m_countDown.tick();
        if (onTick)
            onTick(tick.remaining);
        StatusBar2->setPanelText(1, tick.remaining);
        if (tick.timeUp) {
            // The timer goes on at the faster pace: from here each tick beeps and blinks.
            TimerCountDown->setInterval(m_countDown.tickInterval());
            StatusBar2->setPanelText(
                0, QCoreApplication::translate("CountDownPanel", "Time is over."));
            if (onTimeUp)
                onTimeUp();
        }
        return;
    }

    // Reached when the count has ended but the timer has not been stopped.
    if (onOverTick)
        onOverTick();
    m_countDown.tick(); // the simple beep
    StatusBar2->setSimplePanel(true);
    // The next text is worked out from the one now shown, so no separate blink state is kept.
    StatusBar2->setSimpleText(hv::blinkText(StatusBar2->simpleText(), edCountDownComment->text()));
}

void CountDownPanel::btCountDownStopClick()
{
    // Comes before the update, which would otherwise still find a running count and start the
    // timer again.
    m_countDown.Stop();
    UpdateCountDownControls();
    StatusBar2->setSimplePanel(false);
    StatusBar2->setPanelText(0, edCountDownComment->text());
    StatusBar2->setPanelText(1, QCoreApplication::translate("CountDownPanel", "Stopped"));
}

void CountDownPanel::btInputCommentClick()
{
    TformInputStrings* strings = m_forms.picker();
    const QString comment
        = strings->PickString(QCoreApplication::translate("CountDownPanel", "Enter Comment"),
            m_countDown.slCountDownComment.items(), true);
    edCountDownComment->setText(comment);
    // An empty result clears the comment but leaves the stored list as it was.
    if (!comment.isEmpty())
        m_countDown.slCountDownComment.setItems(strings->items());
    StatusBar2->setPanelText(0, comment);
}

// Hands the keys of the three fields to their key handlers; a consumed key goes no further.
bool CountDownPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = keyCode(static_cast<QKeyEvent*>(event));
        if (key != 0) {
            // Stays false when a handler throws before returning, so the key is not swallowed.
            bool consumed = false;
            runGuarded([&] {
                if (watched == edTimeAlarmHour)
                    consumed = edTimeAlarmHourKeyPress(key);
                else if (watched == edTimeAlarmMinute)
                    consumed = edTimeAlarmMinuteKeyPress(key);
                else if (watched == edTimeCountDown)
                    consumed = edTimeCountDownKeyPress(key);
            });
            if (consumed)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
