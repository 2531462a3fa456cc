#include "core/wavefile.h"

#include "core/hverror.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr quint16 FormatPcm = 1;
constexpr int MaxChunks = 1000;

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw HvError(QStringLiteral("Cannot play the sound file %1: %2").arg(path, reason));
}

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }

quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

} // namespace

WaveFileInfo checkWaveFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        fail(path, QStringLiteral("the file does not exist"));
    if (info.isDir())
        fail(path, QStringLiteral("it is a folder"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());

    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        fail(path, QStringLiteral("it is not a wave file"));

    WaveFileInfo wave;
    bool haveFormat = false;
    for (int chunk = 0; chunk < MaxChunks; ++chunk) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            break;
        const QByteArray id = header.left(4);
        const quint32 size = le32(header.constData() + 4);

        if (id == "fmt ") {
            if (size < 16)
                fail(path, QStringLiteral("its format chunk is too short"));
            const QByteArray fmt = file.read(16);
            if (fmt.size() < 16)
                fail(path, QStringLiteral("the file is cut off in its format chunk"));
            const quint16 code = le16(fmt.constData());
            wave.channels = le16(fmt.constData() + 2);
            wave.sampleRate = int(qMin<quint32>(le32(fmt.constData() + 4), 0x7fffffff));
            const quint16 blockAlign = le16(fmt.constData() + 12);
            wave.bitsPerSample = le16(fmt.constData() + 14);
            if (code != FormatPcm)
                fail(path,
                    QStringLiteral("its sound format %1 is not supported; only uncompressed PCM is")
                        .arg(code));
            if (wave.bitsPerSample != 8 && wave.bitsPerSample != 16 && wave.bitsPerSample != 32)
                fail(path,
                    QStringLiteral("%1-bit samples are not supported").arg(wave.bitsPerSample));
            if (wave.channels < 1 || wave.channels > 2)
                fail(path, QStringLiteral("%1 channels are not supported").arg(wave.channels));
            if (wave.sampleRate < 1000 || wave.sampleRate > 192000)
                fail(path,
                    QStringLiteral("a sample rate of %1 Hz is not supported").arg(wave.sampleRate));
            if (blockAlign != wave.channels * wave.bitsPerSample / 8)
                fail(path, QStringLiteral("its format chunk is inconsistent"));
            haveFormat = true;
        } else if (id == "data") {
            // The player reads the format before the samples.
            if (!haveFormat)
                fail(path, QStringLiteral("it has no format before its sound data"));
            wave.dataOffset = file.pos();
            wave.dataBytes = qMin<qint64>(size, file.size() - file.pos());
            if (wave.dataBytes <= 0)
                fail(path, QStringLiteral("it has no sound data"));
            return wave;
        }
        // Chunks are padded to an even length.
        const qint64 next = file.pos() - (id == "fmt " ? 16 : 0) + qint64(size) + (size & 1);
        if (next > file.size() || !file.seek(next))
            break;
    }
    if (!haveFormat)
        fail(path, QStringLiteral("it has no format chunk"));
    fail(path, QStringLiteral("it has no sound data"));
}

QByteArray paddedWave(const QString& path, const WaveFileInfo& wave, int silenceMs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(wave.dataOffset))
        fail(path, file.errorString());
    const QByteArray samples = file.read(wave.dataBytes);
    if (samples.size() != wave.dataBytes)
        fail(path, QStringLiteral("the file is cut off in its sound data"));

    const int frameBytes = wave.channels * wave.bitsPerSample / 8;
    const qint64 silenceFrames = qint64(wave.sampleRate) * qMax(0, silenceMs) / 1000;
    // 8-bit samples are unsigned: their silence is the middle value.
    const char silence = wave.bitsPerSample == 8 ? char(0x80) : char(0);
    const qint64 dataBytes = samples.size() + silenceFrames * frameBytes;

    QByteArray out;
    out.reserve(44 + dataBytes + 1);
    const auto put16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    const auto put32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    out.append("RIFF", 4);
    put32(quint32(36 + dataBytes + (dataBytes & 1)));
    out.append("WAVEfmt ", 8);
    put32(16);
    put16(FormatPcm);
    put16(quint16(wave.channels));
    put32(quint32(wave.sampleRate));
    put32(quint32(wave.sampleRate * frameBytes));
    put16(quint16(frameBytes));
    put16(quint16(wave.bitsPerSample));
    out.append("data", 4);
    put32(quint32(dataBytes));
    out.append(samples);
    out.append(QByteArray(silenceFrames * frameBytes, silence));
    if (dataBytes & 1)
        out.append('\0');
    return out;
}
