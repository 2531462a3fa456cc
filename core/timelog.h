#pragma once

#include "core/logfile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The time log in memory (`sl`): the lines of hourvane.txt in file order, one per user and
// day ("<user> <date>=<total>"). Lines are kept as the file's bytes, so a line that is never
// rewritten goes back byte for byte (blank lines, lines without "=", NUL bytes, bytes that are
// not valid UTF-8). An index of the first line of each key keeps lookups independent of the
// log's length.
class TimeLog
{
public:
    int count() const;
    QByteArray rawLine(int index) const;
    QString line(int index) const;
    void clear();
    void appendLine(const QString& line);

    // The first line whose text before its first "=" equals key, letter case aside; -1 if none.
    int indexOfKey(const QString& key) const;
    // The text after key + "=" of the key's line; empty when the key has no line.
    QString readValue(const QString& key) const;
    // Replaces the key's first line by key + "=" + value (the key as given), or appends it.
    void writeValue(const QString& key, const QString& value);

    // Replaces the lines with the file's, then applies again the writes that no save has
    // stored yet (hasUnsavedWrites); a missing file leaves the lines unchanged. The file is
    // not read again while it stands as this log last loaded or saved it (same inode, size,
    // modification and change times).
    // The read takes the lock, as a save does (see LogFile::Lock), where the folder allows.
    // Throws HvError("Cannot open file <path>: <reason>"), leaving the lines unchanged.
    void load(const QString& fileName);
    // Merges this log's writes into the file, as other running copies may have changed it
    // since: under an exclusive lock on "<path>.lock", reads the file as it stands, replays
    // the writes made since the last load or save onto its lines (latest value per key), and
    // writes every line with CR LF whole (LogFile::write: every step checked, the folder
    // synced). Afterwards the lines are the file's. A missing file is written from the lines
    // in memory: what was last loaded, with the writes since. A link is followed only when
    // the user running the copy or root made it.
    // Throws HvError("Cannot create file <path>: <reason>") when the file exists but cannot be
    // read, the lock cannot be had within a few seconds or the file cannot be written (a full
    // disk, another user's link, a FIFO); either way the old file stays whole and the writes
    // stay pending for the next save.
    void save(const QString& fileName);

    // Line splitting and joining without the file: CR, LF, CR LF each end a line; the last
    // line may lack its end. Every written line ends with CR LF.
    void setBytes(const QByteArray& data);
    QByteArray bytes() const;

    // The user name a line names: the text before its first space; empty without a space.
    static QString userOfLine(const QString& line);
    // userOfLine() of the lines in file order, each name's first line always; its later lines
    // are mostly left out (a list that keeps the first of equal texts, as StringHolder does,
    // comes out the same). The lines' other bytes are not decoded.
    QStringList userNames() const;

    // True after a load that failed although the file existed, until a load or save succeeds.
    bool loadFailed() const { return m_loadFailed; }
    // True while writes are made that no save has stored in the file yet.
    bool hasUnsavedWrites() const { return !m_pendingWrites.isEmpty(); }
    // True while the key (letter case aside) has a write that no save has stored yet.
    bool hasUnsavedWrite(const QString& key) const;

    // How long a save waits for another copy's lock on the log before it fails.
    static constexpr int LockWaitMs = 3000;

private:
    void mergeFile(const QString& fileName, const QString& target, const QString& failureText);

    // One slot of the key index: the hash of a folded key and the first line holding it.
    struct Slot
    {
        quint32 tag = 0; // high half of the key's hash; the low half picks the slot
        int line = -1; // -1: empty
    };

    void setContent(QByteArray data);
    void rebuildIndex();
    void indexLine(int index);
    int findSlot(quint64 hash, const char* key, qsizetype size) const;
    void writeLine(const QString& key, const QString& value);
    void replaceBase(QByteArray data);
    void replayPendingWrites();
    void rebaseOnto(const QByteArray& written);
    void forgetBase() { m_baseFile.clear(); }

    // The file's bytes as loaded, read by a save or saved; lines never rewritten point into it
    // (QByteArray::fromRawData), so a load allocates once, not once per line.
    QByteArray m_buffer;
    QList<QByteArray> m_lines;
    // Open-addressing index, folded key -> first line holding it; at most half full. Keys are
    // compared letter case aside by Unicode simple case folding.
    QList<Slot> m_index;
    int m_indexed = 0;
    // Set when a load failed although the file exists: a save must then not replace the
    // file's lines with the few in memory (see save()).
    bool m_loadFailed = false;
    // True while the lines hold the file's content (plus the writes since): after a load or a
    // save that succeeded. A failed load then leaves nothing to protect.
    bool m_synced = false;
    // Writes made since the last successful save, in order, one per folded key (the latest
    // key spelling and value); a load and a save replay them onto the file's lines as they
    // find them.
    QList<QPair<QString, QString>> m_pendingWrites;
    QHash<QByteArray, int> m_pendingIndex; // folded key -> position in m_pendingWrites
    // The file that the lines without the pending writes stand for, as last loaded, read by
    // a save or saved (empty: none), and its stamp then. Its bytes are m_buffer.
    QString m_baseFile;
    LogFile::Stamp m_baseStamp;
    int m_baseLines = 0; // the lines of the base; the pending writes append after them
};
