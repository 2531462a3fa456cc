#include "platform/soundplayer_qt.h"

#include "core/wavefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& fileName)
{
    // Opening a new file closes the old one, so a failed check leaves nothing playing.
    stop();
    m_fileName = fileName;
    const WaveFileInfo wave = checkWaveFile(fileName);

    // A fresh effect per play: the same source set twice would not be read again, and a
    // file changed on disk since the last play must sound as it is now.
    m_effect = std::make_unique<QSoundEffect>();
    m_effect->setSource(QUrl::fromLocalFile(playableCopy(fileName, wave)));
    // Queued until loading has finished; the call does not wait for the sound.
    m_effect->play();
}

// QSoundEffect stops its output when the samples run out, before the sound device has
// played what it still holds (about the last 0.15 s). A private copy with half a second of
// silence after the samples lets the whole sound be heard. Very large files play as they
// are, cut end and all, rather than being copied.
QString QtSoundPlayer::playableCopy(const QString& fileName, const WaveFileInfo& wave)
{
    constexpr qint64 MaxCopiedBytes = 32 * 1024 * 1024;
    constexpr int TrailingSilenceMs = 500;
    const QString original = QFileInfo(fileName).absoluteFilePath();
    if (wave.dataBytes > MaxCopiedBytes)
        return original;
    if (!m_copies)
        m_copies = std::make_unique<QTemporaryDir>();
    // Each play gets its own name: the effect may still read the previous copy.
    const QString copy = m_copies->filePath(QStringLiteral("sound%1.wav").arg(++m_copyCount));
    QFile::remove(m_copies->filePath(QStringLiteral("sound%1.wav").arg(m_copyCount - 2)));
    QFile out(copy);
    if (!m_copies->isValid() || !out.open(QIODevice::WriteOnly)
        || out.write(paddedWave(fileName, wave, TrailingSilenceMs)) < 0 || !out.flush())
        return original;
    return copy;
}

void QtSoundPlayer::stop()
{
    if (!m_effect)
        return;
    m_effect->stop();
    m_effect.reset();
}
