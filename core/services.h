#pragma once

// The platform services the program needs, as small interfaces. Only app/ creates the
// real ones (platform/); the tests pass fakes (tests/support/). No widget types here.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Wall-clock local time names days and alarm moments; the monotonic reading measures
// elapsed working time (it does not run while the system sleeps, and a clock set back
// or a daylight-saving change does not move it).
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual qint64 monotonicMs() const = 0;
};

// Whether a screen saver, lock screen or an imminent sleep should pause counting.
// Called on every 500 ms tick, so it must answer from cached state.
class ScreenSaverProbe
{
public:
    virtual ~ScreenSaverProbe() = default;
    virtual bool isRunning() = 0;
};

// The time since the user's last keyboard or mouse input. Read on every tick while the idle
// pause is on, so it answers from a value the platform refreshes in the background (at most
// once a second, and only while it is being asked).
class IdleProbe
{
public:
    virtual ~IdleProbe() = default;
    // Milliseconds without input as of now; nothing while no source has answered.
    virtual std::optional<qint64> idleMs() = 0;
};

// Whether the active window belongs to another program and fills its screen (a presentation,
// a shared call, a game), so that a reminder should wait. Asked only when a reminder is due or
// waiting, at most once a second.
class FullScreenWatch
{
public:
    virtual ~FullScreenWatch() = default;
    virtual bool otherWindowFullScreen() = 0;
};

// Wave playback inside the process.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Opens and starts playing; stops whatever played before. Throws HvError with a
    // readable text when the file cannot be opened as a playable sound.
    virtual void play(const QString& fileName) = 0;
    // Stops and closes; harmless when nothing is open.
    virtual void stop() = 0;
};

// The system tray icon. The owner pops up its own menu on onContextMenu, and runs the menu's
// default item on onActivate: a double click on an XEmbed tray, or a click (the panel's
// Activate; a double click there sends two, which count as one) on a StatusNotifierItem host.
class TrayIcon
{
public:
    virtual ~TrayIcon() = default;
    // The tray menu (a QMenu), for hosts that show it themselves over D-Bus; set it before
    // show(), as hosts read it when the icon appears. Other trays ask for it by onContextMenu.
    virtual void setMenu(QObject* menu) { Q_UNUSED(menu); }
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isSystemTrayAvailable() const = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual QString toolTip() const = 0;
    // Animation: 8 frames, always starting from the first; the still picture while off.
    // The owner steps it every 500 ms with stepFrame() from its own half-second tick, so
    // that one timer wakes the program while it counts in the tray.
    virtual void setAnimated(bool on) = 0;
    virtual bool isAnimated() const = 0;
    // The next frame while animated; nothing otherwise.
    virtual void stepFrame() = 0;

    std::function<void()> onActivate;
    std::function<void()> onContextMenu;
};

// A per-user hierarchical store of string values: sections (groups) under the
// program's settings key, each holding named string values.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<QString> value(const QString& section, const QString& name) const = 0;
    // Throws HvError("Failed to set data for '<name>'") when the value cannot be written; a
    // store kept in a file names the file's path after the value.
    virtual void setValue(const QString& section, const QString& name, const QString& value) = 0;
    virtual void removeSection(const QString& section) = 0;
    virtual bool hasSection(const QString& section) const = 0;
    // Makes sure the settings key exists; throws HvError("Failed to create key <key>"), or
    // "Failed to create settings file <path>" from a store kept in a file.
    virtual void openKey() = 0;
    // Writes pending changes through; throws like setValue when that fails.
    virtual void flush() = 0;
};

// Starting the program when the user logs on.
class AutoStart
{
public:
    virtual ~AutoStart() = default;
    // Throws HvError("Failed to set data for 'Hourvane'…") when the entry cannot be written;
    // an entry kept in a file names the file's path after it.
    virtual void setEnabled(bool enabled, const QString& executablePath) = 0;
};

class LogonName
{
public:
    virtual ~LogonName() = default;
    // The logged-on user's name; empty when unknown or 50 bytes long or longer.
    virtual QString logonName() const = 0;
};

class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    virtual void showContext(int context) = 0;
};

class Shell
{
public:
    virtual ~Shell() = default;
    virtual void openUrl(const QString& address) = 0;
};

// Two short sounds a person can tell apart.
class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void errorSound() = 0;
    virtual void simpleBeep() = 0;
};

// What the windows receive in their constructors.
struct Services
{
    Clock* clock = nullptr;
    ScreenSaverProbe* screenSaver = nullptr;
    IdleProbe* idle = nullptr;
    FullScreenWatch* fullScreen = nullptr;
    SoundPlayer* sound = nullptr;
    TrayIcon* tray = nullptr;
    SettingsStore* settings = nullptr;
    AutoStart* autoStart = nullptr;
    LogonName* logon = nullptr;
    HelpViewer* help = nullptr;
    Shell* shell = nullptr;
    Beeper* beeper = nullptr;
    // The running executable's full path (the autostart entry and the time log folder).
    QString executablePath;
};
