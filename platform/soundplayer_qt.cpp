#include "platform/soundplayer_qt.h"

#include "platform/wavedecoder_sndfile.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// What the sink holds ahead of the speaker: enough to ride out a busy moment of the
// program's own thread, which feeds it. Stop discards it, so it does not delay Stop.
constexpr int SinkBufferMs = 500;
// After the sink's buffer ran dry, time for the sound server to play out what it took.
constexpr int DrainMarginMs = 500;
// Frames decoded per read of the sink.
constexpr qint64 MaxReadFrames = 8192;

template <typename T> void put(char*& out, T value)
{
    std::memcpy(out, &value, sizeof value);
    out += sizeof value;
}

} // namespace

QAudioFormat playbackFormat(const QAudioDevice& device, int rate, int channels)
{
    if (device.isNull())
        return {};
    const QAudioFormat preferred = device.preferredFormat();
    for (const int r : { rate, preferred.sampleRate() }) {
        for (const auto sampleFormat : { QAudioFormat::Float, QAudioFormat::Int16 }) {
            QAudioFormat format;
            format.setSampleRate(r);
            format.setChannelCount(channels);
            format.setSampleFormat(sampleFormat);
            if (device.isFormatSupported(format))
                return format;
        }
    }
    return preferred;
}

void encodeSamples(
    const float* in, int inChannels, qint64 frames, const QAudioFormat& format, char* out)
{
    const int outChannels = format.channelCount();
    for (qint64 f = 0; f < frames; ++f) {
        const float* frame = in + f * inChannels;
        for (int c = 0; c < outChannels; ++c) {
            float v = 0;
            if (outChannels == 1)
                v = inChannels == 1 ? frame[0] : (frame[0] + frame[1]) / 2;
            else if (inChannels == 1)
                v = c < 2 ? frame[0] : 0.0f;
            else if (c < inChannels)
                v = frame[c];
            // Scaled by a power of two, as the decoder reads integers, so that 16-bit samples
            // reach a 16-bit sink unchanged.
            switch (format.sampleFormat()) {
            case QAudioFormat::UInt8:
                put(out, quint8(std::clamp<long>(std::lround(v * 128) + 128, 0, 255)));
                break;
            case QAudioFormat::Int16:
                put(out, qint16(std::clamp<long>(std::lround(v * 32768), -32768, 32767)));
                break;
            case QAudioFormat::Int32:
                put(out,
                    qint32(std::clamp<long long>(
                        std::llround(double(v) * 2147483648.0), -2147483648LL, 2147483647LL)));
                break;
            case QAudioFormat::Float:
                put(out, std::clamp(v, -1.0f, 1.0f));
                break;
            default:
                out += format.bytesPerSample();
                break;
            }
        }
    }
}

DecodedSound::DecodedSound(std::unique_ptr<WaveDecoder> decoder, const QAudioFormat& format)
    : m_decoder(std::move(decoder))
    , m_format(format)
{
    m_decoder->setOutputRate(format.sampleRate());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

DecodedSound::~DecodedSound() = default;

qint64 DecodedSound::bytesAvailable() const
{
    return m_decoder->remainingFrames() * m_format.bytesPerFrame() + QIODevice::bytesAvailable();
}

bool DecodedSound::atEnd() const
{
    return m_decoder->remainingFrames() == 0 && QIODevice::bytesAvailable() == 0;
}

qint64 DecodedSound::readData(char* data, qint64 maxSize)
{
    const int frameBytes = m_format.bytesPerFrame();
    const qint64 wanted = std::min(maxSize / std::max(frameBytes, 1), MaxReadFrames);
    const int channels = m_decoder->channels();
    m_frames.resize(size_t(wanted * channels));
    const qint64 got = m_decoder->read(m_frames.data(), wanted);
    encodeSamples(m_frames.data(), channels, got, m_format, data);
    return got * frameBytes;
}

AudioPlayback::AudioPlayback() = default;

AudioPlayback::~AudioPlayback() { stop(); }

void AudioPlayback::start(
    const QAudioDevice& device, const QAudioFormat& format, std::unique_ptr<QIODevice> source)
{
    stop();
    auto* sink = new QAudioSink(device, format);
    sink->setBufferSize(format.bytesForDuration(qint64(SinkBufferMs) * 1000));
    QIODevice* samples = source.release();
    samples->setParent(sink);
    // The sink turns idle as soon as it has read the last sample, while the sound server
    // still holds up to a buffer's worth to play: closing it then would cut the end off.
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink, samples](QAudio::State state) {
        if (state != QAudio::IdleState || !samples->atEnd())
            return;
        const qint64 heldMs = sink->format().durationForBytes(int(sink->bufferSize())) / 1000;
        QTimer::singleShot(int(heldMs) + DrainMarginMs, sink, [sink] { sink->stop(); });
    });
    sink->start(samples);
    m_sink = sink;
}

void AudioPlayback::stop()
{
    if (!m_sink)
        return;
    // Stopping closes the stream, and the sound server drops what it still held.
    m_sink->stop();
    // Later: the sink's destructor runs the event loop, which must not happen inside the
    // call that stops it.
    m_sink->deleteLater();
    m_sink.clear();
}

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& fileName)
{
    // A new play ends the old one first, so a refused file leaves nothing playing.
    stop();
    m_fileName = fileName;
    auto decoder = std::make_unique<WaveDecoder>(fileName);
    m_open = true;

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = playbackFormat(device, decoder->fileRate(), decoder->channels());
    // Without a sound device the file plays to nobody, as on a muted one.
    if (!format.isValid())
        return;
    m_playback.start(device, format, std::make_unique<DecodedSound>(std::move(decoder), format));
}

void QtSoundPlayer::stop()
{
    m_playback.stop();
    m_open = false;
}
