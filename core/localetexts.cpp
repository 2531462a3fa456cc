#include "core/localetexts.h"

#include "core/hverror.h"

#include <QCoreApplication>
#include <QList>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace hv {

namespace {

    struct FormatToken
    {
        bool field = false;
        QString text; // a field's letters, or a literal's text without quoting
    };

    bool isFieldLetter(QChar c)
    {
        switch (c.unicode()) {
        case 'h':
        case 'H':
        case 'm':
        case 's':
        case 'z':
        case 't':
        case 'a':
        case 'A':
            return true;
        default:
            return false;
        }
    }

    void appendLiteral(QList<FormatToken>& tokens, const QString& text)
    {
        if (text.isEmpty())
            return;
        if (!tokens.isEmpty() && !tokens.last().field)
            tokens.last().text += text;
        else
            tokens.append({ false, text });
    }

    // Splits a Qt time format into fields and literals. The day-period field "B", which Qt prints
    // literally, becomes the AM/PM field.
    QList<FormatToken> tokenize(const QString& format)
    {
        QList<FormatToken> tokens;
        const qsizetype n = format.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = format.at(i);
            if (c == QLatin1Char('\'')) {
                if (i + 1 < n && format.at(i + 1) == QLatin1Char('\'')) {
                    appendLiteral(tokens, QStringLiteral("'"));
                    i += 2;
                    continue;
                }
                QString text;
                ++i;
                while (i < n) {
                    if (format.at(i) == QLatin1Char('\'')) {
                        if (i + 1 < n && format.at(i + 1) == QLatin1Char('\'')) {
                            text += QLatin1Char('\'');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    text += format.at(i++);
                }
                appendLiteral(tokens, text);
            } else if (c == QLatin1Char('a') || c == QLatin1Char('A')) {
                qsizetype j = i + 1;
                if (j < n && (format.at(j) == QLatin1Char('p') || format.at(j) == QLatin1Char('P')))
                    ++j;
                tokens.append({ true, format.mid(i, j - i) });
                i = j;
            } else if (c == QLatin1Char('B')) {
                while (i < n && format.at(i) == QLatin1Char('B'))
                    ++i;
                tokens.append({ true, QStringLiteral("AP") });
            } else if (isFieldLetter(c)) {
                qsizetype j = i;
                while (j < n && format.at(j) == c)
                    ++j;
                tokens.append({ true, format.mid(i, j - i) });
                i = j;
            } else {
                appendLiteral(tokens, QString(c));
                ++i;
            }
        }
        return tokens;
    }

    QString quoteLiteral(const QString& text)
    {
        bool needsQuotes = false;
        for (const QChar c : text) {
            if ((c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('\'')) {
                needsQuotes = true;
                break;
            }
        }
        if (!needsQuotes)
            return text;
        QString quoted = text;
        quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + quoted + QLatin1Char('\'');
    }

    QString joinTokens(const QList<FormatToken>& tokens)
    {
        QString format;
        for (const FormatToken& t : tokens)
            format += t.field ? t.text : quoteLiteral(t.text);
        return format;
    }

    bool isTrimmable(QChar c)
    {
        return c.isSpace() || c == QLatin1Char(',') || c == QChar(0x060C) || c == QChar(0xFF0C);
    }

    // What a removed field leaves in the literal around it: empty brackets, and at either end of
    // the format the blanks and commas that separated it.
    QString cleanLiteral(QString text, bool atStart, bool atEnd)
    {
        static const QString pairs[] = { QStringLiteral("()"), QStringLiteral("[]"),
            QStringLiteral("{}"), QStringLiteral(u"\uFF08\uFF09") };
        bool changed = true;
        while (changed) {
            changed = false;
            for (const QString& pair : pairs) {
                const qsizetype open = text.indexOf(pair.at(0));
                if (open < 0)
                    continue;
                qsizetype close = open + 1;
                while (close < text.size() && text.at(close).isSpace())
                    ++close;
                if (close < text.size() && text.at(close) == pair.at(1)) {
                    text.remove(open, close - open + 1);
                    changed = true;
                }
            }
        }
        if (atStart) {
            qsizetype k = 0;
            while (k < text.size() && isTrimmable(text.at(k)))
                ++k;
            text.remove(0, k);
        }
        if (atEnd) {
            qsizetype k = text.size();
            while (k > 0 && isTrimmable(text.at(k - 1)))
                --k;
            text.truncate(k);
        }
        if (!atStart && !atEnd) {
            // Two blanks where one separated the removed field: keep one.
            QString collapsed;
            for (const QChar c : std::as_const(text)) {
                if (c.isSpace() && !collapsed.isEmpty() && collapsed.back().isSpace())
                    continue;
                collapsed += c;
            }
            text = collapsed;
        }
        return text;
    }

    // Removes the fields whose letter is `letter`, with what they leave behind.
    void removeField(QList<FormatToken>& tokens, QChar letter)
    {
        for (qsizetype i = 0; i < tokens.size();) {
            if (!tokens.at(i).field || tokens.at(i).text.at(0) != letter) {
                ++i;
                continue;
            }
            // Merge the literals on both sides into one.
            qsizetype first = i;
            QString literal;
            if (i > 0 && !tokens.at(i - 1).field) {
                first = i - 1;
                literal = tokens.at(i - 1).text;
            }
            qsizetype last = i;
            if (i + 1 < tokens.size() && !tokens.at(i + 1).field) {
                last = i + 1;
                literal += tokens.at(i + 1).text;
            }
            const bool atStart = first == 0;
            const bool atEnd = last == tokens.size() - 1;
            tokens.remove(first, last - first + 1);
            literal = cleanLiteral(literal, atStart, atEnd);
            if (!literal.isEmpty())
                tokens.insert(first, { false, literal });
            i = first;
        }
    }

    qsizetype findField(const QList<FormatToken>& tokens, QChar letter, qsizetype from = 0)
    {
        for (qsizetype i = from; i < tokens.size(); ++i) {
            if (tokens.at(i).field && tokens.at(i).text.at(0) == letter)
                return i;
        }
        return -1;
    }

    qsizetype findHours(const QList<FormatToken>& tokens)
    {
        const qsizetype h = findField(tokens, QLatin1Char('h'));
        return h >= 0 ? h : findField(tokens, QLatin1Char('H'));
    }

    // The literal between two fields, when exactly one literal separates them.
    QString literalBetween(const QList<FormatToken>& tokens, qsizetype a, qsizetype b)
    {
        if (a >= 0 && b == a + 2 && !tokens.at(a + 1).field)
            return tokens.at(a + 1).text;
        return QString();
    }

    QList<FormatToken> sanitizedTokens(const QLocale& locale)
    {
        QList<FormatToken> tokens = tokenize(locale.timeFormat(QLocale::LongFormat));
        removeField(tokens, QLatin1Char('t'));
        removeField(tokens, QLatin1Char('z')); // milliseconds: times show whole seconds
        const qsizetype hours = findHours(tokens);
        const qsizetype minutes = findField(tokens, QLatin1Char('m'));
        if (hours < 0 || minutes < 0)
            return tokenize(QStringLiteral("HH:mm:ss"));
        if (findField(tokens, QLatin1Char('s')) < 0) {
            QString separator = literalBetween(tokens, hours, minutes);
            if (separator.isEmpty())
                separator = QStringLiteral(":");
            tokens.insert(minutes + 1, { true, QStringLiteral("ss") });
            tokens.insert(minutes + 1, { false, separator });
        }
        return tokens;
    }

    bool startsWithAt(const QString& text, qsizetype pos, const QString& what)
    {
        return !what.isEmpty() && QStringView(text).mid(pos).startsWith(what, Qt::CaseInsensitive);
    }

    // Reads up to two decimal digits of any script at pos (Adlam and Chakma digits lie outside
    // the BMP). Returns the number of digits read, or -1 when there are more than two.
    int readNumber(const QString& s, qsizetype& pos, int& value)
    {
        int digits = 0;
        value = 0;
        while (pos < s.size()) {
            char32_t c = s.at(pos).unicode();
            qsizetype width = 1;
            if (QChar::isHighSurrogate(c) && pos + 1 < s.size() && s.at(pos + 1).isLowSurrogate()) {
                c = QChar::surrogateToUcs4(s.at(pos), s.at(pos + 1));
                width = 2;
            }
            if (!QChar::isDigit(c))
                break;
            if (++digits > 2)
                return -1;
            value = value * 10 + QChar::digitValue(c);
            pos += width;
        }
        return digits;
    }

    enum class Period { None, Am, Pm };

    // The time of day in ms from hours, minutes, seconds and a period; -1 when out of range.
    qint64 timeOfDay(int hours, int minutes, int seconds, Period period)
    {
        if (minutes > 59 || seconds > 59)
            return -1;
        if (period != Period::None) {
            if (hours > 12)
                return -1;
            if (hours == 12)
                hours = 0;
            if (period == Period::Pm)
                hours += 12;
        } else if (hours > 23) {
            return -1;
        }
        return (hours * 3600 + minutes * 60 + seconds) * qint64(1000);
    }

    // The longest AM/PM designator (the locale's or plain AM/PM) at pos, letter case aside.
    Period matchDesignator(
        const QString& s, qsizetype pos, const QLocale& locale, qsizetype& length)
    {
        const QPair<QString, Period> designators[]
            = { { locale.amText(), Period::Am }, { locale.pmText(), Period::Pm },
                  { QStringLiteral("AM"), Period::Am }, { QStringLiteral("PM"), Period::Pm } };
        Period period = Period::None;
        length = 0;
        for (const auto& d : designators) {
            if (d.first.size() > length && startsWithAt(s, pos, d.first)) {
                length = d.first.size();
                period = d.second;
            }
        }
        return period;
    }

    void skipSpaces(const QString& s, qsizetype& pos)
    {
        while (pos < s.size() && s.at(pos).isSpace())
            ++pos;
    }

    // Reads the text along the long time format itself, for formats that put words around the
    // fields ("H 'h' mm 'min' ss 's'", "AP 'ga' h:mm:ss"). Blanks around literals are optional.
    qint64 parseWithFormat(const QString& s, const QLocale& locale)
    {
        const QList<FormatToken> tokens = sanitizedTokens(locale);
        int values[3] = { -1, -1, 0 };
        Period period = Period::None;
        bool periodField = false;
        qsizetype pos = 0;
        skipSpaces(s, pos);
        for (const FormatToken& token : tokens) {
            if (!token.field) {
                const QString literal = token.text.trimmed();
                skipSpaces(s, pos);
                if (!literal.isEmpty()) {
                    if (!startsWithAt(s, pos, literal))
                        return -1;
                    pos += literal.size();
                }
                skipSpaces(s, pos);
                continue;
            }
            const QChar letter = token.text.at(0);
            if (letter == QLatin1Char('a') || letter == QLatin1Char('A')) {
                qsizetype length = 0;
                period = matchDesignator(s, pos, locale, length);
                if (period == Period::None)
                    return -1;
                periodField = true;
                pos += length;
                continue;
            }
            const int slot = (letter == QLatin1Char('h') || letter == QLatin1Char('H')) ? 0
                : letter == QLatin1Char('m')                                            ? 1
                                                                                        : 2;
            int value = 0;
            if (readNumber(s, pos, value) <= 0)
                return -1;
            values[slot] = value;
        }
        skipSpaces(s, pos);
        if (pos != s.size() || values[0] < 0 || values[1] < 0)
            return -1;
        // An "h" field without a designator field still counts 0 to 23.
        return timeOfDay(values[0], values[1], values[2], periodField ? period : Period::None);
    }

    [[noreturn]] void invalidTime(const QString& text)
    {
        throw HvError(QCoreApplication::translate("Errors", "'%1' is not a valid time").arg(text));
    }

    // Hours, minutes and optional seconds separated by a time separator, with an optional AM/PM
    // designator before or after them. Returns -1 when the text is not of that form.
    qint64 parseSeparated(const QString& text, const QLocale& locale)
    {
        QString s = text.trimmed();
        Period period = Period::None;
        // A designator after the numbers, else one before them.
        for (qsizetype from = 1; from < s.size() && period == Period::None; ++from) {
            qsizetype length = 0;
            const Period p = matchDesignator(s, from, locale, length);
            if (p != Period::None && from + length == s.size()) {
                period = p;
                s.truncate(from);
            }
        }
        if (period == Period::None) {
            qsizetype length = 0;
            period = matchDesignator(s, 0, locale, length);
            s.remove(0, length);
        }
        s = s.trimmed();

        const QList<FormatToken> tokens = sanitizedTokens(locale);
        const qsizetype minutesAt = findField(tokens, QLatin1Char('m'));
        const QString separators[] = { timeSeparator(locale),
            literalBetween(tokens, minutesAt, findField(tokens, QLatin1Char('s'))),
            QStringLiteral(":") };

        int parts[3] = { 0, 0, 0 };
        int count = 0;
        qsizetype pos = 0;
        while (true) {
            if (count == 3)
                return -1;
            int value = 0;
            if (readNumber(s, pos, value) <= 0)
                return -1;
            parts[count++] = value;
            if (pos == s.size())
                break;
            qsizetype step = 0;
            for (const QString& separator : separators) {
                if (startsWithAt(s, pos, separator)) {
                    step = separator.size();
                    break;
                }
            }
            if (step == 0)
                return -1;
            pos += step;
        }
        if (count < 2)
            return -1;
        return timeOfDay(parts[0], parts[1], parts[2], period);
    }

} // namespace

QString longTimeFormat(const QLocale& locale) { return joinTokens(sanitizedTokens(locale)); }

QString shortDateFormat(const QLocale& locale) { return locale.dateFormat(QLocale::ShortFormat); }

QString timeSeparator(const QLocale& locale)
{
    const QList<FormatToken> tokens = sanitizedTokens(locale);
    const QString separator
        = literalBetween(tokens, findHours(tokens), findField(tokens, QLatin1Char('m'))).trimmed();
    // Formats that name the units in words ("H 'h' mm", "h시 m분") have no separator to
    // put between numbers.
    if (separator.isEmpty()
        || std::any_of(separator.begin(), separator.end(), [](QChar c) { return c.isLetter(); }))
        return QStringLiteral(":");
    return separator;
}

QString timeText(TDateTime value, const QLocale& locale)
{
    if (!std::isfinite(value))
        value = 0;
    // The time of day of the value: its fraction, as the time part of a negative value is
    // counted from its own midnight.
    const double fraction = std::fmod(std::fabs(value), 1.0);
    const qint64 ms = std::llround(fraction * MsPerDay) % qint64(MsPerDay);
    return locale.toString(QTime::fromMSecsSinceStartOfDay(int(ms)), longTimeFormat(locale));
}

QString dateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, shortDateFormat(locale));
}

QString dayKey(const QString& user, TDateTime day, const QLocale& locale)
{
    return user + QLatin1Char(' ') + dateText(dateOf(day), locale);
}

TDateTime parseTimeText(const QString& text, const QLocale& locale)
{
    qint64 ms = parseSeparated(text, locale);
    if (ms < 0) {
        // Formats that spell the fields out in words ("H 'h' mm 'min' ss 's'") read back
        // through the format itself.
        ms = parseWithFormat(text, locale);
        if (ms < 0)
            invalidTime(text);
    }
    return ms / MsPerDay;
}

} // namespace hv
