#pragma once

// The settings store over QSettings in its native format (~/.config/Quorvent/Hourvane.conf
// on Linux, the registry on Windows): the settings key is the root, a section is a group,
// a value is a string value under its exact name.

#include "core/services.h"

#include <QString>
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
    // Each write goes through to the file at once, so the values written before a failure
    // stay written; a failure throws HvError("Failed to set data for '<name>'").
    void setValue(const QString& section, const QString& name, const QString& value) override;
    void removeSection(const QString& section) override;
    bool hasSection(const QString& section) const override;
    // Opens the store afresh (external edits are seen, earlier errors forgotten); throws
    // HvError("Failed to create key Software\Quorvent\Hourvane") when it cannot be written.
    void openKey() override;
    void flush() override;

    QString fileName() const;

private:
    void open();
    void syncOrThrow(const QString& name);
    std::optional<QString> rawFileValue(const QString& section, const QString& name) const;

    QString m_filePath; // empty: the user's native store
    std::unique_ptr<QSettings> m_settings;
};
