#include "platform/screensaverprobe_x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <iterator>

// Xlib last: its macros (Bool, Status, None, ...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <xcb/xproto.h>

namespace {

struct DesktopSaver
{
    const char* service;
    const char* path;
    const char* interface;
    const char* slot; // of X11ScreenSaverProbe, for its ActiveChanged signal
};

// In the order of X11ScreenSaverProbe::Source.
const DesktopSaver DesktopSavers[] = {
    { "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
        SLOT(freedesktopActiveChanged(bool)) },
    { "org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver",
        SLOT(gnomeActiveChanged(bool)) },
    { "org.xfce.ScreenSaver", "/org/xfce/ScreenSaver", "org.xfce.ScreenSaver",
        SLOT(xfceActiveChanged(bool)) },
    { "org.mate.ScreenSaver", "/org/mate/ScreenSaver", "org.mate.ScreenSaver",
        SLOT(mateActiveChanged(bool)) },
    { "org.cinnamon.ScreenSaver", "/org/cinnamon/ScreenSaver", "org.cinnamon.ScreenSaver",
        SLOT(cinnamonActiveChanged(bool)) },
};

// Marks xscreensaver's status property changed when the root window says so; the probe reads
// it at its next question.
class StatusPropertyFilter : public QAbstractNativeEventFilter
{
public:
    StatusPropertyFilter(xcb_window_t root, xcb_atom_t atom, bool* dirty)
        : m_root(root)
        , m_atom(atom)
        , m_dirty(dirty)
    {
    }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window == m_root && change->atom == m_atom)
            *m_dirty = true;
        return false; // Qt's own handling goes on
    }

private:
    xcb_window_t m_root;
    xcb_atom_t m_atom;
    bool* m_dirty;
};

const QString Login1 = QStringLiteral("org.freedesktop.login1");
const QString Login1Path = QStringLiteral("/org/freedesktop/login1");
const QString Login1Session = QStringLiteral("org.freedesktop.login1.Session");
const QString DBusProperties = QStringLiteral("org.freedesktop.DBus.Properties");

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
    if (m_statusFilter && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_statusFilter.get());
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
    watchXscreensaver();
}

void X11ScreenSaverProbe::watchXscreensaver()
{
    auto* display = static_cast<Display*>(m_display);
    m_statusAtom = XInternAtom(display, "_SCREENSAVER_STATUS", False);
    m_blankAtom = XInternAtom(display, "BLANK", False);
    m_lockAtom = XInternAtom(display, "LOCK", False);
    // A display of our own delivers no events to Qt's loop: the property is then read at each
    // question instead.
    if (m_ownsDisplay)
        return;
    const Window root = DefaultRootWindow(display);
    // The mask on the root window is this connection's, shared with Qt: add to it, keep Qt's.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, root, &attributes)
        && !(attributes.your_event_mask & PropertyChangeMask))
        XSelectInput(display, root, attributes.your_event_mask | PropertyChangeMask);
    m_statusFilter = std::make_unique<StatusPropertyFilter>(
        xcb_window_t(root), xcb_atom_t(m_statusAtom), &m_statusDirty);
    QCoreApplication::instance()->installNativeEventFilter(m_statusFilter.get());
}

bool X11ScreenSaverProbe::xscreensaverBlanked()
{
    if (!m_display || !m_statusAtom)
        return false;
    if (!m_statusDirty)
        return m_xscreensaverBlanked;
    m_statusDirty = m_ownsDisplay;
    auto* display = static_cast<Display*>(m_display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    m_xscreensaverBlanked = false;
    // The first value is the state: BLANK, LOCK, or 0 while the screen is not blanked; the
    // others (the time of the change, the hacks shown) do not matter here.
    if (XGetWindowProperty(display, DefaultRootWindow(display), m_statusAtom, 0, 1, False,
            XA_INTEGER, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (type == XA_INTEGER && format == 32 && count >= 1) {
            const unsigned long state = reinterpret_cast<const unsigned long*>(data)[0];
            m_xscreensaverBlanked = state != 0 && (state == m_blankAtom || state == m_lockAtom);
        }
        XFree(data);
    }
    return m_xscreensaverBlanked;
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
    static_assert(std::size(DesktopSavers) == SourceCount);
    for (const DesktopSaver& saver : DesktopSavers) {
        bus.connect(QString::fromLatin1(saver.service), QString::fromLatin1(saver.path),
            QString::fromLatin1(saver.interface), QStringLiteral("ActiveChanged"), this,
            saver.slot);
    }
    refreshDesktopState();
}

void X11ScreenSaverProbe::refreshDesktopState()
{
    if (m_sessionBus) {
        for (int source = 0; source < SourceCount; ++source)
            askActive(source);
    }
    if (m_systemBus) {
        if (m_sessionPath.isEmpty())
            askSession(false);
        else
            askLockedHint();
    }
}

bool X11ScreenSaverProbe::hasPendingCalls() const
{
    for (const QDBusPendingCallWatcher* call : m_pending) {
        if (call)
            return true;
    }
    return m_sessionCall || m_hintCall;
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
    // Asking must not start a saver that the desktop does not run: mate-screensaver, say,
    // installed beside Xfce, would otherwise be started by the bus to answer.
    call.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(call, CallTimeoutMs), this);
    m_pending[source] = watcher;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, source](QDBusPendingCallWatcher* w) {
            m_pending[source] = nullptr;
            const QDBusPendingReply<bool> reply = *w;
            // No service, a time-out or an odd answer: this source says nothing.
            m_present[source] = !reply.isError();
            m_active[source] = m_present[source] && reply.value();
            m_answered[source].start();
            w->deleteLater();
        });
}

void X11ScreenSaverProbe::activeChanged(int source, bool active)
{
    m_active[source] = active;
    m_present[source] = true;
    m_signals[source] = true;
}

void X11ScreenSaverProbe::freedesktopActiveChanged(bool active)
{
    activeChanged(Freedesktop, active);
}

void X11ScreenSaverProbe::gnomeActiveChanged(bool active) { activeChanged(Gnome, active); }

void X11ScreenSaverProbe::xfceActiveChanged(bool active) { activeChanged(Xfce, active); }

void X11ScreenSaverProbe::mateActiveChanged(bool active) { activeChanged(Mate, active); }

void X11ScreenSaverProbe::cinnamonActiveChanged(bool active) { activeChanged(Cinnamon, active); }

void X11ScreenSaverProbe::pollSilentSources()
{
    if (!m_sessionBus)
        return;
    // Until a saver has shown that it sends ActiveChanged, its state is only as fresh as its
    // last answer: ask it again, asynchronously, so that its activation is seen within a second.
    for (int source = 0; source < SourceCount; ++source) {
        if (m_present[source] && !m_signals[source] && !m_pending[source]
            && m_answered[source].isValid() && m_answered[source].elapsed() >= PollIntervalMs)
            askActive(source);
    }
}

bool X11ScreenSaverProbe::desktopSaverActive() const
{
    for (bool active : m_active) {
        if (active)
            return true;
    }
    return false;
}

void X11ScreenSaverProbe::initSystemBus()
{
    // The system bus is never started by a client; without one this source is silent.
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    m_systemBus = true;
    bus.connect(Login1, Login1Path, QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    askSession(false);
}

void X11ScreenSaverProbe::askSession(bool byPid)
{
    if (m_sessionCall)
        return;
    // "auto" is this process's session, or the user's graphical one for a program that runs
    // outside any session (started by the user's service manager, as some desktops start
    // autostart entries). A logind older than that name is asked by process id.
    QDBusMessage call = QDBusMessage::createMethodCall(Login1, Login1Path,
        QStringLiteral("org.freedesktop.login1.Manager"),
        byPid ? QStringLiteral("GetSessionByPID") : QStringLiteral("GetSession"));
    if (byPid)
        call << quint32(QCoreApplication::applicationPid());
    else
        call << QStringLiteral("auto");
    m_sessionCall = new QDBusPendingCallWatcher(
        QDBusConnection::systemBus().asyncCall(call, CallTimeoutMs), this);
    connect(m_sessionCall, &QDBusPendingCallWatcher::finished, this,
        [this, byPid](QDBusPendingCallWatcher* w) {
            m_sessionCall = nullptr;
            w->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *w;
            if (!reply.isError()) {
                watchSession(reply.value().path());
                return;
            }
            // No logind at all: ask again at the next refresh only.
            if (!byPid && reply.error().type() != QDBusError::ServiceUnknown
                && reply.error().type() != QDBusError::NoReply)
                askSession(true);
        });
}

void X11ScreenSaverProbe::watchSession(const QString& path)
{
    if (path.isEmpty() || path == m_sessionPath)
        return;
    m_sessionPath = path;
    QDBusConnection bus = QDBusConnection::systemBus();
    bus.connect(Login1, path, Login1Session, QStringLiteral("Lock"), this, SLOT(sessionLock()));
    bus.connect(Login1, path, Login1Session, QStringLiteral("Unlock"), this, SLOT(sessionUnlock()));
    bus.connect(Login1, path, DBusProperties, QStringLiteral("PropertiesChanged"), this,
        SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    askLockedHint();
}

void X11ScreenSaverProbe::askLockedHint()
{
    if (m_hintCall || m_sessionPath.isEmpty())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        Login1, m_sessionPath, DBusProperties, QStringLiteral("Get"));
    call << Login1Session << QStringLiteral("LockedHint");
    m_hintCall = new QDBusPendingCallWatcher(
        QDBusConnection::systemBus().asyncCall(call, CallTimeoutMs), this);
    connect(
        m_hintCall, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            m_hintCall = nullptr;
            w->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *w;
            // logind gone, or a session without the hint: this source says nothing.
            lockedHintIs(!reply.isError() && reply.value().variant().toBool());
        });
}

void X11ScreenSaverProbe::lockedHintIs(bool locked)
{
    // Only a change of the hint counts, so that the periodic reading of a hint that a screen
    // locker never sets does not undo a Lock signal.
    if (m_lockedHint == int(locked))
        return;
    m_lockedHint = int(locked);
    m_sessionLocked = locked;
}

void X11ScreenSaverProbe::sessionLock() { m_sessionLocked = true; }

void X11ScreenSaverProbe::sessionUnlock() { m_sessionLocked = false; }

void X11ScreenSaverProbe::sessionPropertiesChanged(
    const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
{
    if (interface != Login1Session)
        return;
    const auto hint = changed.constFind(QStringLiteral("LockedHint"));
    if (hint != changed.constEnd())
        lockedHintIs(hint->toBool());
    else if (invalidated.contains(QStringLiteral("LockedHint")))
        askLockedHint();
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
    if (m_sessionBus || m_systemBus) {
        m_refresh.setInterval(RefreshIntervalMs);
        connect(&m_refresh, &QTimer::timeout, this, &X11ScreenSaverProbe::refreshDesktopState);
        m_refresh.start();
    }
}

bool X11ScreenSaverProbe::isRunning()
{
    connectBuses();
    pollSilentSources();
    return desktopSaverActive() || m_sessionLocked || preparingForSleep() || x11SaverOn()
        || xscreensaverBlanked();
}
