#include "platform/screensaverprobe_x11.h"
#include "tests/standins/busstandins.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <memory>

// A desktop screen saver (GetActive, ActiveChanged) under any of the names desktops use, on a
// private bus, as the probe meets it on a desktop.
class FakeSaver : public QDBusVirtualObject
{
    Q_OBJECT
public:
    // The connection is held by value, which shares the underlying connection. The tests pass the
    // service name as the interface too, since these savers use one string for both.
    FakeSaver(const QDBusConnection& bus, const QString& service, const QString& path,
        const QString& interface)
        : m_bus(bus)
        , m_service(service)
        , m_path(path)
        , m_interface(interface)
    {
    }
    // Also runs after an explicit stop(), when there is nothing left to unregister.
    ~FakeSaver() override { stop(); }

    bool start()
    {
        // The object goes first, so that whoever sees the name appear can already call GetActive.
        // If the path cannot be registered, the name is not claimed at all.
        return m_bus.registerVirtualObject(m_path, this) && m_bus.registerService(m_service);
    }
    // The service goes away without a word, as when it crashes.
    void stop()
    {
        m_bus.unregisterService(m_service);
        m_bus.unregisterObject(m_path);
    }
    // Changes the state; a saver that sends no ActiveChanged only answers GetActive anew.
    void setActive(bool on)
    {
        // Stored before the signal is sent, so that a GetActive prompted by the signal reads the
        // new value.
        active = on;
        if (!sendsActiveChanged)
            return;
        QDBusMessage changed
            = QDBusMessage::createSignal(m_path, m_interface, QStringLiteral("ActiveChanged"));
        changed << on;
        m_bus.send(changed);
    }

    bool active = false;
    // Set to false, this leaves GetActive as the only way to learn of a change.
    bool sendsActiveChanged = true;

    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"%1\"><method name=\"GetActive\">"
                              "<arg type=\"b\" direction=\"out\"/></method></interface>")
            .arg(m_interface);
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Returning false tells Qt that the call was not handled, and the caller gets an error
        // reply instead of waiting for its timeout.
        if (message.interface() != m_interface || message.member() != QLatin1String("GetActive"))
            return false;
        connection.send(message.createReply(QVariantList { bool(active) }));
        return true;
    }

private:
    QDBusConnection m_bus;
    QString m_service;
    QString m_path;
    QString m_interface;
};

class TestScreenSaverProbe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { closeServices(); }
    // Must stay the first test: Qt Test runs the slots in the order of their declaration, and this
    // one needs the environment without a bus address before it sets one for the others.
    void noBusAddressNoBus();
    void noServiceMeansNoSaver();
    void lazyProbeConnectsAtFirstQuestion();
    void answersGetActive_data() { desktopSavers(); }
    void answersGetActive();
    void followsSaver_data();
    void followsSaver();
    void serviceGoneClearsState();
    void sleepPausesUntilResume();
    void noLogindNoLock();
    void lockedHintPauses_data();
    void lockedHintPauses();
    void lockedAtStart();
    void lockSignalsPause();
    void logindGoneClearsLock();

private:
    // With x11 and the system bus switched off, a result can come neither from the X server of the
    // machine running the test nor from logind.
    X11ScreenSaverProbe::Sources sessionBusOnly() const
    {
        X11ScreenSaverProbe::Sources s;
        s.x11 = false;
        s.systemBus = false;
        return s;
    }
    X11ScreenSaverProbe::Sources systemBusOnly() const
    {
        X11ScreenSaverProbe::Sources s;
        s.x11 = false;
        s.sessionBus = false;
        return s;
    }
    void waitForAnswers(X11ScreenSaverProbe& probe)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!probe.hasPendingCalls(), 5000);
    }
    static void desktopSavers()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("path");
        QTest::newRow("freedesktop") << "org.freedesktop.ScreenSaver"
                                     << "/org/freedesktop/ScreenSaver";
        QTest::newRow("GNOME") << "org.gnome.ScreenSaver"
                               << "/org/gnome/ScreenSaver";
        QTest::newRow("Xfce") << "org.xfce.ScreenSaver"
                              << "/org/xfce/ScreenSaver";
        QTest::newRow("MATE") << "org.mate.ScreenSaver"
                              << "/org/mate/ScreenSaver";
        QTest::newRow("Cinnamon") << "org.cinnamon.ScreenSaver"
                                  << "/org/cinnamon/ScreenSaver";
    }
    // A connection of its own for each service, so that closing it takes its names along.
    QDBusConnection serviceConnection()
    {
        // The counter is not reset by closeServices(), so a name such as service-3 is never used
        // twice and connectToBus() cannot hand back an earlier connection.
        const QString name = QStringLiteral("service-%1").arg(++m_connections);
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, name);
        m_names << name;
        return bus;
    }
    // A logind on the private bus, started; the probe's system bus is that bus.
    std::unique_ptr<LogindStandIn> startLogind(bool acceptsAuto = true, bool lockedHint = false)
    {
        auto logind = std::make_unique<LogindStandIn>(serviceConnection());
        logind->setAcceptsAuto(acceptsAuto);
        logind->setLockedHint(lockedHint);
        if (!logind->start())
            return nullptr;
        return logind;
    }
    void closeServices()
    {
        for (const QString& name : std::as_const(m_names))
            QDBusConnection::disconnectFromBus(name);
        m_names.clear();
    }

    QProcess m_daemon;
    // Stays empty if the daemon is missing or does not start, which is what the other tests check
    // before skipping.
    QString m_address;
    QStringList m_names;
    int m_connections = 0;
};

void TestScreenSaverProbe::initTestCase()
{
    // The probe must never start a bus: the first test runs without an address.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void TestScreenSaverProbe::cleanupTestCase()
{
    closeServices();
    // Not running here means that the daemon was never started or has already ended, so there is
    // nothing to wait for.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

void TestScreenSaverProbe::noBusAddressNoBus()
{
    X11ScreenSaverProbe probe(sessionBusOnly());
    QVERIFY(!probe.watchesSessionBus());
    QVERIFY(!probe.isRunning());

    // Now a private bus for the remaining tests, as the session bus and as the system bus.
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    // With --nofork the daemon remains the direct child of m_daemon, so that terminate() reaches
    // it. With --print-address it writes its address to standard output.
    m_daemon.start(daemon,
        { QStringLiteral("--session"), QStringLiteral("--nofork"),
            QStringLiteral("--print-address") });
    QVERIFY(m_daemon.waitForStarted(5000));
    // Waits for a whole line, as a partial read would give a truncated address; trimmed() then
    // removes the newline.
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 5000);
    m_address = QString::fromLatin1(m_daemon.readLine().trimmed());
    QVERIFY(!m_address.isEmpty());
    // Set only now, after the probe above was checked without an address. Both variables name the
    // same daemon, so one bus serves both kinds of test.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLatin1());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toLatin1());
}

void TestScreenSaverProbe::noServiceMeansNoSaver()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    X11ScreenSaverProbe probe(sessionBusOnly());
    QVERIFY(probe.watchesSessionBus());
    waitForAnswers(probe);
    QVERIFY(!probe.desktopSaverActive());
    QVERIFY(!probe.isRunning());
}

// The program's probe leaves the buses alone until the first tick asks it.
void TestScreenSaverProbe::lazyProbeConnectsAtFirstQuestion()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    // Unlike in the other tests, both buses keep their default setting here, and the checks after
    // the first question rely on that default being on.
    X11ScreenSaverProbe::Sources sources;
    sources.x11 = false;
    sources.connectLazily = true;
    X11ScreenSaverProbe probe(sources);
    QVERIFY(!probe.watchesSessionBus());
    QVERIFY(!probe.watchesSystemBus());
    // This call is the first question. The checks before it must not be moved below it, since
    // asking is what makes the probe connect.
    QVERIFY(!probe.isRunning());
    QVERIFY(probe.watchesSessionBus());
    QVERIFY(probe.watchesSystemBus());
}

void TestScreenSaverProbe::answersGetActive()
{
    QFETCH(QString, service);
    QFETCH(QString, path);
    if (m_address.isEmpty())
        QSKIP("no private bus");
    FakeSaver saver(serviceConnection(), service, path, service);
    // Set directly and before start(), so no ActiveChanged is ever sent: the probe can only learn
    // the state by asking for it.
    saver.active = true;
    QVERIFY(saver.start());

    X11ScreenSaverProbe probe(sessionBusOnly());
    waitForAnswers(probe);
    QVERIFY(probe.isRunning());
}

void TestScreenSaverProbe::followsSaver_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("sendsActiveChanged");
    const QStringList names = { QStringLiteral("freedesktop"), QStringLiteral("GNOME"),
        QStringLiteral("Xfce"), QStringLiteral("MATE"), QStringLiteral("Cinnamon") };
    const QStringList services = { QStringLiteral("org.freedesktop.ScreenSaver"),
        QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("org.xfce.ScreenSaver"),
        QStringLiteral("org.mate.ScreenSaver"), QStringLiteral("org.cinnamon.ScreenSaver") };
    // Names and services are paired by index and must stay equally long. Each pair gives two rows,
    // one with the signal and one without, ten in all.
    for (int i = 0; i < names.size(); ++i) {
        // Derives the object path from the service: org.gnome.ScreenSaver becomes
        // /org/gnome/ScreenSaver. The copy is needed because replace() changes the string in place
        // and the list is const.
        const QString path
            = QLatin1Char('/') + QString(services[i]).replace(QLatin1Char('.'), QLatin1Char('/'));
        QTest::addRow("%s, ActiveChanged", qPrintable(names[i])) << services[i] << path << true;
        QTest::addRow("%s, GetActive only", qPrintable(names[i])) << services[i] << path << false;
    }
}

// A saver's activation is seen within a second: by its signal, or else by asking it again at
// the questions of the half-second tick (long before the periodic refresh would).
void TestScreenSaverProbe::followsSaver()
{
    QFETCH(QString, service);
    QFETCH(QString, path);
    QFETCH(bool, sendsActiveChanged);
    if (m_address.isEmpty())
        QSKIP("no private bus");
    FakeSaver saver(serviceConnection(), service, path, service);
    saver.sendsActiveChanged = sendsActiveChanged;
    QVERIFY(saver.start());

    X11ScreenSaverProbe probe(sessionBusOnly());
    waitForAnswers(probe);
    QVERIFY(!probe.isRunning());

    // desktopSaverActive() asks nothing: only the signal can change it.
    const auto seen
        = [&] { return sendsActiveChanged ? probe.desktopSaverActive() : probe.isRunning(); };
    // Keeps the periodic refresh from passing for a quick reaction: the interval must exceed 4500
    // ms, while the two waits below allow 1500 ms each. Raising those timeouts means raising this
    // bound.
    static_assert(X11ScreenSaverProbe::RefreshIntervalMs > 3 * 1500);
    saver.setActive(true);
    // The macro evaluates seen() again and again while the event loop runs. In the rows without a
    // signal, isRunning() is thus asked repeatedly, and a later call can show the answer that an
    // earlier one prompted.
    QTRY_VERIFY_WITH_TIMEOUT(seen(), 1500);
    saver.setActive(false);
    QTRY_VERIFY_WITH_TIMEOUT(!seen(), 1500);
}

void TestScreenSaverProbe::serviceGoneClearsState()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    FakeSaver saver(serviceConnection(), QStringLiteral("org.freedesktop.ScreenSaver"),
        QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"));
    saver.active = true;
    QVERIFY(saver.start());
    X11ScreenSaverProbe probe(sessionBusOnly());
    waitForAnswers(probe);
    QVERIFY(probe.isRunning());

    // The saver dies without saying ActiveChanged(false): the next refresh notices.
    saver.stop();
    // Called by hand so that the test need not wait out RefreshIntervalMs.
    probe.refreshDesktopState();
    waitForAnswers(probe);
    QVERIFY(!probe.isRunning());
}

void TestScreenSaverProbe::sleepPausesUntilResume()
{
    // With every source off the test needs no bus, so it also runs where dbus-daemon is not
    // installed.
    X11ScreenSaverProbe::Sources none;
    none.x11 = false;
    none.sessionBus = false;
    none.systemBus = false;
    X11ScreenSaverProbe probe(none);
    QVERIFY(!probe.isRunning());
    // The handler of logind's PrepareForSleep signal.
    QVERIFY(QMetaObject::invokeMethod(&probe, "prepareForSleep", Q_ARG(bool, true)));
    QVERIFY(probe.preparingForSleep());
    QVERIFY(probe.isRunning());
    QVERIFY(QMetaObject::invokeMethod(&probe, "prepareForSleep", Q_ARG(bool, false)));
    QVERIFY(!probe.isRunning());
}

void TestScreenSaverProbe::noLogindNoLock()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    // The private bus is reachable but nobody on it owns logind's name, so this covers a working
    // system bus without logind.
    X11ScreenSaverProbe probe(systemBusOnly());
    QVERIFY(probe.watchesSystemBus());
    waitForAnswers(probe);
    QVERIFY(probe.sessionPath().isEmpty());
    QVERIFY(!probe.isRunning());
}

void TestScreenSaverProbe::lockedHintPauses_data()
{
    QTest::addColumn<bool>("acceptsAuto");
    QTest::newRow("session by the name auto") << true;
    QTest::newRow("older logind: session by process id") << false;
}

void TestScreenSaverProbe::lockedHintPauses()
{
    QFETCH(bool, acceptsAuto);
    if (m_address.isEmpty())
        QSKIP("no private bus");
    const auto logind = startLogind(acceptsAuto);
    QVERIFY(logind);
    X11ScreenSaverProbe probe(systemBusOnly());
    // The session must be found first. Without it the check for not running below would pass for
    // the wrong reason, as it does in noLogindNoLock().
    QTRY_COMPARE_WITH_TIMEOUT(
        probe.sessionPath(), QString::fromLatin1(LogindStandIn::SessionPath), 5000);
    waitForAnswers(probe);
    QVERIFY(!probe.isRunning());

    logind->setLockedHint(true);
    QTRY_VERIFY_WITH_TIMEOUT(probe.isRunning(), 5000);
    QVERIFY(probe.sessionLocked());
    logind->setLockedHint(false);
    QTRY_VERIFY_WITH_TIMEOUT(!probe.isRunning(), 5000);
}

void TestScreenSaverProbe::lockedAtStart()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    // The hint is true before the probe exists and does not change afterwards, so the probe has to
    // read it rather than wait for a change.
    const auto logind = startLogind(true, /*lockedHint=*/true);
    QVERIFY(logind);
    X11ScreenSaverProbe probe(systemBusOnly());
    QTRY_VERIFY_WITH_TIMEOUT(!probe.sessionPath().isEmpty(), 5000);
    waitForAnswers(probe);
    QVERIFY(probe.isRunning());
}

// Lock and Unlock, for lockers that leave the hint alone; a change of the hint (a locker that
// reports its unlocking) ends the lock as well.
void TestScreenSaverProbe::lockSignalsPause()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    const auto logind = startLogind();
    QVERIFY(logind);
    X11ScreenSaverProbe probe(systemBusOnly());
    QTRY_VERIFY_WITH_TIMEOUT(!probe.sessionPath().isEmpty(), 5000);
    waitForAnswers(probe);
    QVERIFY(!probe.isRunning());

    // Sends the signal while the hint stays false, so the pause can only come from Lock itself.
    logind->lock();
    QTRY_VERIFY_WITH_TIMEOUT(probe.isRunning(), 5000);
    // The hint, read again and still false, does not undo the Lock.
    probe.refreshDesktopState();
    waitForAnswers(probe);
    QVERIFY(probe.isRunning());
    logind->unlock();
    QTRY_VERIFY_WITH_TIMEOUT(!probe.isRunning(), 5000);

    logind->lock();
    QTRY_VERIFY_WITH_TIMEOUT(probe.isRunning(), 5000);
    // The hint has been false all along, so it goes to true first to make the following false a
    // real change. No Unlock is sent in this round.
    logind->setLockedHint(true);
    logind->setLockedHint(false);
    QTRY_VERIFY_WITH_TIMEOUT(!probe.isRunning(), 5000);
}

void TestScreenSaverProbe::logindGoneClearsLock()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    auto logind = startLogind(true, /*lockedHint=*/true);
    QVERIFY(logind);
    X11ScreenSaverProbe probe(systemBusOnly());
    // Establishes the lock first, since only then does the final check show that it was cleared.
    QTRY_VERIFY_WITH_TIMEOUT(probe.isRunning(), 5000);
    logind.reset(); // the last user of its connection, which closes with it
    // Needed besides the reset, because Qt's list of named connections holds a reference of its
    // own. Once both are gone, the bus releases the name without any Unlock or change of the hint
    // being sent.
    closeServices();
    probe.refreshDesktopState();
    waitForAnswers(probe);
    QVERIFY(!probe.isRunning());
}

// Supplies main() with an application object, whose event loop the waits depend on. The moc
// include that follows is needed because the Q_OBJECT classes are defined in this source file and
// not in a header.
QTEST_MAIN(TestScreenSaverProbe)
#include "tst_screensaverprobe.moc"
