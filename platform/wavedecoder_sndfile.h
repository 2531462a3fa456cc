#pragma once

#include <QString>
#include <memory>
#include <vector>

struct sf_private_tag;

// Decodes a wave file with libsndfile, a piece at a time: samples of any coding become
// floats in [-1, 1], more than two channels are mixed down to stereo, and the rate is
// converted when the sound device does not take the file's own. Part of the sound module.
class WaveDecoder
{
public:
    // Opens the file; throws HvError naming the file and the reason when it cannot be
    // decoded (checkWaveFile's reasons first, then the decoder's own).
    explicit WaveDecoder(const QString& path);
    ~WaveDecoder();
    WaveDecoder(const WaveDecoder&) = delete;
    WaveDecoder& operator=(const WaveDecoder&) = delete;

    int fileChannels() const { return m_fileChannels; }
    int fileRate() const { return m_fileRate; }
    qint64 fileFrames() const { return m_fileFrames; }

    // What read() gives: 1 or 2 channels, at the output rate (the file's own until set).
    int channels() const { return m_channels; }
    int outputRate() const { return m_outputRate; }
    // Before the first read(). Rates are converted by linear interpolation: a fallback for
    // devices that refuse a rate, which PulseAudio never does.
    void setOutputRate(int rate);
    // Output frames in all, and those not read yet.
    qint64 frames() const;
    qint64 remainingFrames() const { return m_atEnd ? 0 : frames() - m_outputFrame; }

    // Reads up to maxFrames interleaved frames into out; returns how many, 0 at the end
    // (or when the file turns out shorter than its header said).
    qint64 read(float* out, qint64 maxFrames);
    bool atEnd() const { return m_atEnd; }

    // Weights of the down-mix, output channel by output channel (channels() rows of
    // fileChannels() each), from the file's channel positions (libsndfile's
    // SF_CHANNEL_MAP_* values; empty when the file names none).
    static std::vector<float> mixWeights(const std::vector<int>& positions, int fileChannels);

private:
    struct Closer
    {
        void operator()(sf_private_tag* file) const;
    };
    qint64 readMixed(float* out, qint64 maxFrames);
    bool fillWindow(qint64 first, qint64 last);

    std::unique_ptr<sf_private_tag, Closer> m_file;
    int m_fileChannels = 0;
    int m_fileRate = 0;
    qint64 m_fileFrames = 0;
    int m_channels = 0;
    int m_outputRate = 0;
    std::vector<float> m_weights; // empty: the file's channels as they are
    std::vector<float> m_fileSamples;
    // Rate conversion: mixed frames from m_windowStart on, and the next output frame.
    std::vector<float> m_window;
    qint64 m_windowStart = 0;
    qint64 m_outputFrame = 0;
    bool m_atEnd = false;
};
