#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>

// org.kde.StatusNotifierWatcher at /StatusNotifierWatcher, as a panel of KDE Plasma or GNOME's
// AppIndicator extension runs it: items register with it, and it says whether a host (the panel
// that shows them) is there.
class StatusNotifierWatcherStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    StatusNotifierWatcherStandIn(const QDBusConnection& bus, bool withHost);
    // Registers the object and takes the service name; false when the name is taken.
    bool start();

    // Each item as "service/path", in the order they registered.
    QStringList registeredItems() const { return m_items; }
    bool isHostRegistered() const { return m_withHost; }
    int protocolVersion() const { return 0; }

    std::function<void(const QString& service, const QString& path)> onItemRegistered;

public Q_SLOTS:
    // An item names its service (then its object is /StatusNotifierItem) or its object path
    // (then the service is the caller).
    void RegisterStatusNotifierItem(const QString& serviceOrPath, const QDBusMessage& message);
    void RegisterStatusNotifierHost(const QString& service);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    QDBusConnection m_bus;
    bool m_withHost;
    QStringList m_items;
};

// org.freedesktop.login1 with one session ("1", /org/freedesktop/login1/session/_31): the
// manager finds it by GetSession("auto"/"self"/"1") and GetSessionByPID; the session has the
// properties Id and LockedHint (PropertiesChanged on each change) and the methods
// SetLockedHint, Lock and Unlock (the last two emit the signals of the same names, as logind
// does for loginctl lock-session).
class LogindStandIn : public QDBusVirtualObject
{
    Q_OBJECT
public:
    static constexpr const char* SessionPath = "/org/freedesktop/login1/session/_31";

    explicit LogindStandIn(const QDBusConnection& bus);
    bool start();

    void setLockedHint(bool locked);
    bool lockedHint() const { return m_lockedHint; }
    void lock();
    void unlock();
    // An older logind, which knows no "auto" session name.
    void setAcceptsAuto(bool accepts) { m_acceptsAuto = accepts; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    void emitSessionSignal(const char* name);
    QVariantMap sessionProperties() const;

    QDBusConnection m_bus;
    std::atomic<bool> m_lockedHint { false };
    std::atomic<bool> m_acceptsAuto { true };
};
