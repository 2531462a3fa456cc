/*
 * Checks how times and dates are written for a locale and how typed times are read back. Every
 * test hands its QLocale over explicitly, so the results do not depend on the machine's settings.
 * Times are fractions of a day, built by hms() and compared as whole seconds where they were
 * parsed from text. Most tests are tables of rows filled by a "_data" method, while everyLocale()
 * sends sample times through timeText() and parseTimeText() for all of Qt's locales. Expected
 * texts rest on Qt's locale data, so different data in Qt can call for changed rows.
 */
#include "core/hverror.h"
#include "core/localetexts.h"

#include <QTest>

#include <cmath>

namespace {

// A day is 1.0, so six hours are 0.25.
constexpr double Hour = 1.0 / 24;
constexpr double Minute = Hour / 60;
constexpr double Second = Minute / 60;

// Fields are not checked for range: hms(25, 0, 0) gives about 1.04, which the rows for wrapping
// past midnight rely on.
TDateTime hms(int h, int m, int s) { return h * Hour + m * Minute + s * Second; }

// The format's text outside its quoted literals.
QString unquoted(const QString& format)
{
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        // The quotes themselves are dropped too: "HH' h 'mm' min 'ss' s'" becomes "HHmmss".
        // Otherwise the "s" of a quoted word would pass for the seconds field.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted)
            out += c;
    }
    return out;
}

// Sums of day fractions are not exact in a double, so times are compared after rounding: hms(2,
// 15, 7) becomes 8107.
qint64 wholeSeconds(TDateTime value) { return std::llround(value * hv::SecsPerDay); }

} // namespace

class TestLocaleTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longTimeFormat_data();
    void longTimeFormat();
    void everyLocale();
    void timeSeparator_data();
    void timeSeparator();
    void timeText_data();
    void timeText();
    void dateTexts_data();
    void dateTexts();
    void parseTimeText_data();
    void parseTimeText();
    void parseTimeTextRejects_data();
    void parseTimeTextRejects();
};

// The zone has to go together with what sets it off, be it a blank, a comma or brackets, wherever
// it stands in the locale's own format. Other literal text stays, quoted or not.
void TestLocaleTexts::longTimeFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::newRow("zone after seconds") << "de_DE"
                                        << "HH:mm:ss";
    QTest::newRow("zone after AM/PM") << "en_US"
                                      << "h:mm:ss AP";
    QTest::newRow("zone in brackets") << "ca_ES"
                                      << "H:mm:ss";
    // The day period is expected as Qt's "AP", in the place where the locale puts it, here before
    // the hours.
    QTest::newRow("zone in square brackets, day period B") << "zh_TW"
                                                           << "APh:mm:ss";
    QTest::newRow("zone after a comma") << "be_BY"
                                        << "HH:mm:ss";
    QTest::newRow("zone after AM/PM and a comma") << "sq_AL"
                                                  << "h:mm:ss AP";
    QTest::newRow("zone first") << "my_MM"
                                << "HH:mm:ss";
    QTest::newRow("zone first, AM/PM last") << "nus_SS"
                                            << "h:mm:ss AP";
    QTest::newRow("quoted words kept") << "fr_CA"
                                       << "HH' h 'mm' min 'ss' s'";
    QTest::newRow("quoted text before") << "nn_NO"
                                        << "'kl. 'HH:mm:ss";
    QTest::newRow("literal after seconds kept") << "bg_BG" << QString::fromUtf8("H:mm:ss ч.");
}

void TestLocaleTexts::longTimeFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QCOMPARE(hv::longTimeFormat(QLocale(locale)), format);
}

// Every locale Qt knows: the format shows no time zone, no literal day period, and hours,
// minutes and seconds, and what it prints reads back.
void TestLocaleTexts::everyLocale()
{
    const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // With an empty list the loop below would pass without checking anything.
    QVERIFY(locales.size() > 100);
    // Midnight and noon are included because a 12-hour text tells them apart only by its
    // designator.
    const TDateTime samples[]
        = { 0, hms(1, 2, 3), hms(12, 0, 0), hms(13, 59, 59), hms(23, 47, 58) };
    for (const QLocale& locale : locales) {
        const QString format = hv::longTimeFormat(locale);
        const QString bare = unquoted(format);
        // Checked on the unquoted text, since these letters may well occur in a quoted word.
        QVERIFY2(!bare.contains(QLatin1Char('t')), qPrintable(locale.name() + ": " + format));
        QVERIFY2(!bare.contains(QLatin1Char('B')), qPrintable(locale.name() + ": " + format));
        QVERIFY2(!bare.contains(QLatin1Char('z')), qPrintable(locale.name() + ": " + format));
        QVERIFY2(bare.contains(QLatin1Char('s')), qPrintable(locale.name() + ": " + format));

        // The three numbers differ, so one field cannot pass for another. The hour may appear as
        // 21 or as 9, depending on the locale's clock, and locale.toString() supplies the locale's
        // own digits.
        const QString text = hv::timeText(hms(21, 47, 58), locale);
        const bool hours = text.contains(locale.toString(21)) || text.contains(locale.toString(9));
        QVERIFY2(hours && text.contains(locale.toString(47)) && text.contains(locale.toString(58)),
            qPrintable(locale.name() + ": " + text));

        for (const TDateTime value : samples) {
            const QString shown = hv::timeText(value, locale);
            // No sample is negative, so this start value can never match one by accident.
            TDateTime parsed = -1;
            try {
                parsed = hv::parseTimeText(shown, locale);
            } catch (const HvError& e) {
                // QFAIL leaves the whole method, so the first locale that fails ends the run; its
                // name in the message tells which one it was.
                QFAIL(qPrintable(locale.name() + ": " + e.message()));
            }
            QVERIFY2(wholeSeconds(parsed) == wholeSeconds(value),
                qPrintable(locale.name() + ": " + shown));
        }
    }
}

// Where words or units stand between the numbers there is no single separator to take, and a colon
// is expected.
void TestLocaleTexts::timeSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("colon") << "de_DE"
                           << ":";
    QTest::newRow("dot") << "fi_FI"
                         << ".";
    QTest::newRow("words between the fields") << "fr_CA"
                                              << ":";
    QTest::newRow("units after the numbers") << "ja_JP"
                                             << ":";
}

void TestLocaleTexts::timeSeparator()
{
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    QCOMPARE(hv::timeSeparator(QLocale(locale)), separator);
}

void TestLocaleTexts::timeText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("24h zero") << "de_DE" << 0.0 << "00:00:00";
    QTest::newRow("24h day total") << "de_DE" << hms(2, 15, 7) << "02:15:07";
    QTest::newRow("24h afternoon") << "de_DE" << hms(14, 30, 0) << "14:30:00";
    // Whole days are dropped: 25 hours are 1 day and 1 hour, so 01:00:00 remains.
    QTest::newRow("24h 25 hours wrap") << "de_DE" << hms(25, 0, 0) << "01:00:00";
    // Rounding to milliseconds comes first, then the rest of the second is cut off: 999.6 ms
    // become 1000 ms and show as 1 s, while the 999.4 ms of the next row become 999 ms and show as
    // 0 s.
    QTest::newRow("24h rounds to ms, then whole seconds")
        << "de_DE" << (0.9996 * Second) << "00:00:01";
    QTest::newRow("24h 999 ms shows 0 s") << "de_DE" << (0.9994 * Second) << "00:00:00";
    // 0.4 ms before midnight rounds up to a full day, which has to show as 00:00:00 and not as
    // 24:00:00.
    QTest::newRow("24h just below a day wraps") << "de_DE" << (1.0 - 0.0004 * Second) << "00:00:00";
    QTest::newRow("24h several days") << "de_DE" << (3.0 + hms(5, 6, 7)) << "05:06:07";
    // The sign is ignored instead of counting back from midnight, which would give 17:59:59.
    QTest::newRow("24h negative shows its absolute fraction")
        << "de_DE" << -hms(6, 0, 1) << "06:00:01";
    QTest::newRow("AM/PM midnight") << "en_US" << 0.0 << "12:00:00 AM";
    // A total of hours gets a designator as well, because it is formatted like a time of day.
    QTest::newRow("AM/PM day total") << "en_US" << hms(2, 15, 7) << "2:15:07 AM";
    QTest::newRow("AM/PM afternoon") << "en_US" << hms(14, 30, 0) << "2:30:00 PM";
    QTest::newRow("AM/PM 25 hours wrap") << "en_US" << hms(25, 0, 0) << "1:00:00 AM";
    QTest::newRow("native digits") << "fa_IR" << hms(14, 5, 9) << QString::fromUtf8("۱۴:۰۵:۰۹");
    QTest::newRow("day period B") << "zh_TW" << hms(14, 5, 9) << QString::fromUtf8("下午2:05:09");
}

void TestLocaleTexts::timeText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(hv::timeText(value, QLocale(locale)), text);
}

// The key is the user's name, a blank and the date just as dateText() writes it, so the same day
// has a different key in another locale.
void TestLocaleTexts::dateTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("key");
    QTest::newRow("de_DE") << "de_DE"
                           << "03.05.99"
                           << "user1 03.05.99";
    QTest::newRow("en_US") << "en_US"
                           << "5/3/99"
                           << "user1 5/3/99";
    QTest::newRow("fi_FI") << "fi_FI"
                           << "3.5.1999"
                           << "user1 3.5.1999";
}

void TestLocaleTexts::dateTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, key);
    const QLocale l(locale);
    QCOMPARE(hv::dateText(QDate(1999, 5, 3), l), date);
    // One second before midnight, the key must still name 3 May: the time part is dropped, not
    // rounded up to the next day.
    QCOMPARE(
        hv::dayKey(QStringLiteral("user1"), hv::fromDate(QDate(1999, 5, 3)) + hms(23, 59, 59), l),
        key);
}

void TestLocaleTexts::parseTimeText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("24h h:mm:ss") << "de_DE"
                                 << "2:15:07" << hms(2, 15, 7);
    QTest::newRow("24h without seconds") << "de_DE"
                                         << "14:05" << hms(14, 5, 0);
    QTest::newRow("24h blanks around") << "de_DE"
                                       << " 23:59:59 " << hms(23, 59, 59);
    // AM and PM are understood even in a locale that shows 24-hour times.
    QTest::newRow("24h plain PM") << "de_DE"
                                  << "2:15:07 PM" << hms(14, 15, 7);
    QTest::newRow("AM") << "en_US"
                        << "2:15:07 AM" << hms(2, 15, 7);
    QTest::newRow("PM") << "en_US"
                        << "2:15:07 PM" << hms(14, 15, 7);
    // Twelve is the special hour of the 12-hour clock: with AM it counts as 0, with PM it stays 12
    // instead of becoming 24.
    QTest::newRow("12 AM is midnight") << "en_US"
                                       << "12:00:00 AM" << 0.0;
    QTest::newRow("12 PM is noon") << "en_US"
                                   << "12:30:00 PM" << hms(12, 30, 0);
    QTest::newRow("lower case pm") << "en_US"
                                   << "1:00 pm" << hms(13, 0, 0);
    // Without a designator the hours are read on the 24-hour clock, also where the locale itself
    // writes AM/PM.
    QTest::newRow("AM/PM locale, 24h text") << "en_US"
                                            << "14:00:00" << hms(14, 0, 0);
    QTest::newRow("locale's designator before")
        << "zh_TW" << QString::fromUtf8("下午2:05:09") << hms(14, 5, 9);
    // The dot separates fields here because it is the separator of fi_FI; in de_DE "1:00:00.500"
    // is refused.
    QTest::newRow("locale's separator") << "fi_FI"
                                        << "14.05.09" << hms(14, 5, 9);
    QTest::newRow("native digits") << "fa_IR" << QString::fromUtf8("۱۴:۰۵:۰۹") << hms(14, 5, 9);
    QTest::newRow("words between the fields") << "fr_CA"
                                              << "14 h 05 min 09 s" << hms(14, 5, 9);
}

void TestLocaleTexts::parseTimeText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    // Compared as whole seconds, since the parser may add up its fractions in another order than
    // hms().
    QCOMPARE(wholeSeconds(hv::parseTimeText(text, QLocale(locale))), wholeSeconds(value));
}

// The rows mark the limits of valid input: two or three fields, hours up to 23, minutes and
// seconds up to 59.
void TestLocaleTexts::parseTimeTextRejects_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "de_DE"
                           << "";
    QTest::newRow("word") << "de_DE"
                          << "abc";
    // A lone number is refused, whereas hours and minutes without seconds are accepted.
    QTest::newRow("hours only") << "de_DE"
                                << "12";
    QTest::newRow("24 hours") << "de_DE"
                              << "24:00:00";
    QTest::newRow("negative") << "de_DE"
                              << "-1:00:00";
    QTest::newRow("60 minutes") << "de_DE"
                                << "1:60:00";
    QTest::newRow("60 seconds") << "de_DE"
                                << "1:00:60";
    QTest::newRow("four fields") << "de_DE"
                                 << "1:00:00:00";
    QTest::newRow("milliseconds") << "de_DE"
                                  << "1:00:00.500";
    // With a designator the hour may not exceed 12, although "14:00:00" alone is valid in the same
    // locale.
    QTest::newRow("13 PM") << "en_US"
                           << "13:00 PM";
    QTest::newRow("designator only") << "en_US"
                                     << "PM";
    // An empty last field is an error and is not read as zero seconds.
    QTest::newRow("trailing separator") << "de_DE"
                                        << "1:00:";
    // The value would be a valid 1:00; it is the length of the number that is refused.
    QTest::newRow("long number") << "de_DE"
                                 << "0000000001:00";
}

void TestLocaleTexts::parseTimeTextRejects()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // Stays empty when nothing is thrown, so a text accepted by mistake fails the comparison
    // below.
    QString error;
    try {
        hv::parseTimeText(text, QLocale(locale));
    } catch (const HvError& e) {
        error = e.message();
    }
    // The message has to quote the text exactly as it was passed in.
    QCOMPARE(error, QStringLiteral("'%1' is not a valid time").arg(text));
}

// No application object is needed, as the tests install no translators and run no event loop.
QTEST_APPLESS_MAIN(TestLocaleTexts)
#include "tst_localetexts.moc"
