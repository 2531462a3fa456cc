/*
 * Runs the X11 idle probe against a private D-Bus daemon on which fake desktop services answer.
 * The daemon is started once for the whole run, and each test that needs it puts its address in
 * DBUS_SESSION_BUS_ADDRESS before constructing a probe. The fakes sit on bus connections of their
 * own, closed after each test, and the X11 source is switched off so that a reading can only come
 * from the bus. Where no daemon is installed the address stays empty and the tests that need it
 * skip.
 */
#include "platform/idleprobe_x11.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <memory>

// A desktop's idle-time service on a private bus: GNOME's idle monitor (GetIdletime, an
// unsigned 64-bit count) or the freedesktop screen saver of KDE (GetSessionIdleTime, 32-bit),
// answering a set time or an error, as GNOME's screen saver does for GetSessionIdleTime.
class FakeIdleService : public QDBusVirtualObject
{
    Q_OBJECT
public:
    // The kind fixes service name, path, method and integer width together, so one class can play
    // either desktop.
    enum Kind { Mutter, Freedesktop };
    FakeIdleService(const QDBusConnection& bus, Kind kind, qint64 idleMs, bool refuses = false)
        : m_bus(bus)
        , m_kind(kind)
        , m_idleMs(idleMs)
        , m_refuses(refuses)
    {
    }
    ~FakeIdleService() override
    {
        // Gives up name and path before the next data row starts a fresh fake, which could not
        // claim a name still owned.
        m_bus.unregisterService(service());
        m_bus.unregisterObject(path());
    }
    bool start()
    {
        // The object is registered before the name, so a caller that finds the name also finds the
        // path. If the path fails, the name is not claimed.
        return m_bus.registerVirtualObject(path(), this) && m_bus.registerService(service());
    }

    QString service() const
    {
        return m_kind == Mutter ? QStringLiteral("org.gnome.Mutter.IdleMonitor")
                                : QStringLiteral("org.freedesktop.ScreenSaver");
    }
    QString path() const
    {
        return m_kind == Mutter ? QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core")
                                : QStringLiteral("/org/freedesktop/ScreenSaver");
    }
    QString member() const
    {
        return m_kind == Mutter ? QStringLiteral("GetIdletime")
                                : QStringLiteral("GetSessionIdleTime");
    }

    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // The interface is called the same as the service on both desktops, hence the comparison
        // with service(). Returning false leaves other messages to QtDBus and out of the count.
        if (message.interface() != service() || message.member() != member())
            return false;
        // Counted before the kind of answer is chosen, so refusals count too.
        ++calls;
        if (m_refuses) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.NotSupported"), QStringLiteral("no")));
        } else if (m_kind == Mutter) {
            // The C++ type decides the D-Bus signature: quint64 goes out as "t", quint32 below as
            // "u". Without the casts both fakes would send a signed 64-bit value.
            connection.send(message.createReply(QVariantList { quint64(m_idleMs) }));
        } else {
            connection.send(message.createReply(QVariantList { quint32(m_idleMs) }));
        }
        return true;
    }

    int calls = 0;

private:
    QDBusConnection m_bus;
    Kind m_kind;
    qint64 m_idleMs;
    bool m_refuses;
};

class TestIdleProbe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void noBusAddressNoAnswer();
    void desktopSources_data();
    void desktopSources();
    void readsOnlyWhileAsked();

private:
    X11IdleProbe::Sources busOnly() const
    {
        X11IdleProbe::Sources s;
        s.x11 = false;
        return s;
    }
    QDBusConnection serviceConnection()
    {
        // The number is not reset when cleanup() clears the names: connectToBus() would hand back
        // an existing connection for a name still in use.
        const QString name = QStringLiteral("idle-service-%1").arg(++m_connections);
        m_names << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
    int m_connections = 0;
};

void TestIdleProbe::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // No failure here: the empty address is what makes the later tests skip.
    if (daemon.isEmpty())
        return;
    m_daemon.start(daemon,
        { QStringLiteral("--session"), QStringLiteral("--nofork"),
            QStringLiteral("--print-address") });
    QVERIFY(m_daemon.waitForStarted(5000));
    // Waits for a complete line, as reading earlier could cut the address short.
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 5000);
    m_address = QString::fromLatin1(m_daemon.readLine().trimmed());
    QVERIFY(!m_address.isEmpty());
}

void TestIdleProbe::cleanupTestCase()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

void TestIdleProbe::cleanup()
{
    // Runs after the test function has returned, so the fakes, which are its locals, have already
    // unregistered.
    for (const QString& name : std::as_const(m_names))
        QDBusConnection::disconnectFromBus(name);
    m_names.clear();
}

void TestIdleProbe::noBusAddressNoAnswer()
{
    // Without an address the probe never connects: it could start a bus of its own.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    X11IdleProbe probe(busOnly());
    QVERIFY(!probe.idleMs());
    // Gives a call started by the first question time to show up before the probe is asked again.
    QTest::qWait(50);
    QVERIFY(!probe.idleMs());
    QVERIFY(!probe.hasPendingCall());
    QCOMPARE(probe.source(), X11IdleProbe::Source::NoAnswer);
}

void TestIdleProbe::desktopSources_data()
{
    QTest::addColumn<bool>("mutter");
    QTest::addColumn<bool>("mutterRefuses");
    QTest::addColumn<bool>("freedesktop");
    QTest::addColumn<int>("source");
    // A negative value marks a row in which no reading may ever arrive.
    QTest::addColumn<qint64>("idle");
    // 4200 and 7300 repeat the numbers given to the fakes in desktopSources(); change them
    // together.
    QTest::newRow("GNOME") << true << false << false << int(X11IdleProbe::Source::Mutter)
                           << qint64(4200);
    QTest::newRow("KDE") << false << false << true << int(X11IdleProbe::Source::Freedesktop)
                         << qint64(7300);
    QTest::newRow("GNOME first") << true << false << true << int(X11IdleProbe::Source::Mutter)
                                 << qint64(4200);
    QTest::newRow("a refusal moves on")
        << true << true << true << int(X11IdleProbe::Source::Freedesktop) << qint64(7300);
    QTest::newRow("no source") << false << false << false << int(X11IdleProbe::Source::NoAnswer)
                               << qint64(-1);
}

void TestIdleProbe::desktopSources()
{
    QFETCH(bool, mutter);
    QFETCH(bool, mutterRefuses);
    QFETCH(bool, freedesktop);
    QFETCH(int, source);
    QFETCH(qint64, idle);
    if (m_address.isEmpty())
        QSKIP("dbus-daemon is not installed");
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLatin1());
    std::unique_ptr<FakeIdleService> gnome;
    std::unique_ptr<FakeIdleService> kde;
    if (mutter) {
        gnome = std::make_unique<FakeIdleService>(
            serviceConnection(), FakeIdleService::Mutter, 4200, mutterRefuses);
        QVERIFY(gnome->start());
    }
    if (freedesktop) {
        kde = std::make_unique<FakeIdleService>(
            serviceConnection(), FakeIdleService::Freedesktop, 7300);
        QVERIFY(kde->start());
    }

    X11IdleProbe probe(busOnly());
    QVERIFY(!probe.idleMs()); // the tick never waits for the first answer
    if (idle < 0) {
        // Having no call pending is not enough, since the next source may still be tried; the
        // extra wait lets that happen first.
        QTRY_VERIFY_WITH_TIMEOUT(!probe.hasPendingCall(), 5000);
        QTest::qWait(100);
        QVERIFY(!probe.idleMs());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(probe.idleMs().has_value(), 5000);
        // The reading, aged by the time since it was taken.
        const qint64 first = *probe.idleMs();
        // For 4200 this accepts 4200 to 9199, which overlaps the range of 7300, so only the source
        // check below tells the services apart.
        QVERIFY2(first >= idle && first < idle + 5000, qPrintable(QString::number(first)));
    }
    QCOMPARE(int(probe.source()), source);
}

// Nothing is read while nobody asks: with the option off the probe costs no wake-ups.
void TestIdleProbe::readsOnlyWhileAsked()
{
    if (m_address.isEmpty())
        QSKIP("dbus-daemon is not installed");
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLatin1());
    FakeIdleService gnome(serviceConnection(), FakeIdleService::Mutter, 1000);
    QVERIFY(gnome.start());
    X11IdleProbe probe(busOnly());
    QVERIFY(!probe.reading());
    QCOMPARE(gnome.calls, 0);
    probe.idleMs();
    QVERIFY(probe.reading());
    // Nothing here calls idleMs() again, so the second call must come from the probe's own
    // repetition.
    QTRY_VERIFY_WITH_TIMEOUT(gnome.calls >= 2, 5000); // once a second while asked
    // The loop polls reading() only; asking for idleMs() would count as interest and keep the
    // probe running.
    QTRY_VERIFY_WITH_TIMEOUT(!probe.reading(), X11IdleProbe::UnaskedStopMs + 3000);
    const int calls = gnome.calls;
    // Longer than the one-second interval, so a repetition still running would add a call.
    QTest::qWait(1500);
    QCOMPARE(gnome.calls, calls);
}

QTEST_MAIN(TestIdleProbe)
#include "tst_idleprobe.moc"
