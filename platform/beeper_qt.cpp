#include "platform/beeper_qt.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <cmath>

namespace {

void putLe16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian<quint16>(v, b);
    out.append(b, 2);
}

void putLe32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    out.append(b, 4);
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

} // namespace

QByteArray synthesizeToneWave(const QList<QPair<int, int>>& tones, int sampleRate)
{
    constexpr double Pi = 3.14159265358979323846;
    constexpr double Amplitude = 0.45 * 32767;
    // A few milliseconds of fade at both ends of each tone keep it free of clicks.
    const int fade = sampleRate * 4 / 1000;

    QByteArray samples;
    for (const auto& [frequency, ms] : tones) {
        const int count = sampleRate * ms / 1000;
        for (int i = 0; i < count; ++i) {
            double v = 0;
            if (frequency > 0) {
                const double envelope
                    = std::min({ 1.0, double(i) / fade, double(count - i) / fade });
                v = Amplitude * envelope * std::sin(2 * Pi * frequency * i / sampleRate);
            }
            putLe16(samples, quint16(qint16(std::lround(v))));
        }
    }

    QByteArray wave;
    wave.append("RIFF");
    putLe32(wave, quint32(36 + samples.size()));
    wave.append("WAVE");
    wave.append("fmt ");
    putLe32(wave, 16);
    putLe16(wave, 1); // PCM
    putLe16(wave, 1); // mono
    putLe32(wave, quint32(sampleRate));
    putLe32(wave, quint32(sampleRate * 2));
    putLe16(wave, 2);
    putLe16(wave, 16);
    wave.append("data");
    putLe32(wave, quint32(samples.size()));
    wave.append(samples);
    return wave;
}

QByteArray QtBeeper::errorWave()
{
    return synthesizeToneWave({ { 330, 110 }, { 0, 60 }, { 330, 110 } });
}

QByteArray QtBeeper::beepWave() { return synthesizeToneWave({ { 880, 140 } }); }

QtBeeper::QtBeeper() = default;

QtBeeper::~QtBeeper() = default;

void QtBeeper::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // The effects can only read files, so the two sounds go to a private temporary folder
    // that is removed with the beeper.
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return;
    const QString errorPath = m_dir->filePath(QStringLiteral("error.wav"));
    const QString beepPath = m_dir->filePath(QStringLiteral("beep.wav"));
    if (writeFile(errorPath, errorWave())) {
        m_error = std::make_unique<QSoundEffect>();
        m_error->setSource(QUrl::fromLocalFile(errorPath));
    }
    if (writeFile(beepPath, beepWave())) {
        m_beep = std::make_unique<QSoundEffect>();
        m_beep->setSource(QUrl::fromLocalFile(beepPath));
    }
}

// A signal sound that cannot be prepared stays silent: the beep accompanies a refusal
// or an alarm that is also shown, so nothing is lost without it.
void QtBeeper::errorSound()
{
    ensureLoaded();
    if (m_error)
        m_error->play();
}

void QtBeeper::simpleBeep()
{
    ensureLoaded();
    if (m_beep)
        m_beep->play();
}
