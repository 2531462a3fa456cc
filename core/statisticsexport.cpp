/*
 * Turns a recomputed run of days into the bytes of a CSV file, proposes a name and a folder for
 * it, and writes it. csv() emits the header, then the days, the calendar rows and the period, each
 * line through appendLine, which quotes the fields and ends the line. User names and stored values
 * pass textCell before that. Both duration formats start from Statistics::wholeSeconds, so Total
 * and Hours on one line come from the same number of seconds. Nothing is kept between calls.
 */
#include "core/statisticsexport.h"

#include "core/atomicfile.h"

#include <QDir>
#include <QStandardPaths>

namespace StatisticsExport {

namespace {

    const QString isoDate = QStringLiteral("yyyy-MM-dd");

    QString dateRange(const QDate& first, const QDate& last)
    {
        // An ISO 8601 interval of dates.
        return first.toString(isoDate) + QLatin1Char('/') + last.toString(isoDate);
    }

    // Takes the fields unquoted: each is quoted before the join, so that a comma inside a field is
    // not read as a separator.
    void appendLine(QByteArray& out, const QStringList& fields)
    {
        QStringList quoted;
        quoted.reserve(fields.size());
        for (const QString& field : fields)
            quoted.append(csvField(field));
        out += quoted.join(QLatin1Char(',')).toUtf8();
        out += "\r\n";
    }

} // namespace

QString safeFileNamePart(const QString& text)
{
    static const QString forbidden = QStringLiteral("/\\<>:\"|?*");
    QString result;
    bool leading = true;
    // Goes by code points, not UTF-16 units, so that a character stored as a surrogate pair is
    // judged whole and becomes one "_" rather than two.
    for (const char32_t c : text.toUcs4()) {
        const bool unsafe = !QChar::isPrint(c) || (c < 0x80 && forbidden.contains(QChar(c)))
            || (leading && c == U'.');
        // Any character but a dot ends the leading run, even one that is replaced itself: "..a.b"
        // becomes "__a.b" and "/.x" becomes "_.x".
        if (c != U'.')
            leading = false;
        if (unsafe)
            result += QLatin1Char('_');
        else
            result += QString::fromUcs4(&c, 1);
    }
    return result;
}

QString fileName(const QString& user, const QDate& firstDay, const QDate& lastDay)
{
    const QString dates = firstDay.toString(isoDate) + QLatin1Char('-') + lastDay.toString(isoDate)
        + QStringLiteral(".csv");
    const QString prefix = QStringLiteral("hourvane-");
    QString safeUser = safeFileNamePart(user);
    // File systems take names of at most 255 bytes: the user part gives way, by whole
    // characters, so that a long name still proposes a file that can be saved.
    const int room = maxFileNameBytes - int(prefix.toUtf8().size() + dates.toUtf8().size()) - 1;
    // With four-digit years the prefix takes 9 bytes and the dates 25, so 248 - 9 - 25 - 1 leaves
    // 213 for the user part; the last 1 is the "-" after it.
    if (safeUser.toUtf8().size() > room) {
        QString cut;
        int bytes = 0;
        for (const char32_t c : safeUser.toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            bytes += int(character.toUtf8().size());
            if (bytes > room)
                break;
            cut += character;
        }
        safeUser = cut;
    }
    return prefix + (safeUser.isEmpty() ? QString() : safeUser + QLatin1Char('-')) + dates;
}

QString defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The empty path is ruled out first because QDir takes it as the current directory, which
    // would pass the test.
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QString durationText(TDateTime duration)
{
    const qint64 seconds = Statistics::wholeSeconds(duration);
    // Only minutes and seconds are padded: 90061 seconds give 25:01:01.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Adding 1800, half the divisor, makes the integer division round: 3618 seconds give (361800 +
// 1800) / 3600 = 101, written 1.01.
QString decimalHours(TDateTime duration)
{
    // In whole hundredths, so that 1:00:18 reads 1.01 as 0:00:18 reads 0.01 (a double's
    // rounding would go either way on such halves).
    const qint64 hundredths = (Statistics::wholeSeconds(duration) * 100 + 1800) / 3600;
    return QStringLiteral("%1.%2")
        .arg(hundredths / 100)
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString textCell(const QString& text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.at(0)))
        return QLatin1Char('\'') + text;
    return text;
}

QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones go on, which must stay single: a"b becomes
    // "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray csv(const Statistics::Recomputation& shown, const QString& user, const QLocale& locale)
{
    const QString userCell = textCell(user);
    QByteArray out;
    appendLine(out,
        { QStringLiteral("User"), QStringLiteral("Date"), QStringLiteral("Weekday"),
            QStringLiteral("Total"), QStringLiteral("Hours"), QStringLiteral("Not counted") });
    for (const Statistics::DayCount& day : shown.Days) {
        QString total, hours, notCounted;
        if (day.counted) {
            total = durationText(day.time);
            hours = decimalHours(day.time);
        } else {
            // A day without a stored value comes here too and leaves all three cells empty.
            notCounted = textCell(day.value);
        }
        appendLine(out,
            { userCell, day.date.toString(isoDate),
                locale.dayName(day.date.dayOfWeek(), QLocale::ShortFormat), total, hours,
                notCounted });
    }

    // Row r of the calendar holds the days k with FirstColumn + k in 7r .. 7r + 6.
    const int n = int(shown.Days.size());
    for (int r = 0; r < shown.RowCount; ++r) {
        // With FirstColumn 3 and 10 days, row 0 holds days 0 to 3 and row 1 days 4 to 9.
        const int first = qMax(0, 7 * r - shown.FirstColumn);
        const int last = qMin(n - 1, 7 * r + 6 - shown.FirstColumn);
        // Without this, a row that holds no day would index Days out of range below.
        if (first > last)
            continue;
        // A long report runs past the window's table of rows; its later rows add their days
        // in the same order as the table's sums.
        TDateTime total = 0;
        if (r < Statistics::WeekTotalsSize) {
            total = shown.WeekTotals[size_t(r)];
        } else {
            // Days that are not counted have time 0, so they need no test here.
            for (int k = first; k <= last; ++k)
                total += shown.Days[k].time;
        }
        appendLine(out,
            { userCell, dateRange(shown.Days[first].date, shown.Days[last].date),
                QStringLiteral("Week"), durationText(total), decimalHours(total), QString() });
    }
    // An empty run has no first or last day to name, so the header stays the only line.
    if (n > 0) {
        appendLine(out,
            { userCell, dateRange(shown.Days.front().date, shown.Days.back().date),
                QStringLiteral("Period"), durationText(shown.PeriodTotal),
                decimalHours(shown.PeriodTotal), QString() });
    }
    return out;
}

void writeFile(const QString& path, const QByteArray& data)
{
    // Every step checked, as for the program's own files: a full disk leaves the old file.
    writeFileAtomically(
        path, data, QStringLiteral("Cannot create file %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace StatisticsExport
