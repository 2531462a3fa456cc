#include "core/formstorage.h"

#include "core/hverror.h"
#include "core/services.h"

#include <algorithm>
#include <stdexcept>

struct FormStorage::Binding
{
    const SettingDef* def = nullptr;
    size_t order = 0; // index in the settings table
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

FormStorage::~FormStorage() = default;

void FormStorage::addBinding(std::unique_ptr<Binding> binding, SettingType type)
{
    const SettingDef* def = binding->def;
    if (def->type != type || def->section != m_section)
        throw std::logic_error(
            "setting bound with the wrong type or section: " + def->property.toStdString());
    for (const auto& b : m_bindings) {
        if (b->def == def)
            throw std::logic_error("setting bound twice: " + def->property.toStdString());
    }
    binding->order = size_t(def - allSettings().data());
    auto at = std::upper_bound(m_bindings.begin(), m_bindings.end(), binding->order,
        [](size_t order, const std::unique_ptr<Binding>& b) { return order < b->order; });
    m_bindings.insert(at, std::move(binding));
}

namespace {
const SettingDef* definition(const QString& property)
{
    const SettingDef* def = findSetting(property);
    if (!def)
        throw std::logic_error("unknown setting: " + property.toStdString());
    return def;
}
} // namespace

void FormStorage::bindBool(
    const QString& property, std::function<bool()> get, std::function<void(bool)> set)
{
    auto b = std::make_unique<Binding>();
    b->def = definition(property);
    const QString name = b->def->valueName();
    const QString section = m_section;
    b->restore = [=](SettingsStore& store) {
        const auto text = store.value(section, name);
        if (!text)
            return;
        const bool current = get();
        const bool v = ValueForms::readBool(*text, current);
        if (v != current)
            set(v);
    };
    b->save = [=](SettingsStore& store) {
        store.setValue(section, name, ValueForms::writeBool(get()));
    };
    addBinding(std::move(b), SettingType::Boolean);
}

void FormStorage::bindSpin(
    const QString& property, std::function<int()> get, std::function<void(int)> set)
{
    auto b = std::make_unique<Binding>();
    b->def = definition(property);
    const QString name = b->def->valueName();
    const QString section = m_section;
    const SpinRange range = b->def->range;
    b->restore = [=](SettingsStore& store) {
        const auto text = store.value(section, name);
        if (!text)
            return;
        const int current = get();
        const int v = ValueForms::readSpin(*text, current, range);
        if (v != current)
            set(v);
    };
    b->save = [=](SettingsStore& store) {
        store.setValue(section, name, ValueForms::writeSpin(get()));
    };
    addBinding(std::move(b), SettingType::Spin);
}

void FormStorage::bindText(
    const QString& property, std::function<QString()> get, std::function<void(const QString&)> set)
{
    auto b = std::make_unique<Binding>();
    b->def = definition(property);
    const QString name = b->def->valueName();
    const QString section = m_section;
    b->restore = [=](SettingsStore& store) {
        const auto text = store.value(section, name);
        if (!text)
            return;
        const QString v = ValueForms::readText(*text);
        if (v != get())
            set(v);
    };
    b->save = [=](SettingsStore& store) {
        store.setValue(section, name, ValueForms::writeText(get()));
    };
    addBinding(std::move(b), SettingType::Text);
}

void FormStorage::bindFont(const QString& property, std::function<FontValue()> get,
    std::function<void(const FontValue&)> set)
{
    auto b = std::make_unique<Binding>();
    b->def = definition(property);
    const QString name = b->def->valueName();
    const QString section = m_section;
    b->restore = [=](SettingsStore& store) {
        QList<std::optional<QString>> parts;
        for (const QString& part : fontPartNames()) {
            // One unreadable part must not cost the others.
            try {
                parts << store.value(section, name + part);
            } catch (const std::exception&) {
                parts << std::nullopt;
            }
        }
        const FontValue current = get();
        const FontValue v = ValueForms::readFont(parts, current);
        if (v != current)
            set(v);
    };
    b->save = [=](SettingsStore& store) {
        const QStringList parts = fontPartNames();
        const QStringList values = ValueForms::writeFont(get());
        for (int i = 0; i < parts.size(); ++i)
            store.setValue(section, name + parts.at(i), values.at(i));
    };
    addBinding(std::move(b), SettingType::Font);
}

void FormStorage::bindStringList(const QString& property, std::function<QStringList()> get,
    std::function<void(const QStringList&)> set)
{
    auto b = std::make_unique<Binding>();
    b->def = definition(property);
    const QString listSection = b->def->listSection();
    b->restore = [=](SettingsStore& store) {
        const auto count
            = ValueForms::readListCount(store.value(listSection, QStringLiteral("Count")));
        if (!count)
            return;
        QStringList lines;
        lines.reserve(*count);
        for (int i = 0; i < *count; ++i)
            lines << store.value(listSection, QStringLiteral("Item%1").arg(i)).value_or(QString());
        if (lines != get())
            set(lines);
    };
    b->save = [=](SettingsStore& store) {
        // An emptied list removes its stored lines, so deleted comments stay deleted.
        const QStringList lines = get();
        store.removeSection(listSection);
        if (lines.isEmpty())
            return;
        store.setValue(listSection, QStringLiteral("Count"), QString::number(lines.size()));
        for (int i = 0; i < lines.size(); ++i)
            store.setValue(listSection, QStringLiteral("Item%1").arg(i), lines.at(i));
    };
    addBinding(std::move(b), SettingType::StringList);
}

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
    if (!minMax && !norm)
        return;
    const QPoint leftTop = m_getLeftTop();
    const QSize size = m_getSize();
    const QList<int> rect = ValueForms::readIntList(norm.value_or(QString()),
        { leftTop.x(), leftTop.y(), leftTop.x() + size.width(), leftTop.y() + size.height() });
    // The window has no sizing border: only the stored top-left corner is taken.
    const int left = rect.at(0);
    const int top = rect.at(1);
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
    m_restoredOnce = true;
    m_savedSinceRestore = false;
}

void FormStorage::SaveStorage()
{
    if (m_active && !m_restoredOnce)
        return;
    m_store->openKey();
    savePlacement();
    for (const auto& b : m_bindings)
        b->save(*m_store);
    m_store->flush();
    if (OnSavePlacement)
        OnSavePlacement();
    m_savedSinceRestore = true;
}
