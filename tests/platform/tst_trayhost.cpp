/*
 * Checks statusNotifierHostRegistered() against a real session bus that belongs to the test alone.
 * A private dbus-daemon runs for the whole test case, and its address goes into the environment
 * before the first row. Each row then starts a watcher process, or none, asks the function, and
 * ends the watcher again.
 */
#include "platform/traysystem.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// Which tray the icon lives in, as Qt decides it: a StatusNotifierItem host on the session bus
// (a watcher that says a host is registered), or else an XEmbed tray.
class TestTrayHost : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void detectsStatusNotifierHost_data();
    void detectsStatusNotifierHost();

private:
    QProcess m_daemon;
};

void TestTrayHost::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    // With --nofork the daemon stays the direct child of m_daemon, so terminate() in
    // cleanupTestCase() reaches it. --print-address makes it write the address that is read below.
    m_daemon.start(daemon,
        { QStringLiteral("--session"), QStringLiteral("--nofork"),
            QStringLiteral("--print-address") });
    QVERIFY(m_daemon.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 5000);
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_daemon.readLine().trimmed());
}

void TestTrayHost::cleanupTestCase()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

void TestTrayHost::detectsStatusNotifierHost_data()
{
    QTest::addColumn<QStringList>("watcher"); // its arguments; none runs for an empty list
    QTest::addColumn<bool>("host");
    QTest::newRow("no watcher") << QStringList() << false;
    QTest::newRow("watcher with a host") << QStringList { QStringLiteral("--host") } << true;
    QTest::newRow("watcher without a host") << QStringList { QStringLiteral("--no-host") } << false;
}

void TestTrayHost::detectsStatusNotifierHost()
{
    QFETCH(QStringList, watcher);
    QFETCH(bool, host);
    QProcess process;
    if (!watcher.isEmpty()) {
        process.start(QStringLiteral(HV_SNIWATCHER), watcher);
        QVERIFY(process.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), 5000);
        // Asking before the watcher has reported itself ready would be a race between the two
        // processes.
        QCOMPARE(process.readLine(), QByteArray("ready\n"));
    }
    QCOMPARE(statusNotifierHostRegistered(), host);
    // The next row needs a bus without this watcher. If a check above returns early, the
    // destructor of process kills it instead.
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        QVERIFY(process.waitForFinished(5000));
    }
}

QTEST_MAIN(TestTrayHost)
#include "tst_trayhost.moc"
