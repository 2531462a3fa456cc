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
#include <QSettings>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QSettingsStore::QSettingsStore() { open(); }

QSettingsStore::QSettingsStore(const QString& filePath)
    : m_filePath(filePath)
{
    open();
}

QSettingsStore::~QSettingsStore() = default;

void QSettingsStore::open()
{
    // A fresh object: QSettings keeps the first error it met for its whole life.
    m_settings.reset();
    m_changes.clear();
    if (m_filePath.isEmpty())
        m_settings = std::make_unique<QSettings>(
            QSettings::NativeFormat, QSettings::UserScope, "Quorvent", "Hourvane");
    else
        m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
}

QString QSettingsStore::fileName() const { return m_settings->fileName(); }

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
    const QString key = section + QLatin1Char('/') + name;
    if (!m_settings->contains(key))
        return std::nullopt;
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    if (auto raw = rawFileValue(section, name))
        return raw;
    // Not found as plain text in the file: the list as QSettings itself writes it.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1String(", "));
    return v.toString();
}

// QSettings splits an unquoted value at its commas and trims the pieces, so "a,b" and
// "a , b" come back as the same list. The file line itself still says what was written:
// the text after "=", up to a ";" comment, without its outer blanks. Lines that carry
// quotes or escapes are left to QSettings.
std::optional<QString> QSettingsStore::rawFileValue(
    const QString& section, const QString& name) const
{
    QFile file(m_settings->fileName());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    bool inSection = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line == header;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).trimmed() != name)
            continue;
        QString text = line.mid(eq + 1);
        if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\\')))
            return std::nullopt;
        const qsizetype comment = text.indexOf(QLatin1Char(';'));
        if (comment >= 0)
            text.truncate(comment);
        return text.trimmed();
    }
    return std::nullopt;
}

void QSettingsStore::syncOrThrow()
{
    if (m_changes.isEmpty())
        return;
    const Change& firstChange = m_changes.first();
    const QString path = m_settings->fileName();
    const QString failure
        = QCoreApplication::translate("Errors", "Failed to set data for '%1' in %2")
              .arg(firstChange.removal ? firstChange.section : firstChange.name, path);

    // QSettings writes through QSaveFile, whose commit() does not see a write that failed
    // when its buffer was flushed: on a full disk it replaces the file with an empty one and
    // reports success. So the changes are laid out here, in memory, as lines that QSettings
    // reads back, and the checked writer puts the file in place. Nothing goes through TMPDIR.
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
    // The reader's copy of the file is dropped first, so that a large file is held once as
    // read and once as written.
    m_settings.reset();
    const QByteArray native = QFile::encodeName(path);
    struct stat before;
    bool existed = false;
    try {
        const QByteArray bytes = laidOut(path, failure);
        existed = ::stat(native.constData(), &before) == 0;
        writeFileAtomically(path, bytes, failure);
    } catch (...) {
        // The changes stay pending; a reader comes back for value().
        const QList<Change> pending = m_changes;
        open();
        m_changes = pending;
        throw;
    }
    if (existed)
        markChanged(native, before);
    open(); // a fresh reader of the new file; the changes are in it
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
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        // A live owner fills its lock file the moment it creates it; one that stays empty for
        // a moment belongs to nobody. The same holds for the ".rmlock" files QLockFile takes
        // while it removes a stale lock: an empty one left by a killed copy would make it
        // refuse to remove the lock for 30 s.
        bool removed = false;
        QString name = lockName;
        for (int level = 0; level < 4; ++level, name += QStringLiteral(".rmlock")) {
            QLockFile owner(name);
            qint64 pid = 0;
            QString host;
            QString application;
            const QFileInfo info(name);
            if (!info.exists())
                break;
            if (!owner.getLockInfo(&pid, &host, &application)
                && info.lastModified().msecsTo(QDateTime::currentDateTime()) >= EmptyLockAgeMs)
                removed = QFile::remove(name) || removed;
        }
        if (removed)
            continue;
        if (waited.elapsed() >= LockWaitMs)
            return false;
        QThread::msleep(20);
    }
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

QByteArray QSettingsStore::laidOut(const QString& path, const QString& failure) const
{
    QByteArray current;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw HvError(withReason(failure, file.errorString()));
        current = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw HvError(withReason(failure, file.errorString()));
    }
    IniLines ini(current);
    for (const Change& change : m_changes) {
        if (change.removal)
            ini.removeSection(change.section);
        else
            ini.setValue(change.section, change.name, change.value);
    }
    return ini.bytes();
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
    return m_settings->childGroups().contains(section);
}

void QSettingsStore::openKey()
{
    open();
    if (!m_settings->isWritable())
        throw HvError(QCoreApplication::translate("Errors", "Failed to create settings file %1")
                          .arg(m_settings->fileName()));
}

void QSettingsStore::flush() { syncOrThrow(); }
