// The entry points of the sound module; built only into hourvane_sound.

#include "platform/beeper_qt.h"
#include "platform/soundmodule.h"
#include "platform/soundplayer_qt.h"

extern "C" {
Q_DECL_EXPORT int hourvaneSoundModuleAbi() { return SoundModuleAbi; }
Q_DECL_EXPORT SoundPlayer* hourvaneCreateSoundPlayer() { return new QtSoundPlayer; }
Q_DECL_EXPORT Beeper* hourvaneCreateBeeper() { return new QtBeeper; }
}
