#pragma once

// The settings store over QSettings in its native format (~/.config/Quorvent/Hourvane.conf
// on Linux, the registry on Windows): the settings key is the root, a section is a group,
// a value is a string value under its exact name.

#include "core/services.h"

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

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
    // Changes are collected and written by flush() in one atomic replacement of the file
    // (one disk sync per save, and never half a save on disk).
    void setValue(const QString& section, const QString& name, const QString& value) override;
    void removeSection(const QString& section) override;
    bool hasSection(const QString& section) const override;
    // Opens the store afresh (external edits are seen, earlier errors forgotten); throws
    // HvError("Failed to create settings file <path>") when it cannot be written.
    void openKey() override;
    // Throws HvError("Failed to set data for '<name>' in <path>") naming the first value
    // changed since the last flush when the file cannot be written; the changes stay pending.
    void flush() override;

    QString fileName() const;

private:
    void open();
    void syncOrThrow();
    std::optional<QString> rawFileValue(const QString& section, const QString& name) const;

    QString m_filePath; // empty: the user's native store
    std::unique_ptr<QSettings> m_settings;
    QStringList m_pending; // value names (or removed sections) not yet flushed
};
