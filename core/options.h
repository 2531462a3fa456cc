#pragma once

// The options of the Options dialog as typed values. Each option is declared in
// core/settings.h with a typed key named after its control (Option::edSaveTime is a
// SettingKey<int>), so that a misspelt key or a value of the wrong type does not compile.

#include "core/reminders.h"
#include "core/settings.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

class FormStorage;
struct Services;

class Options
{
public:
    // Every option at its default.
    Options();

    // A key of another storage's setting throws std::logic_error (a programming error).
    bool value(SettingKey<bool> key) const { return std::get<bool>(slot(key.index)); }
    int value(SettingKey<int> key) const { return std::get<int>(slot(key.index)); }
    QString value(SettingKey<QString> key) const { return std::get<QString>(slot(key.index)); }

    // Each returns whether the value changed. A whole number is brought into its range, so
    // that readers always get a value inside it.
    bool setValue(SettingKey<bool> key, bool value);
    bool setValue(SettingKey<int> key, int value);
    bool setValue(SettingKey<QString> key, const QString& value);

    // The reminder options as the reminder test takes them.
    ReminderOptions reminders() const;

    bool operator==(const Options& other) const;
    bool operator!=(const Options& other) const { return !(*this == other); }

private:
    using Value = std::variant<std::monostate, bool, int, QString>;
    const Value& slot(int index) const;
    Value& slot(int index);
    template <typename T> bool assign(int index, T value);

    // Indexed by the settings' keys; only the options hold a value.
    std::vector<Value> m_values;
};

// The Options storage: one Options object in the "Options" section, restored once per run
// and saved by Apply and OK; after each complete save the auto-start entry follows
// cbAutoStart. Without a settings store it restores and saves nothing.
class OptionsStorage
{
public:
    OptionsStorage(Options& options, const Services& services);
    ~OptionsStorage();
    OptionsStorage(const OptionsStorage&) = delete;
    OptionsStorage& operator=(const OptionsStorage&) = delete;

    Options& options() { return m_options; }
    const Options& options() const { return m_options; }

    // Reads each stored option; a missing or unreadable value leaves the option as it is.
    // Returns whether any option changed.
    bool RestoreStorage();
    // Writes all options, then the auto-start entry. Throws HvError on a failed
    // write; values written before it stay written and the auto-start entry is not updated.
    void SaveStorage();

private:
    template <typename T> void bindOption(SettingKey<T> key);

    Options& m_options;
    std::unique_ptr<FormStorage> m_storage;
    bool m_changed = false;
};
