#include "core/hverror.h"
#include "platform/beeper_qt.h"
#include "platform/helpviewer.h"
#include "platform/shell_qt.h"
#include "platform/soundplayer_qt.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Chime = QStringLiteral(HV_TEST_DATA "/sound/chime.wav");
constexpr int ToneRate = 22050;

// Zero crossings per second of the samples in [from, to) milliseconds.
double frequencyOf(const std::vector<float>& samples, int fromMs, int toMs)
{
    const size_t first = size_t(ToneRate * fromMs / 1000);
    const size_t last = size_t(ToneRate * toMs / 1000);
    int crossings = 0;
    for (size_t i = first + 1; i < last; ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    }
    return crossings / 2.0 / ((toMs - fromMs) / 1000.0);
}

float peakOf(const std::vector<float>& samples, int fromMs, int toMs)
{
    float peak = 0;
    for (size_t i = size_t(ToneRate * fromMs / 1000); i < size_t(ToneRate * toMs / 1000); ++i)
        peak = qMax(peak, qAbs(samples[i]));
    return peak;
}

} // namespace

class TestPlatformServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void soundPlayerChecksBeforePlaying_data();
    void soundPlayerChecksBeforePlaying();
    void soundPlayerPlaysAndStops();
    void beeperSoundsAreDistinct();
    void shellOpensOnlyWebAndMail_data();
    void shellOpensOnlyWebAndMail();
    void helpUrlCarriesContext();
    void shippedHelpHasEveryContext();
};

void TestPlatformServices::soundPlayerChecksBeforePlaying_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("text file") << QByteArray("not a sound\n");
    QByteArray adpcm;
    {
        QFile chime(Chime);
        QVERIFY(chime.open(QIODevice::ReadOnly));
        adpcm = chime.readAll();
        adpcm[20] = 0x55; // the format code: MPEG layer 3
    }
    QTest::newRow("compressed") << adpcm;
}

void TestPlatformServices::soundPlayerChecksBeforePlaying()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.wav"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QtSoundPlayer player;
    player.play(Chime);
    QVERIFY(player.isOpen());
    // A file that cannot be played stops the one before and reports why.
    QVERIFY_THROWS_EXCEPTION(HvError, player.play(path));
    QVERIFY(!player.isOpen());
    QCOMPARE(player.fileName(), path);
    player.stop(); // after a failed open: harmless
    QVERIFY(!player.isOpen());
}

void TestPlatformServices::soundPlayerPlaysAndStops()
{
    QtSoundPlayer player;
    player.stop(); // nothing open yet
    QVERIFY(!player.isOpen());
    QVERIFY(player.fileName().isEmpty());

    player.play(Chime);
    QVERIFY(player.isOpen());
    QCOMPARE(player.fileName(), Chime);
    player.play(Chime); // again while playing: starts over
    QVERIFY(player.isOpen());

    player.stop();
    QVERIFY(!player.isOpen());
    QCOMPARE(player.fileName(), Chime);
    player.stop();
    QVERIFY(!player.isOpen());
}

void TestPlatformServices::beeperSoundsAreDistinct()
{
    const std::vector<float> error = synthesizeTones(QtBeeper::errorTones(), ToneRate);
    const std::vector<float> beep = synthesizeTones(QtBeeper::beepTones(), ToneRate);
    QCOMPARE(error.size(), size_t(2 * (ToneRate * 110 / 1000) + ToneRate * 60 / 1000));
    QCOMPARE(beep.size(), size_t(ToneRate * 140 / 1000));
    // Error: a low tone, a pause, the low tone again. Beep: one higher tone.
    QVERIFY(qAbs(frequencyOf(error, 10, 100) - 330) < 20);
    QCOMPARE(peakOf(error, 115, 165), 0.0f);
    QVERIFY(qAbs(frequencyOf(error, 180, 270) - 330) < 20);
    QVERIFY(qAbs(frequencyOf(beep, 10, 130) - 880) < 20);
    QVERIFY(peakOf(beep, 10, 130) > 0.3f);
    // No click: each tone fades in and out.
    QVERIFY(qAbs(beep.front()) < 0.01f && qAbs(beep.back()) < 0.01f);

    QtBeeper beeper;
    beeper.errorSound();
    beeper.simpleBeep();
}

void TestPlatformServices::shellOpensOnlyWebAndMail_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("http") << "http://example.org/hourvane" << true;
    QTest::newRow("https") << "https://example.org/" << true;
    QTest::newRow("mailto") << "mailto:support@example.org" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://example.org/" << true;
    QTest::newRow("local file") << "file:///usr/bin/xterm" << false;
    QTest::newRow("plain path") << "/usr/bin/xterm" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("other scheme") << "ftp://example.org/" << false;
    QTest::newRow("http without host") << "http://" << false;
    QTest::newRow("empty mailto") << "mailto:" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPlatformServices::shellOpensOnlyWebAndMail()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    QCOMPARE(QtShell::isAllowed(address), allowed);
}

void TestPlatformServices::helpUrlCarriesContext()
{
    const HtmlHelpViewer viewer(QStringLiteral("/opt/hv/hourvane.html"));
    QCOMPARE(
        viewer.contextUrl(21), QUrl(QStringLiteral("file:///opt/hv/hourvane.html#context-21")));
    QCOMPARE(viewer.contextUrl(0), QUrl(QStringLiteral("file:///opt/hv/hourvane.html")));

    const HtmlHelpViewer missing(QStringLiteral("/nonexistent/hourvane.html"));
    QVERIFY_THROWS_EXCEPTION(HvError, const_cast<HtmlHelpViewer&>(missing).showContext(1));
}

void TestPlatformServices::shippedHelpHasEveryContext()
{
    QFile help(QStringLiteral(HV_SOURCE_DIR "/app/help/hourvane.html"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QByteArray html = help.readAll();
    for (int context : { 1, 21, 22, 23, 31 })
        QVERIFY2(html.contains("id=\"context-" + QByteArray::number(context) + '"'),
            qPrintable(QString::number(context)));
}

QTEST_MAIN(TestPlatformServices)
#include "tst_platformservices.moc"
