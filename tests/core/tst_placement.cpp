// Where the main window goes when a stored place is not wholly on a screen's work area.

#include "core/placement.h"

#include <QTest>

namespace {
// Two screens side by side, each with a 30-pixel panel at the bottom.
const QRect AreaA(0, 0, 1280, 994);
const QRect AreaB(1280, 0, 1920, 1050);
// With this size the furthest top-left corner that still fits in AreaA is (1280 - 132, 994 - 78) =
// (1148, 916), which several rows expect.
const QSize Window(132, 78);
}

// Each row gives the work areas, the window's frame and the top-left corner expected back. The
// size is not compared.
class TestPlacement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placeInWorkArea_data();
    void placeInWorkArea();
};

void TestPlacement::placeInWorkArea_data()
{
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("placed");
    const QList<QRect> both { AreaA, AreaB };
    QTest::newRow("inside the first: kept")
        << both << QRect(QPoint(100, 200), Window) << QPoint(100, 200);
    QTest::newRow("inside the second: kept")
        << both << QRect(QPoint(3000, 900), Window) << QPoint(3000, 900);
    QTest::newRow("on the bottom-right corner exactly: kept")
        << both << QRect(QPoint(1148, 916), Window) << QPoint(1148, 916);
    // The frame covers x from 1250 up to 1382: 30 columns lie in AreaA and 102 in AreaB, so it
    // moves right to 1280, where AreaB begins.
    QTest::newRow("across the two: into the one it overlaps most")
        << both << QRect(QPoint(1250, 300), Window) << QPoint(1280, 300);
    QTest::newRow("under the first one's panel: just above it")
        << both << QRect(QPoint(400, 980), Window) << QPoint(400, 916);
    QTest::newRow("above the screens: down to the top edge")
        << both << QRect(QPoint(400, -50), Window) << QPoint(400, 0);
    // AreaB ends at 1280 + 1920 = 3200, and 3200 - 132 = 3068. The height already fits and stays.
    QTest::newRow("right of every screen: the nearest one's right edge")
        << both << QRect(QPoint(5000, 100), Window) << QPoint(3068, 100);
    QTest::newRow("far below the first: its lower edge")
        << both << QRect(QPoint(100, 5000), Window) << QPoint(100, 916);
    QTest::newRow("on a second screen that is gone: into the first")
        << QList<QRect> { AreaA } << QRect(QPoint(1500, 200), Window) << QPoint(1148, 200);
    // The far edges win over the near ones: 100 - 132 = -32 and 60 - 78 = -18, so the top-left
    // corner lies outside the area.
    QTest::newRow("larger than the area: its bottom-right corner")
        << QList<QRect> { QRect(0, 0, 100, 60) } << QRect(QPoint(30, 30), Window)
        << QPoint(-32, -18);
    QTest::newRow("no screen at all: kept")
        << QList<QRect>() << QRect(QPoint(5000, 100), Window) << QPoint(5000, 100);
}

void TestPlacement::placeInWorkArea()
{
    QFETCH(QList<QRect>, areas);
    QFETCH(QRect, frame);
    QFETCH(QPoint, placed);
    QCOMPARE(hv::placeInWorkArea(frame, areas), placed);
}

// No application object is created, as the function works on plain rectangles passed in.
QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
