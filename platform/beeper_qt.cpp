#include "platform/beeper_qt.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>

namespace {

// The rate the tones are made at when the device takes it; any other it takes will do.
constexpr int ToneRate = 44100;

} // namespace

std::vector<float> synthesizeTones(const QList<QPair<int, int>>& tones, int sampleRate)
{
    constexpr double Pi = 3.14159265358979323846;
    constexpr double Amplitude = 0.45;
    // A few milliseconds of fade at both ends of each tone keep it free of clicks.
    const int fade = std::max(1, sampleRate * 4 / 1000);

    std::vector<float> samples;
    for (const auto& [frequency, ms] : tones) {
        const int count = int(qint64(sampleRate) * ms / 1000);
        for (int i = 0; i < count; ++i) {
            double v = 0;
            if (frequency > 0) {
                const double envelope
                    = std::min({ 1.0, double(i) / fade, double(count - i) / fade });
                v = Amplitude * envelope * std::sin(2 * Pi * frequency * i / sampleRate);
            }
            samples.push_back(float(v));
        }
    }
    return samples;
}

QList<QPair<int, int>> QtBeeper::errorTones() { return { { 330, 110 }, { 0, 60 }, { 330, 110 } }; }

QList<QPair<int, int>> QtBeeper::beepTones() { return { { 880, 140 } }; }

QtBeeper::QtBeeper() = default;

QtBeeper::~QtBeeper() = default;

// A signal sound without a sound device stays silent: the beep accompanies a refusal or an
// alarm that is also shown, so nothing is lost without it.
void QtBeeper::play(const QList<QPair<int, int>>& tones)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = playbackFormat(device, ToneRate, 1);
    if (!format.isValid()) {
        m_playback.stop();
        return;
    }
    const std::vector<float> samples = synthesizeTones(tones, format.sampleRate());
    QByteArray bytes(format.bytesForFrames(int(samples.size())), Qt::Uninitialized);
    encodeSamples(samples.data(), 1, qint64(samples.size()), format, bytes.data());
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    m_playback.start(device, format, std::move(buffer));
}

void QtBeeper::errorSound() { play(errorTones()); }

void QtBeeper::simpleBeep() { play(beepTones()); }
