// The time log's file access on POSIX systems. Compiled into the core library (see
// core/CMakeLists.txt): it needs QtCore only.

#include "core/logfile.h"

#include "core/atomicfile.h"
#include "core/hverror.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LogFile {

namespace {

    QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

    QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

    [[noreturn]] void failWith(const QString& text, const QString& reason)
    {
        throw HvError(withReason(text, reason));
    }

    qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

    Stamp stampFrom(const struct stat& st)
    {
        Stamp stamp;
        stamp.device = quint64(st.st_dev);
        stamp.inode = quint64(st.st_ino);
        stamp.size = qint64(st.st_size);
        stamp.modifiedNs = nanoseconds(st.st_mtim);
        stamp.changedNs = nanoseconds(st.st_ctim);
        return stamp;
    }

    // Why something that is not a regular file cannot serve as the log, its lock or journal.
    QString notRegularReason(mode_t mode)
    {
        if (S_ISDIR(mode))
            return systemReason(EISDIR);
        if (S_ISLNK(mode))
            return QCoreApplication::translate("Errors", "it is a symbolic link");
        if (S_ISFIFO(mode))
            return QCoreApplication::translate("Errors", "it is a FIFO, not a regular file");
        if (S_ISSOCK(mode))
            return QCoreApplication::translate("Errors", "it is a socket, not a regular file");
        if (S_ISCHR(mode) || S_ISBLK(mode))
            return QCoreApplication::translate("Errors", "it is a device, not a regular file");
        return QCoreApplication::translate("Errors", "it is not a regular file");
    }

    // Opens a regular file without ever blocking: what stands at path is looked at first, so
    // that a device is not even opened, and the open file is checked again (fstat), as the
    // name may have changed in between. O_NOFOLLOW in flags refuses a link. Returns the
    // descriptor, or -1 with errno and *reason set.
    int openRegular(const QByteArray& path, int flags, QString* reason, struct stat* st)
    {
        const bool follow = !(flags & O_NOFOLLOW);
        if ((follow ? ::stat(path.constData(), st) : ::lstat(path.constData(), st)) == 0
            && !S_ISREG(st->st_mode)) {
            *reason = notRegularReason(st->st_mode);
            errno = EINVAL;
            return -1;
        }
        const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            *reason = systemReason(error);
            errno = error;
            return -1;
        }
        if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
            const int error = errno;
            *reason = S_ISREG(st->st_mode) ? systemReason(error) : notRegularReason(st->st_mode);
            ::close(fd);
            errno = EINVAL;
            return -1;
        }
        return fd;
    }

    // Closes the descriptor when it goes.
    struct Descriptor
    {
        int fd = -1;
        explicit Descriptor(int f)
            : fd(f)
        {
        }
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
    };

    // The bytes from offset 0 to the end, however the file grew meanwhile; -1 with errno on a
    // failure.
    bool readWhole(int fd, qint64 expected, QByteArray* data)
    {
        data->resize(qsizetype(std::max<qint64>(expected, 0)) + 1);
        qsizetype have = 0;
        while (true) {
            if (have == data->size())
                data->resize(have + std::max<qsizetype>(have / 2, 65536));
            const ssize_t n = ::pread(fd, data->data() + have, size_t(data->size() - have), have);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (n == 0)
                break;
            have += n;
        }
        data->resize(have);
        return true;
    }

    // 0 when every byte reached the file at offset 0 and the file ends after them, else errno.
    int replaceContent(int fd, const QByteArray& bytes)
    {
        const char* data = bytes.constData();
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(fd, data + done, size_t(bytes.size() - done), done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            if (n == 0)
                return EIO;
            done += n;
        }
        if (::ftruncate(fd, off_t(bytes.size())) != 0)
            return errno;
        while (::fsync(fd) != 0) {
            if (errno != EINTR)
                return errno;
        }
        return 0;
    }

    void syncFolderOf(const QString& file)
    {
        const int fd = ::open(nativePath(QFileInfo(file).absolutePath()).constData(),
            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return; // a folder one may write but not read: nothing to do
        // A file system that cannot flush a folder makes a new entry as safe as it can.
        (void)::fsync(fd);
        ::close(fd);
    }

    // The final file that path names, through its links; with ownerCheck, a link that neither
    // the user running the copy nor root made fails.
    QString resolveLinks(const QString& path, bool ownerCheck, const QString& failureText)
    {
        const uid_t me = ::geteuid();
        QString current = path;
        for (int hop = 0; hop < 40; ++hop) {
            struct stat st = {};
            if (::lstat(nativePath(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
                return current; // missing (a save creates it) or the file itself
            if (ownerCheck && st.st_uid != me && st.st_uid != 0) {
                failWith(failureText,
                    current == path ? QCoreApplication::translate(
                        "Errors", "it is a symbolic link of another user")
                                    : QCoreApplication::translate(
                                        "Errors", "%1 is a symbolic link of another user")
                                          .arg(current));
            }
            QByteArray target(4096, Qt::Uninitialized);
            const ssize_t n
                = ::readlink(nativePath(current).constData(), target.data(), size_t(target.size()));
            if (n < 0 || n >= target.size())
                failWith(failureText, systemReason(n < 0 ? errno : ENAMETOOLONG));
            target.truncate(n);
            current = QFileInfo(current).absoluteDir().filePath(QFile::decodeName(target));
        }
        failWith(failureText, systemReason(ELOOP));
    }

    // The rollback journal of an in-place write: a header, then the log's old bytes.
    //   "hvjrnl1\n", the log's device, inode and old size (little-endian 64-bit each), a
    //   32-byte checksum of everything before it and of the old bytes (journalHash).
    // It counts only while whole (the hash) and for the very file it was written for (device
    // and inode): a log replaced since by a rename is not touched.
    constexpr char JournalMagic[] = "hvjrnl1\n";
    constexpr qsizetype JournalHeader = 8 + 3 * 8 + 32;

    void appendNumber(QByteArray& out, quint64 n)
    {
        for (int i = 0; i < 8; ++i)
            out += char((n >> (8 * i)) & 0xff);
    }

    quint64 numberAt(const QByteArray& in, qsizetype at)
    {
        quint64 n = 0;
        for (int i = 7; i >= 0; --i)
            n = (n << 8) | uchar(in.at(at + i));
        return n;
    }

    // A checksum that tells a whole journal from a torn one (not a guard against forgery:
    // whoever may write the journal may write the log as well). 64-bit FNV-1a over 8-byte
    // words, then the tail bytes, little-endian; 32 bytes with the lengths.
    QByteArray journalHash(const QByteArray& head, const QByteArray& old)
    {
        quint64 h = 14695981039346656037ull;
        const auto mix = [&h](const QByteArray& bytes) {
            const char* p = bytes.constData();
            qsizetype left = bytes.size();
            for (; left >= 8; p += 8, left -= 8) {
                quint64 word = 0;
                for (int i = 7; i >= 0; --i)
                    word = (word << 8) | uchar(p[i]);
                h = (h ^ word) * 1099511628211ull;
            }
            for (; left > 0; ++p, --left)
                h = (h ^ uchar(*p)) * 1099511628211ull;
            h ^= h >> 29;
        };
        mix(head);
        mix(old);
        QByteArray out;
        appendNumber(out, h);
        appendNumber(out, quint64(head.size()));
        appendNumber(out, quint64(old.size()));
        appendNumber(out, h * 0x9e3779b97f4a7c15ull);
        return out;
    }

    QByteArray journalRecord(const struct stat& log, const QByteArray& old)
    {
        QByteArray record(JournalMagic, 8);
        appendNumber(record, quint64(log.st_dev));
        appendNumber(record, quint64(log.st_ino));
        appendNumber(record, quint64(old.size()));
        record += journalHash(record, old);
        record += old;
        return record;
    }

    // The old bytes a whole journal holds for the file (device, inode), or false.
    bool journalOldBytes(const QByteArray& journal, const struct stat& log, QByteArray* old)
    {
        if (journal.size() < JournalHeader || !journal.startsWith(QByteArray(JournalMagic, 8)))
            return false;
        if (numberAt(journal, 8) != quint64(log.st_dev)
            || numberAt(journal, 16) != quint64(log.st_ino)
            || numberAt(journal, 24) != quint64(journal.size() - JournalHeader))
            return false;
        *old = journal.mid(JournalHeader);
        return journalHash(journal.left(32), *old) == journal.mid(32, 32);
    }

    // A journal left by a copy killed during an in-place write: its old bytes go back into
    // the log, which is then as before that write, and the journal is emptied. Runs under the
    // lock. A journal that is empty, torn (the copy died before the log was touched) or of
    // another file changes nothing.
    void playBackJournal(const QString& target, const QString& failureText)
    {
        const QString journalFile = journalName(target);
        const QByteArray path = nativePath(journalFile);
        struct stat st = {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
            return; // nothing a write of this program left (a FIFO holds no journal)
        QString reason;
        const QString cannotPlayBack
            = QCoreApplication::translate("Errors", "%1: its journal %2 cannot be played back")
                  .arg(failureText, journalFile);
        Descriptor journal(openRegular(path, O_RDWR | O_NOFOLLOW, &reason, &st));
        int error = errno;
        if (journal.fd < 0 && error == EACCES) {
            // Another member's journal that this user may not empty: played back, it would
            // be played again at every lock, so a whole one stops the save instead.
            Descriptor readOnly(openRegular(path, O_RDONLY | O_NOFOLLOW, &reason, &st));
            QByteArray bytes;
            struct stat log = {};
            QByteArray old;
            if (readOnly.fd >= 0 && readWhole(readOnly.fd, st.st_size, &bytes)
                && ::stat(nativePath(target).constData(), &log) == 0
                && journalOldBytes(bytes, log, &old))
                failWith(cannotPlayBack, systemReason(EACCES));
            return;
        }
        if (journal.fd < 0)
            return; // gone meanwhile, or not a regular file: not a journal of this program
        QByteArray bytes;
        if (!readWhole(journal.fd, st.st_size, &bytes))
            failWith(cannotPlayBack, systemReason(errno));

        Descriptor log(openRegular(nativePath(target), O_RDWR | O_NOFOLLOW, &reason, &st));
        QByteArray old;
        if (log.fd >= 0 && journalOldBytes(bytes, st, &old)) {
            error = replaceContent(log.fd, old);
            if (error != 0)
                failWith(cannotPlayBack, systemReason(error));
        } else if (log.fd < 0 && errno != ENOENT && bytes.startsWith(JournalMagic)
            && bytes.size() >= JournalHeader) {
            // The log cannot be opened for the play-back: reading it now could see half a write.
            failWith(cannotPlayBack, reason);
        }
        error = replaceContent(journal.fd, QByteArray());
        if (error != 0)
            failWith(cannotPlayBack, systemReason(error));
    }

    // Temporary files of this user's saves of the log whose writer is gone: a copy killed while
    // it wrote. Only files of the user running this copy, never another name: a co-user may
    // name a file anything, but cannot make it this user's.
    void removeLeftovers(const QString& target)
    {
        const QFileInfo log(target);
        const QString prefix = QFileInfo(temporaryFilePrefix(target)).fileName();
        const QDir folder = log.absoluteDir();
        const uid_t me = ::geteuid();
        for (const QString& name : folder.entryList(
                 { prefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System)) {
            // "<prefix><pid>.<6 letters or digits>"
            const QString rest = name.mid(prefix.size());
            const qsizetype dot = rest.indexOf(QLatin1Char('.'));
            bool ok = false;
            const qlonglong pid = rest.left(dot).toLongLong(&ok);
            if (dot <= 0 || !ok || pid <= 0 || rest.size() != dot + 7 || pid == ::getpid())
                continue;
            // A running writer (or a process this user may not signal) keeps its file.
            if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
                continue;
            const QByteArray path = nativePath(folder.filePath(name));
            struct stat st = {};
            if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me
                || st.st_nlink != 1)
                continue;
            ::unlink(path.constData());
        }
    }

    // A save may not rename over the log in a sticky folder when neither the log nor the
    // folder is the user's (root may).
    bool renameRefused(const QString& target)
    {
        struct stat log = {};
        struct stat folder = {};
        if (::lstat(nativePath(target).constData(), &log) != 0 || !S_ISREG(log.st_mode))
            return false;
        if (::stat(nativePath(QFileInfo(target).absolutePath()).constData(), &folder) != 0)
            return false;
        const uid_t me = ::geteuid();
        return (folder.st_mode & S_ISVTX) && log.st_uid != me && folder.st_uid != me && me != 0;
    }

} // namespace

bool stampOf(const QString& path, Stamp* stamp)
{
    struct stat st = {};
    if (::stat(nativePath(path).constData(), &st) != 0)
        return false;
    *stamp = stampFrom(st);
    return true;
}

bool isSymLink(const QString& path)
{
    struct stat st = {};
    return ::lstat(nativePath(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QByteArray read(const QString& path, Stamp* stamp, const QString& failureText)
{
    QString reason;
    struct stat st = {};
    const Descriptor file(openRegular(nativePath(path), O_RDONLY, &reason, &st));
    if (file.fd < 0)
        failWith(failureText, reason);
    if (stamp)
        *stamp = stampFrom(st);
    QByteArray data;
    if (!readWhole(file.fd, st.st_size, &data))
        failWith(failureText, systemReason(errno));
    return data;
}

QString writableTarget(const QString& path, const QString& failureText)
{
    return resolveLinks(path, true, failureText);
}

QString journalName(const QString& target) { return target + QStringLiteral(".journal"); }

QString temporaryPrefix(const QString& target) { return temporaryFilePrefix(target); }

Lock::Lock(const QString& logName, int waitMs, const QString& failureText, Purpose purpose)
{
    const QString target = resolveLinks(logName, false, failureText);
    const QString lockName = target + QStringLiteral(".lock");
    const QByteArray path = nativePath(lockName);
    // The lock file takes the log's permissions, so whoever may write the log may also take
    // its lock (a log shared by a group, for example). Without a log it gets the umask's. It
    // is only ever opened for reading: flock needs no more, and nothing is written into it.
    struct stat logStat = {};
    const bool logExists = ::stat(nativePath(target).constData(), &logStat) == 0;
    const mode_t mode = logExists ? ((logStat.st_mode & 0777) | 0600) : 0666;
    QString reason;
    int error = 0;
    if (purpose == Purpose::Load) {
        // A load never creates the lock file: without one no save can be writing in place.
        struct stat st = {};
        m_fd = openRegular(path, O_RDONLY | O_NOFOLLOW, &reason, &st);
        error = errno;
        if (m_fd < 0 && error == ENOENT)
            return;
    }
    for (int attempt = 0; m_fd < 0 && attempt < 3 && purpose == Purpose::Save; ++attempt) {
        m_fd = ::open(path.constData(),
            O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
        if (m_fd >= 0) {
            // The umask would narrow the log's bits; a failure only narrows who may share.
            if (logExists)
                (void)::fchmod(m_fd, mode);
            break;
        }
        error = errno;
        reason = systemReason(error);
        if (error != EEXIST)
            break;
        // Never O_CREAT on a file that exists: in a sticky folder the kernel may refuse that
        // for another member's lock file.
        struct stat st = {};
        m_fd = openRegular(path, O_RDONLY | O_NOFOLLOW, &reason, &st);
        error = errno;
        if (m_fd < 0 && error != ENOENT)
            break; // ENOENT: removed between the two opens; create it again
    }
    if (m_fd < 0) {
        if (purpose == Purpose::Load && (error == EACCES || error == EROFS || error == EPERM))
            return; // a folder this user may only read: nobody can write the log from here
        failWith(QCoreApplication::translate("Errors", "%1: cannot open its lock file %2")
                     .arg(failureText, lockName),
            reason);
    }

    QElapsedTimer waited;
    waited.start();
    // Short, uneven waits: a lock that is released for a moment only, between two saves of
    // another copy, is still found.
    unsigned sleepUs = 200;
    unsigned jitter = unsigned(::getpid());
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK) {
            ::close(m_fd);
            failWith(QCoreApplication::translate("Errors", "%1: cannot lock %2")
                         .arg(failureText, lockName),
                systemReason(error));
        }
        if (waited.elapsed() >= waitMs) {
            ::close(m_fd);
            throw HvError(QCoreApplication::translate("Errors",
                "%1: its lock file %2 stayed locked by another program "
                "for %3 seconds")
                              .arg(failureText, lockName)
                              .arg(waitMs / 1000.0));
        }
        jitter = jitter * 1103515245u + 12345u;
        ::usleep(useconds_t(sleepUs + (jitter >> 16) % sleepUs));
        sleepUs = std::min(sleepUs * 2, 2000u);
    }
    try {
        playBackJournal(target, failureText);
    } catch (...) {
        ::close(m_fd);
        throw;
    }
    removeLeftovers(target);
}

Lock::~Lock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

void writeInPlace(const QString& target, const QByteArray& bytes)
{
    const QString failureText
        = QCoreApplication::translate("Errors", "Cannot create file %1").arg(target);
    QString reason;
    struct stat st = {};
    const QByteArray path = nativePath(target);
    const Descriptor log(openRegular(path, O_RDWR | O_NOFOLLOW, &reason, &st));
    if (log.fd < 0)
        failWith(failureText, reason);
    QByteArray old;
    if (!readWhole(log.fd, st.st_size, &old))
        failWith(failureText, systemReason(errno));

    // The journal first, whole and on disk, before the log's first byte changes.
    const QString journalFile = journalName(target);
    const QByteArray journalPath = nativePath(journalFile);
    struct stat js = {};
    int journalFd = openRegular(journalPath, O_RDWR | O_NOFOLLOW, &reason, &js);
    bool created = false;
    if (journalFd < 0 && errno == ENOENT) {
        const mode_t mode = (st.st_mode & 0777) | 0600; // the log's sharers may play it back
        journalFd = ::open(journalPath.constData(),
            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
        if (journalFd >= 0) {
            (void)::fchmod(journalFd, mode);
            created = true;
        } else {
            reason = systemReason(errno);
        }
    }
    const Descriptor journal(journalFd);
    if (journal.fd < 0)
        failWith(QCoreApplication::translate("Errors", "%1: cannot open its journal %2")
                     .arg(failureText, journalFile),
            reason);
    int error = replaceContent(journal.fd, journalRecord(st, old));
    if (error != 0) {
        (void)replaceContent(journal.fd, QByteArray());
        failWith(failureText, systemReason(error));
    }
    if (created)
        syncFolderOf(target);

    error = replaceContent(log.fd, bytes);
    if (error != 0) {
        // The old bytes back at once; should that fail too, the journal still holds them
        // for the next lock.
        if (replaceContent(log.fd, old) == 0)
            (void)replaceContent(journal.fd, QByteArray());
        failWith(failureText, systemReason(error));
    }
    // Emptying the journal commits the write.
    error = replaceContent(journal.fd, QByteArray());
    if (error != 0)
        failWith(failureText, systemReason(error));
}

void write(const QString& target, const QByteArray& bytes)
{
    if (renameRefused(target))
        writeInPlace(target, bytes);
    else
        // Also syncs the folder, so that the rename lasts.
        writeFileAtomically(target, bytes,
            QCoreApplication::translate("Errors", "Cannot create file %1").arg(target),
            TemporaryNames::PerProcess);
}

} // namespace LogFile
