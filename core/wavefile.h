#pragma once

#include <QString>

// What the check found in a playable wave file.
struct WaveFileInfo
{
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;
};

// Checks that the file exists, can be read and is a RIFF/WAVE file that the in-process
// player can play: a "fmt " chunk of uncompressed PCM (8, 16 or 32 bits, 1 or 2 channels,
// 1000 to 192000 Hz), followed by a "data" chunk. Throws HvError with a readable text
// naming the file otherwise. The in-process player reports an unplayable file only later
// and without a text, hence this check before each play.
WaveFileInfo checkWaveFile(const QString& path);
