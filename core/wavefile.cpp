/*
 * Walks through the chunks of a wave file and either returns what its headers say or throws an
 * HvError with the reason. checkWaveFile looks at the file itself first, then at the 12 opening
 * bytes, then at each chunk in file order. The format chunk has to come before the sound data, and
 * the first data chunk ends the walk. The samples themselves are not read.
 */
#include "core/wavefile.h"

#include "core/hverror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr quint16 FormatExtensible = 0xFFFE;
// Bounds the walk through a file made of very many tiny chunks; sound data beyond this many chunks
// is not found.
constexpr int MaxChunks = 1000;
// The plain part of a format chunk, and the whole of an extensible one (cbSize 22).
constexpr int PlainFormatBytes = 16;
constexpr int ExtensibleFormatBytes = 40;
// RF64 keeps the real sizes in its "ds64" chunk and this value in the chunk headers.
constexpr quint32 SizeInDs64 = 0xFFFFFFFF;

// Being noreturn, it lets checkWaveFile rely on each tested condition afterwards and end without a
// return value.
[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw HvError(QCoreApplication::translate("Errors", "Cannot play the sound file %1: %2")
                      .arg(path, reason));
}

// Works at any alignment and on any host byte order; the caller must have made sure that the bytes
// are there.
quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }

quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

} // namespace

// The extensible code is not in the list, so such a header has to be resolved to its sub-format
// first, as checkWaveFile does.
bool isDecodableWaveFormat(int format)
{
    // PCM, Microsoft ADPCM, IEEE float, A-law, mu-law, IMA ADPCM, GSM 6.10: the codings
    // that libsndfile reads from a wave file.
    switch (format) {
    case 0x0001:
    case 0x0002:
    case 0x0003:
    case 0x0006:
    case 0x0007:
    case 0x0011:
    case 0x0031:
        return true;
    default:
        return false;
    }
}

WaveFileInfo checkWaveFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        fail(path, QCoreApplication::translate("Errors", "the file does not exist"));
    if (info.isDir())
        fail(path, QCoreApplication::translate("Errors", "it is a folder"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    if (file.size() == 0)
        fail(path, QCoreApplication::translate("Errors", "the file is empty"));

    // The overall size in bytes 4 to 7 is not looked at; the walk is held to the file's real size
    // instead.
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !(riff.startsWith("RIFF") || riff.startsWith("RF64"))
        || riff.mid(8, 4) != "WAVE")
        fail(path, QCoreApplication::translate("Errors", "it is not a wave file"));

    WaveFileInfo wave;
    bool haveFormat = false;
    for (int chunk = 0; chunk < MaxChunks; ++chunk) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            break;
        const QByteArray id = header.left(4);
        const quint32 size = le32(header.constData() + 4);
        const qint64 bodyStart = file.pos();

        if (id == "fmt ") {
            if (size < PlainFormatBytes)
                fail(path, QCoreApplication::translate("Errors", "its format chunk is too short"));
            // Reading at most 40 bytes keeps a huge stated size from causing a huge read; the seek
            // at the end of the loop skips the rest.
            const QByteArray fmt = file.read(qMin<quint32>(size, ExtensibleFormatBytes));
            // Passing this test leaves at least 16 bytes in fmt, which the fixed offsets below
            // need.
            if (fmt.size() < qMin<qint64>(size, ExtensibleFormatBytes))
                fail(path,
                    QCoreApplication::translate(
                        "Errors", "the file is cut off in its format chunk"));
            wave.format = le16(fmt.constData());
            wave.channels = le16(fmt.constData() + 2);
            // The stored rate is unsigned; capping it keeps a huge one from turning negative, and
            // the range test below still refuses it.
            wave.sampleRate = int(qMin<quint32>(le32(fmt.constData() + 4), 0x7fffffff));
            wave.bitsPerSample = le16(fmt.constData() + 14);
            if (wave.format == FormatExtensible) {
                // The sub-format lies at offset 24, beyond the plain 16 bytes.
                if (fmt.size() < ExtensibleFormatBytes)
                    fail(path,
                        QCoreApplication::translate("Errors", "its format chunk is too short"));
                // The sub-format GUID begins with the coding's own number.
                wave.extensible = true;
                wave.format = le16(fmt.constData() + 24);
            }
            if (!isDecodableWaveFormat(wave.format))
                fail(path,
                    QCoreApplication::translate("Errors", "its sound format %1 is not supported")
                        .arg(wave.format));
            if (wave.channels < 1)
                fail(path, QCoreApplication::translate("Errors", "it has no channels"));
            if (wave.sampleRate < 1000 || wave.sampleRate > 384000)
                fail(path,
                    QCoreApplication::translate("Errors", "a sample rate of %1 Hz is not supported")
                        .arg(wave.sampleRate));
            haveFormat = true;
        } else if (id == "data") {
            // The decoder reads the format before the samples.
            if (!haveFormat)
                fail(path,
                    QCoreApplication::translate(
                        "Errors", "it has no format before its sound data"));
            wave.dataOffset = bodyStart;
            const qint64 rest = file.size() - bodyStart;
            // A stated size beyond the end of the file is cut to what is there: 1000 with 600
            // bytes left gives 600. The RF64 marker takes everything up to the end of the file, as
            // the ds64 chunk is not read.
            wave.dataBytes = size == SizeInDs64 ? rest : qMin<qint64>(size, rest);
            if (wave.dataBytes <= 0)
                fail(path, QCoreApplication::translate("Errors", "it has no sound data"));
            return wave;
        }
        // Chunks are padded to an even length.
        const qint64 next = bodyStart + qint64(size) + (size & 1);
        // The target is counted from the chunk's start, however much of it was read: a body of 5
        // bytes at 20 leads to 26.
        if (next > file.size() || !file.seek(next))
            break;
    }
    // Reached when the headers run out, a chunk points past the end of the file or the chunk limit
    // is met.
    if (!haveFormat)
        fail(path, QCoreApplication::translate("Errors", "it has no format chunk"));
    fail(path, QCoreApplication::translate("Errors", "it has no sound data"));
}
