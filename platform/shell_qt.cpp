/*
 * Passes an address to the desktop's handler only after a strict parse and a check of its scheme.
 */
#include "platform/shell_qt.h"

#include <QDesktopServices>
#include <QUrl>

bool QtShell::isAllowed(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

void QtShell::openUrl(const QString& address)
{
    if (!isAllowed(address))
        return;
    // Trimmed and parsed as in isAllowed(), so the URL opened is the one checked.
    QDesktopServices::openUrl(QUrl(address.trimmed(), QUrl::StrictMode));
}
