#pragma once

#include "core/services.h"

#include <QAudioFormat>
#include <QIODevice>
#include <QPointer>
#include <memory>
#include <vector>

class QAudioDevice;
class QAudioSink;
class WaveDecoder;

// The format in which a sound of this rate and these channels plays on the device: its own
// rate and channels in float samples where the device takes them, else in 16-bit samples,
// else at the device's preferred rate, else the device's preferred format. Invalid when
// there is no device.
QAudioFormat playbackFormat(const QAudioDevice& device, int rate, int channels);

// Writes frames of interleaved floats with inChannels channels as samples of the format
// (format.bytesForFrames(frames) bytes at out): clipped to full scale, mono copied to the first
// two channels, stereo mixed for mono, further channels silent.
void encodeSamples(
    const float* in, int inChannels, qint64 frames, const QAudioFormat& format, char* out);

// A decoded wave file as a stream of samples in a playback format, decoded as the sink
// reads: a long file costs no more memory than a short one.
class DecodedSound : public QIODevice
{
public:
    DecodedSound(std::unique_ptr<WaveDecoder> decoder, const QAudioFormat& format);
    ~DecodedSound() override;

    bool isSequential() const override { return true; }
    // What is left to read, so that the sink can size its first fill to a short sound.
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<WaveDecoder> m_decoder;
    QAudioFormat m_format;
    std::vector<float> m_frames;
};

// One sound at a time through a QAudioSink of its own: Qt 6.4's players go silent after a
// few plays when one is reused, so every start gets a fresh sink.
class AudioPlayback
{
public:
    AudioPlayback();
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    // Stops what played before and starts the source (open for reading, samples in the
    // format), which the playback owns from now on. It plays to its last sample, then the
    // sink closes by itself.
    void start(
        const QAudioDevice& device, const QAudioFormat& format, std::unique_ptr<QIODevice> source);
    // Cuts the sound at once; harmless when nothing plays.
    void stop();

private:
    QPointer<QAudioSink> m_sink;
};

// Plays wave files inside the process: decoded by libsndfile in this module and fed to the
// sound device from memory, so nothing is written to disk to play a file.
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    // Opens and checks the file first, so that one which cannot be decoded is refused
    // with its reason here; a sink would only fall silent.
    void play(const QString& fileName) override;
    void stop() override;

    // The last file given to play(); kept after stop().
    QString fileName() const { return m_fileName; }
    // A file was accepted by the last play() and not stopped since (it plays when there is
    // a sound device).
    bool isOpen() const { return m_open; }

private:
    AudioPlayback m_playback;
    QString m_fileName;
    bool m_open = false;
};
