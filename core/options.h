#pragma once

// The options of the Options dialog as typed values. Each option has a typed key
// named after its control (Option::edSaveTime is an OptionKey<int>), so that a misspelt key
// or a value of the wrong type does not compile. Stored names, defaults and ranges come from
// the one settings table (core/settings.cpp), whose first rows these keys index.

#include "core/reminders.h"
#include "core/settings.h"

#include <QString>
#include <array>
#include <memory>

class FormStorage;
struct Services;

template <typename T> struct OptionKey
{
    int index; // the option's row in the settings table
};

namespace Option {
inline constexpr OptionKey<bool> cbAutoStart { 0 };
inline constexpr OptionKey<bool> cbAutoStartTimer { 1 };
inline constexpr OptionKey<bool> cbPauseScreenSaver { 2 };
inline constexpr OptionKey<bool> cbAutoHide { 3 };
inline constexpr OptionKey<int> edSaveTime { 4 }; // minutes between automatic saves
inline constexpr OptionKey<bool> cbRemindDone { 5 };
inline constexpr OptionKey<bool> cbRemindDoneAgain { 6 };
inline constexpr OptionKey<bool> cbRemindEvery { 7 };
inline constexpr OptionKey<int> edRemindDone { 8 }; // daily limit in hours
inline constexpr OptionKey<int> edRemindDoneAgain { 9 }; // repeat step in minutes
inline constexpr OptionKey<int> edRemindEvery { 10 }; // break step in minutes
inline constexpr OptionKey<QString> edRemindEverySound { 11 };
inline constexpr OptionKey<QString> edRemindEveryMessage { 12 };
inline constexpr OptionKey<QString> edRemindDoneSound { 13 };
inline constexpr OptionKey<QString> edRemindDoneMessage { 14 };
inline constexpr OptionKey<bool> cbPauseIdle { 15 };
inline constexpr OptionKey<int> edPauseIdle { 16 }; // minutes without input before the pause
inline constexpr OptionKey<bool> cbHoldInFullScreen { 17 };
inline constexpr int Count = 18;
} // namespace Option

// The row of the settings table that defines an option.
template <typename T> const SettingDef& optionDef(OptionKey<T> key)
{
    return allSettings()[size_t(key.index)];
}

class Options
{
public:
    // Every option at its default.
    Options();

    bool value(OptionKey<bool> key) const { return m_bools[size_t(key.index)]; }
    int value(OptionKey<int> key) const { return m_ints[size_t(key.index)]; }
    QString value(OptionKey<QString> key) const { return m_texts[size_t(key.index)]; }

    // Each returns whether the value changed. A whole number is brought into its range, so
    // that readers always get a value inside it.
    bool setValue(OptionKey<bool> key, bool value);
    bool setValue(OptionKey<int> key, int value);
    bool setValue(OptionKey<QString> key, const QString& value);

    // The reminder options as the reminder test takes them.
    ReminderOptions reminders() const;

    bool operator==(const Options& other) const;
    bool operator!=(const Options& other) const { return !(*this == other); }

private:
    // Indexed by the key; each array holds meaningful values only at its own type's keys.
    std::array<bool, Option::Count> m_bools {};
    std::array<int, Option::Count> m_ints {};
    std::array<QString, Option::Count> m_texts;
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
    // Writes all the options, then the auto-start entry. Throws HvError on a failed
    // write; values written before it stay written and the auto-start entry is not updated.
    void SaveStorage();

private:
    Options& m_options;
    std::unique_ptr<FormStorage> m_storage;
    bool m_changed = false;
};
