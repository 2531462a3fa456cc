#pragma once

#include "core/services.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

class QDBusPendingCallWatcher;

// The time without keyboard or mouse input, from the first source that answers: the X
// screen-saver extension's idle counter on an X11 session; GNOME's idle monitor
// (org.gnome.Mutter.IdleMonitor, also under Wayland); the session idle time of
// org.freedesktop.ScreenSaver (KDE). Under Wayland the X server sees only the input of X
// programs, so there it is never asked. The sources are read on a timer of their own, at
// most once a second and only while idleMs() is being asked; idleMs() only reads the last
// reading, aged by the time since it was taken.
class X11IdleProbe : public QObject, public IdleProbe
{
    Q_OBJECT
public:
    enum class Source { NoAnswer, X11, Mutter, Freedesktop };
    struct Sources
    {
        bool x11 = true; // only under the xcb platform and outside a Wayland session
        bool sessionBus = true; // only when a session bus address is known
    };

    explicit X11IdleProbe(QObject* parent = nullptr);
    X11IdleProbe(Sources sources, QObject* parent = nullptr);
    ~X11IdleProbe() override;

    std::optional<qint64> idleMs() override;

    // The source of the last reading; NoAnswer until one answered.
    Source source() const { return m_source; }
    bool reading() const { return m_timer.isActive(); }
    bool hasPendingCall() const { return m_call != nullptr; }

    static constexpr int ReadIntervalMs = 1000;
    // Reading stops when nobody asked for this long (the option turned off, counting stopped).
    static constexpr qint64 UnaskedStopMs = 5000;
    static constexpr int CallTimeoutMs = 1000;
    // After every source failed, they are tried again no sooner than this: a desktop that
    // starts its services after the program.
    static constexpr qint64 RetryAfterMs = 30000;

private:
    void read();
    bool readX11();
    void askBus(Source source);
    void busAnswered(Source source, QDBusPendingCallWatcher* call);
    void take(Source source, qint64 idleMs);

    Sources m_sources;
    void* m_display = nullptr; // Display*, kept out of this header
    void* m_info = nullptr; // XScreenSaverInfo*
    Source m_source = Source::NoAnswer;
    std::optional<qint64> m_idle; // the last reading
    QElapsedTimer m_sinceReading;
    QElapsedTimer m_sinceAsked;
    QElapsedTimer m_sinceAllFailed;
    QDBusPendingCallWatcher* m_call = nullptr;
    QTimer m_timer;
};
