#pragma once

#include "core/services.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <memory>

class QAbstractNativeEventFilter;
class QDBusPendingCallWatcher;

// Tells whether counting should pause: the X server's screen saver is on, xscreensaver has
// blanked or locked the screen, the desktop reports its screen saver or lock screen active over
// D-Bus, the logind session is locked, or the system prepares to sleep. isRunning() answers
// from state that signals, X events and asynchronous calls keep fresh, plus one cheap query of
// the X server; nothing on the tick waits on D-Bus.
class X11ScreenSaverProbe : public QObject, public ScreenSaverProbe
{
    Q_OBJECT
public:
    struct Sources
    {
        bool x11 = true; // MIT-SCREEN-SAVER, only under the xcb platform
        bool sessionBus = true; // desktop screen savers, only when a session bus is known
        bool systemBus = true; // logind: PrepareForSleep, the session's lock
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
    // xscreensaver (which switches the X server's saver off) blanked or locked the screen, as
    // its root window property _SCREENSAVER_STATUS says; read again only when it changes.
    bool xscreensaverBlanked();
    bool desktopSaverActive() const;
    bool preparingForSleep() const;
    // The logind session's lock: its LockedHint, or a Lock signal not yet followed by Unlock
    // or by a change of the hint.
    bool sessionLocked() const { return m_sessionLocked; }
    bool watchesSessionBus() const { return m_sessionBus; }
    bool watchesSystemBus() const { return m_systemBus; }
    // The logind session object watched; empty until logind named it.
    QString sessionPath() const { return m_sessionPath; }
    // Asks the desktop screen savers and logind for their state again (asynchronously).
    void refreshDesktopState();
    bool hasPendingCalls() const;

    // How often the desktop screen savers are asked again, in case a signal was missed
    // or a service came or went.
    static constexpr int RefreshIntervalMs = 10000;
    // A desktop screen saver that is there but has not yet sent ActiveChanged is asked at each
    // question no sooner than this after its last answer: some never send it.
    static constexpr int PollIntervalMs = 400;
    static constexpr int CallTimeoutMs = 1000;
    // A PrepareForSleep(true) without its PrepareForSleep(false) stops counting no longer
    // than this much awake time (the monotonic clock stands still during the sleep).
    static constexpr qint64 SleepFlagLimitMs = 120000;

private Q_SLOTS:
    void freedesktopActiveChanged(bool active);
    void gnomeActiveChanged(bool active);
    void xfceActiveChanged(bool active);
    void mateActiveChanged(bool active);
    void cinnamonActiveChanged(bool active);
    void prepareForSleep(bool start);
    void sessionLock();
    void sessionUnlock();
    void sessionPropertiesChanged(
        const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    enum Source { Freedesktop = 0, Gnome = 1, Xfce = 2, Mate = 3, Cinnamon = 4, SourceCount = 5 };
    void initX11();
    void watchXscreensaver();
    void activeChanged(int source, bool active);
    void pollSilentSources();
    void initSessionBus();
    void initSystemBus();
    void connectBuses();
    void askActive(int source);
    void askSession(bool byPid);
    void watchSession(const QString& path);
    void askLockedHint();
    void lockedHintIs(bool locked);

    void* m_display = nullptr; // Display*, kept out of this header
    void* m_info = nullptr; // XScreenSaverInfo*
    bool m_ownsDisplay = false;
    unsigned long m_statusAtom = 0; // Atoms of xscreensaver's status property and its states
    unsigned long m_blankAtom = 0;
    unsigned long m_lockAtom = 0;
    bool m_statusDirty = true; // the property changed (or was never read) since the last read
    bool m_xscreensaverBlanked = false;
    std::unique_ptr<QAbstractNativeEventFilter> m_statusFilter; // marks the property changed
    Sources m_busesToConnect; // what the first isRunning() still has to connect
    bool m_busesPending = false;
    bool m_sessionBus = false;
    bool m_active[SourceCount] = {};
    bool m_present[SourceCount] = {}; // answered GetActive at its last question
    bool m_signals[SourceCount] = {}; // has sent ActiveChanged
    QElapsedTimer m_answered[SourceCount]; // since its last answer
    QDBusPendingCallWatcher* m_pending[SourceCount] = {};
    bool m_systemBus = false;
    QString m_sessionPath;
    QDBusPendingCallWatcher* m_sessionCall = nullptr; // GetSession, GetSessionByPID
    QDBusPendingCallWatcher* m_hintCall = nullptr; // Get LockedHint
    bool m_sessionLocked = false;
    int m_lockedHint = -1; // the hint as last read: -1 unknown, 0, 1
    bool m_sleeping = false;
    QElapsedTimer m_sleepSince;
    QTimer m_refresh;
};
