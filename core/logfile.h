#pragma once

// The file access of the time log: stamps, reads, the lock beside the log and the writes.
// The system's side of it lives in a platform file (logfile_posix.cpp on Linux), chosen in
// CMake and compiled into the core library, so that core itself stays on QtCore.
//
// The log's folder may be shared with other users, and nothing they plant there may turn a
// save against the user running the copy: the log and its lock are opened without blocking
// and must be regular files; a symbolic link is followed for writing only when the user
// running the copy or root made it; leftovers of a killed save are removed only when they are
// this user's own and their writer is gone.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace LogFile {

// What identifies a file's content without reading it. The modification time alone is not
// enough: an atomic save gives a new inode of maybe the same size.
struct Stamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1; // -1: no file
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const Stamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size
            && modifiedNs == o.modifiedNs && changedNs == o.changedNs;
    }
    bool operator!=(const Stamp& o) const { return !(*this == o); }
};

// The stamp of the file that path names, through links; false when there is none.
bool stampOf(const QString& path, Stamp* stamp);
// True when path itself is a symbolic link (dangling or not).
bool isSymLink(const QString& path);

// The whole file and, unless stamp is null, its stamp, taken before the read so that a change
// during the read shows at the next comparison. Links are followed. Never blocks: a FIFO,
// socket, device or folder fails at once. Throws HvError("<failureText>: <reason>").
QByteArray read(const QString& path, Stamp* stamp, const QString& failureText);

// The file a save writes for path: path itself, or the final target of the links that the
// user running the copy (or root) made. Throws HvError("<failureText>: <reason>") for a link
// made by another user, which is never followed for writing, and for a loop of links.
QString writableTarget(const QString& path, const QString& failureText);

// An exclusive lock on "<log>.lock" beside the log (the log's link target, if any), held
// while the object lives. Taking it also finishes what a killed save left: the journal of an
// in-place write is played back and the user's own temporary files of dead writers go.
class Lock
{
public:
    enum class Purpose {
        Save, // the lock file is created when missing; every failure throws
        Load // where the folder cannot be written (a read-only share), the read goes unlocked
    };
    // Waits up to waitMs for another copy's lock. Throws HvError("<failureText>: <reason>")
    // when the lock file cannot be had (not a regular file, say) or stays locked.
    Lock(const QString& logName, int waitMs, const QString& failureText,
        Purpose purpose = Purpose::Save);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    int m_fd = -1;
};

// Stores bytes as the file at target (from writableTarget()), under the Lock: old bytes or
// new, never a mix, also after a crash. Normally a temporary file renamed over it. Where the
// folder's sticky bit forbids replacing another user's file, the file is rewritten in place
// behind a rollback journal ("<log>.journal") that the next Lock plays back after a crash.
// Throws HvError("Cannot create file <path>: <reason>").
void write(const QString& target, const QByteArray& bytes);

// The journal's name and the prefix of the temporary files of a save, for the log at target.
QString journalName(const QString& target);
QString temporaryPrefix(const QString& target);

// The in-place write itself, for tests that must kill a writer in the middle of it.
void writeInPlace(const QString& target, const QByteArray& bytes);

} // namespace LogFile
