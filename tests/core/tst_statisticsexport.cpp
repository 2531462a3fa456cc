/*
 * Checks the CSV export of the statistics from single cells to the file on disk. A log, mostly
 * loaded from a fixture, goes through Recompute or RecomputeRange and the result through
 * StatisticsExport::csv; the bytes are compared directly or read back by a strict parser. An
 * export holds a header, one line per day, one per calendar row and one for the period, and the
 * index arithmetic in the tests relies on that order. Duration texts, cell quoting, the formula
 * guard, file names and the writing of files have tests of their own.
 */
#include "core/hverror.h"
#include "core/statistics.h"
#include "core/statisticsexport.h"
#include "core/timelog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Statistics;

Q_DECLARE_METATYPE(WeekLayout)

namespace {

// The fixture's dates are in this locale's short date format ("dd/MM/yyyy").
const QLocale british(QLocale::English, QLocale::UnitedKingdom);
// The comma and the quotes make this name a test of quoting in the export and of replaced
// characters in a file name.
const QString smith = QStringLiteral("Smith, \"Jo\"");

TimeLog fixtureLog()
{
    TimeLog log;
    // HV_TEST_DATA has to be a string literal naming the test data folder, because it is joined
    // with the path at compile time.
    log.load(QStringLiteral(HV_TEST_DATA "/timelog/export.txt"));
    return log;
}

Recomputation recompute(
    const TimeLog& log, int index, const QDate& today, WeekLayout layout, const QString& user)
{
    // The log is captured by reference, not copied. The locale has to match the one the fixture's
    // dates are written in, or the day keys would find nothing and the totals would be zero.
    return Recompute(
        index, today, layout, user, [&log](const QString& key) { return log.readValue(key); },
        british);
}

// RFC 4180 records: quoted fields with doubled quotes, CR LF after every record. Sets
// `error` on anything else.
QList<QStringList> parseCsv(const QByteArray& bytes, QString& error)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // Asked after the conversion above, since it is the conversion that decodes the bytes and sets
    // the error state.
    if (utf8.hasError()) {
        error = QStringLiteral("not UTF-8");
        return {};
    }
    QList<QStringList> records;
    QStringList record;
    qsizetype i = 0;
    while (i < text.size()) {
        QString field;
        if (text[i] == QLatin1Char('"')) {
            // Starts behind the opening quote. A quote followed by another adds one quote to the
            // field, and a quote followed by something else closes it, so "a""b" reads as a"b.
            // Line breaks and commas in between are plain content.
            for (++i;; ++i) {
                if (i >= text.size()) {
                    error = QStringLiteral("unclosed quote");
                    return {};
                }
                if (text[i] == QLatin1Char('"')) {
                    // mid() gives an empty string past the end, where text[i + 1] would be out of
                    // range; a quote as the last character therefore closes the field.
                    if (text.mid(i + 1, 1) != QLatin1String("\""))
                        break;
                    ++i; // a doubled quote stands for one
                }
                field += text[i];
            }
            ++i;
        } else {
            // Stops at a comma, CR or LF and may take nothing: in x,\r\n the second field is
            // empty. A lone CR or LF stops it as well and then fails the CR LF test below.
            for (; i < text.size() && !QStringLiteral(",\r\n").contains(text[i]); ++i) {
                if (text[i] == QLatin1Char('"')) {
                    error = QStringLiteral("quote inside an unquoted field");
                    return {};
                }
                field += text[i];
            }
        }
        record.append(field);
        if (text.mid(i, 1) == QLatin1String(",")) {
            ++i;
            continue;
        }
        if (text.mid(i, 2) != QLatin1String("\r\n")) {
            error = QStringLiteral("a record does not end in CR LF at %1").arg(i);
            return {};
        }
        i += 2;
        records.append(record);
        record.clear();
    }
    return records;
}

// Seconds of "H:MM:SS", or of the window's "hh:nn:ss".
qint64 seconds(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // -1 is no count of seconds a well-formed duration can give, so a malformed text shows up as a
    // difference. Hours may pass 23: 35:12:07 gives 126000 + 720 + 7 = 126727.
    if (parts.size() != 3)
        return -1;
    return parts[0].toLongLong() * 3600 + parts[1].toLongLong() * 60 + parts[2].toLongLong();
}

} // namespace

class TestStatisticsExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void weekAsCsv();
    void csvOfFixture_data();
    void csvOfFixture();
    void reportOfRange_data();
    void reportOfRange();
    void durationTexts_data();
    void durationTexts();
    void csvField_data();
    void csvField();
    void textCell_data();
    void textCell();
    void formulaGuardInCsv();
    void fileName_data();
    void fileName();
    void longUserNameProposesAWritableFile();
    void writeFileReplacesWhole();
    void writeFileFailureNamesPath_data();
    void writeFileFailureNamesPath();
};

void TestStatisticsExport::weekAsCsv()
{
    // "Week" on Wednesday 11 March 2026 with Sun-Sat: Thursday to Saturday in row 0, Sunday
    // to Wednesday in row 1. The 8th holds a value that is not a time, the 6th and 9th none
    // (the 9th only for another user), the 4th lies before the period.
    const TimeLog log = fixtureLog();
    const Recomputation r
        = recompute(log, PeriodWeek, QDate(2026, 3, 11), WeekLayout::SunSat, smith);
    // Pins the exact bytes, quoting and line ends included. Hours are rounded from the time beside
    // them: 8:15:30 is 8.2583 and reads 8.26, 9:05:00 is 9.0833 and reads 9.08. The text that is
    // not a time goes to the last column, leaves Total and Hours empty and adds nothing to its
    // row.
    const QByteArray expected
        = "User,Date,Weekday,Total,Hours,Not counted\r\n"
          "\"Smith, \"\"Jo\"\"\",2026-03-05,Thu,1:00:00,1.00,\r\n"
          "\"Smith, \"\"Jo\"\"\",2026-03-06,Fri,,,\r\n"
          "\"Smith, \"\"Jo\"\"\",2026-03-07,Sat,2:30:00,2.50,\r\n"
          "\"Smith, \"\"Jo\"\"\",2026-03-08,Sun,,,\"sick, \"\"flu\"\"\"\r\n"
          "\"Smith, \"\"Jo\"\"\",2026-03-09,Mon,,,\r\n"
          "\"Smith, \"\"Jo\"\"\",2026-03-10,Tue,8:15:30,8.26,\r\n"
          "\"Smith, \"\"Jo\"\"\",2026-03-11,Wed,9:05:00,9.08,\r\n"
          "\"Smith, \"\"Jo\"\"\",2026-03-05/2026-03-07,Week,3:30:00,3.50,\r\n"
          "\"Smith, \"\"Jo\"\"\",2026-03-08/2026-03-11,Week,17:20:30,17.34,\r\n"
          "\"Smith, \"\"Jo\"\"\",2026-03-05/2026-03-11,Period,20:50:30,20.84,\r\n";
    QCOMPARE(StatisticsExport::csv(r, smith, british), expected);
}

void TestStatisticsExport::csvOfFixture_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<WeekLayout>("weekLayout");
    // "<Date> <Total> <Hours>" of each row line, then of the period line.
    QTest::addColumn<QStringList>("totals");

    // The period's time is the sum of its rows in seconds: in the last case 4:00:00 + 6:00:36 +
    // 1:00:18 = 11:00:54. Hours round with halves up, so 11:00:54, which is 11.015, reads 11.02.
    QTest::newRow("week") << int(PeriodWeek) << QDate(2026, 3, 11) << WeekLayout::SunSat
                          << QStringList { QStringLiteral("2026-03-05/2026-03-07 3:30:00 3.50"),
                                 QStringLiteral("2026-03-08/2026-03-11 17:20:30 17.34"),
                                 QStringLiteral("2026-03-05/2026-03-11 20:50:30 20.84") };
    // 12 February to 11 March, Thursday first; the 11th of February lies before it.
    QTest::newRow("month, Mon-Sun")
        << int(PeriodMonth) << QDate(2026, 3, 11) << WeekLayout::MonSun
        << QStringList { QStringLiteral("2026-02-12/2026-02-15 0:00:00 0.00"),
               QStringLiteral("2026-02-16/2026-02-22 23:59:59 24.00"),
               QStringLiteral("2026-02-23/2026-03-01 0:00:00 0.00"),
               QStringLiteral("2026-03-02/2026-03-08 13:30:00 13.50"),
               QStringLiteral("2026-03-09/2026-03-11 17:20:30 17.34"),
               QStringLiteral("2026-02-12/2026-03-11 54:50:29 54.84") };
    // 23 December to Tuesday 5 January; a row runs across the new year.
    QTest::newRow("two weeks across the year's end")
        << int(PeriodTwoWeek) << QDate(2027, 1, 5) << WeekLayout::SunSat
        << QStringList { QStringLiteral("2026-12-23/2026-12-26 4:00:00 4.00"),
               QStringLiteral("2026-12-27/2027-01-02 6:00:36 6.01"),
               QStringLiteral("2027-01-03/2027-01-05 1:00:18 1.01"),
               QStringLiteral("2026-12-23/2027-01-05 11:00:54 11.02") };
}

void TestStatisticsExport::csvOfFixture()
{
    QFETCH(int, index);
    QFETCH(QDate, today);
    QFETCH(WeekLayout, weekLayout);
    QFETCH(QStringList, totals);

    const TimeLog log = fixtureLog();
    const Recomputation r = recompute(log, index, today, weekLayout, smith);
    QString error;
    const QList<QStringList> records = parseCsv(StatisticsExport::csv(r, smith, british), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(records.value(0).join(QLatin1Char('|')),
        QStringLiteral("User|Date|Weekday|Total|Hours|Not counted"));
    // Record 0 is the header, records 1 to n are the days, then come RowCount row lines and the
    // period line. The week has 7 days in 2 rows: 1 + 7 + 2 + 1 = 11 records.
    const int n = r.PeriodDays;
    QCOMPARE(records.size(), 1 + n + r.RowCount + 1);
    for (const QStringList& record : records)
        QCOMPARE(record.size(), 6);

    // Day lines: every day of the period in order, ending today, with the stored time, or
    // the value that is not a time apart, or nothing.
    QHash<QDate, qint64> daySeconds;
    for (int k = 0; k < n; ++k) {
        const QStringList& day = records[1 + k];
        // k = 0 gives today - (n - 1), the first day, and k = n - 1 gives today; for the week
        // ending 11 March that is the 5th to the 11th.
        const QDate date = today.addDays(k - (n - 1));
        QCOMPARE(day[0], smith);
        QCOMPARE(day[1], date.toString(Qt::ISODate));
        QCOMPARE(day[2], british.dayName(date.dayOfWeek(), QLocale::ShortFormat));
        // The key is put together by hand in the fixture's own form, which checks the export
        // against the log without going through Recompute.
        const QString stored = log.readValue(
            smith + QLatin1Char(' ') + british.toString(date, QStringLiteral("dd/MM/yyyy")));
        if (stored.isEmpty() || !stored.contains(QLatin1Char(':'))) {
            QCOMPARE(day[3], QString());
            QCOMPARE(day[4], QString());
            // Covers both cases of this branch: a day without a value has an empty cell, and a
            // text that is not a time comes back as stored, the parser having undone the quoting.
            QCOMPARE(day[5], stored);
        } else {
            QCOMPARE(day[3], stored); // the fixture's times are all H:MM:SS
            // A hundredth of an hour is 36 s: 8:15:30 is 29730 s, divided by 36 gives 825.8,
            // rounded 826, hence 8.26.
            QCOMPARE(day[4].toDouble(), qRound(seconds(stored) / 36.0) / 100.0);
            QCOMPARE(day[5], QString());
            // Days not entered here count as 0 in the sums below, because value() returns 0 for a
            // missing date.
            daySeconds.insert(date, seconds(stored));
        }
    }

    // Row and period lines: the expected totals, the window's totals to the second, and the
    // sum of the day lines they cover.
    QStringList got;
    // The first row line has i = 1 + n, so i - 1 - n is its index in WeekTotals. The last record,
    // where i + 1 equals the size, is the period line and takes PeriodTotal instead.
    for (int i = 1 + n; i < records.size(); ++i) {
        const QStringList& line = records[i];
        QCOMPARE(line[0], smith);
        QCOMPARE(
            line[2], i + 1 < records.size() ? QStringLiteral("Week") : QStringLiteral("Period"));
        QCOMPARE(line[5], QString());
        got.append(line[1] + QLatin1Char(' ') + line[3] + QLatin1Char(' ') + line[4]);

        const TDateTime windowTotal
            = i + 1 < records.size() ? r.WeekTotals[size_t(i - 1 - n)] : r.PeriodTotal;
        // Compared as seconds because the window pads the hours, 03:30:00, and the export does
        // not, 3:30:00.
        QCOMPARE(seconds(line[3]), seconds(FormatDuration(windowTotal)));
        const QStringList range = line[1].split(QLatin1Char('/'));
        const QDate first = QDate::fromString(range.value(0), Qt::ISODate);
        const QDate last = QDate::fromString(range.value(1), Qt::ISODate);
        qint64 sum = 0;
        for (QDate d = first; d <= last; d = d.addDays(1))
            sum += daySeconds.value(d);
        QCOMPARE(seconds(line[3]), sum);
    }
    QCOMPARE(got, totals);
}

void TestStatisticsExport::reportOfRange_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<WeekLayout>("weekLayout");
    // "<Date> <Total> <Hours>" of the lines named here; every other row line is 0:00:00.
    QTest::addColumn<QStringList>("totals");

    QTest::newRow("the window's week")
        << QDate(2026, 3, 5) << QDate(2026, 3, 11) << WeekLayout::SunSat
        << QStringList { QStringLiteral("2026-03-05/2026-03-07 3:30:00 3.50"),
               QStringLiteral("2026-03-08/2026-03-11 17:20:30 17.34"),
               QStringLiteral("2026-03-05/2026-03-11 20:50:30 20.84") };
    // Far more calendar rows than the window ever shows: the late rows keep their totals.
    QTest::newRow("thirteen months, Mon-Sun")
        << QDate(2026, 1, 1) << QDate(2027, 1, 31) << WeekLayout::MonSun
        << QStringList { QStringLiteral("2026-02-09/2026-02-15 7:12:00 7.20"),
               QStringLiteral("2026-02-16/2026-02-22 23:59:59 24.00"),
               QStringLiteral("2026-03-02/2026-03-08 13:30:00 13.50"),
               QStringLiteral("2026-03-09/2026-03-15 17:20:30 17.34"),
               QStringLiteral("2026-12-21/2026-12-27 13:00:00 13.00"),
               QStringLiteral("2026-12-28/2027-01-03 6:00:36 6.01"),
               QStringLiteral("2027-01-04/2027-01-10 1:00:18 1.01"),
               QStringLiteral("2026-01-01/2027-01-31 82:03:23 82.06") };
    // The 8th holds a text that is not a time, so nothing counts. The day is both the single
    // calendar row and the whole period, which is why the same line is expected twice.
    QTest::newRow("one day") << QDate(2026, 3, 8) << QDate(2026, 3, 8) << WeekLayout::SunSat
                             << QStringList { QStringLiteral("2026-03-08/2026-03-08 0:00:00 0.00"),
                                    QStringLiteral("2026-03-08/2026-03-08 0:00:00 0.00") };
}

void TestStatisticsExport::reportOfRange()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(WeekLayout, weekLayout);
    QFETCH(QStringList, totals);

    const TimeLog log = fixtureLog();
    const Recomputation r = RecomputeRange(
        from, to, weekLayout, smith, [&log](const QString& key) { return log.readValue(key); },
        british);
    const QByteArray csv = StatisticsExport::csv(r, smith, british);
    // A period that the window can show: the window's own export, byte for byte.
    if (from.daysTo(to) == 6) {
        // A week period ends on the day it is given, so passing the range's last day covers the
        // same seven days.
        QCOMPARE(csv,
            StatisticsExport::csv(
                recompute(log, PeriodWeek, to, weekLayout, smith), smith, british));
    }
    QString error;
    const QList<QStringList> records = parseCsv(csv, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // daysTo() leaves out the starting day, hence + 1. From 1 January 2026 to 31 January 2027 that
    // makes 396 days, which start on a Thursday and take 57 rows with Monday first.
    const int n = int(from.daysTo(to)) + 1;
    QCOMPARE(records.size(), 1 + n + r.RowCount + 1);
    QCOMPARE(records.value(1).value(1), from.toString(Qt::ISODate));
    QCOMPARE(records.value(n).value(1), to.toString(Qt::ISODate));

    // The row lines cover the period without gaps, Mondays or Sundays first.
    QStringList got;
    // The first day not yet covered by a row. A row line has to start on it and then moves it to
    // the day after its own end, so a gap or an overlap fails at the next row; after the last row
    // it must stand one day past the range.
    QDate next = from;
    for (int i = 1 + n; i < records.size(); ++i) {
        const QStringList& line = records[i];
        const QString text = line[1] + QLatin1Char(' ') + line[3] + QLatin1Char(' ') + line[4];
        if (i + 1 < records.size()) {
            const QStringList range = line[1].split(QLatin1Char('/'));
            QCOMPARE(range.value(0), next.toString(Qt::ISODate));
            next = QDate::fromString(range.value(1), Qt::ISODate).addDays(1);
            // Rows of zero are passed over unless the table lists them, which keeps the thirteen
            // months down to the weeks with time in them. The zero row of the one-day case is
            // listed and therefore kept.
            if (line[3] == QLatin1String("0:00:00") && !totals.contains(text))
                continue;
        }
        got.append(text);
    }
    QCOMPARE(next, to.addDays(1));
    QCOMPARE(got, totals);
}

void TestStatisticsExport::durationTexts_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hours");

    QTest::newRow("zero") << 0.0 << QStringLiteral("0:00:00") << QStringLiteral("0.00");
    // 18 s is 0.005 h and goes up, 17 s is 0.0047 h and goes down. The half in 1:00:18 is
    // delicate: the double nearest to 1.005 lies just below it, so printing that double with two
    // places would give 1.00.
    QTest::newRow("18 s, half a hundredth up")
        << 18 / 86400.0 << QStringLiteral("0:00:18") << QStringLiteral("0.01");
    QTest::newRow("17 s") << 17 / 86400.0 << QStringLiteral("0:00:17") << QStringLiteral("0.00");
    QTest::newRow("1:00:18, half a hundredth up")
        << 3618 / 86400.0 << QStringLiteral("1:00:18") << QStringLiteral("1.01");
    QTest::newRow("8:15:30") << (8 * 3600 + 15 * 60 + 30) / 86400.0 << QStringLiteral("8:15:30")
                             << QStringLiteral("8.26");
    QTest::newRow("23:59:59") << 86399 / 86400.0 << QStringLiteral("23:59:59")
                              << QStringLiteral("24.00");
    QTest::newRow("1d 11:12:07") << 1 + (11 * 3600 + 12 * 60 + 7) / 86400.0
                                 << QStringLiteral("35:12:07") << QStringLiteral("35.20");
    QTest::newRow("hundred days") << 100.0 << QStringLiteral("2400:00:00")
                                  << QStringLiteral("2400.00");
    // The window's rounding: to the millisecond, then leftover milliseconds dropped.
    QTest::newRow("hair below a second")
        << 0.9999996 / 86400 << QStringLiteral("0:00:01") << QStringLiteral("0.00");
    QTest::newRow("leftover milliseconds")
        << 1.9994 / 86400 << QStringLiteral("0:00:01") << QStringLiteral("0.00");
}

void TestStatisticsExport::durationTexts()
{
    QFETCH(double, days);
    QFETCH(QString, text);
    QFETCH(QString, hours);
    QCOMPARE(StatisticsExport::durationText(days), text);
    QCOMPARE(StatisticsExport::decimalHours(days), hours);
    // Holds the export and the window to the same second, so a change to the rounding of one has
    // to be made in the other too.
    QCOMPARE(seconds(text), seconds(FormatDuration(days)));
}

void TestStatisticsExport::csvField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    QTest::newRow("plain") << QStringLiteral("ann") << QStringLiteral("ann");
    QTest::newRow("empty") << QString() << QString();
    // A comma, quote, CR or LF makes the field quoted, as each would otherwise be read as part of
    // the CSV structure; quotes inside are doubled as well. Leading and trailing spaces stay and
    // need no quoting.
    QTest::newRow("comma") << QStringLiteral("a,b") << QStringLiteral("\"a,b\"");
    QTest::newRow("quote") << QStringLiteral("say \"hi\"") << QStringLiteral("\"say \"\"hi\"\"\"");
    QTest::newRow("line break") << QStringLiteral("a\r\nb") << QStringLiteral("\"a\r\nb\"");
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("\"a\rb\"");
    // Quoting only: the formula guard is textCell's, applied to the log's texts before.
    QTest::newRow("leading equals sign") << QStringLiteral("=1+1") << QStringLiteral("=1+1");
    QTest::newRow("spaces kept") << QStringLiteral(" a ") << QStringLiteral(" a ");
}

void TestStatisticsExport::csvField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(StatisticsExport::csvField(text), field);
}

void TestStatisticsExport::textCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");

    // Spreadsheets read a cell starting with =, +, - or @ as a formula, and an apostrophe in front
    // turns it into text. A leading tab or carriage return gets one too, while a leading space,
    // line feed or apostrophe, or a sign further in, leaves the text as it is.
    QTest::newRow("equals") << QStringLiteral("=HYPERLINK(\"http://x\")")
                            << QStringLiteral("'=HYPERLINK(\"http://x\")");
    QTest::newRow("plus") << QStringLiteral("+1+1") << QStringLiteral("'+1+1");
    QTest::newRow("minus") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
    QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
    QTest::newRow("tab") << QStringLiteral("\t=1") << QStringLiteral("'\t=1");
    QTest::newRow("carriage return") << QStringLiteral("\r=1") << QStringLiteral("'\r=1");
    QTest::newRow("plain name") << QStringLiteral("ann") << QStringLiteral("ann");
    QTest::newRow("sign inside") << QStringLiteral("a=b-c") << QStringLiteral("a=b-c");
    QTest::newRow("leading space") << QStringLiteral(" =1") << QStringLiteral(" =1");
    QTest::newRow("line feed first") << QStringLiteral("\n=1") << QStringLiteral("\n=1");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("quote first") << QStringLiteral("'=1") << QStringLiteral("'=1");
}

void TestStatisticsExport::textCell()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(StatisticsExport::textCell(text), cell);
}

void TestStatisticsExport::formulaGuardInCsv()
{
    // A user name and a stored value from a shared log that a spreadsheet would run; the
    // program's own dates, totals and hours stay as they are.
    const QString user = QStringLiteral("@HYPERLINK(\"http://x\",\"y\")");
    TimeLog log;
    log.appendLine(user + QStringLiteral(" 10/03/2026=1:30:00"));
    log.appendLine(user + QStringLiteral(" 11/03/2026=-SUM(A1:A9)"));
    const Recomputation r
        = recompute(log, PeriodWeek, QDate(2026, 3, 11), WeekLayout::SunSat, user);
    const QByteArray csv = StatisticsExport::csv(r, user, british);
    // Shows the order of the two steps: the guard puts the apostrophe before the @, then the
    // quoting wraps the result because of its comma and quotes. The other way round, the guard
    // would meet the opening quote instead of the @ and add nothing.
    const QByteArray cell = "\"'@HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"";
    QVERIFY2(csv.contains(cell + ",2026-03-10,Tue,1:30:00,1.50,\r\n"), csv.constData());
    // The stored text is not a time, so it lands in the last column and the week total stays at
    // 1:30:00. Without a comma or quote in it, it gets the apostrophe but no quotes.
    QVERIFY2(csv.contains(cell + ",2026-03-11,Wed,,,'-SUM(A1:A9)\r\n"), csv.constData());
    QVERIFY2(csv.contains(cell + ",2026-03-08/2026-03-11,Week,1:30:00,1.50,\r\n"), csv.constData());
    QVERIFY(!csv.contains(",=") && !csv.contains(",@") && !csv.contains("\n="));
}

void TestStatisticsExport::fileName_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << QStringLiteral("ann")
                           << QStringLiteral("hourvane-ann-2026-12-15-2027-01-14.csv");
    QTest::newRow("comma and quote")
        << smith << QStringLiteral("hourvane-Smith, _Jo_-2026-12-15-2027-01-14.csv");
    QTest::newRow("no user") << QString() << QStringLiteral("hourvane-2026-12-15-2027-01-14.csv");
    // Dots are replaced at the start of the user part and kept further in: the leading .. becomes
    // __, the slash _, and the second .. stays. With the slashes gone it is no longer a path step.
    QTest::newRow("parent folder") << QStringLiteral(
        "../../etc/x") << QStringLiteral("hourvane-___.._etc_x-2026-12-15-2027-01-14.csv");
    QTest::newRow("leading dots") << QStringLiteral("..")
                                  << QStringLiteral("hourvane-__-2026-12-15-2027-01-14.csv");
    QTest::newRow("inner dots kept")
        << QStringLiteral("j.doe") << QStringLiteral("hourvane-j.doe-2026-12-15-2027-01-14.csv");
    QTest::newRow("backslash, controls, reserved")
        << QStringLiteral("a\\b\tc\nd<e>f:g|h?i*j")
        << QStringLiteral("hourvane-a_b_c_d_e_f_g_h_i_j-2026-12-15-2027-01-14.csv");
    QTest::newRow("letters beyond ASCII kept") << QStringLiteral(
        "Jürgen 😀") << QStringLiteral("hourvane-Jürgen 😀-2026-12-15-2027-01-14.csv");
    // 248 bytes at most (the atomic write adds 7 to it); 35 around the user part leave 213.
    QTest::newRow("300 letters shortened") << QString(300, QLatin1Char('a'))
                                           << QStringLiteral("hourvane-")
            + QString(213, QLatin1Char('a')) + QStringLiteral("-2026-12-15-2027-01-14.csv");
    QTest::newRow("213 bytes kept whole") << QString(213, QLatin1Char('b'))
                                          << QStringLiteral("hourvane-")
            + QString(213, QLatin1Char('b')) + QStringLiteral("-2026-12-15-2027-01-14.csv");
    // Four-byte characters: 53 of them take 212 bytes; none is cut in half.
    QString faces;
    for (int i = 0; i < 100; ++i)
        faces += QStringLiteral("😀");
    // left() counts UTF-16 units and each of these characters takes two, so 106 units are 53
    // characters. They fill 212 of the 213 bytes; the last byte stays unused, as a quarter of a
    // character would not be valid text.
    QTest::newRow("not cut inside a character") << faces
                                                << QStringLiteral("hourvane-") + faces.left(106)
            + QStringLiteral("-2026-12-15-2027-01-14.csv");
    // Two-byte characters after one ASCII letter: 106 fill the 213 bytes exactly.
    QTest::newRow("two-byte letters") << QStringLiteral("x") + QString(150, QChar(0x00fc))
                                      << QStringLiteral("hourvane-x") + QString(106, QChar(0x00fc))
            + QStringLiteral("-2026-12-15-2027-01-14.csv");
}

void TestStatisticsExport::fileName()
{
    QFETCH(QString, user);
    QFETCH(QString, name);
    const QString got = StatisticsExport::fileName(user, QDate(2026, 12, 15), QDate(2027, 1, 14));
    QCOMPARE(got, name);
    // The name stays one file inside the folder it is put in.
    const QString folder = QStringLiteral("/tmp/export-folder");
    // Compares path texts, so the folder need not exist. A slash left in the name would add a
    // level to the directory part and fail the comparison.
    const QFileInfo placed(QDir(folder).filePath(got));
    QCOMPARE(QDir::cleanPath(placed.absolutePath()), folder);
    QVERIFY(!placed.fileName().startsWith(QLatin1Char('.')));
}

void TestStatisticsExport::longUserNameProposesAWritableFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Tries the length limit on a real disk: of 300 two-byte letters 106 fit, giving a name of 212
    // + 35 = 247 bytes, and the 7 more of the atomic write stay within the 255 that common file
    // systems allow.
    const QString path = dir.filePath(StatisticsExport::fileName(
        QString(300, QChar(0x00e9)), QDate(2026, 12, 15), QDate(2027, 1, 14)));
    StatisticsExport::writeFile(path, QByteArrayLiteral("User\r\n"));
    QVERIFY(QFileInfo::exists(path));
}

void TestStatisticsExport::writeFileReplacesWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Longer than the new content, so writing over the old bytes without cutting the file would
    // leave a tail and fail the comparison.
    old.write(QByteArray(1000, 'x'));
    old.close();

    // Holds finished UTF-8, with ü as two bytes, and CR LF line ends; reading the same bytes back
    // shows that writing converts neither.
    const QByteArray data = "User,Date\r\n\"J\xc3\xbcrgen\",2026-03-11\r\n";
    StatisticsExport::writeFile(path, data);
    QFile back(path);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), data);
    // Nothing left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("out.csv") });
}

void TestStatisticsExport::writeFileFailureNamesPath_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("missing folder") << QStringLiteral("absent/out.csv");
    // The target itself is a directory here; the write has to fail and leave that directory in
    // place.
    QTest::newRow("a folder in the way") << QStringLiteral("folder");
}

void TestStatisticsExport::writeFileFailureNamesPath()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Made for both rows so that one closing check serves them: the listing must show this folder
    // alone, with no absent folder created on the way and no temporary file left.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = dir.filePath(relativePath);
    try {
        StatisticsExport::writeFile(path, "x\r\n");
        // Reached when the write returns normally; QFAIL records the failure and leaves the
        // function, so the checks after the catch are not run.
        QFAIL("no error");
    } catch (const HvError& e) {
        const QString prefix = QStringLiteral("Cannot create file ") + path + QStringLiteral(": ");
        QVERIFY2(e.message().startsWith(prefix), qPrintable(e.message()));
        // The system's reason follows the path.
        QVERIFY2(e.message().size() > prefix.size(), qPrintable(e.message()));
    }
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("folder") });
}

// Runs the slots without an application object, since nothing here needs an event loop. The moc
// output is included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(TestStatisticsExport)
#include "tst_statisticsexport.moc"
