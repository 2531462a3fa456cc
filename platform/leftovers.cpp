/*
 * Lists the folder of the given path and unlinks the entries that pass a name check, an owner and
 * type check, and an age check, in that order.
 */
#include "platform/leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

void removeLeftoverTemporaries(const QString& path, qint64 minAgeMs)
{
    const QFileInfo file(path);
    // Anchored, so "log.txt.journal" with its seven letters is no match for "log.txt".
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir folder = file.absoluteDir();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!temporary.match(name).hasMatch())
            continue;
        const QByteArray entry = QFile::encodeName(folder.filePath(name));
        struct stat st;
        // lstat looks at a link itself, so a link fails S_ISREG and is left alone.
        if (::lstat(entry.constData(), &st) != 0 || st.st_uid != ::geteuid()
            || !S_ISREG(st.st_mode))
            continue;
        const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        if (now - modified >= minAgeMs)
            ::unlink(entry.constData());
    }
}
