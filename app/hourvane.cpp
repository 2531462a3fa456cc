// The program entry: the command line, the application object, the single-instance guard,
// the platform services, the main window, and the event loop until the main window closes.
// The Options dialog, the string picker and the message popup are built by the main window
// at their first use.

#include "app/application.h"
#include "app/commands.h"
#include "app/singleinstance.h"
#include "app/termination.h"
#include "forms/forms.h"
#include "forms/main.h"
#include "forms/maincontrol.h"
#include "platform/autostart_xdg.h"
#include "platform/dbuscontrol.h"
#include "platform/fullscreenwatch_x11.h"
#include "platform/helpviewer.h"
#include "platform/idleprobe_x11.h"
#include "platform/logonname_posix.h"
#include "platform/qsettingsstore.h"
#include "platform/screensaverprobe_x11.h"
#include "platform/shell_qt.h"
#include "platform/soundmodule.h"
#include "platform/systemclock.h"
#include "platform/traysystem.h"
#include "translations/languages.h"

#include <QDBusConnection>
#include <QPointer>
#include <QSessionManager>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

bool envSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

// The window positions itself, which native Wayland forbids: run through XWayland. Returns
// false, after one line on stderr, when there is no display to run on.
bool choosePlatform()
{
    if (envSet("QT_QPA_PLATFORM"))
        return true;
    if (envSet("WAYLAND_DISPLAY")) {
        if (!envSet("DISPLAY")) {
            std::fputs("hourvane: a Wayland session without XWayland (DISPLAY is not set); "
                       "Hourvane needs an X11 display\n",
                stderr);
            return false;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }
    if (!envSet("DISPLAY")) {
        std::fputs("hourvane: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "Hourvane runs on a graphical desktop\n",
            stderr);
        return false;
    }
    return true;
}

void printOut(const QString& text)
{
    const QByteArray bytes
        = (text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// The paths of the command line that end before any window: help, version, a usage error,
// the report and the commands to a running copy. Empty when the program is to run: plainly,
// or (a Start or Toggle that no copy took) to start counting once it is up.
std::optional<int> runCommandLine(int& argc, char** argv, const CommandLine::Command& command)
{
    using CommandLine::Action;
    switch (command.action) {
    case Action::Run:
        return std::nullopt;
    case Action::Help:
    case Action::Version:
        printOut(command.text);
        return CommandLine::ExitOk;
    case Action::Error:
        std::fputs((command.text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return CommandLine::ExitUsage;
    case Action::Report: {
        QCoreApplication app(argc, argv);
        app.setOrganizationName(QStringLiteral("Quorvent"));
        app.setApplicationName(QStringLiteral("Hourvane"));
        return Commands::report(command, QCoreApplication::applicationFilePath());
    }
    case Action::Stop:
    case Action::Show:
    case Action::Status: {
        QCoreApplication app(argc, argv);
        return Commands::toRunningCopy(command, QDBusConnection::sessionBus());
    }
    case Action::Start:
    case Action::Toggle:
        // Decided in main(): with no copy running, this start becomes it.
        return std::nullopt;
    }
    return CommandLine::ExitUsage;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine::Command command = CommandLine::parse(arguments, QStringLiteral(HV_VERSION));
    if (const std::optional<int> status = runCommandLine(argc, argv, command))
        return *status;
    const bool startCounting = command.action == CommandLine::Action::Start
        || command.action == CommandLine::Action::Toggle;

    if (!choosePlatform()) {
        if (!startCounting)
            return 2;
        // No display to start a copy on; a running one may still take the command.
        QCoreApplication app(argc, argv);
        const int status = Commands::toRunningCopy(command, QDBusConnection::sessionBus());
        if (status >= 0)
            return status;
        Commands::printError(QStringLiteral("not running"));
        return CommandLine::ExitNotRunning;
    }

    // The window's layout is in pixels: a desktop at 100 dpi (1.04) must not blur it into
    // 138 x 81. Factors below 1.5 draw at 1, and 192 dpi still at 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    Application app(argc, argv);
    // The texts follow the system's language; dates, times and the time log's day keys keep
    // following its regional formats.
    const QString language = Languages::install(app);
    const QString executablePath = QCoreApplication::applicationFilePath();

    // The single-instance guard: the session bus's name where there is a bus (nobody else
    // can own a name on this user's bus), else a private socket. A later start hands its
    // command to the running copy, a plain one asks it to show its window, and ends.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    DBusControlService busService;
    std::optional<SingleInstance> instance;
    if (bus.isConnected()) {
        for (int attempt = 0; !busService.registerOn(bus); ++attempt) {
            if (startCounting) {
                const int status = Commands::toRunningCopy(command, bus);
                if (status >= 0)
                    return status;
            } else {
                QString error;
                if (HourvaneClient::show(bus, &error))
                    return 0;
                if (!error.isEmpty()) {
                    Commands::printError(error);
                    return CommandLine::ExitFailed;
                }
            }
            if (attempt > 0) {
                Commands::printError(QStringLiteral("the running copy does not answer"));
                return CommandLine::ExitFailed;
            }
            // The owner went away in between: try to become it.
        }
    } else {
        if (startCounting) {
            const int status = Commands::toRunningCopy(command, bus);
            if (status >= 0)
                return status;
        }
        instance.emplace(TformHourvane::timeLogPathFor(executablePath));
        if (instance->askRunningToRestore())
            return 0;
        if (!instance->listen() && instance->askRunningToRestore())
            return 0; // another start won the race a moment ago
    }

    SystemClock clock;
    X11ScreenSaverProbe screenSaver;
    X11IdleProbe idle;
    X11FullScreenWatch fullScreen;
    SoundModule soundModule(SoundModule::defaultFolders());
    ModuleSoundPlayer sound(soundModule);
    QtTrayIcon tray;
    QSettingsStore settings;
    XdgAutoStart autoStart;
    PosixLogonName logon;
    HtmlHelpViewer help(QString(), language);
    QtShell shell;
    ModuleBeeper beeper(soundModule);

    Services services;
    services.clock = &clock;
    services.screenSaver = &screenSaver;
    services.idle = &idle;
    services.fullScreen = &fullScreen;
    services.sound = &sound;
    services.tray = &tray;
    services.settings = &settings;
    services.autoStart = &autoStart;
    services.logon = &logon;
    services.help = &help;
    services.shell = &shell;
    services.beeper = &beeper;
    services.executablePath = executablePath;
    app.setHelpViewer(&help);

    // The main window lives until the process ends; so do the windows it builds on demand.
    auto mainWindow = std::make_unique<TformHourvane>(services);
    // Null once the window is gone.
    const QPointer<TformHourvane> formHourvane = mainWindow.get();

    MainWindowControl control(formHourvane);
    busService.setControl(&control);
    if (startCounting)
        control.start(command.name);
    if (instance) {
        instance->onRestore = [formHourvane] {
            if (formHourvane)
                formHourvane->mnRestoreClick();
        };
    }
    QObject::connect(formHourvane, &TformHourvane::mainWindowClosed, &app, &QCoreApplication::quit,
        Qt::QueuedConnection);
    // Logoff, shutdown or a kill: close the window so that the day's total is saved.
    const auto closeMain = [formHourvane] {
        if (formHourvane)
            formHourvane->close();
    };
    installTerminationHandler(&app, closeMain);
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &app, [formHourvane](QSessionManager&) {
            if (formHourvane)
                formHourvane->FormCloseQuery();
        });

    formHourvane->show();
    const int result = app.exec();

    // Ends the window's run: closes it if nothing did (saves the day and the storage).
    formHourvane->close();
    formStatistic = nullptr;
    mainWindow.reset();
    return result;
}
