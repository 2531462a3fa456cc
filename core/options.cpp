/*
 * Keeps one variant slot per setting the program declares, and fills only the slots of settings
 * stored under Options. Reads and writes go through slot(), which refuses the empty slots, and
 * whole numbers are clamped on the way in. OptionsStorage ties each option to a FormStorage with a
 * getter and a setter, so restored values pass the same setValue() as edits, and m_changed gathers
 * whether any of them differed.
 */
#include "core/options.h"

#include "core/formstorage.h"
#include "core/services.h"

#include <algorithm>
#include <stdexcept>

Options::Options()
    : m_values(allSettings().size())
{
    for (const SettingDef& def : allSettings()) {
        // The slot stays std::monostate, which is how slot() later recognises a key that is not an
        // option.
        if (def.storage != StorageId::Options)
            continue;
        Value& v = m_values[size_t(def.index)];
        switch (def.type) {
        case SettingType::Boolean:
            v = def.boolDefault;
            break;
        case SettingType::Spin:
            v = def.spinDefault;
            break;
        case SettingType::Text:
            v = def.defaultText();
            break;
        default:
            throw std::logic_error(
                "an option of a type the options cannot hold: " + def.property.toStdString());
        }
    }
}

const Options::Value& Options::slot(int index) const
{
    // at() also rejects an index outside the table, a negative one included since it turns into a
    // huge size_t, so the lookup for the message below stays in range.
    const Value& v = m_values.at(size_t(index));
    if (std::holds_alternative<std::monostate>(v))
        throw std::logic_error(
            "not an option: " + allSettings()[size_t(index)].property.toStdString());
    return v;
}

Options::Value& Options::slot(int index)
{
    // The cast to const selects the other overload; without it this would call itself endlessly.
    return const_cast<Value&>(static_cast<const Options*>(this)->slot(index));
}

template <typename T> bool Options::assign(int index, T value)
{
    Value& v = slot(index);
    // std::get throws when T is not the type the constructor stored, so a slot never changes its
    // type.
    if (std::get<T>(v) == value)
        return false;
    v = std::move(value);
    return true;
}

bool Options::setValue(SettingKey<bool> key, bool value) { return assign(key.index, value); }

bool Options::setValue(SettingKey<int> key, int value)
{
    const SpinRange range = settingDef(key).range;
    // With a range of 1 to 60, 90 is stored as 60; if 60 was already held, the result is false.
    return assign(key.index, std::clamp(value, range.minimum, range.maximum));
}

bool Options::setValue(SettingKey<QString> key, const QString& value)
{
    return assign(key.index, value);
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

bool Options::operator==(const Options& other) const { return m_values == other.m_values; }

OptionsStorage::OptionsStorage(Options& options, const Services& services)
    : m_options(options)
{
    if (!services.settings)
        return;
    // Without a settings store m_storage stays null, which RestoreStorage() and SaveStorage() test
    // for.
    m_storage = std::make_unique<FormStorage>(
        services.settings, Settings::sectionOptions, /*active=*/false, /*hasPosition=*/false);
    for (const SettingDef& def : settingsOf(StorageId::Options)) {
        switch (def.type) {
        case SettingType::Boolean:
            bindOption(SettingKey<bool> { def.index });
            break;
        case SettingType::Spin:
            bindOption(SettingKey<int> { def.index });
            break;
        // Only Text arrives here: the Options constructor has already thrown for other types.
        default:
            bindOption(SettingKey<QString> { def.index });
            break;
        }
    }
    // Copied out of services because the callback runs long after this constructor has returned.
    AutoStart* autoStart = services.autoStart;
    const QString executablePath = services.executablePath;
    m_storage->OnSavePlacement = [this, autoStart, executablePath] {
        if (autoStart)
            autoStart->setEnabled(m_options.value(Option::cbAutoStart), executablePath);
    };
}

// Defined here, where FormStorage is a complete type, as the unique_ptr needs to delete it.
OptionsStorage::~OptionsStorage() = default;

template <typename T> void OptionsStorage::bindOption(SettingKey<T> key)
{
    // The lambdas hold this, so the object must stay where it is. With |= setValue() runs for
    // every option, even after one has changed.
    m_storage->bind<T>(
        key, [this, key] { return m_options.value(key); },
        [this, key](const T& v) { m_changed |= m_options.setValue(key, v); });
}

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
