/*
 * Keeps settings in a nested map and counts key openings and successful writes, so a test can
 * inspect both and make either operation throw.
 */
#include "tests/support/memorysettingsstore.h"

#include "core/hverror.h"
#include "core/settings.h"

std::optional<QString> MemorySettingsStore::value(const QString& section, const QString& name) const
{
    const auto s = sections.constFind(section);
    if (s == sections.constEnd())
        return std::nullopt;
    const auto v = s->constFind(name);
    if (v == s->constEnd())
        return std::nullopt;
    return *v;
}

void MemorySettingsStore::setValue(
    const QString& section, const QString& name, const QString& value)
{
    // The throw comes before the map and the counter change, so a failed write leaves any earlier
    // value in place.
    if (failingNames.contains(name))
        throw HvError(QStringLiteral("Failed to set data for '%1'").arg(name));
    sections[section][name] = value;
    ++writeCount;
}

void MemorySettingsStore::removeSection(const QString& section) { sections.remove(section); }

bool MemorySettingsStore::hasSection(const QString& section) const
{
    return sections.contains(section);
}

void MemorySettingsStore::openKey()
{
    // Counted before the failure check, so attempts that throw are included.
    ++openCount;
    if (failOpenKey)
        throw HvError(QStringLiteral("Failed to create key %1").arg(Settings::settingsKey));
}

void MemorySettingsStore::flush() { }
