#include "platform/screensaverprobe_x11.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// Xlib last: its macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// The X server's own screen saver on a private Xvfb, switched with xset.
class TestX11ScreenSaver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsXServerSaver();
    void followsXscreensaverStatus();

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

// xscreensaver 6 switches the X server's saver off and says what it does only in the root
// window's _SCREENSAVER_STATUS, written by its own connection: here another client does so.
void TestX11ScreenSaver::followsXscreensaverStatus()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no X server for this test (Xvfb missing)");
    Display* other = XOpenDisplay(nullptr);
    QVERIFY(other);
    const Window root = DefaultRootWindow(other);
    const Atom status = XInternAtom(other, "_SCREENSAVER_STATUS", False);
    const auto setState = [&](const char* state) {
        // The state, the time of the change and the hack shown on the one screen.
        long values[3] = { state ? long(XInternAtom(other, state, False)) : 0L, 1700000000L, 1L };
        XChangeProperty(other, root, status, XA_INTEGER, 32, PropModeReplace,
            reinterpret_cast<unsigned char*>(values), 3);
        XSync(other, False);
    };

    X11ScreenSaverProbe::Sources xOnly;
    xOnly.sessionBus = false;
    xOnly.systemBus = false;
    setState("BLANK"); // blanked before the program started
    X11ScreenSaverProbe probe(xOnly);
    QVERIFY(probe.isRunning());
    setState(nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!probe.isRunning(), 2000);
    setState("LOCK");
    QTRY_VERIFY_WITH_TIMEOUT(probe.isRunning(), 2000);
    // xscreensaver ended: the property is gone.
    XDeleteProperty(other, root, status);
    XSync(other, False);
    QTRY_VERIFY_WITH_TIMEOUT(!probe.isRunning(), 2000);
    setState("BLANK");
    QTRY_VERIFY_WITH_TIMEOUT(probe.xscreensaverBlanked(), 2000);
    XDeleteProperty(other, root, status);
    XCloseDisplay(other);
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
