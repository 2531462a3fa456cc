#pragma once

#include <QString>

// What the check found in a wave file's header.
struct WaveFileInfo
{
    // The coding of the samples: 1 PCM, 3 IEEE float, 6 A-law, 7 mu-law, ...; for a
    // WAVE_FORMAT_EXTENSIBLE header the coding of its sub-format.
    int format = 0;
    bool extensible = false;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;
    qint64 dataOffset = 0; // where the samples start in the file
};

// Checks that the file exists, can be read and is a RIFF (or RF64) wave file whose "fmt "
// chunk names a coding that the sound module decodes, followed by a "data" chunk with
// samples. Throws HvError with a readable text naming the file otherwise. The decoder has
// the last word; this check, which needs no sound module, gives the common faults a
// plain reason.
WaveFileInfo checkWaveFile(const QString& path);

// Whether the sound module decodes wave files of this coding (WaveFileInfo::format).
bool isDecodableWaveFormat(int format);
