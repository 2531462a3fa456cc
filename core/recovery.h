#pragma once

// Day totals that the save at close could not store. They wait in a small file in the user's
// own data folder (one per time log) until a later save stores them in the log, so that a
// locked log, a full disk or a folder in the log's place at close costs no counted time.

#include <QDate>
#include <QList>
#include <QString>

class TimeLog;

// One day total that no save has stored yet.
struct PendingTotal
{
    QString key; // the day key as the counter wrote it to the log
    QString user;
    QDate day;
    qint64 totalMs = 0; // the whole day's total, as the day line would hold it
};

// What storing a pending total into the log did: the time it added to the stored total, or
// why it could not be stored.
struct RecoveredTotal
{
    PendingTotal total;
    qint64 addedMs = 0;
    QString problem; // empty: stored (or nothing to add)
};

class RecoveryFile
{
public:
    explicit RecoveryFile(const QString& path)
        : m_path(path)
    {
    }
    // The file for a time log: "<data folder>/Quorvent/Hourvane/recovery-<hash>.txt", so that
    // two copies with logs in different folders never take each other's totals.
    static QString pathFor(const QString& logFileName);
    const QString& path() const { return m_path; }

    struct Content
    {
        QString logFileName; // the log the totals belong to
        QList<PendingTotal> totals; // one per day key (letter case aside)
        QString closeError; // what the save at close met
        // The file exists but cannot be read or is not in this form: nothing is taken from
        // it, and this says why.
        QString problem;
    };
    // A missing file is empty content without a problem.
    Content read() const;
    // Adds the totals to those already in the file (for the same day key, letter case aside,
    // the larger stays) and writes the file with the checked atomic writer. Throws HvError
    // ("Cannot create file <path>: <reason>") when it cannot be written.
    void keep(const QString& logFileName, const QList<PendingTotal>& totals,
        const QString& closeError) const;
    // Removes the file; a missing file is no error. A corrupt one is moved aside to
    // "<path>.bad" so that a person can still read it.
    void remove() const;
    void moveAside() const;

private:
    QString m_path;
};

// Stores pending totals into the log in memory as writes of the log (a later save writes
// them): a day line is written only where the pending total is larger than the stored one,
// so a stored total is never lowered; a stored total that cannot be read is left alone and
// the pending one reported with the reason.
QList<RecoveredTotal> applyPendingTotals(TimeLog& log, const QList<PendingTotal>& totals);

// The one message about a recovery: "Recovered 0:12:07 counted for alice on 15 Dec 2026 that
// could not be saved at the last close", more totals joined with ", ", the error met at
// close after a colon. Empty when nothing was added and nothing went wrong.
QString recoveryMessage(const QList<RecoveredTotal>& recovered, const QString& closeError);
// "H:MM:SS" of a duration.
QString durationText(qint64 ms);
