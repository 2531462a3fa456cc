#pragma once

// Every persisted setting, each declared once below with its stored property, storage, type,
// default and range. The declaration order is the stored order. Nothing else in the program
// repeats a value name or a default: the windows take their start values from here, and the
// Options dialog binds each option to the control that carries its name.

#include "core/valueforms.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

// Which window's storage keeps a setting.
enum class StorageId { Options, MainWindow, Statistic };

enum class SettingType { Boolean, Spin, Text, Font, StringList };

// A setting as the stores see it, whatever its type.
struct SettingDef
{
    QString property; // "component.Property", e.g. "cbAutoStart.Checked"
    QString section; // "Options" or "Ststistic"
    StorageId storage = StorageId::Options;
    SettingType type = SettingType::Boolean;
    bool boolDefault = false;
    int spinDefault = 0;
    SpinRange range;
    QString textDefault;
    // Set where the default text is shown to the user: its translation context, the text being
    // the source. Translated when read, so the language chosen at start-up applies.
    const char* textContext = nullptr;
    FontValue fontDefault;
    QStringList listDefault;
    int index = 0; // place in the stored order

    // The property path with "." replaced by "_" (cbAutoStart_Checked).
    QString valueName() const;
    // "Options.slCountDownComment_Strings" for a string list.
    QString listSection() const;
    // The control that shows the setting: the property's component ("cbAutoStart").
    QString component() const;
    // The default text, translated where it has a context.
    QString defaultText() const;
};

// The typed handle of a declared setting: bool (check marks), int (spin fields), QString
// (texts), FontValue (fonts with their colour) or QStringList (string lists). A misspelt
// setting or a value of the wrong type does not compile.
template <typename T> struct SettingKey
{
    using Value = T;
    int index; // the setting's place in allSettings()
};

// Adds a setting to the table and returns its key. Only the declarations below call it.
template <typename T>
SettingKey<T> declareSetting(
    StorageId storage, const char* property, const T& defaultValue, SpinRange range = SpinRange {});
// A text setting whose default the user reads: source text and context as for translate().
SettingKey<QString> declareTranslatedText(
    StorageId storage, const char* property, const char* context, const char* source);

namespace Settings {
inline const QString sectionOptions = QStringLiteral("Options");
inline const QString sectionStatistic = QStringLiteral("Ststistic"); // spelled so on purpose
// The key that the settings store's root stands for where the store is a registry.
inline const QString settingsKey = QStringLiteral("Software\\Quorvent\\Hourvane");
// The window placement values that only the main window writes and reads.
inline const QString placementFlags = QStringLiteral("Flags");
inline const QString placementShowCmd = QStringLiteral("ShowCmd");
inline const QString placementMinMaxPos = QStringLiteral("MinMaxPos");
inline const QString placementNormPos = QStringLiteral("NormPos");
} // namespace Settings

// The options: the Options dialog shows each in the control of the same name.
namespace Option {
using S = StorageId;
inline const auto cbAutoStart = declareSetting<bool>(S::Options, "cbAutoStart.Checked", true);
inline const auto cbAutoStartTimer
    = declareSetting<bool>(S::Options, "cbAutoStartTimer.Checked", false);
inline const auto cbPauseScreenSaver
    = declareSetting<bool>(S::Options, "cbPauseScreenSaver.Checked", true);
inline const auto cbAutoHide = declareSetting<bool>(S::Options, "cbAutoHide.Checked", true);
// Minutes between automatic saves.
inline const auto edSaveTime
    = declareSetting<int>(S::Options, "edSaveTime.Value", 5, { 1, 10000, 1 });
inline const auto cbRemindDone = declareSetting<bool>(S::Options, "cbRemindDone.Checked", true);
inline const auto cbRemindDoneAgain
    = declareSetting<bool>(S::Options, "cbRemindDoneAgain.Checked", false);
inline const auto cbRemindEvery = declareSetting<bool>(S::Options, "cbRemindEvery.Checked", true);
// The daily limit in hours.
inline const auto edRemindDone
    = declareSetting<int>(S::Options, "edRemindDone.Value", 6, { 1, 24, 1 });
// The repeat step in minutes.
inline const auto edRemindDoneAgain
    = declareSetting<int>(S::Options, "edRemindDoneAgain.Value", 10, { 1, 600, 1 });
// The break step in minutes.
inline const auto edRemindEvery
    = declareSetting<int>(S::Options, "edRemindEvery.Value", 30, { 1, 600, 5 });
inline const auto edRemindEverySound
    = declareSetting<QString>(S::Options, "edRemindEverySound.Text", QString());
inline const auto edRemindEveryMessage
    = declareTranslatedText(S::Options, "edRemindEveryMessage.Text", "Reminders",
        QT_TRANSLATE_NOOP("Reminders", "Take a break for 5 minutes"));
inline const auto edRemindDoneSound
    = declareSetting<QString>(S::Options, "edRemindDoneSound.Text", QString());
inline const auto edRemindDoneMessage
    = declareTranslatedText(S::Options, "edRemindDoneMessage.Text", "Reminders",
        QT_TRANSLATE_NOOP("Reminders", "You have worked enough. Take a rest for today"));
inline const auto cbPauseIdle = declareSetting<bool>(S::Options, "cbPauseIdle.Checked", false);
// Minutes without input before the idle pause.
inline const auto edPauseIdle
    = declareSetting<int>(S::Options, "edPauseIdle.Value", 5, { 1, 600, 1 });
inline const auto cbHoldInFullScreen
    = declareSetting<bool>(S::Options, "cbHoldInFullScreen.Checked", false);
} // namespace Option

// The main window's settings (its placement values are not declared: only it has them).
namespace Settings {
using S = StorageId;
inline const auto slCountDownComment
    = declareSetting<QStringList>(S::MainWindow, "slCountDownComment.Strings", {});
inline const auto mnServiceHourvane
    = declareSetting<bool>(S::MainWindow, "mnServiceHourvane.Checked", true);
inline const auto mnServiceCountDown
    = declareSetting<bool>(S::MainWindow, "mnServiceCountDown.Checked", false);
inline const auto edCountDownComment
    = declareSetting<QString>(S::MainWindow, "edCountDownComment.Caption", QString());
inline const auto edTimeAlarmHour
    = declareSetting<QString>(S::MainWindow, "edTimeAlarmHour.Text", QString());
inline const auto edTimeAlarmMinute
    = declareSetting<QString>(S::MainWindow, "edTimeAlarmMinute.Text", QString());
inline const auto edTimeCountDown
    = declareSetting<QString>(S::MainWindow, "edTimeCountDown.Text", QStringLiteral("10"));

// The statistics window. Colours in blue-green-red order: grey, blue, red.
inline const auto rbAmer = declareSetting<bool>(S::Statistic, "rbAmer.Checked", true);
inline const auto rbEuro = declareSetting<bool>(S::Statistic, "rbEuro.Checked", false);
inline const auto lMark1
    = declareSetting<FontValue>(S::Statistic, "lMark1.Font", fontColoured(8421504));
inline const auto lMark2
    = declareSetting<FontValue>(S::Statistic, "lMark2.Font", fontColoured(16711680));
inline const auto lMark3
    = declareSetting<FontValue>(S::Statistic, "lMark3.Font", fontColoured(255));
inline const auto edMark2 = declareSetting<int>(S::Statistic, "edMark2.Value", 6, { 1, 24, 1 });
inline const auto edMark3 = declareSetting<int>(S::Statistic, "edMark3.Value", 8, { 1, 24, 1 });
} // namespace Settings

// Every setting in stored order: the storages' own orders interleave as declared.
const std::vector<SettingDef>& allSettings();
// The stored properties of one storage, in stored order.
std::vector<SettingDef> settingsOf(StorageId storage);
// nullptr when the property is not a setting.
const SettingDef* findSetting(const QString& property);
// Throws std::out_of_range for an unknown property (a programming error).
const SettingDef& settingDef(const QString& property);

template <typename T> const SettingDef& settingDef(SettingKey<T> key)
{
    return allSettings()[size_t(key.index)];
}
// The declared default of a typed setting.
bool settingDefault(SettingKey<bool> key);
int settingDefault(SettingKey<int> key);
QString settingDefault(SettingKey<QString> key);
FontValue settingDefault(SettingKey<FontValue> key);
QStringList settingDefault(SettingKey<QStringList> key);

QString settingValueName(const QString& property);
QString settingSection(const QString& property);
bool settingDefaultBool(const QString& property);
int settingDefaultSpin(const QString& property);
SpinRange settingRange(const QString& property);
QString settingDefaultText(const QString& property);
FontValue settingDefaultFont(const QString& property);
