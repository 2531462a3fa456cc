#pragma once

// The settings store in the file QSettings keeps in its native format on Linux
// (~/.config/Quorvent/Hourvane.conf), read and written in that format by the store itself: a
// section is a group, a value is a string value under its exact name. The file is read once
// into its bytes and an index of its keys, and written by streaming those bytes with the
// changes, so that a large file costs its size in memory and time, not several times that.

#include "core/services.h"
#include "platform/inilines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QLockFile;
struct stat;

class QSettingsStore : public SettingsStore
{
public:
    // The user's store: the file of QSettings("Quorvent", "Hourvane").
    QSettingsStore();
    // An INI file at an explicit path (tests, portable use).
    explicit QSettingsStore(const QString& filePath);
    ~QSettingsStore() override;

    // A value that QSettings reads back as something other than a string (a hand-written
    // unquoted "a, b" becomes a list) is taken as the text written in the file.
    std::optional<QString> value(const QString& section, const QString& name) const override;
    // Changes are collected (and read back by value() and hasSection()) and written by flush()
    // in one atomic replacement of the file (one disk sync per save, never half a save).
    void setValue(const QString& section, const QString& name, const QString& value) override;
    void removeSection(const QString& section) override;
    bool hasSection(const QString& section) const override;
    // Opens the store afresh (external edits are seen, earlier errors forgotten); throws
    // HvError("Failed to create settings file <path>") when it cannot be written.
    void openKey() override;
    // Throws HvError("Failed to set data for '<name>' in <path>: <reason>") naming the first
    // value changed since the last flush when the file cannot be written; the file is then
    // left as it was and the changes stay pending.
    void flush() override;

    QString fileName() const;

    // How long a save waits for a live copy that holds the settings' lock.
    static constexpr int LockWaitMs = 1000;
    // A lock file still empty after this long was left by a copy killed while creating it.
    static constexpr int EmptyLockAgeMs = 500;

private:
    // A value set, or a whole section removed.
    struct Change
    {
        QString section;
        QString name;
        QString value;
        bool removal = false;
    };

    // The file as it stands, read again only when it changed (another inode, size or time);
    // a file that cannot be read is empty, or with `failure` an error.
    void load(const QString& failure = QString());
    void syncOrThrow();
    static int folderError(const QString& folder);
    static bool takeLock(QLockFile& lock, const QString& lockName);
    // Removes the lock and ".rmlock" files of copies that were killed; true when one went.
    static bool removeDeadLocks(const QString& lockName);
    static void removeLeftovers(const QString& path);
    static void markChanged(const QByteArray& file, const struct stat& before);

    // What identifies the file's content as read: absent, or its inode, size and time.
    struct Stamp
    {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp& o) const
        {
            return exists == o.exists && device == o.device && inode == o.inode && size == o.size
                && modifiedNs == o.modifiedNs;
        }
    };
    static std::optional<Stamp> stampOf(const QString& path);

    QString m_filePath;
    QByteArray m_file; // as last read
    IniReader m_reader; // over m_file
    std::optional<Stamp> m_stamp; // of m_file; none: read it again
    QList<Change> m_changes; // not yet flushed, in order
};
