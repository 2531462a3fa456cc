#include "platform/qsettingsstore.h"

#include "core/hverror.h"
#include "core/settings.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

QSettingsStore::QSettingsStore() { open(); }

QSettingsStore::QSettingsStore(const QString& filePath)
    : m_filePath(filePath)
{
    open();
}

QSettingsStore::~QSettingsStore() = default;

void QSettingsStore::open()
{
    // A fresh object: QSettings keeps the first error it met for its whole life.
    m_settings.reset();
    m_pending.clear();
    if (m_filePath.isEmpty())
        m_settings = std::make_unique<QSettings>(
            QSettings::NativeFormat, QSettings::UserScope, "Quorvent", "Hourvane");
    else
        m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
}

QString QSettingsStore::fileName() const { return m_settings->fileName(); }

std::optional<QString> QSettingsStore::value(const QString& section, const QString& name) const
{
    const QString key = section + QLatin1Char('/') + name;
    if (!m_settings->contains(key))
        return std::nullopt;
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    if (auto raw = rawFileValue(section, name))
        return raw;
    // Not found as plain text in the file: the list as QSettings itself writes it.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1String(", "));
    return v.toString();
}

// QSettings splits an unquoted value at its commas and trims the pieces, so "a,b" and
// "a , b" come back as the same list. The file line itself still says what was written:
// the text after "=", up to a ";" comment, without its outer blanks. Lines that carry
// quotes or escapes are left to QSettings.
std::optional<QString> QSettingsStore::rawFileValue(
    const QString& section, const QString& name) const
{
    QFile file(m_settings->fileName());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    bool inSection = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line == header;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).trimmed() != name)
            continue;
        QString text = line.mid(eq + 1);
        if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\\')))
            return std::nullopt;
        const qsizetype comment = text.indexOf(QLatin1Char(';'));
        if (comment >= 0)
            text.truncate(comment);
        return text.trimmed();
    }
    return std::nullopt;
}

void QSettingsStore::syncOrThrow()
{
    if (m_pending.isEmpty())
        return;
    m_settings->sync();
    // A file that failed to parse leaves FormatError in place for good; writability is
    // then the only sign left of whether the write can have succeeded.
    const bool failed = m_settings->status() == QSettings::AccessError
        || (m_settings->status() == QSettings::FormatError && !m_settings->isWritable());
    const QString first = m_pending.first();
    m_pending.clear();
    if (failed)
        throw HvError(
            QStringLiteral("Failed to set data for '%1' in %2").arg(first, m_settings->fileName()));
}

void QSettingsStore::setValue(const QString& section, const QString& name, const QString& value)
{
    m_settings->setValue(section + QLatin1Char('/') + name, value);
    m_pending << name;
}

void QSettingsStore::removeSection(const QString& section)
{
    m_settings->remove(section);
    m_pending << section;
}

bool QSettingsStore::hasSection(const QString& section) const
{
    return m_settings->childGroups().contains(section);
}

void QSettingsStore::openKey()
{
    open();
    if (!m_settings->isWritable())
        throw HvError(
            QStringLiteral("Failed to create settings file %1").arg(m_settings->fileName()));
}

void QSettingsStore::flush() { syncOrThrow(); }
