#include "platform/soundplayer_qt.h"

#include "core/wavefile.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& fileName)
{
    // Opening a new file closes the old one, so a failed check leaves nothing playing.
    stop();
    m_fileName = fileName;
    checkWaveFile(fileName);

    // A fresh effect per play: the same source set twice would not be read again, and a
    // file changed on disk since the last play must sound as it is now.
    m_effect = std::make_unique<QSoundEffect>();
    m_effect->setSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    // Queued until loading has finished; the call does not wait for the sound.
    m_effect->play();
}

void QtSoundPlayer::stop()
{
    if (!m_effect)
        return;
    m_effect->stop();
    m_effect.reset();
}
