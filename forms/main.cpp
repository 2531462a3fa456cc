#include "forms/main.h"

#include "controls/flatlook.h"
#include "controls/pictures.h"
#include "core/countdown.h"
#include "core/formstorage.h"
#include "core/hverror.h"
#include "core/placement.h"
#include "core/recovery.h"
#include "core/settings.h"
#include "core/traytip.h"
#include "forms/countdownpanel.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/formset.h"
#include "forms/maincontrols.h"
#include "forms/options.h"
#include "forms/settingbinding.h"
#include "forms/workingtimepanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <cstdio>

namespace {

const QString LogFileBaseName = QStringLiteral("hourvane.txt");

QAction* menuItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// Only the item of the service shown carries a mark: a checkable item without its mark would
// still show an empty box, in the window's menu and in a panel's DBusMenu alike.
void setServiceMark(QAction* item, bool on)
{
    item->setCheckable(on);
    item->setChecked(on);
}

QAction* separator(QMenu* menu, const QString& name)
{
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

} // namespace

TformHourvane::TformHourvane(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_services(services)
    , m_optionsStorage(std::make_unique<OptionsStorage>(m_options, m_services))
    , m_soundPlayer(m_services.sound)
    , m_forms(std::make_unique<FormSet>(m_services, *m_optionsStorage, m_soundPlayer, this))
{
    setObjectName(QStringLiteral("formHourvane"));
    setWindowTitle(QStringLiteral("Hourvane"));
    setHelpContext(this, HelpContext::MainWindow);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setFixedSize(132, 78);

    buildHeader();
    m_workingTime = new WorkingTimePanel(m_services, m_options, m_soundPlayer, *m_forms, pForm);
    m_workingTime->setGeometry(2, 18, 128, 58);
    m_countDown = new CountDownPanel(m_services, *m_forms, pForm);
    m_countDown->setGeometry(2, 18, 128, 58);

    // Outside the client area and never focused: Start hands the focus to Stop instead, so
    // that no control beyond the visible window holds it.
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(160, 10, 26, 21);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->hide();
    setTabChain();

    TimerHourvane = new QTimer(this);
    TimerHourvane->setObjectName(QStringLiteral("TimerHourvane"));
    TimerHourvane->setInterval(500);
    // Reminders fire on whole-second ticks at whole seconds of the day's total; a coarse
    // timer drifts up to 25 ms a tick and can step over a reminder's second entirely.
    TimerHourvane->setTimerType(Qt::PreciseTimer);
    // A timer's handler shows its errors without waiting, so that the timer goes on.
    connect(TimerHourvane, &QTimer::timeout, this,
        [this] { runGuardedTimer(ErrorSource::Tick, [this] { TimerHourvaneTimer(); }); });

    buildMenus();
    connectPanels();

    RxTray = m_services.tray;
    if (RxTray) {
        RxTray->onContextMenu = [this] {
            runGuarded([this] {
                if (isVisible())
                    activateWindow();
                popMainMenu->popup(QCursor::pos());
            });
        };
        // The first default item of the top level, as the tray's double (or left) click expects.
        RxTray->onActivate = [this] {
            runGuarded([this] {
                QAction* item = popMainMenu->defaultAction();
                if (item && item->isEnabled())
                    item->trigger();
            });
        };
        RxTray->setMenu(popMainMenu);
        RxTray->show();
    }
    TimerHourvane->start();

    bindStorage();
    FormCreate();
}

TformHourvane::~TformHourvane()
{
    if (RxTray) {
        RxTray->onActivate = {};
        RxTray->onContextMenu = {};
    }
    if (m_storage && m_storage->restoredOnce() && !m_storage->savedSinceRestore()) {
        try {
            m_storage->SaveStorage();
        } catch (const std::exception& e) {
            if (QCoreApplication::instance() && !QCoreApplication::closingDown())
                showErrorBox(errorText(e));
        }
    }
}

void TformHourvane::buildHeader()
{
    pForm = new QFrame(this);
    pForm->setObjectName(QStringLiteral("pForm"));
    pForm->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pForm->setLineWidth(2);
    pForm->setAutoFillBackground(true);
    pForm->setGeometry(0, 0, 132, 78);

    pHeader = new QFrame(pForm);
    pHeader->setObjectName(QStringLiteral("pHeader"));
    pHeader->setGeometry(2, 2, 128, 16);
    pHeader->setAutoFillBackground(true);
    QPalette headerPalette = pHeader->palette();
    headerPalette.setColor(QPalette::Window, QColor(0, 0, 128));
    headerPalette.setColor(QPalette::WindowText, Qt::white);
    headerPalette.setColor(QPalette::ButtonText, Qt::white);
    pHeader->setPalette(headerPalette);
    QFont bold = font();
    bold.setBold(true);
    pHeader->setFont(bold);
    pHeader->installEventFilter(this);

    using MainControls::Kind;
    // clang-format off
    MainControls::build(pHeader, {
        { Kind::PictureButton, "btSelectService", {}, QCoreApplication::translate("TformHourvane", "Select Service.."), { 2, 2, 14, 13 }, Pictures::selectService() },
        { Kind::Label, "lServiceCaption", QStringLiteral("Hourvane"), {}, { 18, 2, 78, 14 } },
        { Kind::PictureButton, "btMinimize", {}, QCoreApplication::translate("TformHourvane", "Minimize to system tray"), { 97, 2, 15, 13 }, Pictures::minimize() },
        { Kind::PictureButton, "btClose", {}, QCoreApplication::translate("TformHourvane", "Close"), { 113, 2, 15, 13 }, Pictures::close() },
    });
    // clang-format on
    btSelectService = pHeader->findChild<QToolButton*>(QStringLiteral("btSelectService"));
    lServiceCaption = pHeader->findChild<QLabel*>(QStringLiteral("lServiceCaption"));
    btMinimize = pHeader->findChild<QToolButton*>(QStringLiteral("btMinimize"));
    btClose = pHeader->findChild<QToolButton*>(QStringLiteral("btClose"));
    lServiceCaption->installEventFilter(this);
    // A reader speaks the name (the tooltip) first and this on request.
    btSelectService->setAccessibleDescription(QCoreApplication::translate(
        "TformHourvane", "Switches between the working time and the count down"));
    btMinimize->setAccessibleDescription(QCoreApplication::translate(
        "TformHourvane", "Hides the window; the tray icon brings it back"));
    btClose->setAccessibleDescription(
        QCoreApplication::translate("TformHourvane", "Saves the time counted and ends Hourvane"));
    // Down to the header's lower edge: room above for the taller glyphs of Chinese captions.
    lServiceCaption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    connectGuarded(
        btSelectService, &QToolButton::clicked, this, &TformHourvane::btSelectServiceClick);
    connectGuarded(btMinimize, &QToolButton::clicked, this, &TformHourvane::mnHideClick);
    connectGuarded(btClose, &QToolButton::clicked, this, &TformHourvane::mnCloseClick);
}

void TformHourvane::buildMenus()
{
    popMainMenu = new QMenu(this);
    popMainMenu->setObjectName(QStringLiteral("popMainMenu"));
    mnRestore = menuItem(popMainMenu, QStringLiteral("mnRestore"),
        QCoreApplication::translate("TformHourvane", "Restore"));
    mnHide = menuItem(popMainMenu, QStringLiteral("mnHide"),
        QCoreApplication::translate("TformHourvane", "Hide"));
    separator(popMainMenu, QStringLiteral("N1"));
    QMenu* Hourvane1 = popMainMenu->addMenu(QStringLiteral("Hourvane"));
    Hourvane1->setObjectName(QStringLiteral("Hourvane1"));
    mnStart = menuItem(Hourvane1, QStringLiteral("mnStart"),
        QCoreApplication::translate("TformHourvane", "Start"));
    mnStop = menuItem(
        Hourvane1, QStringLiteral("mnStop"), QCoreApplication::translate("TformHourvane", "Stop"));
    separator(Hourvane1, QStringLiteral("N3"));
    mnStatistic = menuItem(Hourvane1, QStringLiteral("mnStatistic"),
        QCoreApplication::translate("TformHourvane", "Statistic"));
    mnOptions = menuItem(Hourvane1, QStringLiteral("mnOptions"),
        QCoreApplication::translate("TformHourvane", "Options"));
    QMenu* CountDown1
        = popMainMenu->addMenu(QCoreApplication::translate("TformHourvane", "Count Down"));
    CountDown1->setObjectName(QStringLiteral("CountDown1"));
    mnCountDownStart = menuItem(CountDown1, QStringLiteral("mnCountDownStart"),
        QCoreApplication::translate("TformHourvane", "Start"));
    mnCountDownStop = menuItem(CountDown1, QStringLiteral("mnCountDownStop"),
        QCoreApplication::translate("TformHourvane", "Stop"));
    separator(popMainMenu, QStringLiteral("N2"));
    mnClose = menuItem(popMainMenu, QStringLiteral("mnClose"),
        QCoreApplication::translate("TformHourvane", "Close"));
    mnStart->setEnabled(false);
    mnStop->setEnabled(false);
    popMainMenu->setDefaultAction(mnHide);

    popSelectService = new QMenu(this);
    popSelectService->setObjectName(QStringLiteral("popSelectService"));
    mnServiceHourvane = menuItem(
        popSelectService, QStringLiteral("mnServiceHourvane"), QStringLiteral("Hourvane"));
    mnServiceCountDown = menuItem(popSelectService, QStringLiteral("mnServiceCountDown"),
        QCoreApplication::translate("TformHourvane", "Count Down"));
    setServiceMark(mnServiceHourvane, true);
    setServiceMark(mnServiceCountDown, false);

    WorkingTimePanel* work = m_workingTime;
    CountDownPanel* countDown = m_countDown;
    connectGuarded(mnRestore, &QAction::triggered, this, &TformHourvane::mnRestoreClick);
    connectGuarded(mnHide, &QAction::triggered, this, &TformHourvane::mnHideClick);
    connectGuarded(mnStart, &QAction::triggered, this, &TformHourvane::mnStartClick);
    connectGuarded(mnStop, &QAction::triggered, work, &WorkingTimePanel::btStopClick);
    connectGuarded(mnStatistic, &QAction::triggered, work, &WorkingTimePanel::btStatisticClick);
    connectGuarded(mnOptions, &QAction::triggered, work, &WorkingTimePanel::btOptionsClick);
    connectGuarded(
        mnCountDownStart, &QAction::triggered, this, &TformHourvane::mnCountDownStartClick);
    connectGuarded(
        mnCountDownStop, &QAction::triggered, countDown, &CountDownPanel::btCountDownStopClick);
    connectGuarded(mnClose, &QAction::triggered, this, &TformHourvane::mnCloseClick);
    connectGuarded(
        mnServiceHourvane, &QAction::triggered, this, &TformHourvane::mnServiceHourvaneClick);
    connectGuarded(
        mnServiceCountDown, &QAction::triggered, this, &TformHourvane::mnServiceCountDownClick);
}

void TformHourvane::setTabChain()
{
    // The working-time panel, the count-down panel's fields and buttons, then the window's
    // own buttons. A hidden panel's controls and disabled buttons are passed over.
    static const char* const chain[] = { "edUser", "btStart", "btStop", "btStatistic", "btOptions",
        "edTimeAlarmHour", "edTimeAlarmMinute", "edTimeCountDown", "btInputComment",
        "btCountDownStart", "btCountDownStop", "btSelectService", "btMinimize", "btClose" };
    QWidget* previous = nullptr;
    for (const char* name : chain) {
        QWidget* next = findChild<QWidget*>(QLatin1String(name));
        if (!next)
            continue;
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void TformHourvane::connectPanels()
{
    m_workingTime->onWorkStateChanged = [this] {
        mnStop->setEnabled(m_workingTime->counter().WorkRunning());
        mnStart->setEnabled(m_workingTime->canStart());
        UpdateTrayAnimation();
    };
    m_workingTime->onStarted = [this] {
        // Off the user field, whose name cannot change while counting, to a real control.
        // A keyboard user's mark follows to Stop; a mouse user's window stays flat.
        QWidget* before = QApplication::focusWidget();
        const bool fromKeyboard = before && FlatLook::hasKeyboardFocus(before);
        if (QWidget* stop = m_workingTime->findChild<QWidget*>(QStringLiteral("btStop")))
            stop->setFocus(fromKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
        if (m_options.value(Option::cbAutoHide))
            mnHideClick();
    };
    // Hidden in the tray, the window keeps the place it had, and so its screen.
    m_workingTime->ownWorkArea = [this] { return workAreaAt(geometry().center()); };
    m_workingTime->onRunningTotal = [this](const QString& text) {
        // While the count-down runs, it sets the tip.
        if (!m_countDown->countDown().CountDownRunning())
            setTrayTip(m_workingTime->user() + QLatin1Char(' ') + text);
    };
    m_countDown->onStateChanged = [this] {
        mnCountDownStop->setEnabled(m_countDown->countDown().CountDownRunning());
        mnCountDownStart->setEnabled(m_countDown->canStart());
        UpdateTrayAnimation();
    };
    m_countDown->onTick = [this](const QString& remaining) {
        setTrayTip(hv::countDownTrayHint(m_workingTime->counter().WorkRunning(),
            m_workingTime->user(), m_workingTime->shownTotal(), m_countDown->comment(), remaining));
    };
    m_countDown->onTimeUp = [this] {
        UpdateTrayAnimation();
        mnRestoreClick();
    };
    m_countDown->onOverTick = [this] { SelectService(2); };
    // Told at start, in a box that does not wait; at close nobody may be kept waiting.
    m_workingTime->counter().onRecovered = [this](const QString& message) {
        if (m_closeHandled)
            std::fprintf(stderr, "hourvane: %s\n", qPrintable(message));
        else
            showTimerErrorBox(QStringLiteral("recovery"), message);
    };
    m_workingTime->UpdateWorkControls();
    m_countDown->UpdateCountDownControls();
}

void TformHourvane::bindStorage()
{
    if (!m_services.settings)
        return;
    m_storage = std::make_unique<FormStorage>(
        m_services.settings, Settings::sectionOptions, /*active=*/true, /*hasPosition=*/true);
    m_countDown->bindStorage(*m_storage);
    // An unchecked service item carries no check box: its mark is set as a whole.
    m_storage->bind(
        Settings::mnServiceHourvane, [this] { return mnServiceHourvane->isChecked(); },
        [this](bool on) { setServiceMark(mnServiceHourvane, on); });
    m_storage->bind(
        Settings::mnServiceCountDown, [this] { return mnServiceCountDown->isChecked(); },
        [this](bool on) { setServiceMark(mnServiceCountDown, on); });
    bindPlacement(*m_storage, this);
}

// ---- Start-up ------------------------------------------------------------------------------

void TformHourvane::FormCreate()
{
    FirstActivation = true;
    setFixedSize(132, 78);
    // The bottom-right corner of the work area: its lower edge on the work area's.
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        const QRect area = primary->availableGeometry();
        move(area.x() + area.width() - width(), area.y() + area.height() - height());
    }
    m_workingTime->move(2, 18);
    m_countDown->move(2, 18);
    SelectService(1);
}

void TformHourvane::FormActivate()
{
    if (!FirstActivation)
        return;
    FirstActivation = false;
    DragX = -1;
    DragY = -1;

    QString logon = m_services.logon ? m_services.logon->logonName() : QString();
    // The platform's limit: 49 bytes and the terminating NUL.
    if (logon.toLocal8Bit().size() >= 50)
        logon.clear();
    m_workingTime->setUser(logon);

    m_workingTime->counter().reset();
    m_countDown->countDown().Stop();

    if (m_forms->builtOptions())
        m_forms->builtOptions()->RestoreOptions();
    else
        m_optionsStorage->RestoreStorage();

    // A log that cannot be read ends the start-up here, shown by the caller.
    m_workingTime->counter().OpenLog(timeLogPathFor(m_services.executablePath));
    // Totals that the last close could not save: into the log before the day is loaded, so
    // that counting goes on from them.
    WorkingTimeCounter& counter = m_workingTime->counter();
    counter.setRecoveryFileName(RecoveryFile::pathFor(counter.LogFileName()));
    counter.recoverPending();

    m_workingTime->LoadUserDay();
    m_workingTime->UpdateWorkControls();
    m_countDown->UpdateCountDownControls();

    QCoreApplication::processEvents();

    if (m_workingTime->canStart() && m_options.value(Option::cbAutoStartTimer))
        runGuarded([this] { m_workingTime->btStartClick(); });

    SelectService(mnServiceHourvane->isChecked() ? 1 : 2);
    Q_EMIT firstActivationDone();
}

void TformHourvane::HideApplicationWindow()
{
    // Minimized, the program stays reachable through its tray icon only; without a tray
    // the minimized window keeps its taskbar entry as the way back.
    if (isMinimized() && isVisible() && RxTray && RxTray->isSystemTrayAvailable())
        mnHideClick();
}

bool TformHourvane::FormCloseQuery()
{
    // Closing is never refused and never waits on a box: a total the save could not store
    // is kept in the recovery file, and the next start stores it and says so.
    try {
        m_workingTime->counter().saveAtClose();
    } catch (const std::exception& e) {
        closeError(errorText(e));
    }
    return true;
}

void TformHourvane::closeError(const QString& message)
{
    std::fprintf(stderr, "hourvane: %s\n", qPrintable(withFullStop(message)));
}

namespace {
// Where installed software lives: a copy there keeps the users' data out of it even when it
// could write there (as root), so that removing the package removes all of its files.
bool isSystemFolder(const QString& folder)
{
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (const char* system : { "/usr", "/opt", "/bin", "/sbin", "/lib", "/lib64" }) {
        const QLatin1String prefix(system);
        if (path == prefix || path.startsWith(prefix + QLatin1Char('/')))
            return true;
    }
    return false;
}
} // namespace

QString TformHourvane::timeLogPathFor(const QString& executablePath)
{
    const QString folder = QFileInfo(executablePath).absolutePath();
    if (!executablePath.isEmpty() && QFileInfo(folder).isWritable() && !isSystemFolder(folder))
        return QDir(folder).filePath(LogFileBaseName);
    // An installed executable sits in a folder its users cannot write, or should not.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    data += QStringLiteral("/Quorvent/Hourvane");
    QDir().mkpath(data);
    return QDir(data).filePath(LogFileBaseName);
}

// ---- Frame, header and tray ----------------------------------------------------------------

void TformHourvane::SelectService(int n)
{
    if (n == 1) {
        lServiceCaption->setText(QStringLiteral("Hourvane"));
        m_countDown->setVisible(false);
        m_workingTime->setVisible(true);
        setServiceMark(mnServiceHourvane, true);
        setServiceMark(mnServiceCountDown, false);
    } else if (n == 2) {
        lServiceCaption->setText(QCoreApplication::translate(
            "TformHourvane", "Count Down", "the window's caption: short"));
        m_workingTime->setVisible(false);
        m_countDown->setVisible(true);
        setServiceMark(mnServiceCountDown, true);
        setServiceMark(mnServiceHourvane, false);
    }
}

void TformHourvane::UpdateTrayAnimation()
{
    if (!RxTray)
        return;
    const bool on
        = m_workingTime->counter().WorkRunning() || m_countDown->countDown().CountDownRunning();
    // The tick steps the frames: started afresh with the animation, it shows the first frame
    // for a whole 500 ms, not for what was left of the tick's current half second.
    if (on && !RxTray->isAnimated() && TimerHourvane->isActive())
        TimerHourvane->start();
    RxTray->setAnimated(on);
}

void TformHourvane::setTrayTip(const QString& text)
{
    // Ticks that fall within one second show the same total: the tray hears only a new tip.
    if (!RxTray)
        return;
    const QString tip = trayTipText(text);
    if (RxTray->toolTip() != tip)
        RxTray->setToolTip(tip);
}

void TformHourvane::mnCloseClick() { close(); }

void TformHourvane::mnRestoreClick()
{
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show(); // a showing restores the stored place and properties (showEvent)
    raise();
    activateWindow();
    popMainMenu->setDefaultAction(mnHide);
}

void TformHourvane::mnHideClick()
{
    if (m_storage)
        m_storage->SaveStorage();
    // Without a tray a hidden window could not be reached again: minimize instead.
    if (RxTray && RxTray->isSystemTrayAvailable())
        hide();
    else
        showMinimized();
    popMainMenu->setDefaultAction(mnRestore);
}

void TformHourvane::btSelectServiceClick()
{
    popSelectService->popup(QPoint(x() + 1, y() + pHeader->height() + 1));
}

void TformHourvane::mnServiceHourvaneClick() { SelectService(1); }

void TformHourvane::mnServiceCountDownClick() { SelectService(2); }

void TformHourvane::mnCountDownStartClick()
{
    SelectService(2);
    m_countDown->btCountDownStartClick();
}

void TformHourvane::mnStartClick()
{
    mnServiceHourvaneClick();
    m_workingTime->btStartClick();
    // The menu took the pointer away from the header: leave no tooltip pending.
    QToolTip::hideText();
}

void TformHourvane::pHeaderMouseDown(QWidget* control, const QPoint& pos)
{
    m_dragControl = control;
    DragX = pos.x();
    DragY = pos.y();
}

void TformHourvane::pHeaderMouseMove(QWidget* /*control*/, const QPoint& pos)
{
    if (DragX == -1)
        return;
    int left = x() + pos.x() - DragX;
    int top = y() + pos.y() - DragY;
    const QSize size = frameGeometry().size();
    const QRect area = workAreaAt(QPoint(left + size.width() / 2, top + size.height() / 2));
    const int right = area.x() + area.width();
    const int bottom = area.y() + area.height();
    if (left < area.x() + 10)
        left = area.x();
    if (left > right - size.width() - 10)
        left = right - size.width();
    if (top < area.y() + 10)
        top = area.y();
    if (top > bottom - size.height() - 10)
        top = bottom - size.height();
    move(left, top);
}

void TformHourvane::pHeaderMouseUp(QWidget* /*control*/, const QPoint& /*pos*/)
{
    m_dragControl = nullptr;
    DragX = -1;
    DragY = -1;
}

void TformHourvane::keepWithinReach()
{
    // A stored place off every screen (a monitor unplugged, a lower resolution) or under a
    // panel would leave the window out of reach: it moves into the nearest work area. A place
    // that fits is kept exactly.
    QList<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens())
        areas.append(s->availableGeometry());
    const QRect frame = frameGeometry();
    const QPoint place = hv::placeInWorkArea(frame, areas);
    if (place != frame.topLeft())
        move(place);
}

QRect TformHourvane::workAreaAt(const QPoint& windowCentre) const
{
    // Following the dragged window's centre lets it move to another screen.
    QScreen* target = QGuiApplication::screenAt(windowCentre);
    if (!target)
        target = screen();
    if (!target)
        target = QGuiApplication::primaryScreen();
    return target ? target->availableGeometry() : QRect(0, 0, 800, 600);
}

void TformHourvane::TimerHourvaneTimer()
{
    // The tray's animation steps on this tick: one timer wakes the program while it counts.
    if (RxTray && RxTray->isAnimated())
        RxTray->stepFrame();
    m_workingTime->counter().Tick();
    m_workingTime->releaseHeldReminder();
}

// ---- Events --------------------------------------------------------------------------------

void TformHourvane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        if (m_storage)
            runGuarded([this] { m_storage->RestoreStorage(); });
        keepWithinReach();
    }
    // Activation may never come (a window manager that refuses focus): start up anyway.
    if (FirstActivation) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (FirstActivation)
                    runGuarded([this] { FormActivate(); });
            },
            Qt::QueuedConnection);
    }
}

void TformHourvane::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_closeHandled)
        return;
    m_closeHandled = true;
    FormCloseQuery();
    if (m_storage) {
        try {
            m_storage->SaveStorage();
        } catch (const std::exception& e) {
            closeError(errorText(e)); // the window closes all the same
        }
    }
    Q_EMIT mainWindowClosed();
}

bool TformHourvane::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (FirstActivation)
            runGuarded([this] { FormActivate(); });
        break;
    case QEvent::WindowStateChange:
        if (windowState() & Qt::WindowMinimized) {
            QMetaObject::invokeMethod(
                this, [this] { runGuarded([this] { HideApplicationWindow(); }); },
                Qt::QueuedConnection);
        }
        break;
    default:
        // Desktop settings changes need nothing here: the window keeps its own small font.
        break;
    }
    return QWidget::event(event);
}

bool TformHourvane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pHeader || watched == lServiceCaption) {
        auto* control = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pHeaderMouseDown(control, static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseMove:
            pHeaderMouseMove(control, static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            pHeaderMouseUp(control, static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
