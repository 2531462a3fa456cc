#pragma once

#include "core/services.h"

#include <QByteArray>
#include <memory>

class QSoundEffect;
class QTemporaryDir;

// A complete 16-bit mono PCM wave file of sine tones: each tone is (frequency in Hz,
// duration in ms); a frequency of 0 is silence.
QByteArray synthesizeToneWave(const QList<QPair<int, int>>& tones, int sampleRate = 22050);

// The program's two signal sounds, generated at first use and played in the process:
// the error sound is a low double tone, the simple beep a single higher tone.
class QtBeeper : public Beeper
{
public:
    QtBeeper();
    ~QtBeeper() override;
    void errorSound() override;
    void simpleBeep() override;

    static QByteArray errorWave();
    static QByteArray beepWave();

private:
    void ensureLoaded();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSoundEffect> m_error;
    std::unique_ptr<QSoundEffect> m_beep;
    bool m_loaded = false;
};
