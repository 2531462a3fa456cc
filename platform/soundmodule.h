#pragma once

#include "core/services.h"

#include <QString>
#include <QStringList>
#include <memory>

class QLibrary;

// The in-process sound players live in a module of their own (hourvane_sound), loaded at
// the first play or beep: Qt Multimedia, the libsndfile decoder and their codecs cost
// start-up time and memory that a program which may never sound should not pay.

// Raised with every change of the functions below, so a module left from another build is
// refused instead of called.
constexpr int SoundModuleAbi = 1;

// The module's entry points, exported with C names.
extern "C" {
using SoundModuleAbiFunction = int (*)();
using CreateSoundPlayerFunction = SoundPlayer* (*)();
using CreateBeeperFunction = Beeper* (*)();
}
#define HV_SOUND_MODULE_ABI_SYMBOL "hourvaneSoundModuleAbi"
#define HV_SOUND_MODULE_PLAYER_SYMBOL "hourvaneCreateSoundPlayer"
#define HV_SOUND_MODULE_BEEPER_SYMBOL "hourvaneCreateBeeper"

// Finds and loads the module once, on the first request; never unloads it, since the
// objects it made run its code until they are destroyed.
class SoundModule
{
public:
    // Folders searched in order for the module file.
    explicit SoundModule(QStringList folders);
    ~SoundModule();

    // The program's folder, then the module folder of an installed program (relative to
    // the program, then at the configured prefix).
    static QStringList defaultFolders();
    static QString fileName();

    // Null when the module cannot be loaded; error() then tells why.
    std::unique_ptr<SoundPlayer> createSoundPlayer();
    std::unique_ptr<Beeper> createBeeper();
    QString error() const { return m_error; }

private:
    bool load();

    QStringList m_folders;
    std::unique_ptr<QLibrary> m_library;
    bool m_tried = false;
    QString m_error;
    CreateSoundPlayerFunction m_createPlayer = nullptr;
    CreateBeeperFunction m_createBeeper = nullptr;
};

// The program's sound player: loads the module at the first play.
class ModuleSoundPlayer : public SoundPlayer
{
public:
    explicit ModuleSoundPlayer(SoundModule& module);
    ~ModuleSoundPlayer() override;
    // A module that cannot be loaded is reported like a file that cannot be played.
    void play(const QString& fileName) override;
    void stop() override;

private:
    SoundModule& m_module;
    std::unique_ptr<SoundPlayer> m_player;
};

// The program's beeper: loads the module at the first sound, and without it falls back
// to the desktop's own bell.
class ModuleBeeper : public Beeper
{
public:
    explicit ModuleBeeper(SoundModule& module);
    ~ModuleBeeper() override;
    void errorSound() override;
    void simpleBeep() override;

    // False once the module was found missing and the bell stands in.
    bool usesModule() const { return m_beeper != nullptr; }

private:
    Beeper* beeper();

    SoundModule& m_module;
    std::unique_ptr<Beeper> m_beeper;
    bool m_tried = false;
};
