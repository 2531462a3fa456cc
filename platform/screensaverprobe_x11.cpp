#include "platform/screensaverprobe_x11.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Xlib last: its macros (Bool, Status, None, ...) clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

struct DesktopSaver
{
    const char* service;
    const char* path;
    const char* interface;
};

const DesktopSaver DesktopSavers[] = {
    { "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
        "org.freedesktop.ScreenSaver" },
    { "org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver" },
};

} // namespace

X11ScreenSaverProbe::X11ScreenSaverProbe(QObject* parent)
    : X11ScreenSaverProbe(Sources { true, true, true, true }, parent)
{
}

X11ScreenSaverProbe::X11ScreenSaverProbe(Sources sources, QObject* parent)
    : QObject(parent)
{
    if (sources.x11)
        initX11();
    m_busesToConnect = sources;
    m_busesPending = true;
    if (!sources.connectLazily)
        connectBuses();
}

X11ScreenSaverProbe::~X11ScreenSaverProbe()
{
    if (m_info)
        XFree(m_info);
    if (m_ownsDisplay && m_display)
        XCloseDisplay(static_cast<Display*>(m_display));
}

void X11ScreenSaverProbe::initX11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    Display* display = nullptr;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        display = x11->display();
    if (!display) {
        display = XOpenDisplay(nullptr);
        m_ownsDisplay = display != nullptr;
    }
    if (!display)
        return;
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
        if (m_ownsDisplay)
            XCloseDisplay(display);
        m_ownsDisplay = false;
        return;
    }
    m_display = display;
    m_info = XScreenSaverAllocInfo();
}

bool X11ScreenSaverProbe::x11SaverOn() const
{
    if (!m_display || !m_info)
        return false;
    auto* display = static_cast<Display*>(m_display);
    auto* info = static_cast<XScreenSaverInfo*>(m_info);
    // One short round trip to the X server; the state flips at once on activation.
    if (!XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
        return false;
    return info->state == ScreenSaverOn;
}

void X11ScreenSaverProbe::initSessionBus()
{
    // Without a known address, connecting could start a bus of its own; the program
    // never does that.
    if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    m_sessionBus = true;
    bus.connect(QString::fromLatin1(DesktopSavers[Freedesktop].service),
        QString::fromLatin1(DesktopSavers[Freedesktop].path),
        QString::fromLatin1(DesktopSavers[Freedesktop].interface), QStringLiteral("ActiveChanged"),
        this, SLOT(freedesktopActiveChanged(bool)));
    bus.connect(QString::fromLatin1(DesktopSavers[Gnome].service),
        QString::fromLatin1(DesktopSavers[Gnome].path),
        QString::fromLatin1(DesktopSavers[Gnome].interface), QStringLiteral("ActiveChanged"), this,
        SLOT(gnomeActiveChanged(bool)));

    m_refresh.setInterval(RefreshIntervalMs);
    connect(&m_refresh, &QTimer::timeout, this, &X11ScreenSaverProbe::refreshDesktopState);
    m_refresh.start();
    refreshDesktopState();
}

void X11ScreenSaverProbe::refreshDesktopState()
{
    if (!m_sessionBus)
        return;
    for (int source = 0; source < SourceCount; ++source)
        askActive(source);
}

void X11ScreenSaverProbe::askActive(int source)
{
    // One question at a time per source: a slow service does not pile up calls.
    if (m_pending[source])
        return;
    const DesktopSaver& saver = DesktopSavers[source];
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(saver.service),
        QString::fromLatin1(saver.path), QString::fromLatin1(saver.interface),
        QStringLiteral("GetActive"));
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call, CallTimeoutMs), this);
    m_pending[source] = watcher;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, source](QDBusPendingCallWatcher* w) {
            m_pending[source] = nullptr;
            const QDBusPendingReply<bool> reply = *w;
            // No service, a time-out or an odd answer: this source says nothing.
            m_active[source] = !reply.isError() && reply.value();
            w->deleteLater();
        });
}

void X11ScreenSaverProbe::freedesktopActiveChanged(bool active) { m_active[Freedesktop] = active; }

void X11ScreenSaverProbe::gnomeActiveChanged(bool active) { m_active[Gnome] = active; }

bool X11ScreenSaverProbe::desktopSaverActive() const
{
    return m_active[Freedesktop] || m_active[Gnome];
}

void X11ScreenSaverProbe::initSystemBus()
{
    // The system bus is never started by a client; without one this source is silent.
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(prepareForSleep(bool)));
}

void X11ScreenSaverProbe::prepareForSleep(bool start)
{
    m_sleeping = start;
    if (start)
        m_sleepSince.start();
}

bool X11ScreenSaverProbe::preparingForSleep() const
{
    return m_sleeping && m_sleepSince.isValid() && m_sleepSince.elapsed() < SleepFlagLimitMs;
}

void X11ScreenSaverProbe::connectBuses()
{
    if (!m_busesPending)
        return;
    m_busesPending = false;
    if (m_busesToConnect.sessionBus)
        initSessionBus();
    if (m_busesToConnect.systemBus)
        initSystemBus();
}

bool X11ScreenSaverProbe::isRunning()
{
    connectBuses();
    return desktopSaverActive() || preparingForSleep() || x11SaverOn();
}
