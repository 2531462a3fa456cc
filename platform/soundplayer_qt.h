#pragma once

#include "core/services.h"

#include <memory>

class QSoundEffect;
class QTemporaryDir;
struct WaveFileInfo;

// Plays wave files inside the process with Qt Multimedia.
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    // Checks the file first (checkWaveFile): the player itself would only report an
    // unplayable file later and without a text.
    void play(const QString& fileName) override;
    void stop() override;

    // The last file given to play(); kept after stop().
    QString fileName() const { return m_fileName; }
    bool isOpen() const { return m_effect != nullptr; }

private:
    QString playableCopy(const QString& fileName, const WaveFileInfo& wave);

    std::unique_ptr<QSoundEffect> m_effect;
    QString m_fileName;
    std::unique_ptr<QTemporaryDir> m_copies;
    int m_copyCount = 0;
};
