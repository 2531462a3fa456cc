#pragma once

// An in-memory SettingsStore: sections of named string values, with switches to make
// writes fail the way the real store reports it.

#include "core/services.h"

#include <QMap>
#include <QSet>
#include <QString>

class MemorySettingsStore : public SettingsStore
{
public:
    std::optional<QString> value(const QString& section, const QString& name) const override;
    void setValue(const QString& section, const QString& name, const QString& value) override;
    void removeSection(const QString& section) override;
    bool hasSection(const QString& section) const override;
    void openKey() override;
    void flush() override;

    // Writes of these value names throw HvError("Failed to set data for '<name>'").
    QSet<QString> failingNames;
    // openKey throws HvError("Failed to create key Software\Quorvent\Hourvane").
    bool failOpenKey = false;

    QMap<QString, QMap<QString, QString>> sections;
    int openCount = 0;
    int writeCount = 0; // successful setValue calls
};
