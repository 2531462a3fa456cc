#include "core/hverror.h"
#include "core/wavefile.h"
#include "platform/beeper_qt.h"
#include "platform/helpviewer.h"
#include "platform/shell_qt.h"
#include "platform/soundplayer_qt.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

const QString Chime = QStringLiteral(HV_TEST_DATA "/sound/chime.wav");

// Zero crossings per second of 16-bit mono samples in [from, to) milliseconds.
double frequencyOf(const QByteArray& wave, int sampleRate, int fromMs, int toMs)
{
    const char* samples = wave.constData() + 44;
    const int first = sampleRate * fromMs / 1000;
    const int last = sampleRate * toMs / 1000;
    int crossings = 0;
    qint16 previous = qFromLittleEndian<qint16>(samples + 2 * first);
    for (int i = first + 1; i < last; ++i) {
        const qint16 v = qFromLittleEndian<qint16>(samples + 2 * i);
        if ((previous < 0) != (v < 0))
            ++crossings;
        previous = v;
    }
    return crossings / 2.0 / ((toMs - fromMs) / 1000.0);
}

int peakOf(const QByteArray& wave, int sampleRate, int fromMs, int toMs)
{
    const char* samples = wave.constData() + 44;
    int peak = 0;
    for (int i = sampleRate * fromMs / 1000; i < sampleRate * toMs / 1000; ++i)
        peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(samples + 2 * i))));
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
        adpcm[20] = 0x11; // the format code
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
    QTemporaryDir dir;
    const QByteArray error = QtBeeper::errorWave();
    const QByteArray beep = QtBeeper::beepWave();
    for (const auto& [name, wave] :
        { std::pair { "error.wav", error }, std::pair { "beep.wav", beep } }) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wave);
        file.close();
        const WaveFileInfo info = checkWaveFile(path);
        QCOMPARE(info.channels, 1);
        QCOMPARE(info.bitsPerSample, 16);
        QCOMPARE(info.dataBytes, wave.size() - 44);
    }
    // Error: a low tone, a pause, the low tone again. Beep: one higher tone.
    QVERIFY(qAbs(frequencyOf(error, 22050, 10, 100) - 330) < 20);
    QCOMPARE(peakOf(error, 22050, 115, 165), 0);
    QVERIFY(qAbs(frequencyOf(error, 22050, 180, 270) - 330) < 20);
    QVERIFY(qAbs(frequencyOf(beep, 22050, 10, 130) - 880) < 20);
    QVERIFY(peakOf(beep, 22050, 10, 130) > 10000);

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
