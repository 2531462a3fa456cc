#include "platform/screensaverprobe_x11.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// The X server's own screen saver on a private Xvfb, switched with xset.
class TestX11ScreenSaver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsXServerSaver();

private:
    static void xset(const QString& argument)
    {
        QProcess p;
        p.start(QStringLiteral("xset"), { QStringLiteral("s"), argument });
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
    }
};

void TestX11ScreenSaver::followsXServerSaver()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no X server for this test (Xvfb missing)");
    if (QStandardPaths::findExecutable(QStringLiteral("xset")).isEmpty())
        QSKIP("xset is not installed");
    X11ScreenSaverProbe::Sources xOnly;
    xOnly.sessionBus = false;
    xOnly.systemBus = false;
    X11ScreenSaverProbe probe(xOnly);
    QVERIFY(probe.x11Available());

    xset(QStringLiteral("reset"));
    QVERIFY(!probe.isRunning());
    // The state changes at once, so the very next tick sees it.
    xset(QStringLiteral("activate"));
    QVERIFY(probe.isRunning());
    xset(QStringLiteral("reset"));
    QVERIFY(!probe.isRunning());
}

namespace {

// Starts Xvfb on a free display and returns its number, or -1. Xvfb writes the number
// it chose to its standard output.
int startXvfb(QProcess& xvfb)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty())
        return -1;
    xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb.start(program,
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp") });
    if (!xvfb.waitForStarted(10000))
        return -1;
    while (!xvfb.canReadLine()) {
        if (!xvfb.waitForReadyRead(10000))
            return -1;
    }
    bool ok = false;
    const int display = xvfb.readLine().trimmed().toInt(&ok);
    return ok ? display : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QProcess xvfb;
    const int display = startXvfb(xvfb);
    if (display >= 0) {
        qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // No session bus for this test: only the X server speaks.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    int result = 0;
    {
        QApplication app(argc, argv);
        TestX11ScreenSaver test;
        result = QTest::qExec(&test, argc, argv);
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return result;
}

#include "tst_x11screensaver.moc"
