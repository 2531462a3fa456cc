#pragma once

// The one table of every persisted setting: its stored property, section, value name,
// type, default, range and step. Nothing else in the program repeats a value name or a
// default; the windows take their start values from here.

#include "core/valueforms.h"

#include <QString>
#include <QStringList>
#include <vector>

// Which window's storage keeps a setting.
enum class StorageId { Options, MainWindow, Statistic };

enum class SettingType { Boolean, Spin, Text, Font, StringList };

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
    FontValue fontDefault;
    QStringList listDefault;

    // The property path with "." replaced by "_" (cbAutoStart_Checked).
    QString valueName() const;
    // "Options.slCountDownComment_Strings" for a string list.
    QString listSection() const;
};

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

// Every setting, storages in the order Options, main window, statistics, each in its
// stored order.
const std::vector<SettingDef>& allSettings();
// The stored properties of one storage, in stored order.
std::vector<SettingDef> settingsOf(StorageId storage);
// nullptr when the property is not a setting.
const SettingDef* findSetting(const QString& property);
// Throws std::out_of_range for an unknown property (a programming error).
const SettingDef& settingDef(const QString& property);

QString settingValueName(const QString& property);
QString settingSection(const QString& property);
bool settingDefaultBool(const QString& property);
int settingDefaultSpin(const QString& property);
SpinRange settingRange(const QString& property);
QString settingDefaultText(const QString& property);
FontValue settingDefaultFont(const QString& property);
