#include "controls/statusline.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

// The panels keep their widths by design; the bar chooses a font in which the texts its
// panels must hold fit inside them, frame and indent included.
class TestStatusLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fitFont_data();
    void fitFont();
    void roomEndsAtTheBarsEdge();
    void simpleText();
};

namespace {

bool isCondensed(const QFont& font)
{
    const QFontInfo info(font);
    return info.styleName().contains(QLatin1String("Condensed"))
        || info.family().contains(QLatin1String("Condensed"));
}

} // namespace

void TestStatusLine::fitFont_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // the font chosen: preferred, condensed or smaller
    // DejaVu Sans at 8 pt (11 px) writes "Current day:" 68 px wide and "23:59:59" 49 px; its
    // condensed face 61 and 44 px. A 65-px panel leaves 61 px inside its frame and indent.
    QTest::newRow("current day in 65 px") << 65 << QStringLiteral("Current day:") << "condensed";
    QTest::newRow("day total in 50 px") << 50 << QStringLiteral("23:59:59") << "condensed";
    QTest::newRow("wide panel") << 100 << QStringLiteral("Current day:") << "preferred";
    QTest::newRow("too narrow for 8 pt") << 50 << QStringLiteral("Current day:") << "smaller";
}

void TestStatusLine::fitFont()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    if (expected != QLatin1String("preferred")
        && !QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Condensed")))
        QSKIP("DejaVu Sans Condensed (fonts-dejavu-extra) is not installed");
    QWidget window;
    QFont preferred(QStringLiteral("DejaVu Sans"));
    preferred.setPointSize(8);
    window.setFont(preferred);
    auto* bar = new StatusLine(&window);
    bar->setGeometry(0, 0, 200, 18);
    bar->addPanel(width, Qt::AlignRight | Qt::AlignVCenter);
    bar->setPanelText(0, text);
    bar->fitFont(preferred, { { text } });
    window.show();

    QLabel* panel = bar->panel(0);
    QCOMPARE(panel->width(), width);
    QCOMPARE(panel->font(), bar->font());
    const int textWidth = QFontMetrics(panel->font()).horizontalAdvance(text);
    const int room = panel->contentsRect().width() - panel->indent();
    QVERIFY2(textWidth <= room,
        qPrintable(QStringLiteral("%1 px of text in %2 px").arg(textWidth).arg(room)));
    QVERIFY(QFontMetrics(panel->font()).height() <= panel->contentsRect().height());

    const int preferredPixels = QFontInfo(preferred).pixelSize();
    if (expected == QLatin1String("preferred")) {
        QCOMPARE(bar->font(), preferred);
    } else if (expected == QLatin1String("condensed")) {
        QVERIFY(isCondensed(bar->font()));
        QCOMPARE(QFontInfo(bar->font()).pixelSize(), preferredPixels);
    } else {
        QVERIFY(isCondensed(bar->font()));
        QVERIFY(QFontInfo(bar->font()).pixelSize() < preferredPixels);
    }
}

void TestStatusLine::roomEndsAtTheBarsEdge()
{
    // The count-down's bar: 128 px with panels of 70 and 100 px, so the second shows 58 px,
    // 54 inside its frame and indent.
    QWidget window;
    auto* bar = new StatusLine(&window);
    bar->setGeometry(0, 0, 128, 17);
    bar->addPanel(70, Qt::AlignCenter);
    bar->addPanel(100);
    QCOMPARE(bar->textRoom(1), 54);
    QFont preferred(QStringLiteral("DejaVu Sans"));
    preferred.setPixelSize(11);
    // 55 px in DejaVu Sans at 11 px; it fits the panel but not the part of it that shows.
    const QString text = QStringLiteral("00:00:00 x");
    QVERIFY(QFontMetrics(preferred).horizontalAdvance(text) > 54);
    bar->fitFont(preferred, { {}, { text } });
    QVERIFY(QFontMetrics(bar->font()).horizontalAdvance(text) <= 54);
}

void TestStatusLine::simpleText()
{
    StatusLine bar;
    bar.resize(200, 18);
    bar.addPanel(65);
    bar.addPanel(-1);
    bar.setPanelText(1, QStringLiteral("panel"));
    bar.setSimpleText(QStringLiteral("hint"));
    bar.setSimplePanel(true);
    QVERIFY(bar.panel(0)->isHidden());
    QCOMPARE(bar.simpleText(), QStringLiteral("hint"));
    bar.setSimplePanel(false);
    QVERIFY(!bar.panel(1)->isHidden());
    QCOMPARE(bar.panelText(1), QStringLiteral("panel"));
    QCOMPARE(bar.panel(1)->width(), 200 - 65);
}

QTEST_MAIN(TestStatusLine)
#include "tst_statusline.moc"
