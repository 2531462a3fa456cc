#include "core/atomicfile.h"

#include "core/hverror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a save must replace: a link's final target, so that the link survives the save.
QString replacedFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical; // a dangling link: create
}

// A fresh name beside the file; O_EXCL makes it ours alone.
QByteArray temporaryName(const QByteArray& file, bool perProcess)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = perProcess ? file + ".tmp." + QByteArray::number(qulonglong(::geteuid()))
            + '.' + QByteArray::number(qlonglong(::getpid())) + ".XXXXXX"
                                 : file + ".XXXXXX";
    for (qsizetype i = name.size() - 6; i < name.size(); ++i)
        name[i] = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

// 0 when every byte reached the file, else the errno of the failure. A short write is followed
// by another for the rest; the one after the last byte that fit reports ENOSPC.
int writeAll(int fd, const char* data, qsizetype left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO; // a regular file that takes nothing: no progress is possible
        data += n;
        left -= n;
    }
    return 0;
}

// Small pieces (lines) are gathered into one write; large ones go out as they are.
int writePieces(int fd, const QList<QByteArrayView>& pieces)
{
    constexpr qsizetype Gathered = 64 * 1024;
    QByteArray buffer;
    buffer.reserve(Gathered);
    for (const QByteArrayView& piece : pieces) {
        if (buffer.size() + piece.size() > Gathered) {
            if (const int error = writeAll(fd, buffer.constData(), buffer.size()))
                return error;
            buffer.clear();
        }
        if (piece.size() >= Gathered) {
            if (const int error = writeAll(fd, piece.data(), piece.size()))
                return error;
        } else {
            buffer.append(piece);
        }
    }
    return writeAll(fd, buffer.constData(), buffer.size());
}

int syncFile(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Flushes the folder's entries, so that a rename in it survives a power cut.
int syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES ? 0 : errno; // a folder one may write but not read: nothing to do
    int error = syncFile(fd);
    ::close(fd);
    // Some file systems cannot flush a folder at all; the rename is then as safe as they make it.
    if (error == EINVAL || error == ENOTSUP)
        error = 0;
    return error;
}

} // namespace

QString temporaryFilePrefix(const QString& path)
{
    return path + QStringLiteral(".tmp.%1.").arg(qulonglong(::geteuid()));
}

QString withReason(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}

QString withSystemReason(const QString& text, int errorNumber)
{
    return withReason(text, QString::fromLocal8Bit(std::strerror(errorNumber)));
}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    writeFileAtomically(
        path, bytes, QCoreApplication::translate("Errors", "Cannot create file %1").arg(path));
}

void writeFileAtomically(const QString& path, const QByteArray& bytes, const QString& failureText)
{
    writeFileAtomically(path, bytes, failureText, TemporaryNames::Plain);
}

void writeFileAtomically(
    const QString& path, const QByteArray& bytes, const QString& failureText, TemporaryNames names)
{
    writeFileAtomically(path, QList<QByteArrayView> { bytes }, failureText, names);
}

void writeFileAtomically(
    const QString& path, const QList<QByteArrayView>& pieces, const QString& failureText)
{
    writeFileAtomically(path, pieces, failureText, TemporaryNames::Plain);
}

void writeFileAtomically(const QString& path, const QList<QByteArrayView>& pieces,
    const QString& failureText, TemporaryNames names)
{
    const QString target = replacedFile(path);
    const QByteArray file = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const auto fail = [&](int error) { throw HvError(withSystemReason(failureText, error)); };

    struct stat old;
    const bool exists = ::stat(file.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        fail(EISDIR);

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(file, names == TemporaryNames::PerProcess);
        // Private until it has the old file's permissions; a new file gets the umask's.
        fd = ::open(
            temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            fail(errno);
    }
    if (fd < 0)
        fail(EEXIST);
    // A file system without permission bits refuses this; the save itself is still sound.
    if (exists)
        (void)::fchmod(fd, old.st_mode & 07777);

    int error = writePieces(fd, pieces);
    if (error == 0)
        error = syncFile(fd);
    // Network file systems may report a failed write only here. On Linux the descriptor is
    // released even when close fails, so it is never closed twice.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), file.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        fail(error);
    }
    error = syncFolder(folder);
    if (error != 0)
        fail(error);
}
