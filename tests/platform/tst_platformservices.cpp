/*
 * Tests the Qt side of sounds, beeps, opening of addresses and help pages. Tones are judged from
 * samples computed in memory, and addresses by the permission check alone, so no browser is
 * started. The choice of a help page is tried on empty files in a temporary folder, while the last
 * test reads the real pages from the source tree and holds each translation against the English
 * one. The sample helpers assume one fixed rate, which must also be the rate given to
 * synthesizeTones().
 */
#include "core/hverror.h"
#include "platform/beeper_qt.h"
#include "platform/helpviewer.h"
#include "platform/shell_qt.h"
#include "platform/soundplayer_qt.h"
#include "translations/languages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// HV_TEST_DATA has to expand to a string literal, since it is joined to the path by the compiler.
const QString Chime = QStringLiteral(HV_TEST_DATA "/sound/chime.wav");
constexpr int ToneRate = 22050;

// Zero crossings per second of the samples in [from, to) milliseconds.
double frequencyOf(const std::vector<float>& samples, int fromMs, int toMs)
{
    // Integer division drops part samples: 10 ms is 220, not 220.5. The range must lie within the
    // samples, as nothing checks it.
    const size_t first = size_t(ToneRate * fromMs / 1000);
    const size_t last = size_t(ToneRate * toMs / 1000);
    int crossings = 0;
    for (size_t i = first + 1; i < last; ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    }
    // A tone crosses zero twice per cycle, so half the crossings are its frequency. 330 Hz over 90
    // ms gives about 59 crossings, or 328 Hz; one crossing more or less shifts the result by 5.6
    // Hz, which the tolerance of 20 covers.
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
    void helpPageOfLanguage_data();
    void helpPageOfLanguage();
    void shippedHelpHasEveryContext_data();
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
        // Twelve bytes of RIFF header and eight of chunk header come before the format code, which
        // puts its low byte at offset 20. This holds as long as the fmt chunk comes first in the
        // chime.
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
        // The file is closed at the end of this block, so its content is written out before the
        // player opens it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QtSoundPlayer player;
    // A good sound has to be open first, or the check that the failed call closes it would prove
    // nothing.
    player.play(Chime);
    QVERIFY(player.isOpen());
    // A file that cannot be played stops the one before and reports why.
    QVERIFY_THROWS_EXCEPTION(HvError, player.play(path));
    QVERIFY(!player.isOpen());
    // The name is that of the last file asked for, even when it could not be opened.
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
    // Stopping closes the sound but keeps its name.
    QCOMPARE(player.fileName(), Chime);
    player.stop();
    QVERIFY(!player.isOpen());
}

void TestPlatformServices::beeperSoundsAreDistinct()
{
    const std::vector<float> error = synthesizeTones(QtBeeper::errorTones(), ToneRate);
    const std::vector<float> beep = synthesizeTones(QtBeeper::beepTones(), ToneRate);
    // Each part is cut to whole samples by itself: 2425 for each 110 ms tone and 1323 for the 60
    // ms pause, 6173 in all. Computing 280 ms in one go would give 6174.
    QCOMPARE(error.size(), size_t(2 * (ToneRate * 110 / 1000) + ToneRate * 60 / 1000));
    QCOMPARE(beep.size(), size_t(ToneRate * 140 / 1000));
    // Error: a low tone, a pause, the low tone again. Beep: one higher tone.
    QVERIFY(qAbs(frequencyOf(error, 10, 100) - 330) < 20);
    // The pause lies between 110 and 170 ms. The window keeps 5 ms away from both tones and
    // demands exact silence.
    QCOMPARE(peakOf(error, 115, 165), 0.0f);
    QVERIFY(qAbs(frequencyOf(error, 180, 270) - 330) < 20);
    QVERIFY(qAbs(frequencyOf(beep, 10, 130) - 880) < 20);
    // The frequency test counts signs only and would pass a tone too faint to hear.
    QVERIFY(peakOf(beep, 10, 130) > 0.3f);
    // No click: each tone fades in and out.
    QVERIFY(qAbs(beep.front()) < 0.01f && qAbs(beep.back()) < 0.01f);

    // Nothing is compared here; the calls only have to return without throwing.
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
    // The scheme alone does not suffice: a web address needs a host and a mail address a
    // recipient.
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
    // The test creates no such page: building the address does not need the file, while showing it
    // below does.
    QCOMPARE(
        viewer.contextUrl(21), QUrl(QStringLiteral("file:///opt/hv/hourvane.html#context-21")));
    // Context 0 stands for the page as a whole, so no anchor is added.
    QCOMPARE(viewer.contextUrl(0), QUrl(QStringLiteral("file:///opt/hv/hourvane.html")));

    const HtmlHelpViewer missing(QStringLiteral("/nonexistent/hourvane.html"));
    QVERIFY_THROWS_EXCEPTION(HvError, const_cast<HtmlHelpViewer&>(missing).showContext(1));
}

void TestPlatformServices::helpPageOfLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("present"); // per folder, the pages in it
    QTest::addColumn<QString>("opened"); // folder index / page name
    const QString en = QStringLiteral("hourvane.html");
    const QString de = QStringLiteral("hourvane_de.html");
    const QString ptBr = QStringLiteral("hourvane_pt_BR.html");
    // Each list entry is one folder with its pages separated by blanks, and an empty entry is a
    // folder without pages. Here both folders hold English, only folder 0 holds German, and
    // "0/hourvane_de.html" must win.
    QTest::newRow("shipped") << "de" << QStringList { en + ' ' + de, en } << "0/" + de;
    QTest::newRow("region in the name")
        << "pt_BR" << QStringList { en + ' ' + ptBr, en } << "0/" + ptBr;
    QTest::newRow("no page: English") << "ja" << QStringList { en + ' ' + de, en } << "0/" + en;
    QTest::newRow("English") << "" << QStringList { en + ' ' + de, en } << "0/" + en;
    QTest::newRow("installed folder")
        << "de" << QStringList { QString(), en + ' ' + de } << "1/" + de;
    // The order of folders counts for more than the language: German in folder 1 loses to English
    // in folder 0.
    QTest::newRow("first folder's English before a later page")
        << "de" << QStringList { en, en + ' ' + de } << "0/" + en;
    // With nothing found, the answer is still a path, the English page in the last folder,
    // although no file is there.
    QTest::newRow("none: English where installed")
        << "de" << QStringList { QString(), QString() } << "1/" + en;
}

void TestPlatformServices::helpPageOfLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, present);
    QFETCH(QString, opened);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QStringList folders;
    for (int i = 0; i < present.size(); ++i) {
        // Folders are named by their index, so the expected "1/hourvane.html" can be appended to
        // the root as it stands.
        const QString folder = root.filePath(QString::number(i));
        QVERIFY(QDir().mkpath(folder));
        folders << folder;
        for (const QString& name : present.at(i).split(' ', Qt::SkipEmptyParts)) {
            // Opening for writing is enough to create the page; it stays empty.
            QFile page(QDir(folder).filePath(name));
            QVERIFY(page.open(QIODevice::WriteOnly));
        }
    }
    const QString page = HtmlHelpViewer::findPage(folders, language);
    QCOMPARE(page, root.filePath(opened));

    // The context's anchor goes with the page chosen.
    const HtmlHelpViewer viewer(page);
    QCOMPARE(viewer.contextUrl(31),
        QUrl(QUrl::fromLocalFile(root.filePath(opened)).toString() + "#context-31"));
}

void TestPlatformServices::shippedHelpHasEveryContext_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : Languages::shipped()) {
        // A language without a help page gets no row, so a missing translation is not a failure.
        if (QFile::exists(QStringLiteral(HV_SOURCE_DIR "/app/help/hourvane_%1.html").arg(language)))
            QTest::newRow(qPrintable(language)) << language;
    }
}

void TestPlatformServices::shippedHelpHasEveryContext()
{
    QFETCH(QString, language);
    const QString folder = QStringLiteral(HV_SOURCE_DIR "/app/help/");
    const auto read = [](const QString& file) {
        QFile help(file);
        // An unreadable file gives an empty text, which the check for an empty page reports.
        return help.open(QIODevice::ReadOnly) ? QString::fromUtf8(help.readAll()) : QString();
    };
    // Collects the ids in document order, so comparing two lists also finds anchors that were
    // moved.
    const auto ids = [](const QString& html) {
        QStringList found;
        const QRegularExpression id(QStringLiteral("id=\"([^\"]+)\""));
        for (auto match = id.globalMatch(html); match.hasNext();)
            found << match.next().captured(1);
        return found;
    };
    const QString english = read(folder + "hourvane.html");
    const QString html = language.isEmpty()
        ? english
        : read(folder + QStringLiteral("hourvane_%1.html").arg(language));
    QVERIFY2(!html.isEmpty(), "no help page");
    for (int context : { 1, 21, 22, 23, 31 })
        QVERIFY2(html.contains(QStringLiteral("id=\"context-%1\"").arg(context)),
            qPrintable(QString::number(context)));
    // The same anchors and links as the English page, in the same order, and its own language.
    QCOMPARE(ids(html), ids(english));
    // Links within the page only; addresses elsewhere may differ between languages.
    const QRegularExpression link(QStringLiteral("href=\"#[^\"]+\""));
    QStringList links, englishLinks;
    for (auto match = link.globalMatch(html); match.hasNext();)
        links << match.next().captured();
    for (auto match = link.globalMatch(english); match.hasNext();)
        englishLinks << match.next().captured();
    QCOMPARE(links, englishLinks);
    // HTML language tags use a hyphen, so pt_BR becomes pt-BR. The replacement works on a copy
    // because it changes the string in place.
    const QString lang
        = language.isEmpty() ? QStringLiteral("en") : QString(language).replace('_', '-');
    QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(lang)), qPrintable(lang));
}

QTEST_MAIN(TestPlatformServices)
#include "tst_platformservices.moc"
