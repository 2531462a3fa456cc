#pragma once

// The settings store over QSettings in its native format (~/.config/Quorvent/Hourvane.conf
// on Linux, the registry on Windows): the settings key is the root, a section is a group,
// a value is a string value under its exact name.

#include "core/services.h"

#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;
class QSettings;
struct stat;

class QSettingsStore : public SettingsStore
{
public:
    // The user's store: QSettings("Quorvent", "Hourvane").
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

    void open();
    void syncOrThrow();
    // The file's bytes with the changes applied: its other lines as they are.
    QByteArray laidOut(const QString& path, const QString& failure) const;
    static int folderError(const QString& folder);
    static bool takeLock(QLockFile& lock, const QString& lockName);
    static void removeLeftovers(const QString& path);
    static void markChanged(const QByteArray& file, const struct stat& before);
    std::optional<QString> rawFileValue(const QString& section, const QString& name) const;

    QString m_filePath; // empty: the user's native store
    // Only reads the file: QSettings would write it on its own (from the event loop and when
    // destroyed), past the checks of flush().
    std::unique_ptr<QSettings> m_settings;
    QList<Change> m_changes; // not yet flushed, in order
};
