/*
 * Turns settings values into their stored text and reads such text back, mostly in pairs of a
 * writer and a reader. The font functions are built from the smaller ones: writeFont puts a font
 * together from the integer, pitch and style writers, and readFont hands each part that is present
 * to the matching reader. No reader reports an error; unusable text gives the current value, a
 * fallback element, zero or no value, depending on the function.
 */
#include "core/valueforms.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

// Covers every field of FontValue; a field added there must be added here too, or fonts that
// differ only in it compare equal.
bool FontValue::operator==(const FontValue& o) const
{
    return charset == o.charset && colour == o.colour && height == o.height && name == o.name
        && pitch == o.pitch && size == o.size && bold == o.bold && italic == o.italic
        && underline == o.underline && strikeOut == o.strikeOut;
}

// The positions must match the list in writeFont and the part numbers in readFont, since nothing
// else ties a name to its value.
QStringList fontPartNames()
{
    return { QStringLiteral("Charset"), QStringLiteral("Color"), QStringLiteral("Height"),
        QStringLiteral("Name"), QStringLiteral("Pitch"), QStringLiteral("Size"),
        QStringLiteral("Style") };
}

namespace ValueForms {

namespace {
    bool isTrimmed(QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0x7f; }

    const QRegularExpression& listSeparators()
    {
        static const QRegularExpression re(QStringLiteral("[\\[\\],\\s]+"));
        return re;
    }
}

QString writeBool(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

bool readBool(const QString& text, bool current)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return current;
}

QString writeSpin(double value)
{
    // General format with up to 18 significant digits: a whole number is its bare digits.
    // Built in the C form (no group separators, ASCII minus) with the locale's decimal point.
    QString text = QString::number(value, 'g', 18);
    // The C form holds at most one point, so 2.5 becomes "2,5" where the system uses a decimal
    // comma.
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

int readSpin(const QString& text, int current, const SpinRange& range)
{
    const QString t = text.trimmed();
    bool ok = false;
    // The C form is tried first, so "1.5" means one and a half under any system locale; the
    // locale's own form counts only when this fails.
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        v = QLocale::system().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return current;
    // Clamping before rounding keeps huge values away from the integer conversion.
    v = std::clamp(v, double(range.minimum), double(range.maximum));
    // The bounds are whole numbers, so rounding cannot leave the range. With 0 to 100, "250" gives
    // 100 and "2.5" gives 3.
    return int(std::round(v));
}

QString trimText(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text.at(begin)))
        ++begin;
    // For text of blanks alone the first loop has already moved begin to end, so this one does not
    // run and the result is empty.
    while (end > begin && isTrimmed(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString writeText(const QString& text) { return trimText(text); }
QString readText(const QString& text) { return trimText(text); }

QString writeInt(int value) { return QString::number(value); }

int readInt(const QString& text)
{
    bool ok = false;
    // A number too large for int also fails to convert and so reads as 0.
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? v : 0;
}

QString writePitch(FontPitch pitch)
{
    switch (pitch) {
    case FontPitch::Variable:
        return QStringLiteral("fpVariable");
    case FontPitch::Fixed:
        return QStringLiteral("fpFixed");
    case FontPitch::Default:
        break;
    }
    return QStringLiteral("fpDefault");
}

FontPitch readPitch(const QString& text, FontPitch current)
{
    // Comparing with writePitch's own output keeps the spellings in one place; a new pitch must
    // join this list to be read back.
    for (FontPitch p : { FontPitch::Default, FontPitch::Variable, FontPitch::Fixed }) {
        if (text.compare(writePitch(p), Qt::CaseInsensitive) == 0)
            return p;
    }
    return current;
}

QString writeStyle(const FontValue& font)
{
    QStringList names;
    if (font.bold)
        names << QStringLiteral("fsBold");
    if (font.italic)
        names << QStringLiteral("fsItalic");
    if (font.underline)
        names << QStringLiteral("fsUnderline");
    if (font.strikeOut)
        names << QStringLiteral("fsStrikeOut");
    return QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
}

FontValue readStyle(const QString& text, const FontValue& current)
{
    FontValue f = current;
    // The flags are cleared first because a style is switched off by its word being absent:
    // "[fsItalic]" read onto a bold font leaves italic only.
    f.bold = f.italic = f.underline = f.strikeOut = false;
    const QStringList words = text.split(listSeparators(), Qt::SkipEmptyParts);
    for (const QString& w : words) {
        if (w.compare(QLatin1String("fsBold"), Qt::CaseInsensitive) == 0)
            f.bold = true;
        else if (w.compare(QLatin1String("fsItalic"), Qt::CaseInsensitive) == 0)
            f.italic = true;
        else if (w.compare(QLatin1String("fsUnderline"), Qt::CaseInsensitive) == 0)
            f.underline = true;
        else if (w.compare(QLatin1String("fsStrikeOut"), Qt::CaseInsensitive) == 0)
            f.strikeOut = true;
    }
    return f;
}

QStringList writeFont(const FontValue& font)
{
    return { writeInt(font.charset), writeInt(font.colour), writeInt(font.height), font.name,
        writePitch(font.pitch), writeInt(font.size), writeStyle(font) };
}

FontValue readFont(const QList<std::optional<QString>>& parts, const FontValue& current)
{
    FontValue f = current;
    // A list shorter than seven counts as having its last parts missing. The static empty value
    // gives the returned reference something that outlives the call.
    auto part = [&](int i) -> const std::optional<QString>& {
        static const std::optional<QString> none;
        return i < parts.size() ? parts.at(i) : none;
    };
    // A numeric part that is present but unreadable becomes 0; only a missing one keeps the
    // current number.
    if (part(0))
        f.charset = readInt(*part(0));
    if (part(1))
        f.colour = readInt(*part(1));
    if (part(2))
        f.height = readInt(*part(2));
    if (part(3))
        f.name = *part(3);
    if (part(4))
        f.pitch = readPitch(*part(4), f.pitch);
    if (part(5))
        f.size = readInt(*part(5));
    // Starts from f, not current, so that the parts applied above survive.
    if (part(6))
        f = readStyle(*part(6), f);
    return f;
}

QString writeIntList(const QList<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

QList<int> readIntList(const QString& text, const QList<int>& fallback)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList words = text.split(separators, Qt::SkipEmptyParts);
    QList<int> result;
    // The fallback sets the length of the result. With fallback 1, 2, 3 the text "10,x,30,40"
    // gives 10, 2, 30.
    for (qsizetype i = 0; i < fallback.size(); ++i) {
        bool ok = false;
        const int v = i < words.size() ? words.at(i).toInt(&ok, 10) : 0;
        result << (ok ? v : fallback.at(i));
    }
    return result;
}

int readFlags(const QString& text, int current)
{
    const QString t = text.trimmed();
    bool ok = false;
    int v = 0;
    // Hexadecimal goes through the unsigned conversion so that the top bit may be set:
    // "0xFFFFFFFF" gives -1.
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = int(t.mid(2).toUInt(&ok, 16));
    else
        v = t.toInt(&ok, 10);
    return ok ? v : current;
}

std::optional<int> readListCount(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int count = text->trimmed().toInt(&ok, 10);
    if (!ok || count <= 0 || count > maxStringListCount)
        return std::nullopt;
    return count;
}

} // namespace ValueForms
