/*
 * Checks the period statistics: how many days a period holds, in which column of a seven-day grid
 * it starts, and how stored day texts add up to row and period totals. A small in-memory log plays
 * the store: tests set values by user and date, hand Recompute a lookup over it and read back rows
 * and sums. Periods end on the given day and reach backwards, so the fixed dates decide the
 * expected columns and totals. The text form of durations and the mark a day gets for its hours
 * are tested apart from that.
 */
#include "core/localetexts.h"
#include "core/statistics.h"

#include <QHash>
#include <QTest>

using namespace Statistics;

Q_DECLARE_METATYPE(WeekLayout)
Q_DECLARE_METATYPE(DateMark)

namespace {

// A time log stand-in: day values by (user, date), looked up through real day keys.
class Log
{
public:
    void set(const QString& user, const QDate& date, const QString& value)
    {
        // The key comes from hv::dayKey, so a value is found when Recompute forms the same key
        // from user and date, and a change in either part misses it.
        m_values.insert(hv::dayKey(user, hv::fromDate(date)), value);
    }
    ValueLookup lookup() const
    {
        // The lambda holds a pointer to this Log, not a copy of the values: the Log must outlive
        // the lookup, and values set later are still seen. A key without a value yields an empty
        // string.
        return [this](const QString& key) {
            ++lookups;
            return m_values.value(key);
        };
    }
    // Mutable because lookup() is const and its lambda counts here; layout() compares the count
    // with the length of the period.
    mutable int lookups = 0;

private:
    QHash<QString, QString> m_values;
};

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void periodDays_data();
    void periodDays();
    void layout_data();
    void layout();
    void weekTotalsFollowRows();
    void layoutSwitchKeepsPeriodTotal();
    void valueNotATimeIsLeftOut();
    void noUserReadsEmptyUser();
    void formatDuration_data();
    void formatDuration();
    void tenDaysOfSevenTwelveMakeWholeDays();
    void dateMark_data();
    void dateMark();
};

void TestStatistics::periodDays_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("firstDay");

    QTest::newRow("day") << int(PeriodDay) << QDate(2026, 3, 11) << 1 << QDate(2026, 3, 11);
    QTest::newRow("week") << int(PeriodWeek) << QDate(2026, 3, 11) << 7 << QDate(2026, 3, 5);
    QTest::newRow("two weeks") << int(PeriodTwoWeek) << QDate(2026, 3, 11) << 14
                               << QDate(2026, 2, 26);
    // A month starts on the day after the same day of the previous month: for 15 March that is 16
    // February, 28 days in all. Where the previous month lacks that day the rows expect 30 days:
    // 31 March starts on 2 March, and 29 March of a common year on 28 February. 31 August has a 31
    // July before it and gets 31.
    QTest::newRow("month 15 March common year")
        << int(PeriodMonth) << QDate(2026, 3, 15) << 28 << QDate(2026, 2, 16);
    QTest::newRow("month 29 February leap year")
        << int(PeriodMonth) << QDate(2024, 2, 29) << 31 << QDate(2024, 1, 30);
    QTest::newRow("month 29 March leap year")
        << int(PeriodMonth) << QDate(2024, 3, 29) << 29 << QDate(2024, 3, 1);
    QTest::newRow("month 31 March")
        << int(PeriodMonth) << QDate(2026, 3, 31) << 30 << QDate(2026, 3, 2);
    QTest::newRow("month 29 March common year")
        << int(PeriodMonth) << QDate(2026, 3, 29) << 30 << QDate(2026, 2, 28);
    QTest::newRow("month 15 January")
        << int(PeriodMonth) << QDate(2026, 1, 15) << 31 << QDate(2025, 12, 16);
    QTest::newRow("month 31 May") << int(PeriodMonth) << QDate(2026, 5, 31) << 30
                                  << QDate(2026, 5, 2);
    QTest::newRow("month 31 July")
        << int(PeriodMonth) << QDate(2026, 7, 31) << 30 << QDate(2026, 7, 2);
    QTest::newRow("month 31 August")
        << int(PeriodMonth) << QDate(2026, 8, 31) << 31 << QDate(2026, 8, 1);
}

void TestStatistics::periodDays()
{
    QFETCH(int, index);
    QFETCH(QDate, today);
    QFETCH(int, days);
    QFETCH(QDate, firstDay);

    QCOMPARE(GetPeriodDays(index, today), days);
    const PeriodStart start = CalcPeriodStart(index, today, WeekLayout::SunSat);
    QCOMPARE(start.PeriodDays, days);
    // PeriodBase is the day before the period, so base + 1 is the first day and base + PeriodDays
    // is today. For the week ending 11 March the base is 4 March.
    QCOMPARE(hv::dateOf(start.PeriodBase), firstDay.addDays(-1));
}

void TestStatistics::layout_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<WeekLayout>("weekLayout");
    // Column of the period's first day, counted from 0. The week ending Wednesday 11 March starts
    // on Thursday the 5th, column 4 with Sunday first; 4 blank cells and 7 days make 11 cells,
    // hence 2 rows. In the last case 31 days from column 5 make 36 cells, hence 6 rows.
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("rows");

    // 11 March 2026 is a Wednesday, the 14th a Saturday, the 15th a Sunday.
    QTest::newRow("week on a Wednesday, Sun-Sat")
        << int(PeriodWeek) << QDate(2026, 3, 11) << WeekLayout::SunSat << 4 << 2;
    QTest::newRow("week on a Saturday, Sun-Sat")
        << int(PeriodWeek) << QDate(2026, 3, 14) << WeekLayout::SunSat << 0 << 1;
    QTest::newRow("week on a Sunday, Mon-Sun")
        << int(PeriodWeek) << QDate(2026, 3, 15) << WeekLayout::MonSun << 0 << 1;
    QTest::newRow("week on a Sunday, Sun-Sat")
        << int(PeriodWeek) << QDate(2026, 3, 15) << WeekLayout::SunSat << 1 << 2;
    QTest::newRow("day on a Wednesday, Mon-Sun")
        << int(PeriodDay) << QDate(2026, 3, 11) << WeekLayout::MonSun << 2 << 1;
    // 16 December 2022 is a Friday: the most rows any period can have.
    QTest::newRow("month on 15 January, six rows")
        << int(PeriodMonth) << QDate(2023, 1, 15) << WeekLayout::SunSat << 5 << 6;
}

void TestStatistics::layout()
{
    QFETCH(int, index);
    QFETCH(QDate, today);
    QFETCH(WeekLayout, weekLayout);
    QFETCH(int, firstColumn);
    QFETCH(int, rows);

    QCOMPARE(CalcPeriodStart(index, today, weekLayout).FirstColumn, firstColumn);
    // An empty log is enough here, since columns and rows follow from the dates alone.
    Log log;
    const Recomputation r
        = Recompute(index, today, weekLayout, QStringLiteral("ann"), log.lookup());
    QCOMPARE(r.FirstColumn, firstColumn);
    QCOMPARE(r.RowCount, rows);
    // The last day of the period sits in the last row.
    QCOMPARE((r.FirstColumn + r.PeriodDays - 1) / 7, rows - 1);
    // Each day of the period is read once.
    QCOMPARE(log.lookups, r.PeriodDays);
}

void TestStatistics::weekTotalsFollowRows()
{
    // Week on Wednesday 11 March 2026 with Sun-Sat: Thursday to Saturday in row 0, Sunday to
    // Wednesday in row 1.
    Log log;
    const QString ann = QStringLiteral("ann");
    log.set(ann, QDate(2026, 3, 4), QStringLiteral("10:00:00")); // the day before the period
    log.set(ann, QDate(2026, 3, 5), QStringLiteral("1:00:00"));
    log.set(ann, QDate(2026, 3, 7), QStringLiteral("2:30:00"));
    log.set(ann, QDate(2026, 3, 8), QStringLiteral("4:00:00"));
    log.set(ann, QDate(2026, 3, 11), QStringLiteral("8:15:30"));
    // This day lies inside the period, so it is the user part of the key that keeps these 5 hours
    // out of the totals.
    log.set(QStringLiteral("bob"), QDate(2026, 3, 9), QStringLiteral("5:00:00"));

    const Recomputation r
        = Recompute(PeriodWeek, QDate(2026, 3, 11), WeekLayout::SunSat, ann, log.lookup());
    QCOMPARE(FormatDuration(r.WeekTotals[0]), QStringLiteral("03:30:00"));
    QCOMPARE(FormatDuration(r.WeekTotals[1]), QStringLiteral("12:15:30"));
    QCOMPARE(r.WeekTotals[2], 0.0);
    QCOMPARE(FormatDuration(r.PeriodTotal), QStringLiteral("15:45:30"));

    // Saturday closes the only row: the entry after it stays 0.
    const Recomputation saturday
        = Recompute(PeriodWeek, QDate(2026, 3, 14), WeekLayout::SunSat, ann, log.lookup());
    // The period is now 8 to 14 March: the values of the 5th and 7th drop out, and those of the
    // 8th and 11th, 4:00:00 + 8:15:30, share row 0.
    QCOMPARE(saturday.RowCount, 1);
    QCOMPARE(FormatDuration(saturday.WeekTotals[0]), QStringLiteral("12:15:30"));
    QCOMPARE(saturday.WeekTotals[1], 0.0);
}

void TestStatistics::layoutSwitchKeepsPeriodTotal()
{
    Log log;
    const QString ann = QStringLiteral("ann");
    const QDate today(2026, 3, 15); // a Sunday
    // Today gets 1 hour, the day before 2, and so on up to 14 hours on 2 March. As the values
    // differ, a day counted in the wrong row changes the row totals even though the period total
    // stays the same.
    for (int i = 0; i < 14; ++i)
        log.set(ann, today.addDays(-i), QStringLiteral("%1:00:00").arg(i + 1));

    const Recomputation sunSat
        = Recompute(PeriodTwoWeek, today, WeekLayout::SunSat, ann, log.lookup());
    const Recomputation monSun
        = Recompute(PeriodTwoWeek, today, WeekLayout::MonSun, ann, log.lookup());
    // 1 + 2 + ... + 14 hours.
    QCOMPARE(FormatDuration(sunSat.PeriodTotal), QStringLiteral("105:00:00"));
    QCOMPARE(FormatDuration(monSun.PeriodTotal), QStringLiteral("105:00:00"));

    // Sun-Sat: Monday 2 March .. Saturday 7 March, Sunday 8 .. Saturday 14, Sunday 15.
    QCOMPARE(sunSat.FirstColumn, 1);
    QCOMPARE(sunSat.RowCount, 3);
    QCOMPARE(FormatDuration(sunSat.WeekTotals[0]), QStringLiteral("69:00:00")); // 9..14
    QCOMPARE(FormatDuration(sunSat.WeekTotals[1]), QStringLiteral("35:00:00")); // 2..8
    QCOMPARE(FormatDuration(sunSat.WeekTotals[2]), QStringLiteral("01:00:00"));
    // Mon-Sun: two whole rows, today closes the second; the entry after it is 0.
    QCOMPARE(monSun.FirstColumn, 0);
    QCOMPARE(monSun.RowCount, 2);
    QCOMPARE(FormatDuration(monSun.WeekTotals[0]), QStringLiteral("77:00:00")); // 8..14
    QCOMPARE(FormatDuration(monSun.WeekTotals[1]), QStringLiteral("28:00:00")); // 1..7
    QCOMPARE(monSun.WeekTotals[2], 0.0);
}

void TestStatistics::valueNotATimeIsLeftOut()
{
    Log log;
    const QString ann = QStringLiteral("ann");
    const QDate today(2026, 3, 11);
    log.set(ann, today.addDays(-2), QStringLiteral("nine hours"));
    log.set(ann, today.addDays(-1), QStringLiteral("9:05:00"));
    // A colon alone does not make a time: 25 is no hour of a day, so this text adds nothing, and
    // neither it nor the words above spoil the sum.
    log.set(ann, today, QStringLiteral("25:00"));
    const Recomputation r = Recompute(PeriodWeek, today, WeekLayout::SunSat, ann, log.lookup());
    QCOMPARE(FormatDuration(r.PeriodTotal), QStringLiteral("09:05:00"));
}

void TestStatistics::noUserReadsEmptyUser()
{
    Log log;
    const QDate today(2026, 3, 11);
    log.set(QStringLiteral("ann"), today, QStringLiteral("3:00:00"));
    // An empty user is looked up as such, with no falling back on ann, whose 3 hours for the same
    // day stay out. The period still gets its one row.
    const Recomputation r
        = Recompute(PeriodDay, today, WeekLayout::SunSat, QString(), log.lookup());
    QCOMPARE(FormatDuration(r.PeriodTotal), QStringLiteral("00:00:00"));
    QCOMPARE(r.RowCount, 1);
}

void TestStatistics::formatDuration_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << QStringLiteral("00:00:00");
    QTest::newRow("quarter day") << 0.25 << QStringLiteral("06:00:00");
    QTest::newRow("day and a half") << 1.5 << QStringLiteral("36:00:00");
    QTest::newRow("1d 11:12:07") << 1 + (11 * 3600 + 12 * 60 + 7) / 86400.0
                                 << QStringLiteral("35:12:07");
    QTest::newRow("two days") << 2.0 << QStringLiteral("48:00:00");
    QTest::newRow("9:05:00") << (9 * 3600 + 5 * 60) / 86400.0 << QStringLiteral("09:05:00");
    QTest::newRow("25 hours") << 25 / 24.0 << QStringLiteral("25:00:00");
    // 1.9994 s rounds to 1999 ms, of which the 999 are dropped; in the next row 0.9999996 s rounds
    // to 1000 ms and counts as a full second.
    QTest::newRow("leftover milliseconds dropped") << 1.9994 / 86400 << QStringLiteral("00:00:01");
    QTest::newRow("hair below a second rounds up")
        << 0.9999996 / 86400 << QStringLiteral("00:00:01");
    QTest::newRow("hundred days") << 100.0 << QStringLiteral("2400:00:00");
}

void TestStatistics::formatDuration()
{
    QFETCH(double, days);
    QFETCH(QString, text);
    QCOMPARE(FormatDuration(days), text);
}

void TestStatistics::tenDaysOfSevenTwelveMakeWholeDays()
{
    Log log;
    const QString ann = QStringLiteral("ann");
    const QDate today(2026, 3, 31);
    TDateTime sum = 0;
    for (int i = 0; i < 10; ++i) {
        log.set(ann, today.addDays(-i), QStringLiteral("7:12:00"));
        sum += hv::parseTimeText(QStringLiteral("7:12:00"));
    }
    // 7:12:00 is 0.3 of a day, which binary cannot hold exactly, and ten of them added one by one
    // end just under 3. This check makes sure the case really arises: cutting such a sum straight
    // to whole seconds would show 71:59:59, and with an exact sum the comparison below would prove
    // nothing.
    QVERIFY2(sum < 3.0, "the floating-point sum lies below 3 days");
    const Recomputation r = Recompute(PeriodMonth, today, WeekLayout::SunSat, ann, log.lookup());
    QCOMPARE(FormatDuration(r.PeriodTotal), QStringLiteral("72:00:00"));
}

void TestStatistics::dateMark_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<DateMark>("mark");

    // The number before the first colon is compared with the two hour limits, minutes being
    // ignored: 7:59:59 gives 7, at least 6 but under 8, hence First, and 8:00:00 reaches Second. A
    // value without a readable hour is Plain; NotWorked is kept for the empty value.
    QTest::newRow("empty") << QString() << 6 << 8 << DateMark::NotWorked;
    QTest::newRow("5:59:59") << QStringLiteral("5:59:59") << 6 << 8 << DateMark::Plain;
    QTest::newRow("6:00:00") << QStringLiteral("6:00:00") << 6 << 8 << DateMark::First;
    QTest::newRow("7:59:59") << QStringLiteral("7:59:59") << 6 << 8 << DateMark::First;
    QTest::newRow("8:00:00") << QStringLiteral("8:00:00") << 6 << 8 << DateMark::Second;
    QTest::newRow("23:00:00") << QStringLiteral("23:00:00") << 6 << 8 << DateMark::Second;
    QTest::newRow("0:00:00 is worked") << QStringLiteral("0:00:00") << 6 << 8 << DateMark::Plain;
    QTest::newRow("no colon") << QStringLiteral("9") << 6 << 8 << DateMark::Plain;
    QTest::newRow("not a number before colon")
        << QStringLiteral("x9:00") << 6 << 8 << DateMark::Plain;
    QTest::newRow("only the first colon counts")
        << QStringLiteral("07:30:00:99") << 6 << 8 << DateMark::First;
    // With the limits swapped, the second one, now 6, still takes precedence: 7 and 9 both reach
    // it, so First cannot come out, and 5 reaches neither.
    QTest::newRow("reversed, 7 hours") << QStringLiteral("7:00:00") << 8 << 6 << DateMark::Second;
    QTest::newRow("reversed, 9 hours") << QStringLiteral("9:00:00") << 8 << 6 << DateMark::Second;
    QTest::newRow("reversed, 5 hours") << QStringLiteral("5:00:00") << 8 << 6 << DateMark::Plain;
}

void TestStatistics::dateMark()
{
    QFETCH(QString, value);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(DateMark, mark);
    // Qualified because inside this class the slot of the same name hides the namespace function.
    QCOMPARE(Statistics::dateMark(value, first, second), mark);
}

QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
