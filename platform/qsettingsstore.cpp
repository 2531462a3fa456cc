#include "platform/qsettingsstore.h"

#include "core/atomicfile.h"
#include "core/hverror.h"
#include "core/settings.h"

#include "platform/inilines.h"
#include "platform/leftovers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where QSettings keeps the user's native settings on Linux.
QString userSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Quorvent/Hourvane.conf");
}

} // namespace

QSettingsStore::QSettingsStore()
    : QSettingsStore(userSettingsFile())
{
}

QSettingsStore::QSettingsStore(const QString& filePath)
    : m_filePath(filePath)
{
    load();
}

QSettingsStore::~QSettingsStore() = default;

QString QSettingsStore::fileName() const { return m_filePath; }

std::optional<QSettingsStore::Stamp> QSettingsStore::stampOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::optional<Stamp>(Stamp {}) : std::nullopt;
    return Stamp { true, st.st_dev, st.st_ino, qint64(st.st_size),
        qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec };
}

void QSettingsStore::load(const QString& failure)
{
    const std::optional<Stamp> now = stampOf(m_filePath);
    if (now && m_stamp && *now == *m_stamp)
        return;
    // The old bytes go first, so that the file is held once.
    m_reader = IniReader();
    m_file.clear();
    m_stamp.reset();
    if (now && !now->exists) {
        m_stamp = now;
        return;
    }
    QFile file(m_filePath);
    const auto unreadable = [&] {
        if (!failure.isEmpty())
            throw HvError(withReason(failure, file.errorString()));
        // Read as empty, as QSettings does; a save reads it again first.
        m_file.clear();
    };
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable();
        return;
    }
    m_file = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        unreadable();
        return;
    }
    // Stamped as it was before the read: a change made meanwhile is read at the next look.
    m_stamp = now;
    m_reader = IniReader(m_file);
}

std::optional<QString> QSettingsStore::value(const QString& section, const QString& name) const
{
    // The latest change not yet written wins.
    for (auto it = m_changes.crbegin(); it != m_changes.crend(); ++it) {
        if (it->section != section)
            continue;
        if (it->removal)
            return std::nullopt;
        if (it->name == name)
            return it->value;
    }
    return m_reader.value(section, name);
}

void QSettingsStore::syncOrThrow()
{
    if (m_changes.isEmpty())
        return;
    const Change& firstChange = m_changes.first();
    const QString path = m_filePath;
    const QString failure
        = QCoreApplication::translate("Errors", "Failed to set data for '%1' in %2")
              .arg(firstChange.removal ? firstChange.section : firstChange.name, path);

    // The file's own lines stay as they are and the changed ones are laid out as QSettings
    // writes them; the checked writer streams them into place, so that a full disk never
    // leaves an empty file (QSaveFile's commit misses a failed buffered write). Nothing goes
    // through TMPDIR.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw HvError(withSystemReason(failure, folderError(folder)));
    // QSettings' own lock, so that other programs' QSettings on this file wait for the write.
    // One that cannot even be created (a full disk) does not stop a write that may still fit.
    const QString lockName = path + QStringLiteral(".lock");
    QLockFile lock(lockName);
    if (!takeLock(lock, lockName) && lock.error() == QLockFile::LockFailedError)
        throw HvError(withReason(failure,
            QCoreApplication::translate("Errors", "the file is locked by another program")));
    // Under the lock no save of this file runs: what a killed one left is garbage.
    removeLeftovers(path);
    // The file as it stands under the lock: another copy's save is kept.
    load(failure);
    const QByteArray native = QFile::encodeName(path);
    struct stat before;
    const bool existed = ::stat(native.constData(), &before) == 0;
    {
        IniLines ini(m_file);
        for (const Change& change : m_changes) {
            if (change.removal)
                ini.removeSection(change.section);
            else
                ini.setValue(change.section, change.name, change.value);
        }
        // On a failure the changes stay pending and the file as it was.
        writeFileAtomically(path, ini.pieces(), failure);
    }
    m_changes.clear();
    if (existed)
        markChanged(native, before);
    // The new file is read back as the reader's: the changes are in it.
    m_stamp.reset();
    load();
}

// A lock that no live copy holds never blocks: one whose owner has ended is taken at once
// (QLockFile checks the process), and so is an empty or unreadable one left by a copy killed
// between creating and filling it, which QLockFile would honour for 30 s. A live owner is
// waited for a second at most, so that a close never hangs on it.
bool QSettingsStore::takeLock(QLockFile& lock, const QString& lockName)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock.tryLock(0)) {
            // Chains of ".rmlock" files that killed copies left stay out of later saves' way.
            removeDeadLocks(lockName);
            return true;
        }
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        if (removeDeadLocks(lockName))
            continue;
        if (waited.elapsed() >= LockWaitMs)
            return false;
        QThread::msleep(20);
    }
}

// A live owner fills its lock file the moment it creates it; one that stays empty for a moment
// belongs to nobody, nor does one whose process on this computer has ended. The same holds for
// the ".rmlock" files (and theirs, to any depth) that QLockFile takes while it removes a stale
// lock: one left by a killed copy would make it refuse to remove the lock for 30 s.
bool QSettingsStore::removeDeadLocks(const QString& lockName)
{
    const QFileInfo lockInfo(lockName);
    const QDir folder = lockInfo.absoluteDir();
    const QString base = lockInfo.fileName();
    const QStringList names
        = folder.entryList({ base + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
    const QString thisHost = QSysInfo::machineHostName();
    bool removed = false;
    for (const QString& name : names) {
        QStringView rest = QStringView(name).sliced(base.size());
        while (rest.startsWith(QLatin1String(".rmlock")))
            rest = rest.sliced(7);
        if (!rest.isEmpty())
            continue;
        const QString path = folder.filePath(name);
        QLockFile owner(path);
        qint64 pid = 0;
        QString host;
        QString application;
        const QFileInfo info(path);
        bool dead = false;
        if (!owner.getLockInfo(&pid, &host, &application))
            dead = info.lastModified().msecsTo(QDateTime::currentDateTime()) >= EmptyLockAgeMs;
        else
            dead = pid > 0 && pid != ::getpid() && (host.isEmpty() || host == thisHost)
                && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        if (dead)
            removed = QFile::remove(path) || removed;
    }
    return removed;
}

// The names that QSaveFile and the checked writer give their temporary files beside the file,
// "<name>.XXXXXX", and the scratch folders of earlier versions in TMPDIR, "Hourvane-XXXXXX"
// holding a copy "settings.conf". Only this user's are touched, only regular files and
// folders, and a folder only when it holds nothing else.
void QSettingsStore::removeLeftovers(const QString& path)
{
    removeLeftoverTemporaries(path);
    const uid_t me = ::geteuid();
    const auto ours = [me](const QString& entry, bool folder) {
        struct stat st;
        return ::lstat(QFile::encodeName(entry).constData(), &st) == 0 && st.st_uid == me
            && (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode));
    };
    const QRegularExpression scratch(
        QRegularExpression::anchoredPattern(QStringLiteral("Hourvane-[A-Za-z0-9]{6}")));
    const QRegularExpression scratchFile(
        QRegularExpression::anchoredPattern(QStringLiteral("settings\\.conf(\\.[A-Za-z0-9]{6})?")));
    const QDir temp(QDir::tempPath());
    for (const QString& name : temp.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString entry = temp.filePath(name);
        if (!scratch.match(name).hasMatch() || !ours(entry, true))
            continue;
        QDir dir(entry);
        const QStringList inside
            = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        bool onlyScratch = true;
        for (const QString& f : inside)
            onlyScratch
                = onlyScratch && scratchFile.match(f).hasMatch() && ours(dir.filePath(f), false);
        if (!onlyScratch)
            continue;
        for (const QString& f : inside)
            dir.remove(f);
        temp.rmdir(name);
    }
}

// QSettings re-reads a file only when its size or its modification time in milliseconds
// changed: a new content of the old size, written within the old file's millisecond, would go
// unseen by the next reader. Such a file gets a later time.
void QSettingsStore::markChanged(const QByteArray& file, const struct stat& before)
{
    struct stat after;
    if (::stat(file.constData(), &after) != 0 || after.st_size != before.st_size
        || after.st_mtim.tv_sec != before.st_mtim.tv_sec
        || after.st_mtim.tv_nsec / 1000000 != before.st_mtim.tv_nsec / 1000000)
        return;
    timespec times[2] = { { 0, UTIME_OMIT }, before.st_mtim };
    times[1].tv_nsec = (before.st_mtim.tv_nsec / 1000000 + 1) * 1000000;
    if (times[1].tv_nsec >= 1000000000) {
        times[1].tv_sec += 1;
        times[1].tv_nsec -= 1000000000;
    }
    // Only a reader's cache is at stake; the settings themselves are written.
    (void)::utimensat(AT_FDCWD, file.constData(), times, 0);
}

int QSettingsStore::folderError(const QString& folder)
{
    // mkpath gives no reason; creating the folder itself does. What is there already, after
    // mkpath failed, is not a folder.
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
        return EIO;
    return errno == EEXIST ? ENOTDIR : errno;
}

void QSettingsStore::setValue(const QString& section, const QString& name, const QString& value)
{
    m_changes.append(Change { section, name, value, false });
}

void QSettingsStore::removeSection(const QString& section)
{
    m_changes.append(Change { section, QString(), QString(), true });
}

bool QSettingsStore::hasSection(const QString& section) const
{
    for (auto it = m_changes.crbegin(); it != m_changes.crend(); ++it) {
        if (it->section == section)
            return !it->removal;
    }
    return m_reader.hasSection(section);
}

void QSettingsStore::openKey()
{
    m_changes.clear();
    load();
    // Writable as QSettings checks it: the file opens for writing, or a file can be made
    // beside it.
    const QString failure
        = QCoreApplication::translate("Errors", "Failed to create settings file %1")
              .arg(m_filePath);
    if (m_stamp && m_stamp->exists) {
        QFile file(m_filePath);
        if (!file.open(QIODevice::ReadWrite))
            throw HvError(failure);
        return;
    }
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        throw HvError(failure);
    QTemporaryFile probe(m_filePath);
    if (!probe.open())
        throw HvError(failure);
}

void QSettingsStore::flush() { syncOrThrow(); }
