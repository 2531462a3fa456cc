/*
 * Checks the pictures and the state of the animated tray icon. The picture tests draw frames with
 * trayFrame() at several sizes and probe single pixels, with handPoint() to say where the hand
 * must be and the colour tests to judge it. The others drive a QtTrayIcon directly through
 * setAnimated(), stepFrame() and setToolTip(), without waiting on a timer. Frame -1 is the icon at
 * rest, and the animation counts from 0.
 */
#include "platform/traysystem.h"

#include <QApplication>
#include <QTest>
#include <QtMath>

namespace {

bool isRed(QRgb c) { return qAlpha(c) > 200 && qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }

// The alpha test matters most here: a fully transparent pixel has colour parts of 0 and would
// otherwise count as black.
bool isBlack(QRgb c) { return qAlpha(c) > 200 && qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }

int countPixels(const QImage& image, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// A point on the hand of frame index, at a fraction of the face's radius from the centre.
QPoint handPoint(int index, int size, double fraction)
{
    // Each index turns the hand an eighth of a circle clockwise from straight up. Index 1 at size
    // 16 and fraction 0.45 gives r = 3.6 and the pixel (10, 5).
    const double angle = index * M_PI / 4;
    const double r = size / 2.0 * fraction;
    return QPoint(int(std::floor(size / 2.0 + std::sin(angle) * r)),
        int(std::floor(size / 2.0 - std::cos(angle) * r)));
}

} // namespace

class TestTrayFrames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void frames_data();
    void frames();
    void framesDiffer();
    void animation();
    void tipIsCut();
};

void TestTrayFrames::frames_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16 px") << 16;
    QTest::newRow("22 px") << 22;
    QTest::newRow("32 px") << 32;
    QTest::newRow("64 px") << 64;
}

void TestTrayFrames::frames()
{
    QFETCH(int, size);
    for (int index = -1; index < QtTrayIcon::FrameCount; ++index) {
        const QImage image = trayFrame(index, size);
        QCOMPARE(image.size(), QSize(size, size));
        // The resting picture, -1, has its hand where frame 0 has it, so both are probed straight
        // up.
        const QPoint onHand = handPoint(qMax(index, 0), size, 0.45);
        if (index <= 0) {
            QVERIFY2(isRed(image.pixel(onHand)), qPrintable(QString::number(index)));
            QVERIFY(countPixels(image, isRed) > 0);
        } else {
            QVERIFY2(isBlack(image.pixel(onHand)),
                qPrintable(QStringLiteral("frame %1 at %2,%3")
                               .arg(index)
                               .arg(onHand.x())
                               .arg(onHand.y())));
            QCOMPARE(countPixels(image, isRed), 0);
            // Where the previous frame's hand was, the face shows.
            const QPoint before = handPoint(index - 1, size, 0.45);
            QVERIFY(!isBlack(image.pixel(before)));
        }
        // The corners stay transparent: the tray's own background shows there.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
}

void TestTrayFrames::framesDiffer()
{
    // Frame -1 is left out, so nothing here requires it to differ from frame 0.
    for (int a = 0; a < QtTrayIcon::FrameCount; ++a)
        for (int b = a + 1; b < QtTrayIcon::FrameCount; ++b)
            QVERIFY2(trayFrame(a, 16) != trayFrame(b, 16),
                qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
}

void TestTrayFrames::animation()
{
    QtTrayIcon tray;
    QCOMPARE(tray.frame(), -1);
    QVERIFY(!tray.isAnimated());
    tray.stepFrame();
    QCOMPARE(tray.frame(), -1);

    tray.setAnimated(true);
    QVERIFY(tray.isAnimated());
    QCOMPARE(tray.frame(), 0);
    // Nine steps go past the last frame, which shows the wrap to 0; with eight frames the loop
    // ends at 9 % 8 = 1.
    for (int step = 1; step <= 9; ++step) {
        tray.stepFrame();
        QCOMPARE(tray.frame(), step % QtTrayIcon::FrameCount);
    }
    tray.setAnimated(true); // already running: goes on where it is
    QCOMPARE(tray.frame(), 1);

    tray.setAnimated(false);
    QVERIFY(!tray.isAnimated());
    QCOMPARE(tray.frame(), -1);

    // Every start begins at the first picture.
    tray.setAnimated(true);
    QCOMPARE(tray.frame(), 0);
}

void TestTrayFrames::tipIsCut()
{
    QtTrayIcon tray;
    QVERIFY(tray.toolTip().isEmpty());
    tray.setToolTip(QStringLiteral("anna 1:02:03|hint"));
    QCOMPARE(tray.toolTip(), QStringLiteral("anna 1:02:03"));
    QCOMPARE(tray.systemTrayIcon()->toolTip(), QStringLiteral("anna 1:02:03"));
    // The text handed to the system tray stops at 63 characters.
    tray.setToolTip(QString(70, QLatin1Char('x')));
    QCOMPARE(tray.systemTrayIcon()->toolTip(), QString(63, QLatin1Char('x')));
}

QTEST_MAIN(TestTrayFrames)
#include "tst_trayframes.moc"
