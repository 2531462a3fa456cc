#pragma once

#include "core/services.h"
#include "platform/soundplayer_qt.h"

#include <QList>
#include <QPair>
#include <vector>

// Mono samples in [-1, 1] of sine tones: each tone is (frequency in Hz, duration in ms);
// a frequency of 0 is silence.
std::vector<float> synthesizeTones(const QList<QPair<int, int>>& tones, int sampleRate);

// The program's two signal sounds, generated in memory and played in the process: the
// error sound is a low double tone, the simple beep a single higher tone. Each sound
// starts a fresh playback, so the hundredth beep of a time-up sounds like the first.
class QtBeeper : public Beeper
{
public:
    QtBeeper();
    ~QtBeeper() override;
    void errorSound() override;
    void simpleBeep() override;

    static QList<QPair<int, int>> errorTones();
    static QList<QPair<int, int>> beepTones();

private:
    void play(const QList<QPair<int, int>>& tones);

    AudioPlayback m_playback;
};
