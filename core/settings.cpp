#include "core/settings.h"

#include "core/options.h"

#include <QCoreApplication>
#include <stdexcept>

namespace {

SettingDef boolSetting(const char* property, const QString& section, StorageId storage, bool def)
{
    SettingDef d;
    d.property = QString::fromLatin1(property);
    d.section = section;
    d.storage = storage;
    d.type = SettingType::Boolean;
    d.boolDefault = def;
    return d;
}

SettingDef spinSetting(
    const char* property, const QString& section, StorageId storage, int def, SpinRange range)
{
    SettingDef d;
    d.property = QString::fromLatin1(property);
    d.section = section;
    d.storage = storage;
    d.type = SettingType::Spin;
    d.spinDefault = def;
    d.range = range;
    return d;
}

SettingDef textSetting(
    const char* property, const QString& section, StorageId storage, const QString& def)
{
    SettingDef d;
    d.property = QString::fromLatin1(property);
    d.section = section;
    d.storage = storage;
    d.type = SettingType::Text;
    d.textDefault = def;
    return d;
}

SettingDef fontSetting(const char* property, const QString& section, StorageId storage, int color)
{
    SettingDef d;
    d.property = QString::fromLatin1(property);
    d.section = section;
    d.storage = storage;
    d.type = SettingType::Font;
    d.fontDefault.color = color;
    return d;
}

SettingDef listSetting(const char* property, const QString& section, StorageId storage)
{
    SettingDef d;
    d.property = QString::fromLatin1(property);
    d.section = section;
    d.storage = storage;
    d.type = SettingType::StringList;
    return d;
}

// The options come first, each made with its typed key, which must name its row.
template <typename Key> void addOption(std::vector<SettingDef>& table, Key key, SettingDef def)
{
    if (key.index != int(table.size()))
        throw std::logic_error("option key out of order: " + def.property.toStdString());
    table.push_back(std::move(def));
}

std::vector<SettingDef> buildTable()
{
    using namespace Settings;
    const auto O = StorageId::Options;
    const auto M = StorageId::MainWindow;
    const auto S = StorageId::Statistic;
    const QString& opt = sectionOptions;
    const QString& sta = sectionStatistic;
    std::vector<SettingDef> table;
    // The Options dialog.
    addOption(table, Option::cbAutoStart, boolSetting("cbAutoStart.Checked", opt, O, true));
    addOption(
        table, Option::cbAutoStartTimer, boolSetting("cbAutoStartTimer.Checked", opt, O, false));
    addOption(
        table, Option::cbPauseScreenSaver, boolSetting("cbPauseScreenSaver.Checked", opt, O, true));
    addOption(table, Option::cbAutoHide, boolSetting("cbAutoHide.Checked", opt, O, true));
    addOption(
        table, Option::edSaveTime, spinSetting("edSaveTime.Value", opt, O, 5, { 1, 10000, 1 }));
    addOption(table, Option::cbRemindDone, boolSetting("cbRemindDone.Checked", opt, O, true));
    addOption(
        table, Option::cbRemindDoneAgain, boolSetting("cbRemindDoneAgain.Checked", opt, O, false));
    addOption(table, Option::cbRemindEvery, boolSetting("cbRemindEvery.Checked", opt, O, true));
    addOption(
        table, Option::edRemindDone, spinSetting("edRemindDone.Value", opt, O, 6, { 1, 24, 1 }));
    addOption(table, Option::edRemindDoneAgain,
        spinSetting("edRemindDoneAgain.Value", opt, O, 10, { 1, 600, 1 }));
    addOption(table, Option::edRemindEvery,
        spinSetting("edRemindEvery.Value", opt, O, 30, { 1, 600, 5 }));
    addOption(table, Option::edRemindEverySound,
        textSetting("edRemindEverySound.Text", opt, O, QString()));
    addOption(table, Option::edRemindEveryMessage,
        textSetting("edRemindEveryMessage.Text", opt, O,
            QCoreApplication::translate("Reminders", "Take a break for 5 minutes")));
    addOption(
        table, Option::edRemindDoneSound, textSetting("edRemindDoneSound.Text", opt, O, QString()));
    addOption(table, Option::edRemindDoneMessage,
        textSetting("edRemindDoneMessage.Text", opt, O,
            QCoreApplication::translate(
                "Reminders", "You have worked enough. Take a rest for today")));
    addOption(table, Option::cbPauseIdle, boolSetting("cbPauseIdle.Checked", opt, O, false));
    addOption(
        table, Option::edPauseIdle, spinSetting("edPauseIdle.Value", opt, O, 5, { 1, 600, 1 }));
    addOption(table, Option::cbHoldInFullScreen,
        boolSetting("cbHoldInFullScreen.Checked", opt, O, false));
    if (int(table.size()) != Option::Count)
        throw std::logic_error("the options table has a row without a key");
    table.insert(table.end(),
        {
            // The main window (the placement values are not table entries: only it has them).
            listSetting("slCountDownComment.Strings", opt, M),
            boolSetting("mnServiceHourvane.Checked", opt, M, true),
            boolSetting("mnServiceCountDown.Checked", opt, M, false),
            textSetting("edCountDownComment.Caption", opt, M, QString()),
            textSetting("edTimeAlarmHour.Text", opt, M, QString()),
            textSetting("edTimeAlarmMinute.Text", opt, M, QString()),
            textSetting("edTimeCountDown.Text", opt, M, QStringLiteral("10")),
            // The statistics window. Colours in blue-green-red order: grey, blue, red.
            boolSetting("rbAmer.Checked", sta, S, true),
            boolSetting("rbEuro.Checked", sta, S, false),
            fontSetting("lMark1.Font", sta, S, 8421504),
            fontSetting("lMark2.Font", sta, S, 16711680),
            fontSetting("lMark3.Font", sta, S, 255),
            spinSetting("edMark2.Value", sta, S, 6, { 1, 24, 1 }),
            spinSetting("edMark3.Value", sta, S, 8, { 1, 24, 1 }),
        });
    return table;
}

} // namespace

QString SettingDef::valueName() const { return settingValueName(property); }

QString SettingDef::listSection() const { return section + QLatin1Char('.') + valueName(); }

const std::vector<SettingDef>& allSettings()
{
    static const std::vector<SettingDef> table = buildTable();
    return table;
}

std::vector<SettingDef> settingsOf(StorageId storage)
{
    std::vector<SettingDef> result;
    for (const SettingDef& d : allSettings()) {
        if (d.storage == storage)
            result.push_back(d);
    }
    return result;
}

const SettingDef* findSetting(const QString& property)
{
    for (const SettingDef& d : allSettings()) {
        if (d.property == property)
            return &d;
    }
    return nullptr;
}

const SettingDef& settingDef(const QString& property)
{
    if (const SettingDef* d = findSetting(property))
        return *d;
    throw std::out_of_range("unknown setting " + property.toStdString());
}

QString settingValueName(const QString& property)
{
    QString name = property;
    return name.replace(QLatin1Char('.'), QLatin1Char('_'));
}

QString settingSection(const QString& property) { return settingDef(property).section; }
bool settingDefaultBool(const QString& property) { return settingDef(property).boolDefault; }
int settingDefaultSpin(const QString& property) { return settingDef(property).spinDefault; }
SpinRange settingRange(const QString& property) { return settingDef(property).range; }
QString settingDefaultText(const QString& property) { return settingDef(property).textDefault; }
FontValue settingDefaultFont(const QString& property) { return settingDef(property).fontDefault; }
