/*
 * Hashes the home folder and time log path into a fixed-length name.
 */
#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>

QString SingleInstance::serverNameFor(const QString& home, const QString& timeLogPath)
{
    // Cleaning the path first gives /a/./log and /a/log one name.
    const QByteArray key = (home + QLatin1Char('\n') + QDir::cleanPath(timeLogPath)).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("hourvane-") + QString::fromLatin1(hash.left(24));
}
