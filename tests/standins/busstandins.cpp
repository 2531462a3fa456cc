/*
 * Answers on D-Bus as two desktop services: a registry of tray items, and a login manager with a
 * single session. The registry lets Qt export its slots, signals and properties, while the login
 * manager is a virtual object that picks each answer itself from a message's path, interface and
 * member. Neither answers calls before start() has registered it. The session's lock state changes
 * only in setLockedHint(), so a direct call and a bus call announce it alike.
 */
#include "tests/standins/busstandins.h"

#include <QDBusConnectionInterface>
#include <QDBusVariant>

// ---- StatusNotifierWatcher ----------------------------------------------------------------------

StatusNotifierWatcherStandIn::StatusNotifierWatcherStandIn(
    const QDBusConnection& bus, bool withHost)
    : m_bus(bus)
    , m_withHost(withHost)
{
}

bool StatusNotifierWatcherStandIn::start()
{
    // The object goes first, so a client that reacts to the name appearing already finds it. If
    // the path is taken, && stops here and the name is not requested.
    return m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                   | QDBusConnection::ExportAllProperties)
        && m_bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

void StatusNotifierWatcherStandIn::RegisterStatusNotifierItem(
    const QString& serviceOrPath, const QDBusMessage& message)
{
    QString service = serviceOrPath;
    QString path = QStringLiteral("/StatusNotifierItem");
    if (serviceOrPath.startsWith(QLatin1Char('/'))) {
        // On a received message service() is the sender's bus name, so ":1.7" registering "/Item"
        // is listed as ":1.7/Item".
        service = message.service();
        path = serviceOrPath;
    }
    const QString item = service + path;
    // A repeated registration adds no second entry, but the signal and the callback below still
    // run for it.
    if (!m_items.contains(item))
        m_items << item;
    Q_EMIT StatusNotifierItemRegistered(item);
    // Calling an empty std::function would throw, and the callback is optional.
    if (onItemRegistered)
        onItemRegistered(service, path);
}

void StatusNotifierWatcherStandIn::RegisterStatusNotifierHost(const QString&)
{
    // Only the change from no host to a host is announced; later hosts, or one set in the
    // constructor, give no signal.
    if (m_withHost)
        return;
    m_withHost = true;
    Q_EMIT StatusNotifierHostRegistered();
}

// ---- logind ------------------------------------------------------------------------------------

namespace {

const QString Manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString Session = QStringLiteral("org.freedesktop.login1.Session");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString Root = QStringLiteral("/org/freedesktop/login1");

} // namespace

LogindStandIn::LogindStandIn(const QDBusConnection& bus)
    : m_bus(bus)
{
}

bool LogindStandIn::start()
{
    // SubPath routes calls for paths below Root here too, so this one registration also serves the
    // session object.
    return m_bus.registerVirtualObject(Root, this, QDBusConnection::SubPath)
        && m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
}

QVariantMap LogindStandIn::sessionProperties() const
{
    // bool() reads the atomic into a plain value that a QVariant can hold.
    return { { QStringLiteral("Id"), QStringLiteral("1") },
        { QStringLiteral("LockedHint"), bool(m_lockedHint) } };
}

void LogindStandIn::setLockedHint(bool locked)
{
    // exchange() stores the new value and returns the old one in a single step, so setting true
    // twice sends one signal.
    if (m_lockedHint.exchange(locked) == locked)
        return;
    QDBusMessage changed = QDBusMessage::createSignal(
        QLatin1String(SessionPath), Properties, QStringLiteral("PropertiesChanged"));
    // The arguments are the interface, the changed values and the names of invalidated properties;
    // that last list is empty because the new value travels along.
    changed << Session << QVariantMap { { QStringLiteral("LockedHint"), locked } } << QStringList();
    m_bus.send(changed);
}

void LogindStandIn::emitSessionSignal(const char* name)
{
    m_bus.send(
        QDBusMessage::createSignal(QLatin1String(SessionPath), Session, QString::fromLatin1(name)));
}

// Only the signal goes out: LockedHint keeps its value until someone sets it.
void LogindStandIn::lock() { emitSessionSignal("Lock"); }

void LogindStandIn::unlock() { emitSessionSignal("Unlock"); }

QString LogindStandIn::introspect(const QString& path) const
{
    // Each level names its child node, so a browsing client gets from Root through "session" to
    // "_31". Other paths give an empty text.
    if (path == Root)
        return QStringLiteral(
            "<interface name=\"org.freedesktop.login1.Manager\">"
            "<method name=\"GetSession\"><arg name=\"session_id\" type=\"s\" direction=\"in\"/>"
            "<arg name=\"object_path\" type=\"o\" direction=\"out\"/></method>"
            "<method name=\"GetSessionByPID\"><arg name=\"pid\" type=\"u\" direction=\"in\"/>"
            "<arg name=\"object_path\" type=\"o\" direction=\"out\"/></method>"
            "<signal name=\"PrepareForSleep\"><arg name=\"start\" type=\"b\"/></signal>"
            "</interface><node name=\"session\"/>");
    if (path == Root + QStringLiteral("/session"))
        return QStringLiteral("<node name=\"_31\"/>");
    if (path == QLatin1String(SessionPath))
        return QStringLiteral(
            "<interface name=\"org.freedesktop.login1.Session\">"
            "<property name=\"Id\" type=\"s\" access=\"read\"/>"
            "<property name=\"LockedHint\" type=\"b\" access=\"read\"/>"
            "<method name=\"SetLockedHint\"><arg name=\"locked\" type=\"b\" direction=\"in\"/>"
            "</method><method name=\"Lock\"/><method name=\"Unlock\"/>"
            "<signal name=\"Lock\"/><signal name=\"Unlock\"/></interface>");
    return QString();
}

bool LogindStandIn::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QString path = message.path();
    const QString interface = message.interface();
    const QString member = message.member();
    const QVariantList args = message.arguments();
    // Both helpers return true, the sign that the message was handled, so a branch can answer and
    // leave in one statement.
    const auto reply = [&](const QVariantList& out) {
        connection.send(message.createReply(out));
        return true;
    };
    const auto error = [&](const QString& name, const QString& text) {
        connection.send(message.createErrorReply(name, text));
        return true;
    };
    // The type matters: a plain QString would go out as "s" instead of the object path "o" that
    // introspect() declares.
    const QDBusObjectPath session { QLatin1String(SessionPath) };

    if (path == Root && interface == Manager) {
        if (member == QLatin1String("GetSession") && args.size() == 1) {
            const QString id = args.at(0).toString();
            // After setAcceptsAuto(false), "auto" and "self" get the NoSuchSession error while "1"
            // still works; "2" fails either way.
            if (id == QLatin1String("1")
                || (m_acceptsAuto && (id == QLatin1String("auto") || id == QLatin1String("self"))))
                return reply({ QVariant::fromValue(session) });
            return error(QStringLiteral("org.freedesktop.login1.NoSuchSession"),
                QStringLiteral("No session '%1' known").arg(id));
        }
        // The process id is not looked at, since there is only one session to return.
        if (member == QLatin1String("GetSessionByPID") && args.size() == 1)
            return reply({ QVariant::fromValue(session) });
    }
    if (path == QLatin1String(SessionPath)) {
        if (interface == Session) {
            if (member == QLatin1String("SetLockedHint") && args.size() == 1) {
                // PropertiesChanged is sent from inside this call, thus before the reply.
                setLockedHint(args.at(0).toBool());
                return reply({});
            }
            if (member == QLatin1String("Lock")) {
                lock();
                return reply({});
            }
            if (member == QLatin1String("Unlock")) {
                unlock();
                return reply({});
            }
        }
        if (interface == Properties && member == QLatin1String("Get") && args.size() == 2
            && args.at(0).toString() == Session) {
            const QVariantMap props = sessionProperties();
            const QString name = args.at(1).toString();
            if (!props.contains(name))
                return error(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"), name);
            // Get returns a variant, so the value is wrapped; otherwise it would go out as a bare
            // "b" or "s".
            return reply({ QVariant::fromValue(QDBusVariant(props.value(name))) });
        }
        // Another interface name gets an empty map here, whereas Get leaves such a call unhandled.
        if (interface == Properties && member == QLatin1String("GetAll") && args.size() == 1)
            return reply(
                { args.at(0).toString() == Session ? sessionProperties() : QVariantMap() });
    }
    return false;
}
