/*
 * Both ends of the program's session-bus control: an object whose slots forward bus calls to a
 * WorkControl, and client functions that make the same calls from another process. On the serving
 * side the action slots go through run(), which turns a missing control or an exception into an
 * error reply, while status changes travel out as a signal through the callback that setControl()
 * installs. On the client side the action and status calls share call(), which separates "nobody
 * there" (empty error text) from a refusal (text filled in).
 */
#include "platform/dbuscontrol.h"

#include "core/hverror.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

DBusControlService::DBusControlService(QObject* parent)
    : QObject(parent)
{
}

bool DBusControlService::registerOn(const QDBusConnection& bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    // The copy is a handle to the same connection; registering needs a non-const one.
    QDBusConnection connection = bus;
    // The object first: whoever sees the name can call it at once.
    if (!connection.registerObject(HourvaneBus::Path, this,
            QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals
                | QDBusConnection::ExportAllProperties))
        return false;
    // Without queueing, a name that is already owned gives an immediate refusal instead of a place
    // in line, and without replacement a later copy cannot take the name over.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = connection.interface()->registerService(HourvaneBus::Service,
            QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        connection.unregisterObject(HourvaneBus::Path);
        return false;
    }
    return true;
}

void DBusControlService::setControl(WorkControl* control)
{
    // The control is borrowed and its callback captures this object, so the two must stay alive
    // for as long as either can call the other.
    m_control = control;
    if (m_control)
        m_control->onStatusChanged = [this] { emitStatus(); };
}

template <typename F> void DBusControlService::run(F&& action)
{
    // An error reply needs a bus message to answer, so a direct call from inside the process just
    // returns without acting.
    if (!m_control) {
        if (calledFromDBus())
            sendErrorReply(HourvaneBus::ErrorFailed, QStringLiteral("Hourvane is starting"));
        return;
    }
    try {
        // Exceptions stop here, of whatever std::exception type, and do not travel on into QtDBus,
        // which made the call.
        action();
    } catch (const std::exception& e) {
        if (calledFromDBus())
            sendErrorReply(HourvaneBus::ErrorFailed, errorText(e));
    }
}

void DBusControlService::Start(const QString& user)
{
    run([&] { m_control->start(user); });
}

void DBusControlService::Stop()
{
    run([&] { m_control->stop(); });
}

void DBusControlService::Show()
{
    run([&] { m_control->show(); });
}

QString DBusControlService::Status(bool& counting, qlonglong& todaySeconds)
{
    // If run() refuses, these defaults are what gets returned, but a bus caller receives the error
    // reply in place of them.
    WorkControl::Status status;
    run([&] { status = m_control->status(); });
    counting = status.state == WorkControl::State::Counting;
    todaySeconds = status.todaySeconds;
    return status.user;
}

QString DBusControlService::state() const
{
    // A property read does not go through run(), so before a control is set it answers with the
    // stopped state, not with an error.
    return WorkStatus::stateName(
        m_control ? m_control->status().state : WorkControl::State::Stopped);
}

void DBusControlService::emitStatus()
{
    // Reached only through the callback set on a non-null control, hence no null check.
    const WorkControl::Status status = m_control->status();
    Q_EMIT StatusChanged(
        status.user, status.state == WorkControl::State::Counting, status.todaySeconds);
}

namespace HourvaneClient {

namespace {

    // A reply that says nobody of this session serves the interface.
    bool nobodyAnswers(const QDBusMessage& reply)
    {
        // NoReply also covers a call that ran into its timeout, so a copy too busy to answer in
        // time counts as absent.
        const QString name = reply.errorName();
        return name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            || name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
            || name == QLatin1String("org.freedesktop.DBus.Error.NoReply")
            || name == QLatin1String("org.freedesktop.DBus.Error.Disconnected")
            || name == QLatin1String("org.freedesktop.DBus.Error.UnknownObject");
    }

    // Calls a method of the running copy; false with an empty error when nobody answers.
    bool call(const QDBusConnection& bus, const QString& method, const QVariantList& arguments,
        QDBusMessage* reply, QString* error, const QString& interface = HourvaneBus::Interface)
    {
        // Cleared first, because callers read an empty error after false as "no copy answers".
        error->clear();
        if (!bus.isConnected())
            return false;
        QDBusMessage message = QDBusMessage::createMethodCall(
            HourvaneBus::Service, HourvaneBus::Path, interface, method);
        message.setArguments(arguments);
        // A call must not start anything: with no copy running the command line says so.
        message.setAutoStartService(false);
        *reply = bus.call(message, QDBus::Block, 5000);
        if (reply->type() == QDBusMessage::ReplyMessage)
            return true;
        // Falling back to the error's name keeps a refusal without a message from looking like an
        // absent copy.
        if (!nobodyAnswers(*reply))
            *error = reply->errorMessage().isEmpty() ? reply->errorName() : reply->errorMessage();
        return false;
    }

} // namespace

bool isRunning(const QDBusConnection& bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    // The bus itself answers this, not the owner of the name, so a copy that is busy still counts
    // as running.
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(HourvaneBus::Service);
    return reply.isValid() && reply.value();
}

bool start(const QDBusConnection& bus, const QString& user, QString* error)
{
    QDBusMessage reply;
    return call(bus, QStringLiteral("Start"), { user }, &reply, error);
}

bool stop(const QDBusConnection& bus, QString* error)
{
    QDBusMessage reply;
    return call(bus, QStringLiteral("Stop"), {}, &reply, error);
}

bool show(const QDBusConnection& bus, QString* error)
{
    QDBusMessage reply;
    return call(bus, QStringLiteral("Show"), {}, &reply, error);
}

bool status(const QDBusConnection& bus, WorkControl::Status* status, QString* error)
{
    QDBusMessage reply;
    if (!call(bus, QStringLiteral("Status"), {}, &reply, error))
        return false;
    const QVariantList values = reply.arguments();
    // QtDBus sends the slot's return value first and then its reference parameters: user,
    // counting, todaySeconds.
    if (values.size() != 3) {
        *error = QStringLiteral("Unexpected answer to Status");
        return false;
    }
    status->user = values.at(0).toString();
    status->todaySeconds = values.at(2).toLongLong();
    status->state
        = values.at(1).toBool() ? WorkControl::State::Counting : WorkControl::State::Stopped;
    // Paused is stopped to Status; the property tells them apart.
    QDBusMessage stateReply;
    // A separate error string: if the property cannot be read, the call still succeeds with the
    // state taken from the flag, and the caller's error stays empty.
    QString stateError;
    if (call(bus, QStringLiteral("Get"), { HourvaneBus::Interface, QStringLiteral("State") },
            &stateReply, &stateError, QStringLiteral("org.freedesktop.DBus.Properties"))
        && !stateReply.arguments().isEmpty()) {
        // Get wraps its result in a D-Bus variant, which has to be unwrapped before the name can
        // be read.
        const QString name
            = qvariant_cast<QDBusVariant>(stateReply.arguments().constFirst()).variant().toString();
        WorkStatus::stateFromName(name, &status->state);
    }
    return true;
}

} // namespace HourvaneClient
