#pragma once

#include "core/services.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QDBusPendingCallWatcher;

// Tells whether counting should pause: the X server's screen saver is on, the desktop
// reports its screen saver or lock screen active over D-Bus, or the system prepares to
// sleep. isRunning() answers from state that signals and asynchronous calls keep fresh,
// plus one cheap query of the X server; nothing on the tick waits on D-Bus.
class X11ScreenSaverProbe : public QObject, public ScreenSaverProbe
{
    Q_OBJECT
public:
    struct Sources
    {
        bool x11 = true; // MIT-SCREEN-SAVER, only under the xcb platform
        bool sessionBus = true; // desktop screen savers, only when a session bus is known
        bool systemBus = true; // logind PrepareForSleep
        // Connect to the buses at the first question rather than at construction, so
        // that the program's start does not wait for them.
        bool connectLazily = false;
    };

    explicit X11ScreenSaverProbe(QObject* parent = nullptr);
    X11ScreenSaverProbe(Sources sources, QObject* parent = nullptr);
    ~X11ScreenSaverProbe() override;

    bool isRunning() override;

    bool x11Available() const { return m_display != nullptr; }
    bool x11SaverOn() const;
    bool desktopSaverActive() const;
    bool preparingForSleep() const;
    bool watchesSessionBus() const { return m_sessionBus; }
    // Asks the desktop screen savers for their state again (asynchronously).
    void refreshDesktopState();
    bool hasPendingCalls() const { return m_pending[Freedesktop] || m_pending[Gnome]; }

    // How often the desktop screen savers are asked again, in case a signal was missed
    // or a service came or went.
    static constexpr int RefreshIntervalMs = 10000;
    static constexpr int CallTimeoutMs = 1000;
    // A PrepareForSleep(true) without its PrepareForSleep(false) stops counting no longer
    // than this much awake time (the monotonic clock stands still during the sleep).
    static constexpr qint64 SleepFlagLimitMs = 120000;

private Q_SLOTS:
    void freedesktopActiveChanged(bool active);
    void gnomeActiveChanged(bool active);
    void prepareForSleep(bool start);

private:
    enum Source { Freedesktop = 0, Gnome = 1, SourceCount = 2 };
    void initX11();
    void initSessionBus();
    void initSystemBus();
    void connectBuses();
    void askActive(int source);

    void* m_display = nullptr; // Display*, kept out of this header
    void* m_info = nullptr; // XScreenSaverInfo*
    bool m_ownsDisplay = false;
    Sources m_busesToConnect; // what the first isRunning() still has to connect
    bool m_busesPending = false;
    bool m_sessionBus = false;
    bool m_active[SourceCount] = { false, false };
    QDBusPendingCallWatcher* m_pending[SourceCount] = { nullptr, nullptr };
    bool m_sleeping = false;
    QElapsedTimer m_sleepSince;
    QTimer m_refresh;
};
