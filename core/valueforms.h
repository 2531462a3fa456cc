#pragma once

// The textual forms in which settings are stored, and the rules for reading them back.
// Every reader takes the current value and returns the new one, so that "leaves the
// setting unchanged" is simply returning the current value.

#include <QString>
#include <QStringList>
#include <optional>

enum class FontPitch { Default, Variable, Fixed };

// A font as stored: seven parts. The colour is a 32-bit signed number in blue-green-red
// order (red is the low byte), so 255 is red and 16711680 is blue.
struct FontValue
{
    int charset = 1; // the default character set
    int colour = 0;
    int height = -11; // negative: character height in pixels (8 points at 96 dpi)
    QString name = QStringLiteral("MS Sans Serif");
    FontPitch pitch = FontPitch::Default;
    int size = 8; // points; applied after the height, so it wins when they disagree
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontValue& o) const;
    bool operator!=(const FontValue& o) const { return !(*this == o); }
};

// The default font in another colour.
inline FontValue fontColoured(int colour)
{
    FontValue font;
    font.colour = colour;
    return font;
}

// The part names that follow a font's value name (lMark1_Font + "Color"), in stored order.
QStringList fontPartNames();

// Inclusive range and step of a spin field.
struct SpinRange
{
    int minimum = 0;
    int maximum = 0;
    int step = 1;
};

namespace ValueForms {

// Booleans: "True" / "False"; read without regard to case, any other text keeps current.
QString writeBool(bool value);
bool readBool(const QString& text, bool current);

// Spin fields: bare digits for a whole number. Read as floating point (C form or the
// system locale's); a text that does not convert (also inf/nan) keeps current. The
// number is clamped into the range first and then rounded half away from zero.
QString writeSpin(double value);
int readSpin(const QString& text, int current, const SpinRange& range);

// Texts: leading and trailing blanks and control characters (U+0000..U+0020, U+007F)
// are removed on writing and on reading.
QString trimText(const QString& text);
QString writeText(const QString& text);
QString readText(const QString& text);

// Integers (font parts): decimal with an optional minus sign; anything else reads 0.
QString writeInt(int value);
int readInt(const QString& text);

// Pitch names "fpDefault", "fpVariable", "fpFixed"; read without regard to case, an
// unknown word keeps current.
QString writePitch(FontPitch pitch);
FontPitch readPitch(const QString& text, FontPitch current);

// Style sets "[fsBold,fsItalic,fsUnderline,fsStrikeOut]" in that order, "[]" for none.
// Reading splits at brackets, commas and blanks and skips words that are no style names
// (the names compare without regard to case). The style fields of `current` other than
// the four flags are returned unchanged.
QString writeStyle(const FontValue& font);
FontValue readStyle(const QString& text, const FontValue& current);

// The seven stored parts of a font, in the order fontPartNames() gives.
QStringList writeFont(const FontValue& font);
// Applies the stored parts that are present (std::nullopt: value missing, part kept).
FontValue readFont(const QList<std::optional<QString>>& parts, const FontValue& current);

// Comma-joined whole numbers, as the placement values "MinMaxPos" and "NormPos" use.
QString writeIntList(const QList<int>& values);
// Splits at commas and blanks; position i that is missing or unreadable takes fallback[i].
QList<int> readIntList(const QString& text, const QList<int>& fallback);
// "Flags": decimal, or hexadecimal after "0x"; unreadable keeps current.
int readFlags(const QString& text, int current);

// String lists: the largest "Count" that a restore accepts. A larger count (a damaged
// or hostile value) leaves the list unchanged rather than building millions of lines.
constexpr int maxStringListCount = 100000;
// "Count" as read: std::nullopt when the list is to stay unchanged (0, negative, not a
// number, or too large); a missing "Count" is passed as std::nullopt text and means 0.
std::optional<int> readListCount(const std::optional<QString>& text);

} // namespace ValueForms
