/*
 * Checks that trayTipText keeps only what stands before the first bar and cuts the result to 63
 * UTF-16 units, with cut() run once for each row of cut_data().
 */
#include "core/traytip.h"

#include <QTest>

class TestTrayTip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cut_data();
    void cut();
};

void TestTrayTip::cut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");

    const QString sixtyThree = QString(63, QLatin1Char('x'));
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << "anna 1:02:03"
                           << "anna 1:02:03";
    QTest::newRow("cut at bar") << "anna 1:02:03|long hint"
                                << "anna 1:02:03";
    QTest::newRow("first bar counts") << "a|b|c"
                                      << "a";
    // An empty part before the bar gives an empty tip; the rest is not used in its place.
    QTest::newRow("bar first") << "|rest"
                               << "";
    QTest::newRow("63 characters kept") << sixtyThree << sixtyThree;
    QTest::newRow("64 characters cut") << sixtyThree + "y" << sixtyThree;
    // The bar stands at index 65, past the limit, so the length decides the cut here.
    QTest::newRow("bar after 63") << sixtyThree + "zz|hint" << sixtyThree;
    // A character outside the BMP across the limit goes whole, not half.
    QTest::newRow("surrogate pair at limit")
        << QString(62, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x95\x90")
        << QString(62, QLatin1Char('x'));
}

void TestTrayTip::cut()
{
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QCOMPARE(trayTipText(text), tip);
}

QTEST_APPLESS_MAIN(TestTrayTip)
#include "tst_traytip.moc"
