/*
 * Checks that a panel keeps the width it was added with while its text still fits, and that simple
 * mode hides the panels and later gives them back. The _data slot supplies rows of width,
 * alignment and text, and the slot of the same name runs once for each row. It measures in the
 * panel's own font after the window is shown, so the outcome depends on the fonts installed.
 */
#include "forms/statusbar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

// The panels keep their widths by design; their texts must fit inside them, frame and
// indent included, in the windows' 8 pt font.
class TestStatusBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textsFitTheirPanels_data();
    void textsFitTheirPanels();
    void simpleText();
};

void TestStatusBar::textsFitTheirPanels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    const int right = int(Qt::AlignRight | Qt::AlignVCenter);
    const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("current day") << 65 << right << QStringLiteral("Current day:");
    QTest::newRow("day total") << 50 << left << QStringLiteral("00:00:00");
    QTest::newRow("widest day total") << 50 << left << QStringLiteral("23:59:59");
}

void TestStatusBar::textsFitTheirPanels()
{
    QFETCH(int, width);
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QWidget window;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    window.setFont(font);
    auto* bar = new TStatusBar(&window);
    bar->setGeometry(0, 0, 200, 18);
    bar->addPanel(width, Qt::Alignment(alignment));
    bar->setPanelText(0, text);
    window.show();

    QLabel* panel = bar->panel(0);
    QCOMPARE(panel->width(), width);
    QCOMPARE(panel->font().family(), font.family()); // the family follows the window's
    const int textWidth = QFontMetrics(panel->font()).horizontalAdvance(text);
    // contentsRect() already leaves out the frame, but QLabel applies the indent inside it, so
    // that comes off here. The panel must set its indent: QLabel's default of -1 would add a pixel
    // to the room.
    const int room = panel->contentsRect().width() - panel->indent();
    QVERIFY2(textWidth <= room,
        qPrintable(QStringLiteral("%1 px of text in %2 px").arg(textWidth).arg(room)));
    QVERIFY(QFontMetrics(panel->font()).height() <= panel->contentsRect().height());
}

void TestStatusBar::simpleText()
{
    TStatusBar bar;
    bar.resize(200, 18);
    bar.addPanel(65);
    // A width of -1 gives the panel what is left of the bar: 200 - 65 = 135 px.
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

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
