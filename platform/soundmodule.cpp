/*
 * Loads the sound module on demand and makes players and beepers through the functions it exports.
 * The first request runs the search, the load and the check of the module's ABI number; later ones
 * reuse that outcome, good or bad. The two wrappers keep a reference to the SoundModule, which
 * must outlive them. Without the module, playing throws an error, while beeping falls back to
 * QApplication::beep().
 */
#include "platform/soundmodule.h"

#include "core/hverror.h"
#include "core/wavefile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

SoundModule::SoundModule(QStringList folders)
    : m_folders(std::move(folders))
{
}

// Defaulted here, where QLibrary is a complete type, as unique_ptr needs; deleting a QLibrary does
// not unload the library.
SoundModule::~SoundModule() = default;

QStringList SoundModule::defaultFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders { programFolder };
#ifdef HV_SOUND_MODULE_RELATIVE_DIR
    folders << QDir::cleanPath(
        QDir(programFolder).filePath(QStringLiteral(HV_SOUND_MODULE_RELATIVE_DIR)));
#endif
#ifdef HV_SOUND_MODULE_INSTALL_DIR
    folders << QStringLiteral(HV_SOUND_MODULE_INSTALL_DIR);
#endif
    return folders;
}

QString SoundModule::fileName() { return QStringLiteral("hourvane_sound.so"); }

bool SoundModule::load()
{
    // After a failure both pointers stay null, so later calls return false without a new search
    // and m_error keeps the first reason.
    if (m_tried)
        return m_createPlayer && m_createBeeper;
    m_tried = true;

    QString path;
    for (const QString& folder : std::as_const(m_folders)) {
        const QString candidate = QDir(folder).filePath(fileName());
        // The first folder holding the file decides: if that copy fails to load, later folders are
        // not tried.
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        m_error = QCoreApplication::translate("Errors", "%1 was not found in %2")
                      .arg(fileName(), m_folders.join(QStringLiteral(", ")));
        return false;
    }

    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        m_error = library->errorString();
        return false;
    }
    const auto abi
        = reinterpret_cast<SoundModuleAbiFunction>(library->resolve(HV_SOUND_MODULE_ABI_SYMBOL));
    const auto createPlayer = reinterpret_cast<CreateSoundPlayerFunction>(
        library->resolve(HV_SOUND_MODULE_PLAYER_SYMBOL));
    const auto createBeeper
        = reinterpret_cast<CreateBeeperFunction>(library->resolve(HV_SOUND_MODULE_BEEPER_SYMBOL));
    // The null tests come first, so abi() is called only when it was resolved. A module answering
    // 2 while SoundModuleAbi is 1 is refused before either create function runs.
    if (!abi || !createPlayer || !createBeeper || abi() != SoundModuleAbi) {
        m_error = QCoreApplication::translate(
            "Errors", "%1 does not belong to this version of the program")
                      .arg(path);
        library->unload();
        return false;
    }
    m_library = std::move(library);
    m_createPlayer = createPlayer;
    m_createBeeper = createBeeper;
    return true;
}

std::unique_ptr<SoundPlayer> SoundModule::createSoundPlayer()
{
    if (!load())
        return nullptr;
    return std::unique_ptr<SoundPlayer>(m_createPlayer());
}

std::unique_ptr<Beeper> SoundModule::createBeeper()
{
    if (!load())
        return nullptr;
    return std::unique_ptr<Beeper>(m_createBeeper());
}

ModuleSoundPlayer::ModuleSoundPlayer(SoundModule& module)
    : m_module(module)
{
}

ModuleSoundPlayer::~ModuleSoundPlayer() = default;

void ModuleSoundPlayer::play(const QString& fileName)
{
    // Done before the check, so the previous sound ends even if the new file is refused.
    stop();
    // A file that cannot be played is reported as such even when no sound could play at all.
    checkWaveFile(fileName);
    if (!m_player)
        m_player = m_module.createSoundPlayer();
    if (!m_player)
        throw HvError(QCoreApplication::translate(
            "Errors", "Cannot play the sound file %1: the sound module could not be loaded (%2)")
                          .arg(fileName, m_module.error()));
    m_player->play(fileName);
}

void ModuleSoundPlayer::stop()
{
    // Stopping before anything was played does not load the module.
    if (m_player)
        m_player->stop();
}

ModuleBeeper::ModuleBeeper(SoundModule& module)
    : m_module(module)
{
}

ModuleBeeper::~ModuleBeeper() = default;

Beeper* ModuleBeeper::beeper()
{
    // A flag rather than a null test, so a failed attempt is not repeated at each beep.
    if (!m_tried) {
        m_tried = true;
        m_beeper = m_module.createBeeper();
    }
    return m_beeper.get();
}

void ModuleBeeper::errorSound()
{
    if (Beeper* b = beeper())
        b->errorSound();
    else
        QApplication::beep();
}

void ModuleBeeper::simpleBeep()
{
    if (Beeper* b = beeper())
        b->simpleBeep();
    else
        QApplication::beep();
}
