#include "core/hverror.h"
#include "core/wavefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray le16(quint16 v)
{
    char b[2];
    qToLittleEndian<quint16>(v, b);
    return QByteArray(b, 2);
}

QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    return QByteArray(b, 4);
}

QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray out = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        out.append('\0');
    return out;
}

QByteArray fmtBody(quint16 code, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 align = quint16(channels * bits / 8);
    return le16(code) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray samples(int bytes)
{
    QByteArray data(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        data[i] = char((i * 37) & 0xff);
    return data;
}

} // namespace

class TestWaveFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void playable_data();
    void playable();
    void refused_data();
    void refused();
    void refusesFolder();
    void acceptsCommittedFixture();
    void padded_data() { playable_data(); }
    void padded();

private:
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }
    QTemporaryDir m_dir;
};

void TestWaveFile::playable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint64>("dataBytes");

    QTest::newRow("pcm16 mono") << riff(
        chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", samples(400)))
                                << 1 << 22050 << 16 << qint64(400);
    QTest::newRow("pcm8 stereo") << riff(
        chunk("fmt ", fmtBody(1, 2, 8000, 8)) + chunk("data", samples(100)))
                                 << 2 << 8000 << 8 << qint64(100);
    QTest::newRow("pcm32 stereo") << riff(
        chunk("fmt ", fmtBody(1, 2, 48000, 32)) + chunk("data", samples(64)))
                                  << 2 << 48000 << 32 << qint64(64);
    // Odd-sized chunk before the format: skipped with its pad byte.
    QTest::newRow("list chunk first") << riff(chunk("LIST", "INFOabc")
        + chunk("fmt ", fmtBody(1, 1, 44100, 16)) + chunk("data", samples(10)))
                                      << 1 << 44100 << 16 << qint64(10);
    // An 18-byte format (cbSize field) is common for PCM too.
    QTest::newRow("format with extra bytes")
        << riff(chunk("fmt ", fmtBody(1, 1, 11025, 16) + le16(0)) + chunk("data", samples(20))) << 1
        << 11025 << 16 << qint64(20);
    // A data size larger than the file (a cut recording) plays what is there.
    QTest::newRow("data cut short")
        << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16))).append("data" + le32(10000) + samples(50))
        << 1 << 22050 << 16 << qint64(50);
}

void TestWaveFile::playable()
{
    QFETCH(QByteArray, content);
    const QString path = write(QStringLiteral("ok.wav"), content);
    QVERIFY(!path.isEmpty());
    const WaveFileInfo info = checkWaveFile(path);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(qint64, dataBytes);
    QCOMPARE(info.channels, channels);
    QCOMPARE(info.sampleRate, rate);
    QCOMPARE(info.bitsPerSample, bits);
    QCOMPARE(info.dataBytes, dataBytes);
}

// The padded copy keeps format and samples, then holds 100 ms of silence.
void TestWaveFile::padded()
{
    QFETCH(QByteArray, content);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(qint64, dataBytes);
    const QString path = write(QStringLiteral("orig.wav"), content);
    const WaveFileInfo original = checkWaveFile(path);
    const QByteArray copy = paddedWave(path, original, 100);
    const QString copyPath = write(QStringLiteral("padded.wav"), copy);

    const WaveFileInfo info = checkWaveFile(copyPath);
    QCOMPARE(info.channels, channels);
    QCOMPARE(info.sampleRate, rate);
    QCOMPARE(info.bitsPerSample, bits);
    const qint64 silenceBytes = qint64(rate) / 10 * channels * bits / 8;
    QCOMPARE(info.dataBytes, dataBytes + silenceBytes);
    QCOMPARE(copy.mid(info.dataOffset, dataBytes), samples(int(dataBytes)));
    const char quiet = bits == 8 ? char(0x80) : char(0);
    QCOMPARE(copy.mid(info.dataOffset + dataBytes, silenceBytes), QByteArray(silenceBytes, quiet));
}

void TestWaveFile::refused_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    const QByteArray data = chunk("data", samples(100));

    QTest::newRow("missing file") << false << QByteArray() << "does not exist";
    QTest::newRow("empty file") << true << QByteArray() << "not a wave file";
    QTest::newRow("text file") << true << QByteArray("Take a break for 5 minutes\r\n")
                               << "not a wave file";
    QTest::newRow("riff of another type")
        << true << QByteArray("RIFF" + le32(4) + "AVI ") << "not a wave file";
    QTest::newRow("header cut in format chunk")
        << true << riff(fmt16).left(12 + 8 + 6) << "cut off in its format chunk";
    QTest::newRow("header only") << true << riff(QByteArray()) << "no format chunk";
    QTest::newRow("format chunk too short")
        << true << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16).left(14)) + data) << "too short";
    QTest::newRow("ima adpcm") << true << riff(chunk("fmt ", fmtBody(0x11, 1, 22050, 4)) + data)
                               << "format 17";
    QTest::newRow("mp3 in wave") << true << riff(chunk("fmt ", fmtBody(0x55, 2, 44100, 0)) + data)
                                 << "format 85";
    QTest::newRow("extensible") << true << riff(chunk("fmt ", fmtBody(0xFFFE, 2, 44100, 16)) + data)
                                << "format 65534";
    QTest::newRow("float") << true << riff(chunk("fmt ", fmtBody(3, 1, 44100, 32)) + data)
                           << "format 3";
    QTest::newRow("24-bit") << true << riff(chunk("fmt ", fmtBody(1, 1, 44100, 24)) + data)
                            << "24-bit";
    QTest::newRow("six channels") << true << riff(chunk("fmt ", fmtBody(1, 6, 44100, 16)) + data)
                                  << "6 channels";
    QTest::newRow("zero rate") << true << riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + data)
                               << "0 Hz";
    QTest::newRow("inconsistent block size")
        << true
        << riff(chunk("fmt ", le16(1) + le16(2) + le32(8000) + le32(16000) + le16(1) + le16(8))
               + data)
        << "inconsistent";
    QTest::newRow("data before format") << true << riff(data + fmt16) << "no format before";
    QTest::newRow("no data chunk")
        << true << riff(fmt16 + chunk("LIST", "INFO")) << "no sound data";
    QTest::newRow("empty data chunk")
        << true << riff(fmt16 + chunk("data", QByteArray())) << "no sound data";
}

void TestWaveFile::refused()
{
    QFETCH(bool, create);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    const QString path = create ? write(QStringLiteral("bad.wav"), content)
                                : m_dir.filePath(QStringLiteral("nowhere.wav"));
    QVERIFY(!path.isEmpty());
    try {
        checkWaveFile(path);
        QFAIL("the file was accepted");
    } catch (const HvError& e) {
        // The text names the file and says what is wrong with it.
        QVERIFY2(e.message().contains(path), qPrintable(e.message()));
        QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
    }
}

void TestWaveFile::refusesFolder()
{
    QVERIFY_THROWS_EXCEPTION(HvError, checkWaveFile(m_dir.path()));
}

void TestWaveFile::acceptsCommittedFixture()
{
    const WaveFileInfo info = checkWaveFile(QStringLiteral(HV_TEST_DATA "/sound/chime.wav"));
    QCOMPARE(info.channels, 1);
    QCOMPARE(info.bitsPerSample, 16);
    QVERIFY(info.dataBytes > 0);
}

QTEST_APPLESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
