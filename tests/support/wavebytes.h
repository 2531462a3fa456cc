#pragma once

// A tiny wave file writer for the tests: the bytes of RIFF chunks, format chunks (plain
// and WAVE_FORMAT_EXTENSIBLE) and samples of each coding, so that every case is made in
// the test itself.

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace wavebytes {

inline QByteArray le16(quint16 v)
{
    char b[2];
    qToLittleEndian<quint16>(v, b);
    return QByteArray(b, 2);
}

inline QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    return QByteArray(b, 4);
}

inline QByteArray le64(quint64 v)
{
    char b[8];
    qToLittleEndian<quint64>(v, b);
    return QByteArray(b, 8);
}

inline QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray out = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        out.append('\0');
    return out;
}

inline QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// The 16 bytes of a plain format chunk's body.
inline QByteArray fmtBody(quint16 code, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 align = quint16(channels * ((bits + 7) / 8));
    return le16(code) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

// The 40 bytes of a WAVE_FORMAT_EXTENSIBLE format chunk's body whose sub-format is the
// coding `code`, with the speaker positions of channelMask.
inline QByteArray extensibleFmtBody(
    quint16 code, quint16 channels, quint32 rate, quint16 bits, quint32 channelMask)
{
    static const char guidTail[14] = { 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, char(0x80), 0x00, 0x00,
        char(0xAA), 0x00, 0x38, char(0x9B), 0x71 };
    return fmtBody(0xFFFE, channels, rate, bits).left(14) + le16(bits) + le16(22) + le16(bits)
        + le32(channelMask) + le16(code) + QByteArray(guidTail, 14);
}

// Samples in [-1, 1) as the bytes of one coding: 1 PCM (8 bits unsigned, else signed
// little-endian), 3 IEEE float (32 or 64 bits).
inline QByteArray encode(const QList<double>& samples, int code, int bits)
{
    QByteArray out;
    for (const double v : samples) {
        if (code == 3 && bits == 32) {
            const float f = float(v);
            quint32 u;
            std::memcpy(&u, &f, 4);
            out += le32(u);
        } else if (code == 3) {
            quint64 u;
            std::memcpy(&u, &v, 8);
            out += le64(u);
        } else if (bits == 8) {
            out += char(quint8(std::lround(v * 128) + 128));
        } else {
            const qint64 scaled = std::llround(v * double(qint64(1) << (bits - 1)));
            const quint64 u = quint64(scaled);
            for (int b = 0; b < bits / 8; ++b)
                out += char((u >> (8 * b)) & 0xff);
        }
    }
    return out;
}

} // namespace wavebytes
