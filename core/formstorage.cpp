/*
 * Moves a window's settings between its getter and setter callbacks and one section of the store.
 * Binding a setting wraps its callbacks and the readValue and writeValue overloads for its type
 * into two closures, kept sorted by table index. A restore reads the placement and then the
 * closures, swallowing errors step by step; a save goes through them in the same order but lets an
 * error reach the caller. Settings bound after a restore are not read until the next one. The
 * flags and min/max position taken in by a restore are held in members until a save writes them
 * out again.
 */
#include "core/formstorage.h"

#include "core/hverror.h"
#include "core/services.h"

#include <algorithm>
#include <stdexcept>

// One bound setting. The value type is hidden inside the two closures, so settings of different
// types fit in one vector.
struct FormStorage::Binding
{
    const SettingDef* def = nullptr;
    size_t order = 0; // the stored order
    std::function<void(SettingsStore&)> restore;
    std::function<void(SettingsStore&)> save;
};

FormStorage::FormStorage(
    SettingsStore* store, const QString& section, bool active, bool hasPosition)
    : m_store(store)
    , m_section(section)
    , m_active(active)
    , m_hasPosition(hasPosition)
{
}

// Defined here because destroying the unique_ptr elements needs the complete Binding, which the
// header only declares.
FormStorage::~FormStorage() = default;

void FormStorage::addBinding(std::unique_ptr<Binding> binding)
{
    const SettingDef* def = binding->def;
    // The closures read and write under m_section, not def->section, so a definition from
    // elsewhere would end up in the wrong section.
    if (def->section != m_section)
        throw std::logic_error("setting bound in another section: " + def->property.toStdString());
    // Definitions are compared by address, not by name.
    for (const auto& b : m_bindings) {
        if (b->def == def)
            throw std::logic_error("setting bound twice: " + def->property.toStdString());
    }
    binding->order = size_t(def->index);
    // Inserting at the upper bound keeps the vector sorted whatever the order of the bind calls:
    // with indexes 2 and 5 present, 3 goes between them.
    auto at = std::upper_bound(m_bindings.begin(), m_bindings.end(), binding->order,
        [](size_t order, const std::unique_ptr<Binding>& b) { return order < b->order; });
    m_bindings.insert(at, std::move(binding));
}

namespace {

// How each type of setting is read and written: a read returns std::nullopt where the
// stored value leaves the current one as it is.

std::optional<bool> readValue(
    SettingsStore& store, const QString& section, const SettingDef& def, bool current)
{
    const auto text = store.value(section, def.valueName());
    if (!text)
        return std::nullopt;
    return ValueForms::readBool(*text, current);
}

void writeValue(SettingsStore& store, const QString& section, const SettingDef& def, bool value)
{
    store.setValue(section, def.valueName(), ValueForms::writeBool(value));
}

std::optional<int> readValue(
    SettingsStore& store, const QString& section, const SettingDef& def, int current)
{
    const auto text = store.value(section, def.valueName());
    if (!text)
        return std::nullopt;
    return ValueForms::readSpin(*text, current, def.range);
}

void writeValue(SettingsStore& store, const QString& section, const SettingDef& def, int value)
{
    store.setValue(section, def.valueName(), ValueForms::writeSpin(value));
}

// The unnamed last parameter only selects this overload; stored text is taken without regard to
// the current value.
std::optional<QString> readValue(
    SettingsStore& store, const QString& section, const SettingDef& def, const QString&)
{
    const auto text = store.value(section, def.valueName());
    if (!text)
        return std::nullopt;
    return ValueForms::readText(*text);
}

void writeValue(
    SettingsStore& store, const QString& section, const SettingDef& def, const QString& value)
{
    store.setValue(section, def.valueName(), ValueForms::writeText(value));
}

std::optional<FontValue> readValue(
    SettingsStore& store, const QString& section, const SettingDef& def, const FontValue& current)
{
    QList<std::optional<QString>> parts;
    for (const QString& part : fontPartNames()) {
        // One unreadable part must not cost the others.
        try {
            parts << store.value(section, def.valueName() + part);
        } catch (const std::exception&) {
            // The placeholder keeps the later parts at their positions, since readFont gets the
            // parts as a plain list in fontPartNames() order.
            parts << std::nullopt;
        }
    }
    return ValueForms::readFont(parts, current);
}

void writeValue(
    SettingsStore& store, const QString& section, const SettingDef& def, const FontValue& value)
{
    const QStringList parts = fontPartNames();
    const QStringList values = ValueForms::writeFont(value);
    // Names and values are paired by position, so writeFont must return a value for each part
    // name, in the same order.
    for (int i = 0; i < parts.size(); ++i)
        store.setValue(section, def.valueName() + parts.at(i), values.at(i));
}

// A string list keeps its lines in a section of its own.
std::optional<QStringList> readValue(
    SettingsStore& store, const QString&, const SettingDef& def, const QStringList&)
{
    const QString listSection = def.listSection();
    const auto count = ValueForms::readListCount(store.value(listSection, QStringLiteral("Count")));
    if (!count)
        return std::nullopt;
    QStringList lines;
    lines.reserve(*count);
    // Count alone decides the length: a missing item becomes an empty line, so the others keep
    // their places, and items numbered Count or higher are ignored.
    for (int i = 0; i < *count; ++i)
        lines << store.value(listSection, QStringLiteral("Item%1").arg(i)).value_or(QString());
    return lines;
}

void writeValue(
    SettingsStore& store, const QString&, const SettingDef& def, const QStringList& lines)
{
    // An emptied list removes its stored lines, so deleted comments stay deleted.
    const QString listSection = def.listSection();
    // Removal comes first for shorter lists as well: going from five lines to three would
    // otherwise leave Item3 and Item4 behind.
    store.removeSection(listSection);
    if (lines.isEmpty())
        return;
    store.setValue(listSection, QStringLiteral("Count"), QString::number(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        store.setValue(listSection, QStringLiteral("Item%1").arg(i), lines.at(i));
}

} // namespace

template <typename T>
void FormStorage::bind(SettingKey<T> key, std::function<typename SettingKey<T>::Value()> get,
    std::function<void(const typename SettingKey<T>::Value&)> set)
{
    auto b = std::make_unique<Binding>();
    // Both closures keep this pointer, so the definition must outlive the storage.
    const SettingDef* def = &settingDef(key);
    b->def = def;
    // A local copy, so that the [=] captures hold the text itself and not this.
    const QString section = m_section;
    b->restore = [=](SettingsStore& store) {
        // Fetched when the restore runs, not when binding; it serves both as the fallback for
        // reading and as the value to compare with.
        const T current = get();
        const std::optional<T> v = readValue(store, section, *def, current);
        if (v && *v != current)
            set(*v);
    };
    b->save = [=](SettingsStore& store) { writeValue(store, section, *def, get()); };
    addBinding(std::move(b));
}

// The template body is visible only in this source, so other sources can link just the types
// instantiated here. A further type needs a line here and its own readValue and writeValue.
template void FormStorage::bind(
    SettingKey<bool>, std::function<bool()>, std::function<void(const bool&)>);
template void FormStorage::bind(
    SettingKey<int>, std::function<int()>, std::function<void(const int&)>);
template void FormStorage::bind(
    SettingKey<QString>, std::function<QString()>, std::function<void(const QString&)>);
template void FormStorage::bind(
    SettingKey<FontValue>, std::function<FontValue()>, std::function<void(const FontValue&)>);
template void FormStorage::bind(
    SettingKey<QStringList>, std::function<QStringList()>, std::function<void(const QStringList&)>);

// Only stores the callbacks. Without getLeftTop or getSize the placement is neither restored nor
// saved; without moveTo it is still saved but not restored.
void FormStorage::bindPlacement(std::function<QPoint()> getLeftTop, std::function<QSize()> getSize,
    std::function<void(const QPoint&)> moveTo, std::function<bool()> isMinimized)
{
    m_getLeftTop = std::move(getLeftTop);
    m_getSize = std::move(getSize);
    m_moveTo = std::move(moveTo);
    m_isMinimized = std::move(isMinimized);
}

void FormStorage::restorePlacement()
{
    using namespace Settings;
    if (!m_hasPosition || !m_getLeftTop || !m_getSize || !m_moveTo)
        return;
    if (const auto flags = m_store->value(m_section, placementFlags))
        m_flags = ValueForms::readFlags(*flags, m_flags);
    const auto minMax = m_store->value(m_section, placementMinMaxPos);
    const auto norm = m_store->value(m_section, placementNormPos);
    if (minMax)
        m_minMaxPos = ValueForms::readIntList(*minMax, { 0, 0, 0, 0 });
    // With neither position stored, the window stays where it is.
    if (!minMax && !norm)
        return;
    const QPoint leftTop = m_getLeftTop();
    const QSize size = m_getSize();
    const QList<int> rect = ValueForms::readIntList(norm.value_or(QString()),
        { leftTop.x(), leftTop.y(), leftTop.x() + size.width(), leftTop.y() + size.height() });
    // The window has no sizing border: only the stored top-left corner is taken.
    const int left = rect.at(0);
    const int top = rect.at(1);
    // The right edge comes from the current width, not from the stored rectangle, so the test
    // below only requires a positive width. The move is also skipped when the corner is already in
    // place.
    const int right = left + size.width();
    if (left < right && QPoint(left, top) != leftTop)
        m_moveTo(QPoint(left, top));
}

void FormStorage::savePlacement()
{
    using namespace Settings;
    if (!m_hasPosition || !m_getLeftTop || !m_getSize)
        return;
    const QPoint leftTop = m_getLeftTop();
    const QSize size = m_getSize();
    const bool minimized = m_isMinimized && m_isMinimized();
    m_store->setValue(m_section, placementFlags, QString::number(m_flags));
    m_store->setValue(m_section, placementShowCmd, QString::number(minimized ? 2 : 1));
    m_store->setValue(m_section, placementMinMaxPos, ValueForms::writeIntList(m_minMaxPos));
    // The order is left, top, right, bottom: a 300 by 200 window at 100, 50 gives 100, 50, 400,
    // 250. restorePlacement takes the first two.
    m_store->setValue(m_section, placementNormPos,
        ValueForms::writeIntList(
            { leftTop.x(), leftTop.y(), leftTop.x() + size.width(), leftTop.y() + size.height() }));
}

void FormStorage::RestoreStorage()
{
    // Reading works without a writable key; a store that cannot create it is noticed at
    // the next save, which reports it.
    try {
        m_store->openKey();
    } catch (const std::exception&) {
    }
    // Has its own try block so that a failure in the placement does not keep the bound settings
    // from being read.
    try {
        restorePlacement();
    } catch (const std::exception&) {
    }
    for (const auto& b : m_bindings) {
        try {
            b->restore(*m_store);
        } catch (const std::exception&) {
            // A value that cannot be read leaves its property as it is.
        }
    }
    // Set even when some reads failed, because this flag is what allows an active storage to save.
    m_restoredOnce = true;
    m_savedSinceRestore = false;
}

void FormStorage::SaveStorage()
{
    // Before the first restore the getters may still give the window's initial values, and saving
    // those would overwrite the stored ones. A storage that is not active may save without a
    // restore.
    if (m_active && !m_restoredOnce)
        return;
    // Not caught here, unlike in RestoreStorage, so the caller learns that the store cannot be
    // written.
    m_store->openKey();
    savePlacement();
    for (const auto& b : m_bindings)
        b->save(*m_store);
    // Flushing comes before the callback, so the callback runs only when no write has thrown. An
    // exception from here on, the callback's included, leaves m_savedSinceRestore unchanged.
    m_store->flush();
    if (OnSavePlacement)
        OnSavePlacement();
    m_savedSinceRestore = true;
}
