// The program entry: the application object, the platform services, the main window, and
// the event loop until the main window closes. The Options dialog, the string picker and the
// message popup are built by the main window at their first use.

#include "app/application.h"
#include "app/singleinstance.h"
#include "app/termination.h"
#include "forms/forms.h"
#include "forms/main.h"
#include "platform/autostart_xdg.h"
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

#include <QSessionManager>
#include <cstdio>
#include <memory>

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

} // namespace

int main(int argc, char** argv)
{
    if (!choosePlatform())
        return 2;

    Application app(argc, argv);
    const QString executablePath = QCoreApplication::applicationFilePath();

    SingleInstance instance(TformHourvane::timeLogPathFor(executablePath));
    if (instance.askRunningToRestore())
        return 0;
    if (!instance.listen() && instance.askRunningToRestore())
        return 0; // another start won the race a moment ago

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
    HtmlHelpViewer help;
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
    formHourvane = mainWindow.get();

    instance.onRestore = [] {
        if (formHourvane)
            formHourvane->mnRestoreClick();
    };
    QObject::connect(formHourvane, &TformHourvane::mainWindowClosed, &app, &QCoreApplication::quit,
        Qt::QueuedConnection);
    // Logoff, shutdown or a kill: close the window so that the day's total is saved.
    const auto closeMain = [] {
        if (formHourvane)
            formHourvane->close();
    };
    installTerminationHandler(&app, closeMain);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager&) {
        if (formHourvane)
            formHourvane->FormCloseQuery();
    });

    formHourvane->show();
    const int result = app.exec();

    // Ends the window's run: closes it if nothing did (saves the day and the storage).
    formHourvane->close();
    formStatistic = nullptr;
    formHourvane = nullptr;
    mainWindow.reset();
    return result;
}
