#pragma once

// The running program on the session bus: it owns the name com.quorvent.Hourvane, which is
// also its single-instance guard (another user cannot own a name on this user's bus), and
// serves the working-time actions at /com/quorvent/Hourvane for scripts, key bindings,
// panels and the program's own command line. The interface is in
// com.quorvent.Hourvane.xml beside this file.

#include "core/workcontrol.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

namespace HourvaneBus {
inline const QString Service = QStringLiteral("com.quorvent.Hourvane");
inline const QString Path = QStringLiteral("/com/quorvent/Hourvane");
inline const QString Interface = QStringLiteral("com.quorvent.Hourvane");
// The error of a refused action; its message says why.
inline const QString ErrorFailed = QStringLiteral("com.quorvent.Hourvane.Error.Failed");
} // namespace HourvaneBus

class DBusControlService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.quorvent.Hourvane")
    Q_PROPERTY(QString State READ state)
public:
    explicit DBusControlService(QObject* parent = nullptr);

    // Registers the object, then asks for the name. False when the bus is missing or another
    // copy owns the name; the object is then withdrawn.
    bool registerOn(const QDBusConnection& bus);
    // The actions' owner; calls before it is set are refused as "starting".
    void setControl(WorkControl* control);

    QString state() const;

public Q_SLOTS:
    Q_SCRIPTABLE void Start(const QString& user);
    Q_SCRIPTABLE void Stop();
    Q_SCRIPTABLE void Show();
    Q_SCRIPTABLE QString Status(bool& counting, qlonglong& todaySeconds);

Q_SIGNALS:
    Q_SCRIPTABLE void StatusChanged(const QString& user, bool counting, qlonglong todaySeconds);

private:
    // Runs an action; an HvError goes back to the caller as ErrorFailed.
    template <typename F> void run(F&& action);
    void emitStatus();

    WorkControl* m_control = nullptr;
};

// The command line's side: the running copy's answers. Each returns false when no copy of
// this session answers (no bus, or nobody owns the name); `error` then stays empty. A
// refusal of the running copy returns false with its message in `error`.
namespace HourvaneClient {
bool isRunning(const QDBusConnection& bus);
bool start(const QDBusConnection& bus, const QString& user, QString* error);
bool stop(const QDBusConnection& bus, QString* error);
bool show(const QDBusConnection& bus, QString* error);
bool status(const QDBusConnection& bus, WorkControl::Status* status, QString* error);
} // namespace HourvaneClient
