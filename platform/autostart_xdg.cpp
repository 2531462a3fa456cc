#include "platform/autostart_xdg.h"

#include "core/hverror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Names the entry's file, where Windows would name the Run key's value.
QString failure(const QString& path)
{
    return QStringLiteral("Failed to set data for 'Hourvane' in %1").arg(path);
}
} // namespace

XdgAutoStart::XdgAutoStart(const QString& configHome)
    : m_configHome(configHome)
{
}

QString XdgAutoStart::entryPath() const
{
    QString home = m_configHome;
    if (home.isEmpty()) {
        // XDG base directories ignore a relative XDG_CONFIG_HOME.
        home = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (home.isEmpty() || QDir::isRelativePath(home))
            home = QDir::homePath() + QStringLiteral("/.config");
    }
    return home + QStringLiteral("/autostart/hourvane.desktop");
}

QString XdgAutoStart::execValue(const QString& path)
{
    // Inside a quoted argument only these four need a backslash.
    QString quoted;
    quoted.reserve(path.size() + 8);
    quoted += QLatin1Char('"');
    for (QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));

    // The string-value escapes are undone before the Exec quoting is read.
    QString value;
    value.reserve(quoted.size() + 8);
    for (QChar c : quoted) {
        switch (c.unicode()) {
        case '\\':
            value += QLatin1String("\\\\");
            break;
        case '\n':
            value += QLatin1String("\\n");
            break;
        case '\t':
            value += QLatin1String("\\t");
            break;
        case '\r':
            value += QLatin1String("\\r");
            break;
        default:
            value += c;
        }
    }
    return value;
}

void XdgAutoStart::setEnabled(bool enabled, const QString& executablePath)
{
    const QString path = entryPath();
    if (!enabled) {
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
            if (!QFile::remove(path))
                throw HvError(failure(path));
        }
        return;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw HvError(failure(path));
    // Started after the panel where the desktop allows it, so that the tray icon finds its
    // tray: at login a tray icon made before its tray never shows on some desktops.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Hourvane\n"
                                        "Exec=%1\n"
                                        "Icon=hourvane\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-Delay=5\n"
                                        "X-KDE-autostart-after=panel\n")
                             .arg(execValue(executablePath));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw HvError(failure(path));
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw HvError(failure(path));
}
