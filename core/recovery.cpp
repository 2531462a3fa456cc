/*
 * Carries day totals that could not be saved in the time log over to a later start, in a small
 * text file of escaped, tab-separated lines. keep() merges new totals with those already in the
 * file and rewrites it; read() gives back either the whole content or a problem, never a part.
 * applyPendingTotals() then stores each total that exceeds the log's own, and recoveryMessage()
 * words the outcome. Totals are compared and never summed, so applying the same file twice does no
 * harm.
 */
#include "core/recovery.h"

#include "core/atomicfile.h"
#include "core/datetime.h"
#include "core/hverror.h"
#include "core/localetexts.h"
#include "core/timelog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

// The first line must equal this exactly, or read() ignores the whole file.
const QByteArray Header = "Hourvane recovery 1";
const QByteArray LogField = "log\t";
const QByteArray ErrorField = "error\t";

// Fields are separated by tabs and lines by LF: those characters, and the escape itself,
// are escaped inside a field.
QByteArray escaped(const QString& text)
{
    // Working on single bytes is enough, since in UTF-8 the bytes of these four characters never
    // occur inside a longer sequence.
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool unescaped(const QByteArray& field, QString* text)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // Steps onto the character after the backslash, so an escaped backslash followed by t
        // gives a backslash and a t, not a tab. A lone backslash at the end is an error.
        if (++i == field.size())
            return false;
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    *text = QString::fromUtf8(out);
    return true;
}

QString folded(const QString& key) { return key.toCaseFolded(); }

// A day total is a time of day: from 0 up to, not including, a whole day.
bool validTotal(qint64 ms) { return ms >= 0 && ms < qint64(hv::MsPerDay); }

// Reads one total line: "<ms>\t<yyyy-MM-dd>\t<user>\t<key>".
bool parseTotal(const QByteArray& line, PendingTotal* total)
{
    // Splitting on raw tabs works because escaped() leaves none inside a field.
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 4)
        return false;
    bool ok = false;
    total->totalMs = fields[0].toLongLong(&ok);
    if (!ok || !validTotal(total->totalMs))
        return false;
    total->day = QDate::fromString(QString::fromLatin1(fields[1]), Qt::ISODate);
    if (!total->day.isValid())
        return false;
    // The key becomes a name in the log, so an empty one or one with '=' is refused. On failure
    // total may be half filled, and the caller must drop it.
    return unescaped(fields[2], &total->user) && unescaped(fields[3], &total->key)
        && !total->key.isEmpty() && !total->key.contains(QLatin1Char('='));
}

// The larger total per day key, letter case aside, in the order the keys first came.
void mergeTotal(QList<PendingTotal>& into, const PendingTotal& total)
{
    for (PendingTotal& known : into) {
        // The entry is replaced whole, with its spelling of the key, but keeps its place. After
        // 3600000 and 5400000 ms for one key, 5400000 remains, not 9000000.
        if (folded(known.key) == folded(total.key)) {
            if (total.totalMs > known.totalMs)
                known = total;
            return;
        }
    }
    into.append(total);
}

QString describe(const PendingTotal& total)
{
    // A single arg() call fills all places at once, so a user name containing "%3" is not itself
    // replaced.
    return QCoreApplication::translate("Recovery", "%1 counted for %2 on %3")
        .arg(durationText(total.totalMs), total.user,
            QLocale::system().toString(total.day, QStringLiteral("d MMM yyyy")));
}

} // namespace

QString durationText(qint64 ms)
{
    // Part seconds are cut off: 3725999 ms gives 1:02:05. Hours are neither padded nor wrapped at
    // a day.
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString RecoveryFile::pathFor(const QString& logFileName)
{
    // Each log gets a recovery file of its own, named after the first 12 hex digits of the hash of
    // its absolute path.
    const QByteArray hash = QCryptographicHash::hash(
        QFile::encodeName(QFileInfo(logFileName).absoluteFilePath()), QCryptographicHash::Sha1)
                                .toHex()
                                .left(12);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Quorvent/Hourvane");
    return folder + QStringLiteral("/recovery-") + QString::fromLatin1(hash)
        + QStringLiteral(".txt");
}

RecoveryFile::Content RecoveryFile::read() const
{
    Content content;
    QFile file(m_path);
    // A missing file is the normal case: empty content and no problem.
    if (!file.exists())
        return content;
    // Clears what was read so far, so that a caller never gets some totals together with a
    // problem.
    const auto corrupt = [&](const QString& why) {
        content = Content();
        content.problem
            = QCoreApplication::translate("Recovery", "The recovery file %1 was ignored: %2")
                  .arg(m_path, why);
        return content;
    };
    if (!file.open(QIODevice::ReadOnly))
        return corrupt(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return corrupt(file.errorString());
    QList<QByteArray> lines = bytes.split('\n');
    // Each line ends with LF, so the split must leave an empty last piece; anything else there is
    // a line cut off in the middle. The header alone gives two pieces.
    if (lines.size() < 2 || lines.first() != Header || !lines.last().isEmpty())
        return corrupt(QCoreApplication::translate(
            "Recovery", "it is not a recovery file or it is cut short"));
    lines.removeLast(); // after the last line's end
    // Starts after the header. Total lines begin with a number and so cannot be taken for the log
    // or error line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        bool ok = true;
        if (line.startsWith(LogField)) {
            ok = unescaped(line.mid(LogField.size()), &content.logFileName);
        } else if (line.startsWith(ErrorField)) {
            ok = unescaped(line.mid(ErrorField.size()), &content.closeError);
        } else {
            PendingTotal total;
            ok = parseTotal(line, &total);
            if (ok)
                mergeTotal(content.totals, total);
        }
        // One bad line rejects the file. i counts from 0, hence i + 1 in the message.
        if (!ok)
            return corrupt(
                QCoreApplication::translate("Recovery", "line %1 cannot be read").arg(i + 1));
    }
    return content;
}

void RecoveryFile::keep(
    const QString& logFileName, const QList<PendingTotal>& totals, const QString& closeError) const
{
    // Totals kept at an earlier close that no save has stored since stay.
    Content content = read();
    // Kept totals go first, so a smaller new total for the same key changes nothing.
    QList<PendingTotal> all = content.problem.isEmpty() ? content.totals : QList<PendingTotal>();
    for (const PendingTotal& total : totals)
        mergeTotal(all, total);

    QByteArray bytes = Header + '\n';
    bytes += LogField + escaped(logFileName) + '\n';
    // Only the error of this close is written; one from an earlier close is not carried over.
    if (!closeError.isEmpty())
        bytes += ErrorField + escaped(closeError) + '\n';
    for (const PendingTotal& total : all) {
        // The order of the fields must match parseTotal(). The number and the ISO date hold no
        // character that needs escaping.
        bytes += QByteArray::number(total.totalMs) + '\t'
            + total.day.toString(Qt::ISODate).toLatin1() + '\t' + escaped(total.user) + '\t'
            + escaped(total.key) + '\n';
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    QDir().mkpath(folder); // a folder that cannot be made fails the write below, with its reason
    writeFileAtomically(m_path, bytes);
}

void RecoveryFile::remove() const
{
    // The totals are in the log by now; a file that stays would only add them again, which
    // the larger-total rule makes harmless.
    QFile::remove(m_path);
}

void RecoveryFile::moveAside() const
{
    // QFile::rename does not overwrite, so an older ".bad" file has to go first. If the rename
    // fails the file is deleted, so that the next start does not meet it again.
    const QString aside = m_path + QStringLiteral(".bad");
    QFile::remove(aside);
    if (!QFile::rename(m_path, aside))
        QFile::remove(m_path);
}

QList<RecoveredTotal> applyPendingTotals(TimeLog& log, const QList<PendingTotal>& totals)
{
    QList<RecoveredTotal> result;
    for (const PendingTotal& total : totals) {
        RecoveredTotal recovered { total, 0, QString() };
        // The try is inside the loop so that one failing total does not keep the others from being
        // stored.
        try {
            const QString stored = log.readValue(total.key);
            // No stored value counts as 0. The log's texts parse to days, so both sides are
            // brought to milliseconds: against a stored 1:00:00, a pending 5400000 ms is written
            // and addedMs becomes 1800000.
            const qint64 storedMs = stored.isEmpty() ? 0 : hv::roundToMs(hv::parseTimeText(stored));
            if (total.totalMs > storedMs) {
                log.writeValue(total.key, hv::timeText(double(total.totalMs) / hv::MsPerDay));
                // Set only after writeValue() has returned, so a failed write reports a problem
                // and no added time.
                recovered.addedMs = total.totalMs - storedMs;
            }
        } catch (const std::exception& e) {
            // An unreadable stored total is never replaced: a person has to look at it.
            recovered.problem = errorText(e);
        }
        result.append(recovered);
    }
    return result;
}

QString recoveryMessage(const QList<RecoveredTotal>& recovered, const QString& closeError)
{
    QStringList added;
    QStringList problems;
    for (const RecoveredTotal& r : recovered) {
        PendingTotal shown = r.total;
        if (!r.problem.isEmpty()) {
            // Totals with neither a problem nor added time are left out; if all are such, the
            // message is empty.
            problems << QCoreApplication::translate("Recovery",
                "Could not store %1 that could not be saved at the last "
                "close: %2")
                            .arg(describe(shown), r.problem);
        } else if (r.addedMs > 0) {
            // Shows the time gained, not the day's total: 0:30:00 when 1:00:00 grew to 1:30:00.
            shown.totalMs = r.addedMs;
            added << describe(shown);
        }
    }
    QStringList parts;
    if (!added.isEmpty()) {
        QString text = QCoreApplication::translate(
            "Recovery", "Recovered %1 that could not be saved at the last close")
                           .arg(added.join(QStringLiteral(", ")));
        // The reason of the failed close appears only along with recovered time.
        if (!closeError.isEmpty())
            text += QStringLiteral(": ") + closeError;
        parts << text;
    }
    // Each problem takes its own line, below the single line for all recovered totals.
    parts << problems;
    return parts.join(QLatin1Char('\n'));
}
