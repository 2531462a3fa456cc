#include "platform/autostart_xdg.h"

#include "core/atomicfile.h"
#include "core/hverror.h"
#include "platform/leftovers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Names the entry's file, where Windows would name the Run key's value.
QString failure(const QString& path)
{
    return QCoreApplication::translate("Errors", "Failed to set data for 'Hourvane' in %1")
        .arg(path);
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
    return stringValue(quoted);
}

QString XdgAutoStart::stringValue(const QString& text)
{
    QString value;
    value.reserve(text.size() + 8);
    for (QChar c : text) {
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
    const QByteArray native = QFile::encodeName(path);
    if (!enabled) {
        if (::unlink(native.constData()) != 0 && errno != ENOENT)
            throw HvError(withSystemReason(failure(path), errno));
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        // mkpath gives no reason; creating the folder itself does. What is there already,
        // after mkpath failed, is not a folder.
        int error = EIO;
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0)
            error = errno == EEXIST ? ENOTDIR : errno;
        throw HvError(withSystemReason(failure(path), error));
    }
    // TryExec skips the entry once the program is gone (a removed package), instead of a
    // failed start at every login.
    // Started after the panel where the desktop allows it, so that the tray icon finds its
    // tray: at login a tray icon made before its tray never shows on some desktops.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Hourvane\n"
                                        "Exec=%1\n"
                                        "TryExec=%2\n"
                                        "Icon=hourvane\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-Delay=5\n"
                                        "X-KDE-autostart-after=panel\n")
                             .arg(execValue(executablePath), stringValue(executablePath));
    // Nothing keeps two copies' writes apart here: only a leftover older than any write goes.
    removeLeftoverTemporaries(path, 60000);
    writeFileAtomically(path, text.toUtf8(), failure(path));
}
