/*
 * Decodes a wave file front to back into interleaved float frames, without seeking. The
 * constructor refuses files it cannot play and settles the channel layout and the down-mix
 * weights. read() then takes one of two paths: at the file's own rate it hands the caller's buffer
 * to readMixed(), otherwise it interpolates between neighbouring frames that fillWindow() keeps in
 * m_window. An output rate has to be set before the first read, because m_outputFrame counts in
 * frames of that rate.
 */
#include "platform/wavedecoder_sndfile.h"

#include "core/hverror.h"
#include "core/wavefile.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <numeric>
#include <sndfile.h>

namespace {

// Bounds the down-mix scratch buffer, and is both the step by which the rate conversion's window
// grows and the amount of used frames worth dropping from it.
constexpr qint64 ChunkFrames = 4096;

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw HvError(QCoreApplication::translate("Errors", "Cannot play the sound file %1: %2")
                      .arg(path, reason));
}

// libsndfile's messages end in a full stop, which the error box adds itself.
QString decoderReason(const char* text)
{
    QString reason = QString::fromLocal8Bit(text).trimmed();
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

// Which rows of the down-mix a channel feeds: Middle feeds both, None neither.
enum class Side { Left, Right, Middle, None };

// Positions not listed, such as centre or SF_CHANNEL_MAP_INVALID, count as Middle, so an unknown
// channel is heard on both sides and not lost.
Side sideOf(int position)
{
    switch (position) {
    case SF_CHANNEL_MAP_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT_OF_CENTER:
    case SF_CHANNEL_MAP_REAR_LEFT:
    case SF_CHANNEL_MAP_SIDE_LEFT:
    case SF_CHANNEL_MAP_TOP_FRONT_LEFT:
    case SF_CHANNEL_MAP_TOP_REAR_LEFT:
        return Side::Left;
    case SF_CHANNEL_MAP_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT_OF_CENTER:
    case SF_CHANNEL_MAP_REAR_RIGHT:
    case SF_CHANNEL_MAP_SIDE_RIGHT:
    case SF_CHANNEL_MAP_TOP_FRONT_RIGHT:
    case SF_CHANNEL_MAP_TOP_REAR_RIGHT:
        return Side::Right;
    // The bass effects channel is left out, as stereo down-mixes do.
    case SF_CHANNEL_MAP_LFE:
        return Side::None;
    default:
        return Side::Middle;
    }
}

} // namespace

void WaveDecoder::Closer::operator()(sf_private_tag* file) const { sf_close(file); }

WaveDecoder::WaveDecoder(const QString& path)
{
    checkWaveFile(path);

    SF_INFO info {};
    m_file.reset(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    // There is no handle to ask after a failed open; sf_strerror(nullptr) gives the error of that
    // open.
    if (!m_file)
        fail(path,
            QCoreApplication::translate("Errors", "it cannot be decoded (%1)")
                .arg(decoderReason(sf_strerror(nullptr))));
    // The mask drops the sample coding and byte order, so any coding libsndfile reads is accepted,
    // but other containers it can open, such as FLAC or AIFF, are refused. A throw from here on
    // still closes the file, since m_file already owns it.
    const int container = info.format & SF_FORMAT_TYPEMASK;
    if (container != SF_FORMAT_WAV && container != SF_FORMAT_WAVEX && container != SF_FORMAT_RF64)
        fail(path, QCoreApplication::translate("Errors", "it is not a wave file"));
    // The divisions by m_fileRate and m_channels further down rely on both being at least 1.
    if (info.frames <= 0 || info.channels < 1 || info.samplerate < 1)
        fail(path, QCoreApplication::translate("Errors", "it has no sound data"));

    m_fileChannels = info.channels;
    m_fileRate = info.samplerate;
    m_fileFrames = info.frames;
    m_outputRate = m_fileRate;
    m_channels = std::min(m_fileChannels, 2);
    if (m_fileChannels > 2) {
        // If the file names no positions, the emptied list makes each channel Middle: with four
        // channels both rows become 0.25 throughout, so left and right carry the same average.
        std::vector<int> positions(size_t(m_fileChannels), SF_CHANNEL_MAP_INVALID);
        if (sf_command(m_file.get(), SFC_GET_CHANNEL_MAP_INFO, positions.data(),
                int(positions.size() * sizeof(int)))
            != SF_TRUE)
            positions.clear();
        m_weights = mixWeights(positions, m_fileChannels);
    }
}

WaveDecoder::~WaveDecoder() = default;

// For left, right, centre, bass, rear left and rear right, the left row starts as 1, 0, 0.707, 0,
// 1, 0. Its sum is 2.707, so it ends as about 0.369, 0, 0.261, 0, 0.369, 0.
std::vector<float> WaveDecoder::mixWeights(const std::vector<int>& positions, int fileChannels)
{
    // Each side takes its own channels whole and the middle ones (centre, mono, unnamed) at
    // -3 dB; each row is then scaled to a sum of 1, so full-scale channels cannot clip.
    constexpr float MiddleWeight = 0.70710678f;
    const size_t n = size_t(fileChannels);
    // Row 0 (left) fills the first n entries, row 1 (right) the next n; readMixed() indexes them
    // the same way.
    std::vector<float> weights(2 * n, 0.0f);
    for (size_t c = 0; c < n; ++c) {
        switch (c < positions.size() ? sideOf(positions[c]) : Side::Middle) {
        case Side::Left:
            weights[c] = 1;
            break;
        case Side::Right:
            weights[n + c] = 1;
            break;
        case Side::Middle:
            weights[c] = weights[n + c] = MiddleWeight;
            break;
        case Side::None:
            break;
        }
    }
    for (size_t row = 0; row < 2; ++row) {
        const auto begin = weights.begin() + std::ptrdiff_t(row * n);
        const auto end = begin + std::ptrdiff_t(n);
        float sum = std::accumulate(begin, end, 0.0f);
        // A side that names nothing at all (only a bass channel) hears every channel.
        if (sum == 0) {
            // This also avoids a division by zero. Three channels all named left give a right row
            // of 1/3 each.
            std::fill(begin, end, 1.0f);
            sum = float(n);
        }
        std::for_each(begin, end, [sum](float& w) { w /= sum; });
    }
    return weights;
}

void WaveDecoder::setOutputRate(int rate)
{
    // A later change would move the place in the file that m_outputFrame stands for, so it is
    // ignored, as is a rate of zero or less.
    if (rate > 0 && m_outputFrame == 0 && m_window.empty())
        m_outputRate = rate;
}

qint64 WaveDecoder::frames() const
{
    if (m_outputRate == m_fileRate)
        return m_fileFrames;
    // Rounded up: 1000 frames from 44100 to 48000 Hz are 1088.4, so 1089. The last one, number
    // 1088, falls at file frame 999.6, still inside the file.
    return (m_fileFrames * m_outputRate + m_fileRate - 1) / m_fileRate;
}

qint64 WaveDecoder::readMixed(float* out, qint64 maxFrames)
{
    // Mono and stereo files have no weights and need no scratch buffer.
    if (m_weights.empty())
        return sf_readf_float(m_file.get(), out, maxFrames);
    qint64 done = 0;
    while (done < maxFrames) {
        const qint64 wanted = std::min(maxFrames - done, ChunkFrames);
        m_fileSamples.resize(size_t(wanted * m_fileChannels));
        const qint64 got = sf_readf_float(m_file.get(), m_fileSamples.data(), wanted);
        for (qint64 f = 0; f < got; ++f) {
            const float* in = m_fileSamples.data() + f * m_fileChannels;
            for (int o = 0; o < m_channels; ++o) {
                const float* w = m_weights.data() + o * m_fileChannels;
                out[(done + f) * m_channels + o]
                    = std::inner_product(in, in + m_fileChannels, w, 0.0f);
            }
        }
        done += got;
        // A short read means the end of the data or a read error, so asking again would bring
        // nothing.
        if (got < wanted)
            break;
    }
    return done;
}

// Makes m_window hold file frames first to last; false when the data ends before last, though
// first may still be there. Successive calls must not go back, since dropped frames cannot be read
// again.
bool WaveDecoder::fillWindow(qint64 first, qint64 last)
{
    qint64 windowFrames = qint64(m_window.size()) / m_channels;
    // Frames before first are done with; dropped a chunk at a time, not frame by frame.
    const qint64 done = std::min(first - m_windowStart, windowFrames);
    if (done >= ChunkFrames || done == windowFrames) {
        m_window.erase(m_window.begin(), m_window.begin() + std::ptrdiff_t(done * m_channels));
        m_windowStart += done;
        windowFrames -= done;
    }
    while (m_windowStart + windowFrames <= last) {
        const size_t old = m_window.size();
        m_window.resize(old + size_t(ChunkFrames * m_channels));
        const qint64 got = readMixed(m_window.data() + old, ChunkFrames);
        // Cut back to what really came, because read() takes the window's size as the number of
        // frames it can use.
        m_window.resize(old + size_t(got * m_channels));
        if (got == 0)
            return false;
        windowFrames += got;
    }
    return true;
}

qint64 WaveDecoder::read(float* out, qint64 maxFrames)
{
    if (m_atEnd || maxFrames <= 0)
        return 0;
    qint64 done = 0;
    if (m_outputRate == m_fileRate) {
        done = readMixed(out, maxFrames);
        m_outputFrame += done;
    } else {
        const qint64 total = frames();
        while (done < maxFrames && m_outputFrame < total) {
            // The output frame's place between two file frames, in 1/outputRate steps.
            const qint64 position = m_outputFrame * m_fileRate;
            // From 44100 to 48000 Hz, output frame 1000 lies at 44100000 / 48000 = 918.75: frame
            // 918 with fraction 0.75, so a quarter of frame 918 and three quarters of frame 919.
            const qint64 frame = position / m_outputRate;
            const float fraction = float(position % m_outputRate) / float(m_outputRate);
            const bool haveNext = fillWindow(frame, frame + 1);
            const qint64 index = frame - m_windowStart;
            if (index * m_channels >= qint64(m_window.size()))
                break; // the file is shorter than its header said
            const float* a = m_window.data() + index * m_channels;
            // The last file frame has no successor; it is held instead of reading past the window.
            const float* b = haveNext ? a + m_channels : a;
            for (int c = 0; c < m_channels; ++c)
                out[done * m_channels + c] = a[c] + (b[c] - a[c]) * fraction;
            ++done;
            ++m_outputFrame;
        }
    }
    // A partly filled read does not mark the end; the next one, giving nothing, does. From then on
    // remainingFrames() is 0, even if the header promised more.
    if (done == 0)
        m_atEnd = true;
    return done;
}
