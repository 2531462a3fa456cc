/*
 * Keeps the one table of settings that the declarations in the header fill, and answers lookups
 * from it. Each declaration appends a definition and gets back its position as a typed key. Typed
 * lookups index the table with that key, while lookups by property name search it from the start.
 * Both rely on entries never being removed or reordered.
 */
#include "core/settings.h"

#include <QCoreApplication>
#include <stdexcept>
#include <type_traits>

namespace {

// Filled by the declarations in core/settings.h while the program's statics are set up,
// in declaration order; read-only afterwards.
std::vector<SettingDef>& table()
{
    // Created on first use, because the declarations run during static initialisation, when a
    // table at namespace scope might not be constructed yet.
    static std::vector<SettingDef> settings;
    return settings;
}

} // namespace

template <typename T>
SettingKey<T> declareSetting(
    StorageId storage, const char* property, const T& defaultValue, SpinRange range)
{
    SettingDef d;
    d.property = QString::fromLatin1(property);
    d.storage = storage;
    // Main window settings share the section of the options; only the statistics window has its
    // own.
    d.section
        = storage == StorageId::Statistic ? Settings::sectionStatistic : Settings::sectionOptions;
    // The branch is chosen at compile time and fills just the default that belongs to the type;
    // the other defaults keep their initial values. The range is kept for int settings alone.
    if constexpr (std::is_same_v<T, bool>) {
        d.type = SettingType::Boolean;
        d.boolDefault = defaultValue;
    } else if constexpr (std::is_same_v<T, int>) {
        d.type = SettingType::Spin;
        d.spinDefault = defaultValue;
        d.range = range;
    } else if constexpr (std::is_same_v<T, QString>) {
        d.type = SettingType::Text;
        d.textDefault = defaultValue;
    } else if constexpr (std::is_same_v<T, FontValue>) {
        d.type = SettingType::Font;
        d.fontDefault = defaultValue;
    } else {
        static_assert(std::is_same_v<T, QStringList>, "no stored form for this type");
        d.type = SettingType::StringList;
        d.listDefault = defaultValue;
    }
    // The check runs before the append, so a repeated property never enters the table. Thrown
    // during static initialisation, the exception ends the program at start-up.
    if (findSetting(d.property))
        throw std::logic_error("setting declared twice: " + d.property.toStdString());
    // The size before the append is the new entry's position, and the key returned below holds the
    // same number: the first setting gets 0 in both.
    d.index = int(table().size());
    table().push_back(std::move(d));
    return SettingKey<T> { int(table().size()) - 1 };
}

SettingKey<QString> declareTranslatedText(
    StorageId storage, const char* property, const char* context, const char* source)
{
    const SettingKey<QString> key
        = declareSetting<QString>(storage, property, QString::fromUtf8(source));
    // Only the pointer is stored, so the context must live as long as the table, as a string
    // literal does.
    table()[size_t(key.index)].textContext = context;
    return key;
}

// The template's body is visible only here, so each supported type needs an instantiation for the
// header's declarations to link. A new type needs a line here as well as a branch above.
template SettingKey<bool> declareSetting(StorageId, const char*, const bool&, SpinRange);
template SettingKey<int> declareSetting(StorageId, const char*, const int&, SpinRange);
template SettingKey<QString> declareSetting(StorageId, const char*, const QString&, SpinRange);
template SettingKey<FontValue> declareSetting(StorageId, const char*, const FontValue&, SpinRange);
template SettingKey<QStringList> declareSetting(
    StorageId, const char*, const QStringList&, SpinRange);

QString SettingDef::valueName() const { return settingValueName(property); }

QString SettingDef::listSection() const { return section + QLatin1Char('.') + valueName(); }

QString SettingDef::defaultText() const
{
    if (!textContext)
        return textDefault;
    // The stored default is the source text, turned back into UTF-8 to serve as the lookup key.
    // Without a matching translation Qt returns the source itself.
    return QCoreApplication::translate(textContext, textDefault.toUtf8().constData());
}

QString SettingDef::component() const { return property.section(QLatin1Char('.'), 0, 0); }

const std::vector<SettingDef>& allSettings() { return table(); }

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
    // The comparison is case-sensitive. The returned pointer leads into the vector, so a later
    // declaration could invalidate it by making the table grow.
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

bool settingDefault(SettingKey<bool> key) { return settingDef(key).boolDefault; }
int settingDefault(SettingKey<int> key) { return settingDef(key).spinDefault; }
QString settingDefault(SettingKey<QString> key) { return settingDef(key).defaultText(); }
FontValue settingDefault(SettingKey<FontValue> key) { return settingDef(key).fontDefault; }
QStringList settingDefault(SettingKey<QStringList> key) { return settingDef(key).listDefault; }

QString settingValueName(const QString& property)
{
    // Works on a copy because replace() changes the string in place.
    QString name = property;
    return name.replace(QLatin1Char('.'), QLatin1Char('_'));
}

QString settingSection(const QString& property) { return settingDef(property).section; }
// The by-name getters throw for an unknown property but don't check its type: asking for the bool
// default of "edSaveTime.Value" gives false, the field's initial value.
bool settingDefaultBool(const QString& property) { return settingDef(property).boolDefault; }
int settingDefaultSpin(const QString& property) { return settingDef(property).spinDefault; }
SpinRange settingRange(const QString& property) { return settingDef(property).range; }
QString settingDefaultText(const QString& property) { return settingDef(property).defaultText(); }
FontValue settingDefaultFont(const QString& property) { return settingDef(property).fontDefault; }
