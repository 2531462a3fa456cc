#include "platform/idleprobe_x11.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Xlib last: its macros (Bool, Status, None, ...) clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

X11IdleProbe::X11IdleProbe(QObject* parent)
    : X11IdleProbe(Sources {}, parent)
{
}

X11IdleProbe::X11IdleProbe(Sources sources, QObject* parent)
    : QObject(parent)
    , m_sources(sources)
{
    // Under Wayland the X server counts only the input that reaches X programs: a person
    // typing into a native window would look idle.
    if (!qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty())
        m_sources.x11 = false;
    if (m_sources.x11 && QGuiApplication::platformName() == QLatin1String("xcb")) {
        Display* display = nullptr;
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            display = x11->display();
        int event = 0;
        int error = 0;
        if (display && XScreenSaverQueryExtension(display, &event, &error)) {
            m_display = display;
            m_info = XScreenSaverAllocInfo();
        }
    }
    // Without a known address, connecting could start a bus of its own.
    if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty())
        m_sources.sessionBus = false;
    m_timer.setInterval(ReadIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &X11IdleProbe::read);
}

X11IdleProbe::~X11IdleProbe()
{
    if (m_info)
        XFree(m_info);
}

std::optional<qint64> X11IdleProbe::idleMs()
{
    m_sinceAsked.start();
    if (!m_timer.isActive()) {
        m_timer.start();
        // The first reading after the caller returns: the tick never waits on a source.
        QTimer::singleShot(0, this, &X11IdleProbe::read);
    }
    if (!m_idle)
        return std::nullopt;
    // No input since the reading (it would have been seen at the next one) adds its age.
    return *m_idle + m_sinceReading.elapsed();
}

void X11IdleProbe::read()
{
    if (!m_sinceAsked.isValid() || m_sinceAsked.elapsed() > UnaskedStopMs) {
        m_timer.stop();
        m_idle.reset();
        return;
    }
    if (readX11() || m_call || !m_sources.sessionBus)
        return;
    if (m_sinceAllFailed.isValid() && m_sinceAllFailed.elapsed() < RetryAfterMs)
        return;
    askBus(m_source == Source::Freedesktop ? Source::Freedesktop : Source::Mutter);
}

bool X11IdleProbe::readX11()
{
    if (!m_display || !m_info)
        return false;
    auto* display = static_cast<Display*>(m_display);
    auto* info = static_cast<XScreenSaverInfo*>(m_info);
    // One short round trip; the server's idle counter restarts at every input event.
    if (!XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
        return false;
    take(Source::X11, qint64(info->idle));
    return true;
}

void X11IdleProbe::askBus(Source source)
{
    QDBusMessage message = source == Source::Mutter
        ? QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
            QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
            QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"))
        : QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_sources.sessionBus = false;
        return;
    }
    m_call = new QDBusPendingCallWatcher(bus.asyncCall(message, CallTimeoutMs), this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this,
        [this, source](QDBusPendingCallWatcher* call) { busAnswered(source, call); });
}

void X11IdleProbe::busAnswered(Source source, QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    m_call = nullptr;
    const QDBusMessage reply = call->reply();
    bool ok = reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1;
    // GNOME answers an unsigned 64-bit count, KDE a 32-bit one; both in milliseconds.
    const qint64 ms = ok ? reply.arguments().constFirst().toLongLong(&ok) : 0;
    if (ok) {
        m_sinceAllFailed.invalidate();
        take(source, ms);
        return;
    }
    if (source == Source::Mutter) {
        askBus(Source::Freedesktop);
        return;
    }
    // No source answers: no reading, so the idle pause neither comes nor ends on a guess.
    m_source = Source::NoAnswer;
    m_idle.reset();
    m_sinceAllFailed.start();
}

void X11IdleProbe::take(Source source, qint64 idleMs)
{
    m_source = source;
    m_idle = qMax<qint64>(idleMs, 0);
    m_sinceReading.start();
}
