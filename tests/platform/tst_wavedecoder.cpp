/*
 * Checks the way of a sound from a wave file to the bytes an audio sink gets. Most tests build a
 * file in memory with the wavebytes helpers, write it to a temporary folder and open it with
 * WaveDecoder, which yields interleaved float samples. Other tests call the steps around it
 * directly: mixWeights() for the down-mix to two channels, and encodeSamples() for the sink's
 * sample format. The last one runs the whole chain through DecodedSound. Files that cannot be
 * played must be refused with an HvError that gives the path and the reason.
 */
#include "core/hverror.h"
#include "platform/soundplayer_qt.h"
#include "platform/wavedecoder_sndfile.h"
#include "tests/support/wavebytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>

using namespace wavebytes;

namespace {

using Samples = QList<double>;

// Six samples of full range and fine steps: exact in every PCM width (multiples of 1/128).
const Samples Signal { 0, 0.5, -0.5, 0.25, -0.75, 0.125 };

// The format chunk comes before the data chunk, so cutting the result with left() removes sound
// data first and format fields only after that.
QByteArray wave(const QByteArray& fmtBody, const QByteArray& samples)
{
    return riff(chunk("fmt ", fmtBody) + chunk("data", samples));
}

// Every sample of the file, as read().
Samples decodeAll(WaveDecoder& decoder)
{
    Samples out;
    // read() counts in frames, not in samples, so the buffer needs room for three frames of all
    // channels. Six mono samples arrive as 3 and 3, and the following 0 ends the loop.
    std::vector<float> buffer(size_t(3 * decoder.channels()));
    // Three frames at a time, so that reads end between the file's frames.
    while (const qint64 n = decoder.read(buffer.data(), 3)) {
        for (qint64 i = 0; i < n * decoder.channels(); ++i)
            out << double(buffer[size_t(i)]);
    }
    return out;
}

} // namespace

class TestWaveDecoder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void decodes_data();
    void decodes();
    void decodesCompressedFixtures_data();
    void decodesCompressedFixtures();
    void refuses_data();
    void refuses();
    void mixWeights_data();
    void mixWeights();
    void encodesForTheSink_data();
    void encodesForTheSink();
    void streamsWholeFile();

private:
    QString write(const QByteArray& content)
    {
        // The counter gives every file a name of its own, so data rows sharing m_dir never
        // overwrite each other's file. An empty return value means that the file could not be
        // written in full. The QFile is closed on return, before a decoder opens the path.
        const QString path = m_dir.filePath(QStringLiteral("sound%1.wav").arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }
    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestWaveDecoder::decodes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("outputRate"); // 0: the file's own
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<Samples>("expected"); // interleaved
    QTest::addColumn<double>("tolerance");

    // Leaves room only for float rounding. The rows with 1e-5 compare against weights worked out
    // from a rounded square root.
    const double exact = 1e-6;
    QTest::newRow("pcm8 mono 8000 Hz")
        << wave(fmtBody(1, 1, 8000, 8), encode(Signal, 1, 8)) << 0 << 1 << 8000 << Signal << exact;
    QTest::newRow("pcm16 stereo") << wave(fmtBody(1, 2, 44100, 16), encode(Signal, 1, 16)) << 0 << 2
                                  << 44100 << Signal << exact;
    QTest::newRow("pcm24 plain header") << wave(fmtBody(1, 1, 96000, 24), encode(Signal, 1, 24))
                                        << 0 << 1 << 96000 << Signal << exact;
    // The extensible header also carries a speaker mask, its last argument, which the down-mix
    // rows below depend on.
    QTest::newRow("pcm24 extensible")
        << wave(extensibleFmtBody(1, 2, 48000, 24, 0x3), encode(Signal, 1, 24)) << 0 << 2 << 48000
        << Signal << exact;
    QTest::newRow("pcm32 plain header") << wave(fmtBody(1, 1, 22050, 32), encode(Signal, 1, 32))
                                        << 0 << 1 << 22050 << Signal << exact;
    QTest::newRow("pcm32 extensible")
        << wave(extensibleFmtBody(1, 2, 44100, 32, 0x3), encode(Signal, 1, 32)) << 0 << 2 << 44100
        << Signal << exact;
    QTest::newRow("float32 192000 Hz") << wave(fmtBody(3, 1, 192000, 32), encode(Signal, 3, 32))
                                       << 0 << 1 << 192000 << Signal << exact;
    QTest::newRow("float32 extensible")
        << wave(extensibleFmtBody(3, 2, 48000, 32, 0x3), encode(Signal, 3, 32)) << 0 << 2 << 48000
        << Signal << exact;
    QTest::newRow("float64") << wave(fmtBody(3, 2, 11025, 64), encode(Signal, 3, 64)) << 0 << 2
                             << 11025 << Signal << exact;
    // G.711 codes of silence, both ends and one step between, as the ITU tables give them.
    QTest::newRow("a-law") << wave(fmtBody(6, 1, 8000, 8), QByteArray("\xD5\xAA\x2A\xA5", 4)) << 0
                           << 1 << 8000
                           << Samples { 8 / 32768.0, 32256 / 32768.0, -32256 / 32768.0,
                                  16896 / 32768.0 }
                           << exact;
    QTest::newRow("mu-law") << wave(fmtBody(7, 1, 8000, 8), QByteArray("\xFF\x80\x00\x9F", 4)) << 0
                            << 1 << 8000
                            << Samples { 0, 32124 / 32768.0, -32124 / 32768.0, 8316 / 32768.0 }
                            << exact;

    // More than two channels: each side takes its own speakers whole, the centre at -3 dB,
    // and the bass channel not at all; each side is scaled to a sum of 1.
    const double middle = 0.70710678 / (2 + 0.70710678);
    // The first and third channels belong to the left side and weigh 1/2 each: (0.5 + 0.25) / 2 =
    // 0.375. The right side's two channels are silent.
    QTest::newRow("quadraphonic down-mixed")
        << wave(extensibleFmtBody(1, 4, 44100, 16, 0x33), encode({ 0.5, 0, 0.25, 0 }, 1, 16)) << 0
        << 2 << 44100 << Samples { 0.375, 0 } << exact;
    // The centre's 0.5 reaches both sides with a weight of 0.7071 / 2.7071, about 0.261, which
    // gives about 0.131. The 0.75 in the bass channel must leave no trace in the result.
    QTest::newRow("5.1 down-mixed")
        << wave(extensibleFmtBody(3, 6, 48000, 32, 0x3F), encode({ 0, 0, 0.5, 0.75, 0, 0 }, 3, 32))
        << 0 << 2 << 48000 << Samples { 0.5 * middle, 0.5 * middle } << 1e-5;
    // A side's weights are 1 for front, 1 for rear and 0.7071 for the centre. Scaled to a sum of
    // 1, the front one is 1 / 2.7071, so 0.5 comes out as about 0.185 on the left.
    QTest::newRow("5.1 front left only")
        << wave(extensibleFmtBody(1, 6, 48000, 16, 0x3F), encode({ 0.5, 0, 0, 0, 0, 0 }, 1, 16))
        << 0 << 2 << 48000 << Samples { 0.5 / (2 + 0.70710678), 0 } << 1e-5;
    // No speaker positions in a plain header: every channel in the middle.
    QTest::newRow("three channels plain header")
        << wave(fmtBody(1, 3, 44100, 16), encode({ 0.25, 0.5, 0.75 }, 1, 16)) << 0 << 2 << 44100
        << Samples { 0.5, 0.5 } << exact;

    // Rate conversion, for a device that refuses the file's rate: linear, the last sample
    // held.
    QTest::newRow("8000 Hz played at 16000 Hz")
        << wave(fmtBody(1, 1, 8000, 16), encode({ 0, 0.5, -0.5, 0.25 }, 1, 16)) << 16000 << 1
        << 16000 << Samples { 0, 0.25, 0.5, 0, -0.5, -0.125, 0.25, 0.25 } << exact;
    // Going down by a factor of three takes every third sample without averaging: numbers 0 and 3
    // of Signal, which are 0 and 0.25.
    QTest::newRow("24000 Hz played at 8000 Hz")
        << wave(fmtBody(1, 1, 24000, 16), encode(Signal, 1, 16)) << 8000 << 1 << 8000
        << Samples { 0, 0.25 } << exact;
    // Each channel is interpolated on its own, not across the interleaved neighbours. Between the
    // two frames the left is (0.5 + 0.25) / 2 = 0.375 and the right (-0.5 + 0.25) / 2 = -0.125;
    // then the last frame is held.
    QTest::newRow("stereo 44100 Hz played at 88200 Hz")
        << wave(fmtBody(1, 2, 44100, 16), encode({ 0.5, -0.5, 0.25, 0.25 }, 1, 16)) << 88200 << 2
        << 88200 << Samples { 0.5, -0.5, 0.375, -0.125, 0.25, 0.25, 0.25, 0.25 } << exact;

    // A data size larger than the file (a cut recording) plays what is there.
    QTest::newRow("data cut short") << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)))
                                           .append("data" + le32(10000) + encode(Signal, 1, 16))
                                    << 0 << 1 << 22050 << Signal << exact;
}

void TestWaveDecoder::decodes()
{
    QFETCH(QByteArray, content);
    QFETCH(int, outputRate);
    QFETCH(Samples, expected);
    QFETCH(double, tolerance);
    const QString path = write(content);
    QVERIFY(!path.isEmpty());

    WaveDecoder decoder(path);
    // The rate is set before anything is counted or read, because frames() and remainingFrames()
    // count frames at the output rate: four frames at 8000 Hz become eight at 16000 Hz.
    if (outputRate)
        decoder.setOutputRate(outputRate);
    // QTEST compares with the column of that name in the current row, which is why channels and
    // rate are not fetched above.
    QTEST(decoder.channels(), "channels");
    QTEST(decoder.outputRate(), "rate");
    QCOMPARE(decoder.frames(), qint64(expected.size() / decoder.channels()));
    QCOMPARE(decoder.remainingFrames(), decoder.frames());

    const Samples got = decodeAll(decoder);
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        QVERIFY2(qAbs(got[i] - expected[i]) <= tolerance,
            qPrintable(
                QStringLiteral("sample %1 is %2, not %3").arg(i).arg(got[i]).arg(expected[i])));
    }
    // Holds only after decodeAll() has read up to the 0 that marks the end.
    QVERIFY(decoder.atEnd());
    QCOMPARE(decoder.remainingFrames(), qint64(0));
}

// The compressed codings that libsndfile also reads: tones made with sox, 0.1 s at 8000 Hz
// and half of full scale.
void TestWaveDecoder::decodesCompressedFixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("IMA ADPCM") << "tone-ima-adpcm.wav";
    QTest::newRow("Microsoft ADPCM") << "tone-ms-adpcm.wav";
    QTest::newRow("GSM 6.10") << "tone-gsm.wav";
}

void TestWaveDecoder::decodesCompressedFixtures()
{
    QFETCH(QString, name);
    WaveDecoder decoder(QStringLiteral(HV_TEST_DATA "/sound/") + name);
    QCOMPARE(decoder.channels(), 1);
    QCOMPARE(decoder.outputRate(), 8000);
    // A tenth of a second at 8000 Hz is 800 frames, the least that must arrive.
    const Samples got = decodeAll(decoder);
    // Blocks of these codings may pad the end.
    QVERIFY2(got.size() >= 800 && got.size() <= 1300, qPrintable(QString::number(got.size())));
    double peak = 0;
    for (const double v : got)
        peak = qMax(peak, qAbs(v));
    // These codings lose detail, so the peak of a half-scale tone is only held to a range around
    // 0.5. Silence or samples at a wrong scale fall outside it.
    QVERIFY2(peak > 0.4 && peak < 0.9, qPrintable(QString::number(peak)));
}

void TestWaveDecoder::refuses_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    const QByteArray data = encode(Signal, 1, 16);
    // What the header check finds first.
    QTest::newRow("empty file") << QByteArray() << "the file is empty";
    QTest::newRow("text file named .wav")
        << QByteArray("Take a break\n") << "it is not a wave file";
    // The RIFF header and the chunk header take 20 bytes, so a cut at 30 leaves 10 bytes of the
    // 16-byte format body.
    QTest::newRow("header cut in format chunk") << wave(fmtBody(1, 1, 8000, 16), data).left(30)
                                                << "the file is cut off in its format chunk";
    // The format chunk ends at byte 36, so a cut at 40 keeps the data chunk's name but not its
    // size.
    QTest::newRow("header cut before the data")
        << wave(fmtBody(1, 1, 8000, 16), data).left(40) << "it has no sound data";
    // The message gives the format number in decimal: 0x55 is 85.
    QTest::newRow("unsupported compression")
        << wave(fmtBody(0x55, 2, 44100, 0), data) << "its sound format 85 is not supported";
    // What only the decoder finds.
    QTest::newRow("40-bit samples") << wave(fmtBody(1, 1, 8000, 40),
        data) << "it cannot be decoded (File contains data in an unimplemented format)";
    // The text in brackets is libsndfile's own. A library that words it differently fails this row
    // and the one before, though the file is still refused.
    QTest::newRow("ADPCM of 8 bits") << wave(fmtBody(0x11, 1, 8000, 8) + le16(2) + le16(505),
        data) << "it cannot be decoded (Error in ADPCM WAV file. Invalid bit width)";
}

void TestWaveDecoder::refuses()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = write(content);
    QVERIFY(!path.isEmpty());
    try {
        WaveDecoder decoder(path);
        QFAIL("the file was accepted");
    } catch (const HvError& e) {
        // The arg() with two arguments fills both places in one pass, so a path that contains %2
        // would not be replaced in turn.
        QCOMPARE(
            e.message(), QStringLiteral("Cannot play the sound file %1: %2").arg(path, reason));
    }
    // The player refuses it at the play request, and nothing plays.
    QtSoundPlayer player;
    QVERIFY_THROWS_EXCEPTION(HvError, player.play(path));
    QVERIFY(!player.isOpen());
}

void TestWaveDecoder::mixWeights_data()
{
    // One position for each channel of the file, or an empty list if the file names none.
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QList<float>>("weights"); // left row, then right row

    const float m = 0.70710678f;
    QTest::newRow("unnamed: all in the middle")
        << QList<int> {} << QList<float> { 1 / 3.f, 1 / 3.f, 1 / 3.f, 1 / 3.f, 1 / 3.f, 1 / 3.f };
    // In the left row, front left and rear left weigh about 0.369 each and the centre about 0.261,
    // which adds up to 1. The bass column is 0 in both rows.
    QTest::newRow("5.1 without the bass")
        << QList<int> { SF_CHANNEL_MAP_FRONT_LEFT, SF_CHANNEL_MAP_FRONT_RIGHT,
               SF_CHANNEL_MAP_FRONT_CENTER, SF_CHANNEL_MAP_LFE, SF_CHANNEL_MAP_REAR_LEFT,
               SF_CHANNEL_MAP_REAR_RIGHT }
        << QList<float> { 1 / (2 + m), 0, m / (2 + m), 0, 1 / (2 + m), 0, 0, 1 / (2 + m),
               m / (2 + m), 0, 0, 1 / (2 + m) };
    // Leaving out the bass here would leave weights that add up to 0 and cannot be scaled to 1.
    // The even mix of unnamed channels is expected instead.
    QTest::newRow("only a bass channel named")
        << QList<int> { SF_CHANNEL_MAP_LFE, SF_CHANNEL_MAP_LFE, SF_CHANNEL_MAP_LFE }
        << QList<float> { 1 / 3.f, 1 / 3.f, 1 / 3.f, 1 / 3.f, 1 / 3.f, 1 / 3.f };
}

void TestWaveDecoder::mixWeights()
{
    QFETCH(QList<int>, positions);
    QFETCH(QList<float>, weights);
    // The channel count comes from the expected weights, two rows of equal length, because
    // positions may be empty.
    const int channels = int(weights.size() / 2);
    const std::vector<float> got
        = WaveDecoder::mixWeights(std::vector<int>(positions.begin(), positions.end()), channels);
    QCOMPARE(got.size(), size_t(weights.size()));
    for (size_t i = 0; i < got.size(); ++i)
        QVERIFY2(qAbs(got[i] - weights[qsizetype(i)]) < 1e-6f, qPrintable(QString::number(i)));
}

void TestWaveDecoder::encodesForTheSink_data()
{
    QTest::addColumn<int>("inChannels");
    QTest::addColumn<QList<float>>("in");
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<int>("outChannels");
    QTest::addColumn<QByteArray>("expected");

    // The QByteArray copies the bytes, which it must: the list's values are gone once the call is
    // over. Both helpers give the machine's own byte order.
    const auto floats = [](std::initializer_list<float> values) {
        return QByteArray(reinterpret_cast<const char*>(values.begin()),
            qsizetype(values.size() * sizeof(float)));
    };
    const auto int16s = [](std::initializer_list<qint16> values) {
        return QByteArray(reinterpret_cast<const char*>(values.begin()),
            qsizetype(values.size() * sizeof(qint16)));
    };
    QTest::newRow("float as is") << 2 << QList<float> { 0.5f, -0.25f } << int(QAudioFormat::Float)
                                 << 2 << floats({ 0.5f, -0.25f });
    // Samples beyond full scale must stop at the ends of the 16-bit range. Wrapping round would
    // turn a loud peak into one of the opposite sign.
    QTest::newRow("clipped") << 1 << QList<float> { 1.5f, -3.0f } << int(QAudioFormat::Int16) << 1
                             << int16s({ 32767, -32768 });
    QTest::newRow("16 bits") << 1 << QList<float> { 0.5f, -0.25f } << int(QAudioFormat::Int16) << 1
                             << int16s({ 16384, -8192 });
    // Unsigned samples have their silence in the middle, at 0x80. Full scale upwards would be 256
    // and is held at 0xFF.
    QTest::newRow("8 bits unsigned")
        << 1 << QList<float> { 0, 1.0f, -1.0f } << int(QAudioFormat::UInt8) << 1
        << QByteArray("\x80\xFF\x00", 3);
    QTest::newRow("mono to stereo")
        << 1 << QList<float> { 0.5f } << int(QAudioFormat::Float) << 2 << floats({ 0.5f, 0.5f });
    // Only the first two channels carry the sound, and the others must be written as silence.
    QTest::newRow("mono to four channels") << 1 << QList<float> { 0.5f } << int(QAudioFormat::Float)
                                           << 4 << floats({ 0.5f, 0.5f, 0, 0 });
    // The two sides are averaged, (0.5 + 0.25) / 2 = 0.375, so two full-scale sides cannot exceed
    // full scale.
    QTest::newRow("stereo to mono")
        << 2 << QList<float> { 0.5f, 0.25f } << int(QAudioFormat::Float) << 1 << floats({ 0.375f });
}

void TestWaveDecoder::encodesForTheSink()
{
    QFETCH(int, inChannels);
    QFETCH(QList<float>, in);
    QFETCH(int, sampleFormat);
    QFETCH(int, outChannels);
    QFETCH(QByteArray, expected);
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(outChannels);
    format.setSampleFormat(QAudioFormat::SampleFormat(sampleFormat));
    const qint64 frames = in.size() / inChannels;
    // The filling is not zero on purpose: a byte that encodeSamples() leaves unwritten shows up as
    // 55 in the comparison, even where silence is expected.
    QByteArray out(format.bytesForFrames(int(frames)), '\x55');
    encodeSamples(in.constData(), inChannels, frames, format, out.data());
    QCOMPARE(out.toHex(' '), expected.toHex(' '));
}

// The sink reads the file through DecodedSound in its own format and pieces: it gets every
// frame, learns the size left, and sees the end.
void TestWaveDecoder::streamsWholeFile()
{
    Samples ramp;
    // The ramp runs from -0.5 to 127/256 and starts again every 256 samples. Each value is a
    // multiple of 1/256, so 16 bits hold it exactly.
    for (int i = 0; i < 20000; ++i)
        ramp << (i % 256 - 128) / 256.0;
    const QString path = write(wave(fmtBody(1, 1, 22050, 16), encode(ramp, 1, 16)));
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    DecodedSound sound(std::make_unique<WaveDecoder>(path), format);
    QVERIFY(sound.isOpen());
    // The file is mono but the sink wants stereo, so each of the 20000 frames counts 4 bytes, not
    // the 2 it has in the file.
    QCOMPARE(sound.bytesAvailable(), qint64(20000 * 4));
    QVERIFY(!sound.atEnd());

    QByteArray all;
    while (true) {
        // 1764 bytes are 441 frames, which does not divide the file evenly: 45 full pieces leave
        // 620 bytes, or 155 frames, so a short last piece is covered too.
        const QByteArray piece = sound.read(1764); // 20 ms, as the sink asks
        if (piece.isEmpty())
            break;
        all += piece;
        // The size left must fall by exactly what was handed out, after every piece.
        QCOMPARE(sound.bytesAvailable(), qint64(20000 * 4 - all.size()));
    }
    QVERIFY(sound.atEnd());
    QCOMPARE(all.size(), 20000 * 4);
    const auto* samples = reinterpret_cast<const qint16*>(all.constData());
    // 997 is no multiple of 256, so the probes fall on different places of the ramp. At i = 997
    // the remainder is 229, and (229 - 128) * 128 = 12928 is expected in both channels.
    for (int i = 0; i < 20000; i += 997) {
        QCOMPARE(samples[2 * i], qint16((i % 256 - 128) * 128));
        QCOMPARE(samples[2 * i + 1], samples[2 * i]);
    }
}

QTEST_MAIN(TestWaveDecoder)
#include "tst_wavedecoder.moc"
