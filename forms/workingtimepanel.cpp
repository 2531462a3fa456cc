#include "forms/workingtimepanel.h"

#include "controls/catctl97.h"
#include "controls/colours.h"
#include "controls/pictures.h"
#include "controls/statusline.h"
#include "core/localetexts.h"
#include "core/options.h"
#include "core/reminders.h"
#include "core/services.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/formset.h"
#include "forms/inputstrings.h"
#include "forms/maincontrols.h"
#include "forms/messg.h"
#include "forms/modal.h"
#include "forms/options.h"
#include "forms/statistic.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <exception>
#include <memory>

WorkingTimePanel::WorkingTimePanel(const Services& services, Options& options,
    SoundFilePlayer& player, FormSet& forms, QWidget* parent)
    : QWidget(parent)
    , m_services(services)
    , m_options(options)
    , m_soundPlayer(player)
    , m_forms(forms)
    , m_counter(services.clock, services.screenSaver, options)
    , m_reminderHold(services.fullScreen)
{
    m_counter.setIdleProbe(services.idle);
    setObjectName(QStringLiteral("pFormHourvane"));
    setHelpContext(this, HelpContext::WorkingTime);
    m_counter.onDayLoaded = [this] { showDayTotal(); };
    m_counter.onRunningTotal = [this](const QString& text) { showRunningTotal(text); };
    m_counter.onSaved = [this] { repaintStatisticGrid(); };
    m_counter.onStarted = [this] { workStarted(); };
    m_counter.onStopped = [this] { UpdateWorkControls(); };
    m_counter.onReminders = [this] {
        TimerErrorScope scope(ErrorSource::Reminder);
        CheckReminders();
    };
    // The tick runs inside its timer's handler, where a modal box would stop the timer until
    // the user closed it: each error of the tick goes to a box that does not wait, one box
    // per source.
    m_counter.onTickError = [](WorkingTimeCounter::TickPart part, const QString& message) {
        showTimerErrorBox(
            part == WorkingTimeCounter::TickPart::Save ? ErrorSource::Save : ErrorSource::Reminder,
            message);
    };
    buildControls();
}

WorkingTimePanel::~WorkingTimePanel() = default;

void WorkingTimePanel::buildControls()
{
    using MainControls::Kind;
    // clang-format off
    MainControls::build(this, {
        { Kind::Picture, "imSelectUser", {}, QCoreApplication::translate("WorkingTimePanel", "Select user from list.."), { 3, 4, 11, 14 }, Pictures::selectUser() },
        { Kind::Edit, "edUser", {}, QCoreApplication::translate("WorkingTimePanel", "Enter user name"), { 17, 1, 91, 19 } },
        { Kind::PictureButton, "btStatistic", {}, QCoreApplication::translate("WorkingTimePanel", "Show Statistic"), { 109, 1, 18, 19 }, Pictures::statistic() },
        { Kind::TextButton, "btStart", QCoreApplication::translate("WorkingTimePanel", "Start"), {}, { 1, 21, 53, 19 }, Pictures::start() },
        { Kind::TextButton, "btStop", QCoreApplication::translate("WorkingTimePanel", "Stop"), {}, { 55, 21, 53, 19 }, Pictures::stop() },
        { Kind::PictureButton, "btOptions", {}, QCoreApplication::translate("WorkingTimePanel", "Customize Options"), { 109, 21, 18, 19 }, Pictures::options() },
    });
    // clang-format on
    imSelectUser = findChild<QLabel*>(QStringLiteral("imSelectUser"));
    edUser = findChild<TCatEdit97*>(QStringLiteral("edUser"));
    btStatistic = findChild<QToolButton*>(QStringLiteral("btStatistic"));
    btStart = findChild<QPushButton*>(QStringLiteral("btStart"));
    btStop = findChild<QPushButton*>(QStringLiteral("btStop"));
    btOptions = findChild<QToolButton*>(QStringLiteral("btOptions"));
    imSelectUser->installEventFilter(this);
    edUser->installEventFilter(this); // F4 and Alt+Down open the user picker

    StatusBar1 = new StatusLine(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 40, 128, 18);
    StatusBar1->addPanel(65, Qt::AlignRight | Qt::AlignVCenter);
    StatusBar1->addPanel(50);
    StatusBar1->setPanelText(0, QCoreApplication::translate("WorkingTimePanel", "Current day:"));
    StatusBar1->fitFont(font(), { { StatusBar1->panelText(0) }, StatusLine::widestTimeTexts() });

    connectGuarded(btStatistic, &QToolButton::clicked, this, &WorkingTimePanel::btStatisticClick);
    connectGuarded(btStart, &QPushButton::clicked, this, &WorkingTimePanel::btStartClick);
    connectGuarded(btStop, &QPushButton::clicked, this, &WorkingTimePanel::btStopClick);
    connectGuarded(btOptions, &QToolButton::clicked, this, &WorkingTimePanel::btOptionsClick);
    connectGuarded(edUser, &QLineEdit::textChanged, this, &WorkingTimePanel::edUserChange);
    connectGuarded(edUser, &QLineEdit::returnPressed, this, [this] { edUserKeyPress(13); });
}

QString WorkingTimePanel::user() const { return edUser->text(); }

void WorkingTimePanel::setUser(const QString& name) { edUser->setText(name); }

QString WorkingTimePanel::shownTotal() const { return StatusBar1->panelText(1); }

bool WorkingTimePanel::canStart() const { return btStart->isEnabled(); }

void WorkingTimePanel::LoadUserDay() { m_counter.LoadUserDay(); }

void WorkingTimePanel::showDayTotal()
{
    StatusBar1->setPanelText(1, m_counter.dayTotalText());
    StatusBar1->panel(1)->setToolTip(m_counter.BaseProblem());
}

void WorkingTimePanel::UpdateWorkControls()
{
    const bool running = m_counter.WorkRunning();
    QPalette editPalette = edUser->palette();
    const QPalette system = QApplication::palette(edUser);
    const QColor base
        = running ? QColor(192, 192, 192) : system.color(QPalette::Active, QPalette::Base);
    editPalette.setColor(QPalette::Base, base);
    // The silver stays in a dark theme too, so its light text turns black there.
    editPalette.setColor(QPalette::Text,
        Colours::readable(system.color(QPalette::Active, QPalette::Text), base, Qt::black));
    edUser->setPalette(editPalette);
    edUser->setReadOnly(running);
    btStop->setEnabled(running);
    btStart->setEnabled(!edUser->text().isEmpty() && !running);
    if (onWorkStateChanged)
        onWorkStateChanged();
}

void WorkingTimePanel::btStartClick() { m_counter.Start(); }

void WorkingTimePanel::workStarted()
{
    UpdateWorkControls();
    if (onStarted)
        onStarted();
}

void WorkingTimePanel::btStopClick() { m_counter.Stop(); }

void WorkingTimePanel::SaveWorkingTime(bool Force) { m_counter.SaveWorkingTime(Force); }

void WorkingTimePanel::showRunningTotal(const QString& text)
{
    StatusBar1->setPanelText(1, text);
    if (onRunningTotal)
        onRunningTotal(text);
}

void WorkingTimePanel::edUserChange()
{
    m_counter.setUser(edUser->text());
    UpdateWorkControls();
    LoadUserDay();
}

void WorkingTimePanel::edUserKeyPress(int key)
{
    if (key == 13 && btStart->isEnabled())
        btStartClick();
}

void WorkingTimePanel::imSelectUserClick()
{
    if (m_counter.WorkRunning())
        return;
    const QString picked = m_forms.picker()->PickString(
        QCoreApplication::translate("WorkingTimePanel", "Choose User"), m_counter.slUsers.items(),
        false);
    // The tray stays usable while the picker is open: a Start from there makes this pick too
    // late, since a new name would take a new counting base and drop the running count.
    if (m_counter.WorkRunning())
        return;
    edUser->setText(picked);
    if (!edUser->text().isEmpty())
        m_counter.slUsers.add(edUser->text());
}

void WorkingTimePanel::btStatisticClick()
{
    // Chosen again from the tray while it is open: one statistics window, brought forward.
    if (formStatistic) {
        formStatistic->raise();
        formStatistic->activateWindow();
        return;
    }
    try {
        SaveWorkingTime(true);
    } catch (const std::exception&) {
        // The window opens with what the time log holds.
    }

    // Owned here rather than by a parent window, so that it is destroyed and formStatistic
    // cleared however the opening ends.
    auto form = std::make_unique<TformStatistic>(m_services, &m_counter.sl);
    formStatistic = form.get();
    struct ClearReference
    {
        ~ClearReference() { formStatistic = nullptr; }
    } clearReference;

    form->prepareOpening(m_counter.slUsers.items(), edUser->text());
    execModal(form.get());
}

void WorkingTimePanel::repaintStatisticGrid()
{
    if (!formStatistic)
        return;
    try {
        formStatistic->RepaintCalendar();
    } catch (...) {
        // A calendar that cannot repaint must not fail the save that asked for it.
    }
}

void WorkingTimePanel::btOptionsClick() { m_forms.options()->OpenDialog(); }

void WorkingTimePanel::CheckReminders()
{
    // No reminder while the user edits options that are not applied yet.
    if (m_forms.builtOptions() && m_forms.builtOptions()->holdsUnappliedChanges())
        return;

    const Reminder due
        = m_reminderHold.due(hv::reminderToFire(m_counter.RunningTotal(),
                                 m_counter.SecondsSinceSave(), m_options.reminders()),
            m_options.value(Option::cbHoldInFullScreen));
    fireReminder(due);
}

void WorkingTimePanel::releaseHeldReminder()
{
    // Asks the desktop only while a reminder waits; counting may have stopped meanwhile (no
    // input during a film is an idle pause), the reminder still comes.
    fireReminder(m_reminderHold.release(m_options.value(Option::cbHoldInFullScreen)));
}

void WorkingTimePanel::fireReminder(Reminder reminder)
{
    QString sound;
    QString message;
    switch (reminder) {
    case Reminder::None:
        return;
    case Reminder::Break:
        sound = m_options.value(Option::edRemindEverySound);
        message = m_options.value(Option::edRemindEveryMessage);
        break;
    case Reminder::DailyLimit:
        sound = m_options.value(Option::edRemindDoneSound);
        message = m_options.value(Option::edRemindDoneMessage);
        break;
    }
    // A sound that cannot be played throws: the popup of this reminder is then not shown.
    m_soundPlayer.play(sound);
    if (!message.isEmpty())
        ShowMessagePopup(message);
}

void WorkingTimePanel::ShowMessagePopup(const QString& Text)
{
    const QDateTime now = m_services.clock->now();
    const QString caption = QStringLiteral("Hourvane ") + hv::timeText(hv::toDateTime(now));
    QRect area = ownWorkArea ? ownWorkArea() : QRect();
    if (area.isEmpty()) {
        QScreen* screen = QGuiApplication::primaryScreen();
        area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    }
    m_forms.messagePopup()->ShowMessage(Text, caption, area);
}

bool WorkingTimePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imSelectUser && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        runGuarded([this] { imSelectUserClick(); });
        return true;
    }
    if (watched == edUser && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_F4 && mods == Qt::NoModifier)
            || (key->key() == Qt::Key_Down && mods == Qt::AltModifier)) {
            runGuarded([this] { imSelectUserClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
