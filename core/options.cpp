#include "core/options.h"

#include "core/formstorage.h"
#include "core/services.h"

#include <algorithm>

Options::Options()
{
    for (int i = 0; i < Option::Count; ++i) {
        const SettingDef& def = allSettings()[size_t(i)];
        m_bools[size_t(i)] = def.boolDefault;
        m_ints[size_t(i)] = def.spinDefault;
        m_texts[size_t(i)] = def.textDefault;
    }
}

bool Options::setValue(OptionKey<bool> key, bool value)
{
    bool& slot = m_bools[size_t(key.index)];
    if (slot == value)
        return false;
    slot = value;
    return true;
}

bool Options::setValue(OptionKey<int> key, int value)
{
    const SpinRange range = optionDef(key).range;
    value = std::clamp(value, range.minimum, range.maximum);
    int& slot = m_ints[size_t(key.index)];
    if (slot == value)
        return false;
    slot = value;
    return true;
}

bool Options::setValue(OptionKey<QString> key, const QString& value)
{
    QString& slot = m_texts[size_t(key.index)];
    if (slot == value)
        return false;
    slot = value;
    return true;
}

ReminderOptions Options::reminders() const
{
    ReminderOptions o;
    o.remindEvery = value(Option::cbRemindEvery);
    o.everyMinutes = value(Option::edRemindEvery);
    o.remindDone = value(Option::cbRemindDone);
    o.doneHours = value(Option::edRemindDone);
    o.doneAgain = value(Option::cbRemindDoneAgain);
    o.againMinutes = value(Option::edRemindDoneAgain);
    return o;
}

bool Options::operator==(const Options& other) const
{
    for (int i = 0; i < Option::Count; ++i) {
        const auto at = size_t(i);
        switch (allSettings()[at].type) {
        case SettingType::Boolean:
            if (m_bools[at] != other.m_bools[at])
                return false;
            break;
        case SettingType::Spin:
            if (m_ints[at] != other.m_ints[at])
                return false;
            break;
        default:
            if (m_texts[at] != other.m_texts[at])
                return false;
            break;
        }
    }
    return true;
}

OptionsStorage::OptionsStorage(Options& options, const Services& services)
    : m_options(options)
{
    if (!services.settings)
        return;
    m_storage = std::make_unique<FormStorage>(
        services.settings, Settings::sectionOptions, /*active=*/false, /*hasPosition=*/false);
    for (int i = 0; i < Option::Count; ++i) {
        const SettingDef& def = allSettings()[size_t(i)];
        switch (def.type) {
        case SettingType::Boolean: {
            const OptionKey<bool> key { i };
            m_storage->bindBool(
                def.property, [this, key] { return m_options.value(key); },
                [this, key](bool v) { m_changed |= m_options.setValue(key, v); });
            break;
        }
        case SettingType::Spin: {
            const OptionKey<int> key { i };
            m_storage->bindSpin(
                def.property, [this, key] { return m_options.value(key); },
                [this, key](int v) { m_changed |= m_options.setValue(key, v); });
            break;
        }
        default: {
            const OptionKey<QString> key { i };
            m_storage->bindText(
                def.property, [this, key] { return m_options.value(key); },
                [this, key](const QString& v) { m_changed |= m_options.setValue(key, v); });
            break;
        }
        }
    }
    AutoStart* autoStart = services.autoStart;
    const QString executablePath = services.executablePath;
    m_storage->OnSavePlacement = [this, autoStart, executablePath] {
        if (autoStart)
            autoStart->setEnabled(m_options.value(Option::cbAutoStart), executablePath);
    };
}

OptionsStorage::~OptionsStorage() = default;

bool OptionsStorage::RestoreStorage()
{
    m_changed = false;
    if (m_storage)
        m_storage->RestoreStorage();
    return m_changed;
}

void OptionsStorage::SaveStorage()
{
    if (m_storage)
        m_storage->SaveStorage();
}
