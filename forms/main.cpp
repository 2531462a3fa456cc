#include "forms/main.h"

#include "controls/catctl97.h"
#include "controls/flatlook.h"
#include "core/formstorage.h"
#include "core/hverror.h"
#include "core/localetexts.h"
#include "core/placement.h"
#include "core/recovery.h"
#include "core/settings.h"
#include "core/traytip.h"
#include "forms/colours.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/inputstrings.h"
#include "forms/messg.h"
#include "forms/options.h"
#include "forms/pictures.h"
#include "forms/spinedit.h"
#include "forms/statistic.h"
#include "forms/statusbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <cmath>
#include <cstdio>

namespace {

const QString LogFileBaseName = QStringLiteral("hourvane.txt");

QToolButton* pictureButton(QWidget* parent, const QString& name, const QIcon& icon,
    const QString& hint, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(icon.availableSizes().value(0, QSize(12, 12)));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    FlatLook::apply(button);
    return button;
}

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
    , m_countDown(m_services.clock, m_services.beeper)
    , m_counter(m_services.clock, m_services.screenSaver, m_options)
    , m_reminderHold(m_services.fullScreen)
{
    m_counter.setIdleProbe(m_services.idle);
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
    // Told at start, in a box that does not wait; at close nobody may be kept waiting.
    m_counter.onRecovered = [this](const QString& message) {
        if (m_closeHandled)
            std::fprintf(stderr, "hourvane: %s\n", qPrintable(message));
        else
            showTimerErrorBox(QStringLiteral("recovery"), message);
    };
    setObjectName(QStringLiteral("formHourvane"));
    setWindowTitle(QStringLiteral("Hourvane"));
    setHelpContext(this, HelpContext::MainWindow);
    buildUi();

    pFormCountDown = new QWidget(pForm);
    pFormCountDown->setObjectName(QStringLiteral("pFormCountDown"));
    pFormCountDown->setGeometry(2, 18, 128, 58);
    setHelpContext(pFormCountDown, HelpContext::CountDown);
    buildCountDownPanel();

    bindStorage();
    FormCreate();
}

TformHourvane::~TformHourvane()
{
    if (m_optionsDialog && formOptions == m_optionsDialog.get())
        formOptions = nullptr;
    if (m_picker && formInputStrings == m_picker.get())
        formInputStrings = nullptr;
    if (m_popup && FormMessage == m_popup.get())
        FormMessage = nullptr;
    if (RxTray) {
        RxTray->onActivate = {};
        RxTray->onContextMenu = {};
    }
    if (storage && storage->restoredOnce() && !storage->savedSinceRestore()) {
        try {
            storage->SaveStorage();
        } catch (const std::exception& e) {
            if (QCoreApplication::instance() && !QCoreApplication::closingDown())
                showErrorBox(errorText(e));
        }
    }
}

void TformHourvane::buildUi()
{
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setFixedSize(132, 78);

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
    QFont bold = small;
    bold.setBold(true);
    pHeader->setFont(bold);
    pHeader->installEventFilter(this);

    btSelectService = pictureButton(pHeader, QStringLiteral("btSelectService"),
        Pictures::selectService(), QStringLiteral("Select Service.."), QRect(2, 2, 14, 13));
    lServiceCaption = new QLabel(QStringLiteral("Hourvane"), pHeader);
    lServiceCaption->setObjectName(QStringLiteral("lServiceCaption"));
    lServiceCaption->move(18, 2);
    lServiceCaption->resize(78, 13);
    lServiceCaption->installEventFilter(this);
    btMinimize = pictureButton(pHeader, QStringLiteral("btMinimize"), Pictures::minimize(),
        QStringLiteral("Minimize to system tray"), QRect(97, 2, 15, 13));
    btClose = pictureButton(pHeader, QStringLiteral("btClose"), Pictures::close(),
        QStringLiteral("Close"), QRect(113, 2, 15, 13));

    pFormHourvane = new QWidget(pForm);
    pFormHourvane->setObjectName(QStringLiteral("pFormHourvane"));
    pFormHourvane->setGeometry(2, 18, 128, 58);
    setHelpContext(pFormHourvane, HelpContext::WorkingTime);

    auto* userPicture = new TPictureLabel(pFormHourvane);
    userPicture->setIcon(Pictures::selectUser());
    imSelectUser = userPicture;
    imSelectUser->setObjectName(QStringLiteral("imSelectUser"));
    imSelectUser->setGeometry(3, 4, 11, 14);
    imSelectUser->setToolTip(QStringLiteral("Select user from list.."));
    imSelectUser->setAccessibleName(QStringLiteral("Select user from list.."));
    imSelectUser->installEventFilter(this);

    edUser = new TCatEdit97(pFormHourvane);
    edUser->setObjectName(QStringLiteral("edUser"));
    edUser->setToolTip(QStringLiteral("Enter user name"));
    edUser->setAccessibleName(QStringLiteral("Enter user name"));
    edUser->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    edUser->installEventFilter(this); // F4 and Alt+Down open the user picker
    edUser->setGeometry(17, 1, 91, 19);
    edUser->Loaded();
    edUser->move(17, 1);

    btStatistic = pictureButton(pFormHourvane, QStringLiteral("btStatistic"), Pictures::statistic(),
        QStringLiteral("Show Statistic"), QRect(109, 1, 18, 19));
    btStart = new QPushButton(Pictures::start(), QStringLiteral("Start"), pFormHourvane);
    btStart->setObjectName(QStringLiteral("btStart"));
    btStart->setFlat(true);
    btStart->setFocusPolicy(Qt::NoFocus);
    btStart->setGeometry(1, 21, 53, 19);
    btStop = new QPushButton(Pictures::stop(), QStringLiteral("Stop"), pFormHourvane);
    btStop->setObjectName(QStringLiteral("btStop"));
    btStop->setFlat(true);
    btStop->setFocusPolicy(Qt::NoFocus);
    btStop->setGeometry(55, 21, 53, 19);
    FlatLook::apply(btStart);
    FlatLook::apply(btStop);
    btOptions = pictureButton(pFormHourvane, QStringLiteral("btOptions"), Pictures::options(),
        QStringLiteral("Customize Options"), QRect(109, 21, 18, 19));

    StatusBar1 = new TStatusBar(pFormHourvane);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 40, 128, 18);
    StatusBar1->addPanel(65, Qt::AlignRight | Qt::AlignVCenter);
    StatusBar1->addPanel(50);
    StatusBar1->setPanelText(0, QStringLiteral("Current day:"));
    StatusBar1->fitFont(font(), { { StatusBar1->panelText(0) }, TStatusBar::widestTimeTexts() });

    // Outside the client area: it only takes the focus away from edUser at Start.
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(160, 10, 26, 21);

    TimerHourvane = new QTimer(this);
    TimerHourvane->setObjectName(QStringLiteral("TimerHourvane"));
    TimerHourvane->setInterval(500);
    // Reminders fire on whole-second ticks at whole seconds of the day's total; a coarse
    // timer drifts up to 25 ms a tick and can step over a reminder's second entirely.
    TimerHourvane->setTimerType(Qt::PreciseTimer);

    popMainMenu = new QMenu(this);
    popMainMenu->setObjectName(QStringLiteral("popMainMenu"));
    mnRestore = menuItem(popMainMenu, QStringLiteral("mnRestore"), QStringLiteral("Restore"));
    mnHide = menuItem(popMainMenu, QStringLiteral("mnHide"), QStringLiteral("Hide"));
    N1 = separator(popMainMenu, QStringLiteral("N1"));
    Hourvane1 = popMainMenu->addMenu(QStringLiteral("Hourvane"));
    Hourvane1->setObjectName(QStringLiteral("Hourvane1"));
    mnStart = menuItem(Hourvane1, QStringLiteral("mnStart"), QStringLiteral("Start"));
    mnStop = menuItem(Hourvane1, QStringLiteral("mnStop"), QStringLiteral("Stop"));
    N3 = separator(Hourvane1, QStringLiteral("N3"));
    mnStatistic = menuItem(Hourvane1, QStringLiteral("mnStatistic"), QStringLiteral("Statistic"));
    mnOptions = menuItem(Hourvane1, QStringLiteral("mnOptions"), QStringLiteral("Options"));
    CountDown1 = popMainMenu->addMenu(QStringLiteral("Count Down"));
    CountDown1->setObjectName(QStringLiteral("CountDown1"));
    mnCountDownStart
        = menuItem(CountDown1, QStringLiteral("mnCountDownStart"), QStringLiteral("Start"));
    mnCountDownStop
        = menuItem(CountDown1, QStringLiteral("mnCountDownStop"), QStringLiteral("Stop"));
    N2 = separator(popMainMenu, QStringLiteral("N2"));
    mnClose = menuItem(popMainMenu, QStringLiteral("mnClose"), QStringLiteral("Close"));
    mnStart->setEnabled(false);
    mnStop->setEnabled(false);
    popMainMenu->setDefaultAction(mnHide);

    popSelectService = new QMenu(this);
    popSelectService->setObjectName(QStringLiteral("popSelectService"));
    mnServiceHourvane = menuItem(
        popSelectService, QStringLiteral("mnServiceHourvane"), QStringLiteral("Hourvane"));
    mnServiceCountDown = menuItem(
        popSelectService, QStringLiteral("mnServiceCountDown"), QStringLiteral("Count Down"));
    setServiceMark(mnServiceHourvane, true);
    setServiceMark(mnServiceCountDown, false);

    // Every handler runs guarded: an error shows its box and never crosses Qt's signals.
    const auto on = [this](auto* sender, auto signal, void (TformHourvane::*handler)()) {
        connect(sender, signal, this,
            [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    };
    on(btSelectService, &QToolButton::clicked, &TformHourvane::btSelectServiceClick);
    on(btMinimize, &QToolButton::clicked, &TformHourvane::mnHideClick);
    on(btClose, &QToolButton::clicked, &TformHourvane::mnCloseClick);
    on(btStatistic, &QToolButton::clicked, &TformHourvane::btStatisticClick);
    on(btStart, &QPushButton::clicked, &TformHourvane::btStartClick);
    on(btStop, &QPushButton::clicked, &TformHourvane::btStopClick);
    on(btOptions, &QToolButton::clicked, &TformHourvane::btOptionsClick);
    on(edUser, &QLineEdit::textChanged, &TformHourvane::edUserChange);
    connect(edUser, &QLineEdit::returnPressed, this,
        [this] { runGuarded([this] { edUserKeyPress(13); }); });
    // A timer's handler shows its errors without waiting, so that the timer goes on.
    connect(TimerHourvane, &QTimer::timeout, this,
        [this] { runGuardedTimer(ErrorSource::Tick, [this] { TimerHourvaneTimer(); }); });
    on(mnRestore, &QAction::triggered, &TformHourvane::mnRestoreClick);
    on(mnHide, &QAction::triggered, &TformHourvane::mnHideClick);
    on(mnStart, &QAction::triggered, &TformHourvane::mnStartClick);
    on(mnStop, &QAction::triggered, &TformHourvane::btStopClick);
    on(mnStatistic, &QAction::triggered, &TformHourvane::btStatisticClick);
    on(mnOptions, &QAction::triggered, &TformHourvane::btOptionsClick);
    on(mnCountDownStart, &QAction::triggered, &TformHourvane::mnCountDownStartClick);
    on(mnCountDownStop, &QAction::triggered, &TformHourvane::btCountDownStopClick);
    on(mnClose, &QAction::triggered, &TformHourvane::mnCloseClick);
    on(mnServiceHourvane, &QAction::triggered, &TformHourvane::mnServiceHourvaneClick);
    on(mnServiceCountDown, &QAction::triggered, &TformHourvane::mnServiceCountDownClick);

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
}

void TformHourvane::bindStorage()
{
    if (!m_services.settings)
        return;
    storage = std::make_unique<FormStorage>(
        m_services.settings, Settings::sectionOptions, /*active=*/true, /*hasPosition=*/true);
    storage->bindStringList(
        QStringLiteral("slCountDownComment.Strings"),
        [this] { return m_countDown.slCountDownComment.items(); },
        [this](const QStringList& lines) { m_countDown.slCountDownComment.setItems(lines); });
    storage->bindBool(
        QStringLiteral("mnServiceHourvane.Checked"),
        [this] { return mnServiceHourvane->isChecked(); },
        [this](bool on) { setServiceMark(mnServiceHourvane, on); });
    storage->bindBool(
        QStringLiteral("mnServiceCountDown.Checked"),
        [this] { return mnServiceCountDown->isChecked(); },
        [this](bool on) { setServiceMark(mnServiceCountDown, on); });
    // The count-down controls come from the count-down panel; a missing one reads empty.
    storage->bindText(
        QStringLiteral("edCountDownComment.Caption"),
        [this] { return edCountDownComment ? edCountDownComment->text() : QString(); },
        [this](const QString& text) {
            if (edCountDownComment)
                edCountDownComment->setText(text);
        });
    const auto bindEdit = [this](const QString& property, TCatEdit97* TformHourvane::*member) {
        storage->bindText(
            property,
            [this, member] { return this->*member ? (this->*member)->text() : QString(); },
            [this, member](const QString& text) {
                if (this->*member)
                    (this->*member)->setText(text);
            });
    };
    bindEdit(QStringLiteral("edTimeAlarmHour.Text"), &TformHourvane::edTimeAlarmHour);
    bindEdit(QStringLiteral("edTimeAlarmMinute.Text"), &TformHourvane::edTimeAlarmMinute);
    bindEdit(QStringLiteral("edTimeCountDown.Text"), &TformHourvane::edTimeCountDown);
    storage->bindPlacement([this] { return pos(); }, [this] { return frameGeometry().size(); },
        [this](const QPoint& leftTop) { move(leftTop); }, [this] { return isMinimized(); });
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
    pFormHourvane->move(2, 18);
    pFormCountDown->move(2, 18);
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
    edUser->setText(logon);

    m_counter.reset();
    m_countDown.Stop();

    if (formOptions)
        formOptions->RestoreOptions();
    else
        m_optionsStorage->RestoreStorage();

    // A log that cannot be read ends the start-up here, shown by the caller.
    m_counter.OpenLog(timeLogPathFor(m_services.executablePath));
    // Totals that the last close could not save: into the log before the day is loaded, so
    // that counting goes on from them.
    m_counter.setRecoveryFileName(RecoveryFile::pathFor(m_counter.LogFileName()));
    m_counter.recoverPending();

    LoadUserDay();
    UpdateWorkControls();
    UpdateCountDownControls();

    QCoreApplication::processEvents();

    if (btStart->isEnabled() && m_options.value(Option::cbAutoStartTimer))
        runGuarded([this] { btStartClick(); });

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
        m_counter.saveAtClose();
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
        pFormCountDown->setVisible(false);
        pFormHourvane->setVisible(true);
        setServiceMark(mnServiceHourvane, true);
        setServiceMark(mnServiceCountDown, false);
    } else if (n == 2) {
        lServiceCaption->setText(QStringLiteral("Count Down"));
        pFormHourvane->setVisible(false);
        pFormCountDown->setVisible(true);
        setServiceMark(mnServiceCountDown, true);
        setServiceMark(mnServiceHourvane, false);
    }
}

void TformHourvane::UpdateTrayAnimation()
{
    if (!RxTray)
        return;
    const bool on = m_counter.WorkRunning() || m_countDown.CountDownRunning();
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
    if (storage)
        storage->SaveStorage();
    // Without a tray a hidden window could not be reached again: minimize instead.
    if (RxTray && RxTray->isSystemTrayAvailable())
        hide();
    else
        showMinimized();
    popMainMenu->setDefaultAction(mnRestore);
}

TformOptions* TformHourvane::optionsDialog()
{
    if (!formOptions) {
        m_optionsDialog
            = std::make_unique<TformOptions>(m_services, *m_optionsStorage, m_soundPlayer);
        formOptions = m_optionsDialog.get();
    }
    return formOptions;
}

TformInputStrings* TformHourvane::picker()
{
    if (!formInputStrings) {
        m_picker = std::make_unique<TformInputStrings>();
        formInputStrings = m_picker.get();
    }
    return formInputStrings;
}

TFormMessage* TformHourvane::messagePopup()
{
    if (!FormMessage) {
        m_popup = std::make_unique<TFormMessage>();
        FormMessage = m_popup.get();
    }
    return FormMessage;
}

void TformHourvane::btOptionsClick() { optionsDialog()->OpenDialog(); }

void TformHourvane::btSelectServiceClick()
{
    popSelectService->popup(QPoint(x() + 1, y() + pHeader->height() + 1));
}

void TformHourvane::mnServiceHourvaneClick() { SelectService(1); }

void TformHourvane::mnServiceCountDownClick() { SelectService(2); }

void TformHourvane::mnStartClick()
{
    mnServiceHourvaneClick();
    btStartClick();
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

// ---- Working-time counting -----------------------------------------------------------------

void TformHourvane::LoadUserDay() { m_counter.LoadUserDay(); }

void TformHourvane::showDayTotal()
{
    StatusBar1->setPanelText(1, m_counter.dayTotalText());
    StatusBar1->panel(1)->setToolTip(m_counter.BaseProblem());
}

void TformHourvane::UpdateWorkControls()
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
    mnStop->setEnabled(running);
    const bool canStart = !edUser->text().isEmpty() && !running;
    btStart->setEnabled(canStart);
    mnStart->setEnabled(canStart);
    UpdateTrayAnimation();
}

void TformHourvane::btStartClick() { m_counter.Start(); }

void TformHourvane::workStarted()
{
    UpdateWorkControls();
    Button1->setFocus();
    if (m_options.value(Option::cbAutoHide))
        mnHideClick();
}

void TformHourvane::btStopClick() { m_counter.Stop(); }

void TformHourvane::SaveWorkingTime(bool Force) { m_counter.SaveWorkingTime(Force); }

void TformHourvane::showRunningTotal(const QString& text)
{
    StatusBar1->setPanelText(1, text);
    // While the count-down runs, it sets the tip.
    if (!m_countDown.CountDownRunning())
        setTrayTip(edUser->text() + QLatin1Char(' ') + text);
}

void TformHourvane::TimerHourvaneTimer()
{
    // The tray's animation steps on this tick: one timer wakes the program while it counts.
    if (RxTray && RxTray->isAnimated())
        RxTray->stepFrame();
    m_counter.Tick();
    releaseHeldReminder();
}

bool TformHourvane::IsScreenSaverRunning() { return m_counter.IsScreenSaverRunning(); }

void TformHourvane::edUserChange()
{
    m_counter.setUser(edUser->text());
    UpdateWorkControls();
    LoadUserDay();
}

void TformHourvane::edUserKeyPress(int key)
{
    if (key == 13 && btStart->isEnabled())
        btStartClick();
}

void TformHourvane::repaintStatisticGrid()
{
    if (!formStatistic)
        return;
    try {
        formStatistic->RepaintCalendar();
    } catch (...) {
        // A calendar that cannot repaint must not fail the save that asked for it.
    }
}

// ---- Events --------------------------------------------------------------------------------

void TformHourvane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        if (storage)
            runGuarded([this] { storage->RestoreStorage(); });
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

void TformHourvane::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }

void TformHourvane::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_closeHandled)
        return;
    m_closeHandled = true;
    FormCloseQuery();
    if (storage) {
        try {
            storage->SaveStorage();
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
    } else if (watched == edUser && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_F4 && mods == Qt::NoModifier)
            || (key->key() == Qt::Key_Down && mods == Qt::AltModifier)) {
            runGuarded([this] { imSelectUserClick(); });
            return true;
        }
    } else if (watched == imSelectUser && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        runGuarded([this] { imSelectUserClick(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
