// The count-down and alarm service of the main window.

#include "forms/main.h"

#include "controls/catctl97.h"
#include "core/countdown.h"
#include "core/localetexts.h"
#include "core/traytip.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/inputstrings.h"
#include "forms/statusbar.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int RunningInterval = 1000; // ms between ticks while a run counts down
constexpr int TimeUpInterval = 600; // ms between beeps once the time is up
constexpr int KeyEnter = 13;
constexpr int KeyBackspace = 8;

enum class Picture { Alarm, CountDown, Comment };

// The panel's small pictures, drawn here so that no image files travel with the program.
QIcon drawPicture(Picture picture, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    switch (picture) {
    case Picture::Alarm: {
        // A bell.
        QPainterPath bell;
        bell.moveTo(w / 2, 1.5);
        bell.cubicTo(w - 2.5, 2.5, w - 2.5, h - 5, w - 1, h - 4);
        bell.lineTo(1, h - 4);
        bell.cubicTo(2.5, h - 5, 2.5, 2.5, w / 2, 1.5);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(230, 180, 0));
        p.drawPath(bell);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(w / 2, h - 2.5), 1.3, 1.3);
        break;
    }
    case Picture::CountDown: {
        // An hourglass.
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(2, 1.5), QPointF(w - 2, 1.5));
        p.drawLine(QPointF(2, h - 1.5), QPointF(w - 2, h - 1.5));
        QPainterPath glass;
        glass.moveTo(3, 1.5);
        glass.lineTo(w - 3, 1.5);
        glass.lineTo(w / 2 + 0.8, h / 2);
        glass.lineTo(w - 3, h - 1.5);
        glass.lineTo(3, h - 1.5);
        glass.lineTo(w / 2 - 0.8, h / 2);
        glass.closeSubpath();
        p.drawPath(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 150, 60));
        QPolygonF sand;
        sand << QPointF(4.5, h - 2) << QPointF(w - 4.5, h - 2) << QPointF(w / 2, h - 5.5);
        p.drawPolygon(sand);
        break;
    }
    case Picture::Comment: {
        // A pencil over a line of text.
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.drawLine(QPointF(1, h - 1.5), QPointF(w - 1, h - 1.5));
        p.translate(w / 2, h / 2 - 1);
        p.rotate(-45);
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(QColor(230, 180, 0));
        p.drawRect(QRectF(-4.5, -1.6, 8, 3.2));
        p.setBrush(Qt::black);
        QPolygonF tip;
        tip << QPointF(-4.5, -1.6) << QPointF(-7, 0) << QPointF(-4.5, 1.6);
        p.drawPolygon(tip);
        break;
    }
    }
    p.end();
    return QIcon(pixmap);
}

QToolButton* iconButton(
    QWidget* parent, const QString& name, Picture picture, const QRect& place, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    const QSize iconSize(place.width() - 4, place.height() - 4);
    button->setIcon(drawPicture(picture, iconSize));
    button->setIconSize(iconSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setGeometry(place);
    return button;
}

TCatEdit97* field(QWidget* parent, const QString& name, const QRect& place, const QString& hint)
{
    auto* edit = new TCatEdit97(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    edit->setToolTip(hint);
    edit->setAccessibleName(hint);
    return edit;
}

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
    return button;
}

// Hands the keys of the three fields to their key handlers; a consumed key goes no further.
class FieldKeys : public QObject
{
public:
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
        if (key == 0)
            return false;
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
            return event->text().isEmpty() ? 0 : event->text().at(0).unicode();
        }
    }

    TformHourvane* m_window;
};

} // namespace

void TformHourvane::buildCountDownPanel()
{
    QWidget* panel = pFormCountDown;

    // The frames lie under the fields they surround.
    BevelMode1 = modeFrame(panel, QStringLiteral("BevelMode1"), QRect(1, 1, 61, 21));
    BevelMode2 = modeFrame(panel, QStringLiteral("BevelMode2"), QRect(64, 1, 45, 21));

    SpeedButton2 = iconButton(panel, QStringLiteral("SpeedButton2"), Picture::Alarm,
        QRect(1, 2, 15, 19), QStringLiteral("Alarm"));
    SpeedButton2->setEnabled(false);
    edTimeAlarmHour = field(panel, QStringLiteral("edTimeAlarmHour"), QRect(16, 2, 21, 18),
        QStringLiteral("Enter Hours to Alarm"));
    Label1 = new QLabel(QStringLiteral(":"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont colonFont = Label1->font();
    colonFont.setBold(true);
    colonFont.setPixelSize(13);
    Label1->setFont(colonFont);
    Label1->setGeometry(35, 2, 5, 13);
    edTimeAlarmMinute = field(panel, QStringLiteral("edTimeAlarmMinute"), QRect(39, 2, 21, 18),
        QStringLiteral("Enter Minutes to Alarm"));

    SpeedButton1 = iconButton(panel, QStringLiteral("SpeedButton1"), Picture::CountDown,
        QRect(66, 3, 16, 17), QStringLiteral("Count Down"));
    SpeedButton1->setEnabled(false);
    edTimeCountDown = field(panel, QStringLiteral("edTimeCountDown"), QRect(83, 2, 24, 18),
        QStringLiteral("Enter Minutes for Count Down"));
    edTimeCountDown->setText(QStringLiteral("10"));
    btInputComment = iconButton(panel, QStringLiteral("btInputComment"), Picture::Comment,
        QRect(110, 1, 17, 21), QStringLiteral("Input comment"));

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
    QFont barFont = StatusBar2->font();
    barFont.setPixelSize(11);
    StatusBar2->setFont(barFont);
    QPalette barPalette = StatusBar2->palette();
    barPalette.setColor(QPalette::WindowText, Qt::black);
    StatusBar2->setPalette(barPalette);
    StatusBar2->addPanel(70, Qt::AlignCenter);
    StatusBar2->addPanel(100);
    StatusBar2->setPanelText(1, QStringLiteral("Stopped"));

    // Holds the comment for the storage; it lies beyond the panel's edge and is never shown.
    edCountDownComment = new QLabel(panel);
    edCountDownComment->setObjectName(QStringLiteral("edCountDownComment"));
    edCountDownComment->setGeometry(200, 0, 50, 13);
    edCountDownComment->hide();

    TimerCountDown = new QTimer(this);
    TimerCountDown->setObjectName(QStringLiteral("TimerCountDown"));
    TimerCountDown->setInterval(RunningInterval);

    setTabOrder(edTimeAlarmHour, edTimeAlarmMinute);
    setTabOrder(edTimeAlarmMinute, edTimeCountDown);

    auto* keys = new FieldKeys(this);
    edTimeAlarmHour->installEventFilter(keys);
    edTimeAlarmMinute->installEventFilter(keys);
    edTimeCountDown->installEventFilter(keys);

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

void TformHourvane::UpdateCountDownControls()
{
    if (CountDownRunning)
        TimerCountDown->start();
    else
        TimerCountDown->stop();

    const bool stopped = !CountDownRunning;
    edTimeAlarmHour->setEnabled(stopped);
    edTimeAlarmMinute->setEnabled(stopped);
    edTimeCountDown->setEnabled(stopped);
    btInputComment->setEnabled(stopped);
    btCountDownStop->setEnabled(CountDownRunning);
    if (mnCountDownStop)
        mnCountDownStop->setEnabled(CountDownRunning);

    StatusBar2->setPanelText(0, edCountDownComment->text());
    UpdateTrayAnimation();

    const bool complete = !edTimeCountDown->text().isEmpty()
        || (!edTimeAlarmHour->text().isEmpty() && !edTimeAlarmMinute->text().isEmpty());
    btCountDownStart->setEnabled(stopped && complete);
    if (mnCountDownStart)
        mnCountDownStart->setEnabled(stopped && complete);
}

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
    const QDateTime now = services().clock->now();
    std::optional<TDateTime> end;
    if (!edTimeCountDown->text().isEmpty())
        end = hv::countDownEnd(edTimeCountDown->text(), now);
    else
        end = hv::alarmEnd(edTimeAlarmHour->text(), edTimeAlarmMinute->text(), now);
    if (!end) {
        if (services().beeper)
            services().beeper->errorSound();
        return;
    }
    CountDownEnd = *end;

    TimerCountDown->setInterval(RunningInterval);
    CountDownRunning = true;
    UpdateCountDownControls();

    const QString comment = edCountDownComment->text();
    StatusBar2->setPanelText(0, comment.isEmpty() ? QStringLiteral("Time left:") : comment);
    StatusBar2->setPanelText(1, QString());
}

void TformHourvane::mnCountDownStartClick()
{
    SelectService(2);
    btCountDownStartClick();
}

void TformHourvane::TimerCountDownTimer()
{
    if (CountDownRunning) {
        const QDateTime now = services().clock->now();
        const QString remaining = hv::remainingText(CountDownEnd, now);
        const QString hint = hv::countDownTrayHint(WorkRunning, edUser->text(),
            StatusBar1->panelText(1), edCountDownComment->text(), remaining);
        if (RxTray)
            RxTray->setToolTip(trayTipText(hint));
        StatusBar2->setPanelText(1, remaining);

        if (CountDownEnd - hv::toDateTime(now) <= 0) {
            CountDownRunning = false;
            // The timer goes on at the faster pace: from here each tick beeps and blinks.
            TimerCountDown->setInterval(TimeUpInterval);
            StatusBar2->setPanelText(0, QStringLiteral("Time is over."));
            UpdateTrayAnimation();
            mnRestoreClick();
        }
        return;
    }

    SelectService(2);
    if (services().beeper)
        services().beeper->simpleBeep();
    StatusBar2->setSimplePanel(true);
    if (!StatusBar2->simpleText().isEmpty()) {
        StatusBar2->setSimpleText(QString());
    } else {
        const QString comment = edCountDownComment->text();
        StatusBar2->setSimpleText(comment.isEmpty() ? QStringLiteral("Time is over.") : comment);
    }
}

void TformHourvane::btCountDownStopClick()
{
    CountDownRunning = false;
    UpdateCountDownControls();
    StatusBar2->setSimplePanel(false);
    StatusBar2->setPanelText(0, edCountDownComment->text());
    StatusBar2->setPanelText(1, QStringLiteral("Stopped"));
}

void TformHourvane::btInputCommentClick()
{
    const QString comment
        = PickString(QStringLiteral("Enter Comment"), slCountDownComment.items(), true);
    edCountDownComment->setText(comment);
    if (!comment.isEmpty() && formInputStrings)
        slCountDownComment.setItems(formInputStrings->items());
    StatusBar2->setPanelText(0, comment);
}
