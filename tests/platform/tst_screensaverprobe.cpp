#include "platform/screensaverprobe_x11.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// A desktop screen saver on a private session bus, as the probe meets it on a desktop.
class FakeSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    bool active = false;
public Q_SLOTS:
    bool GetActive() { return active; }
Q_SIGNALS:
    void ActiveChanged(bool active);
};

class FakeGnomeSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.ScreenSaver")
public:
    bool active = false;
public Q_SLOTS:
    bool GetActive() { return active; }
Q_SIGNALS:
    void ActiveChanged(bool active);
};

class TestScreenSaverProbe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void noBusAddressNoBus();
    void noServiceMeansNoSaver();
    void lazyProbeConnectsAtFirstQuestion();
    void answersGetActive();
    void followsActiveChanged();
    void gnomeSaverCounts();
    void serviceGoneClearsState();
    void sleepPausesUntilResume();

private:
    X11ScreenSaverProbe::Sources busOnly() const
    {
        X11ScreenSaverProbe::Sources s;
        s.x11 = false;
        s.systemBus = false;
        return s;
    }
    void waitForAnswers(X11ScreenSaverProbe& probe)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!probe.hasPendingCalls(), 5000);
    }

    QProcess m_daemon;
    QString m_address;
    QDBusConnection m_service { QString() };
};

void TestScreenSaverProbe::initTestCase()
{
    // The probe must never start a bus: the first test runs without an address.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void TestScreenSaverProbe::cleanupTestCase()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

void TestScreenSaverProbe::noBusAddressNoBus()
{
    X11ScreenSaverProbe probe(busOnly());
    QVERIFY(!probe.watchesSessionBus());
    QVERIFY(!probe.isRunning());

    // Now a private bus for the remaining tests.
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    m_daemon.start(daemon,
        { QStringLiteral("--session"), QStringLiteral("--nofork"),
            QStringLiteral("--print-address") });
    QVERIFY(m_daemon.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 5000);
    m_address = QString::fromLatin1(m_daemon.readLine().trimmed());
    QVERIFY(!m_address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toLatin1());
    m_service = QDBusConnection::connectToBus(m_address, QStringLiteral("fake-saver"));
    QVERIFY(m_service.isConnected());
}

void TestScreenSaverProbe::noServiceMeansNoSaver()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    X11ScreenSaverProbe probe(busOnly());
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
    X11ScreenSaverProbe::Sources sources = busOnly();
    sources.connectLazily = true;
    X11ScreenSaverProbe probe(sources);
    QVERIFY(!probe.watchesSessionBus());
    QVERIFY(!probe.isRunning());
    QVERIFY(probe.watchesSessionBus());
}

void TestScreenSaverProbe::answersGetActive()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    FakeSaver saver;
    saver.active = true;
    QVERIFY(m_service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(m_service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

    X11ScreenSaverProbe probe(busOnly());
    waitForAnswers(probe);
    QVERIFY(probe.isRunning());

    m_service.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    m_service.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
}

void TestScreenSaverProbe::followsActiveChanged()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    FakeSaver saver;
    QVERIFY(m_service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(m_service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

    X11ScreenSaverProbe probe(busOnly());
    waitForAnswers(probe);
    QVERIFY(!probe.isRunning());

    saver.active = true;
    Q_EMIT saver.ActiveChanged(true);
    QTRY_VERIFY_WITH_TIMEOUT(probe.isRunning(), 5000);
    saver.active = false;
    Q_EMIT saver.ActiveChanged(false);
    QTRY_VERIFY_WITH_TIMEOUT(!probe.isRunning(), 5000);

    m_service.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    m_service.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
}

void TestScreenSaverProbe::gnomeSaverCounts()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    FakeGnomeSaver saver;
    QVERIFY(m_service.registerObject(QStringLiteral("/org/gnome/ScreenSaver"), &saver,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(m_service.registerService(QStringLiteral("org.gnome.ScreenSaver")));

    X11ScreenSaverProbe probe(busOnly());
    waitForAnswers(probe);
    QVERIFY(!probe.isRunning());
    saver.active = true;
    Q_EMIT saver.ActiveChanged(true);
    QTRY_VERIFY_WITH_TIMEOUT(probe.isRunning(), 5000);

    m_service.unregisterService(QStringLiteral("org.gnome.ScreenSaver"));
    m_service.unregisterObject(QStringLiteral("/org/gnome/ScreenSaver"));
}

void TestScreenSaverProbe::serviceGoneClearsState()
{
    if (m_address.isEmpty())
        QSKIP("no private bus");
    auto* saver = new FakeSaver;
    saver->active = true;
    QVERIFY(m_service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), saver,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    QVERIFY(m_service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    X11ScreenSaverProbe probe(busOnly());
    waitForAnswers(probe);
    QVERIFY(probe.isRunning());

    // The saver dies without saying ActiveChanged(false): the next refresh notices.
    m_service.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    m_service.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    delete saver;
    probe.refreshDesktopState();
    waitForAnswers(probe);
    QVERIFY(!probe.isRunning());
}

void TestScreenSaverProbe::sleepPausesUntilResume()
{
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

QTEST_MAIN(TestScreenSaverProbe)
#include "tst_screensaverprobe.moc"
