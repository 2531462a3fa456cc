#include "platform/qsettingsstore.h"

#include "core/atomicfile.h"
#include "core/hverror.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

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
        = QStringLiteral("Failed to set data for '%1' in %2")
              .arg(firstChange.removal ? firstChange.section : firstChange.name, path);

    // QSettings writes through QSaveFile, whose commit() does not see a write that failed
    // when its buffer was flushed: on a full disk it replaces the file with an empty one and
    // reports success. So QSettings only lays out the new bytes, on a copy in a temporary
    // folder, and the checked writer puts them in place.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw HvError(withSystemReason(failure, folderError(folder)));
    // QSettings' own lock, so that other programs' QSettings on this file wait for the write.
    // One that cannot even be created (a full disk) does not stop a write that may still fit.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000) && lock.error() == QLockFile::LockFailedError)
        throw HvError(withReason(failure, QStringLiteral("the file is locked by another program")));
    const QByteArray bytes = laidOut(path, failure);
    const QByteArray native = QFile::encodeName(path);
    struct stat before;
    const bool existed = ::stat(native.constData(), &before) == 0;
    writeFileAtomically(path, bytes, failure);
    if (existed)
        markChanged(native, before);
    open(); // a fresh reader of the new file; the changes are in it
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
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw HvError(withReason(failure, scratch.errorString()));
    const QString copyPath = scratch.filePath(QStringLiteral("settings.conf"));
    {
        QFile file(path);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly))
                throw HvError(withReason(failure, file.errorString()));
            const QByteArray current = file.readAll();
            if (file.error() != QFileDevice::NoError)
                throw HvError(withReason(failure, file.errorString()));
            QFile copy(copyPath);
            if (!copy.open(QIODevice::WriteOnly) || copy.write(current) != current.size()
                || !copy.flush())
                throw HvError(withReason(failure, copy.errorString()));
        }
    }
    QByteArray bytes;
    {
        // The changes applied to the file's current content, as QSettings merges them.
        QSettings writer(copyPath, QSettings::IniFormat);
        for (const Change& change : m_changes) {
            if (change.removal)
                writer.remove(change.section);
            else
                writer.setValue(change.section + QLatin1Char('/') + change.name, change.value);
        }
        writer.sync();
        QFile copy(copyPath);
        if (copy.exists()) {
            if (!copy.open(QIODevice::ReadOnly))
                throw HvError(withReason(failure, copy.errorString()));
            bytes = copy.readAll();
        }
        // The copy may have met the same silent failure: it must read back as written.
        const QSettings check(copyPath, QSettings::IniFormat);
        const QStringList keys = writer.allKeys();
        bool same = writer.status() != QSettings::AccessError && check.allKeys() == keys;
        for (const QString& key : keys)
            same = same && check.value(key) == writer.value(key);
        if (!same)
            throw HvError(withReason(failure,
                QStringLiteral("its new content could not be prepared in %1").arg(scratch.path())));
    }
    return bytes;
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
        throw HvError(
            QStringLiteral("Failed to create settings file %1").arg(m_settings->fileName()));
}

void QSettingsStore::flush() { syncOrThrow(); }
