#pragma once

#include <QString>

// What the check found in a playable wave file.
struct WaveFileInfo
{
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;
    qint64 dataOffset = 0; // where the samples start in the file
};

// Checks that the file exists, can be read and is a RIFF/WAVE file that the in-process
// player can play: a "fmt " chunk of uncompressed PCM (8, 16 or 32 bits, 1 or 2 channels,
// 1000 to 192000 Hz), followed by a "data" chunk. Throws HvError with a readable text
// naming the file otherwise. The in-process player reports an unplayable file only later
// and without a text, hence this check before each play.
WaveFileInfo checkWaveFile(const QString& path);

// The checked wave as a plain PCM file with silenceMs of silence after its samples. The
// in-process player stops its output as soon as the samples run out, which cuts off what
// the sound device still holds; trailing silence lets the real end be heard. Throws like
// checkWaveFile when the file cannot be read.
QByteArray paddedWave(const QString& path, const WaveFileInfo& wave, int silenceMs);
