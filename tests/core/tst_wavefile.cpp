/*
 * Builds small wave files byte by byte, writes them into a temporary folder and passes their paths
 * to checkWaveFile. Accepted rows compare the returned WaveFileInfo field by field, while refused
 * rows compare the whole message of the HvError thrown. The wavebytes helpers assemble the bytes,
 * so a row can break one detail or cut the file at a chosen place. Two further tests cover a
 * folder given as the path and a sound file kept with the test data.
 */
#include "core/hverror.h"
#include "core/wavefile.h"
#include "tests/support/wavebytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wavebytes;

namespace {

// Fills the buffer with a repeating pattern of 256 different bytes: 0, 37, 74 and so on, where i =
// 7 gives 259 and so wraps to 3.
QByteArray samples(int bytes)
{
    QByteArray data(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        data[i] = char((i * 37) & 0xff);
    return data;
}

} // namespace

// The header check that runs before the sound module is loaded: what it lets through, the
// module's decoder reads (tests/platform/tst_wavedecoder); what it refuses gets a reason.
class TestWaveFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The other tests write into this folder; if this check fails, QTest does not run them.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void refusesFolder();
    void acceptsCommittedFixture();

private:
    // Returns the path, or an empty string on failure, which callers must check. Opening for
    // writing truncates, so rows can reuse one name. Empty content counts as success (0 bytes
    // written of 0) and still creates the file. The QFile closes on return, so the bytes are on
    // disk before the check reads them.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }
    // Removes the folder and the files in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestWaveFile::accepted_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("extensible");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint64>("dataBytes");

    // 480 bytes make whole frames for each layout that uses them: 30 frames of 16 bytes for stereo
    // float64, 20 frames of 24 bytes for six-channel float32, 160 of 3 bytes for pcm24.
    const QByteArray data = chunk("data", samples(480));
    QTest::newRow("pcm8 mono") << riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)) + data) << 1 << false
                               << 1 << 8000 << 8 << qint64(480);
    QTest::newRow("pcm16 stereo") << riff(chunk("fmt ", fmtBody(1, 2, 22050, 16)) + data) << 1
                                  << false << 2 << 22050 << 16 << qint64(480);
    QTest::newRow("pcm24 plain header") << riff(chunk("fmt ", fmtBody(1, 1, 96000, 24)) + data) << 1
                                        << false << 1 << 96000 << 24 << qint64(480);
    QTest::newRow("pcm32 stereo") << riff(chunk("fmt ", fmtBody(1, 2, 48000, 32)) + data) << 1
                                  << false << 2 << 48000 << 32 << qint64(480);
    QTest::newRow("float32") << riff(chunk("fmt ", fmtBody(3, 1, 44100, 32)) + data) << 3 << false
                             << 1 << 44100 << 32 << qint64(480);
    QTest::newRow("float64") << riff(chunk("fmt ", fmtBody(3, 2, 192000, 64)) + data) << 3 << false
                             << 2 << 192000 << 64 << qint64(480);
    QTest::newRow("a-law") << riff(chunk("fmt ", fmtBody(6, 1, 8000, 8)) + data) << 6 << false << 1
                           << 8000 << 8 << qint64(480);
    QTest::newRow("mu-law") << riff(chunk("fmt ", fmtBody(7, 1, 8000, 8)) + data) << 7 << false << 1
                            << 8000 << 8 << qint64(480);
    // For an extensible header the format column holds the sub-format, here 1, and not the 0xFFFE
    // tag; the extensible column records that the tag was there.
    QTest::newRow("extensible pcm32 stereo")
        << riff(chunk("fmt ", extensibleFmtBody(1, 2, 44100, 32, 0x3)) + data) << 1 << true << 2
        << 44100 << 32 << qint64(480);
    QTest::newRow("extensible float 5.1")
        << riff(chunk("fmt ", extensibleFmtBody(3, 6, 48000, 32, 0x3F)) + data) << 3 << true << 6
        << 48000 << 32 << qint64(480);
    QTest::newRow("six channels plain header")
        << riff(chunk("fmt ", fmtBody(1, 6, 44100, 16)) + data) << 1 << false << 6 << 44100 << 16
        << qint64(480);
    // Odd-sized chunk before the format: skipped with its pad byte.
    QTest::newRow("list chunk first")
        << riff(chunk("LIST", "INFOabc") + chunk("fmt ", fmtBody(1, 1, 44100, 16)) + data) << 1
        << false << 1 << 44100 << 16 << qint64(480);
    // An 18-byte format (cbSize field) is common for PCM too.
    QTest::newRow("format with extra bytes")
        << riff(chunk("fmt ", fmtBody(1, 1, 11025, 16) + le16(0)) + data) << 1 << false << 1
        << 11025 << 16 << qint64(480);
    // A data size larger than the file (a cut recording) plays what is there.
    QTest::newRow("data cut short")
        << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16))).append("data" + le32(10000) + samples(50))
        << 1 << false << 1 << 22050 << 16 << qint64(50);
    // RF64 gives the sizes in its ds64 chunk and all ones in the headers.
    QTest::newRow("rf64") << QByteArray("RF64" + le32(0xFFFFFFFF) + "WAVE"
        + chunk("ds64", le64(36 + 8 + 480) + le64(480) + le64(240) + le32(0))
        + chunk("fmt ", fmtBody(1, 1, 8000, 16)) + "data" + le32(0xFFFFFFFF) + samples(480))
                          << 1 << false << 1 << 8000 << 16 << qint64(480);
}

void TestWaveFile::accepted()
{
    QFETCH(QByteArray, content);
    const QString path = write(QStringLiteral("ok.wav"), content);
    QVERIFY(!path.isEmpty());
    const WaveFileInfo info = checkWaveFile(path);
    // QTEST compares with the named column of the current row, so the columns need no QFETCH, but
    // their types must match the fields exactly.
    QTEST(info.format, "format");
    QTEST(info.extensible, "extensible");
    QTEST(info.channels, "channels");
    QTEST(info.sampleRate, "rate");
    QTEST(info.bitsPerSample, "bits");
    // This is the number of bytes present, not the number declared: the row cut short declares
    // 10000, holds 50 and must report 50.
    QTEST(info.dataBytes, "dataBytes");
}

void TestWaveFile::refused_data()
{
    // When create is false no file is written and the content is ignored, which tells a missing
    // file from an empty one.
    QTest::addColumn<bool>("create");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    const QByteArray data = chunk("data", samples(100));

    QTest::newRow("missing file") << false << QByteArray() << "the file does not exist";
    QTest::newRow("empty file") << true << QByteArray() << "the file is empty";
    QTest::newRow("text file named .wav")
        << true << QByteArray("Take a break for 5 minutes\r\n") << "it is not a wave file";
    QTest::newRow("riff of another type")
        << true << QByteArray("RIFF" + le32(4) + "AVI ") << "it is not a wave file";
    // Ten bytes end inside the 12-byte RIFF header, before the WAVE type is complete.
    QTest::newRow("header cut in the riff header")
        << true << riff(fmt16 + data).left(10) << "it is not a wave file";
    // Keeps the 12-byte RIFF header, the 8-byte chunk header and 6 of the 16 format bytes. The
    // chunk declares more than the file holds, so it counts as cut off.
    QTest::newRow("header cut in format chunk")
        << true << riff(fmt16).left(12 + 8 + 6) << "the file is cut off in its format chunk";
    // Here 30 of the 40 format bytes remain: enough for a plain header, but the chunk is still
    // incomplete.
    QTest::newRow("header cut in extensible format chunk")
        << true << riff(chunk("fmt ", extensibleFmtBody(1, 2, 44100, 24, 3))).left(12 + 8 + 30)
        << "the file is cut off in its format chunk";
    QTest::newRow("header only") << true << riff(QByteArray()) << "it has no format chunk";
    // The format chunk is whole (8 + 16 = 24 bytes), but only 4 bytes of the data chunk's 8-byte
    // header follow, so no data chunk is found.
    QTest::newRow("header cut before the data")
        << true << riff(fmt16 + data).left(12 + 24 + 4) << "it has no sound data";
    // The chunk itself declares 14 bytes and all are there, so the reason is its size and not a
    // cut file.
    QTest::newRow("format chunk too short")
        << true << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16).left(14)) + data)
        << "its format chunk is too short";
    // The tag 0xFFFE promises a sub-format, but these 16 bytes end before it.
    QTest::newRow("extensible format chunk too short")
        << true << riff(chunk("fmt ", fmtBody(0xFFFE, 2, 44100, 16)) + data)
        << "its format chunk is too short";
    // The message gives the format in decimal: 0x55 is 5 * 16 + 5 = 85.
    QTest::newRow("mp3 in wave") << true << riff(chunk("fmt ", fmtBody(0x55, 2, 44100, 0)) + data)
                                 << "its sound format 85 is not supported";
    QTest::newRow("ac-3 in wave") << true
                                  << riff(chunk("fmt ", fmtBody(0x2000, 2, 48000, 16)) + data)
                                  << "its sound format 8192 is not supported";
    // The message must name the sub-format 85 and not the outer tag 0xFFFE, which would read
    // 65534.
    QTest::newRow("extensible with mp3 sub-format")
        << true << riff(chunk("fmt ", extensibleFmtBody(0x55, 2, 44100, 16, 3)) + data)
        << "its sound format 85 is not supported";
    QTest::newRow("no channels") << true << riff(chunk("fmt ", fmtBody(1, 0, 44100, 16)) + data)
                                 << "it has no channels";
    QTest::newRow("zero rate") << true << riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + data)
                               << "a sample rate of 0 Hz is not supported";
    // The highest rate among the accepted rows is 192000, so the limit lies somewhere between that
    // and 1000000.
    QTest::newRow("rate too high") << true << riff(chunk("fmt ", fmtBody(1, 1, 1000000, 16)) + data)
                                   << "a sample rate of 1000000 Hz is not supported";
    // Both chunks are complete and only their order is wrong: the format must be known before the
    // sound data.
    QTest::newRow("data before format")
        << true << riff(data + fmt16) << "it has no format before its sound data";
    QTest::newRow("no data chunk")
        << true << riff(fmt16 + chunk("LIST", "INFO")) << "it has no sound data";
    QTest::newRow("empty data chunk")
        << true << riff(fmt16 + chunk("data", QByteArray())) << "it has no sound data";
}

void TestWaveFile::refused()
{
    QFETCH(bool, create);
    QFETCH(QByteArray, content);
    // Only the part after the colon; the check below adds the fixed start of the message and the
    // path.
    QFETCH(QString, reason);

    const QString path = create ? write(QStringLiteral("bad.wav"), content)
                                : m_dir.filePath(QStringLiteral("nowhere.wav"));
    QVERIFY(!path.isEmpty());
    try {
        checkWaveFile(path);
        // Reached only when nothing was thrown. It records the failure and leaves the function, so
        // the handler below does not see it.
        QFAIL("the file was accepted");
    } catch (const HvError& e) {
        // The text names the file and says what is wrong with it.
        QCOMPARE(
            e.message(), QStringLiteral("Cannot play the sound file %1: %2").arg(path, reason));
    }
}

void TestWaveFile::refusesFolder()
{
    // A folder exists but holds no bytes to read as a file. Only the type of the exception is
    // checked, not its text.
    QVERIFY_THROWS_EXCEPTION(HvError, checkWaveFile(m_dir.path()));
}

void TestWaveFile::acceptsCommittedFixture()
{
    // HV_TEST_DATA has to be a string literal, because it is joined to the file name at compile
    // time.
    const WaveFileInfo info = checkWaveFile(QStringLiteral(HV_TEST_DATA "/sound/chime.wav"));
    QCOMPARE(info.format, 1);
    QCOMPARE(info.channels, 1);
    QCOMPARE(info.bitsPerSample, 16);
    // The exact length is left open, so another chime passes as long as it is 16-bit mono PCM with
    // some sound data.
    QVERIFY(info.dataBytes > 0);
}

QTEST_APPLESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
