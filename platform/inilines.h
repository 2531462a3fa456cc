#pragma once

// An INI file as QSettings reads it, edited as lines: a value set replaces its key's line or
// is added at the end of its section, a removed section loses its lines, and every other line
// (comments, blank lines, keys of other programs, their order) stays byte for byte. Work and
// memory grow with the file's size only, and nothing is written anywhere but the result.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class IniLines
{
public:
    explicit IniLines(const QByteArray& file);
    void setValue(const QString& section, const QString& name, const QString& value);
    void removeSection(const QString& section);
    QByteArray bytes() const;
    // The same bytes as pieces, most of them parts of the file given: nothing is copied.
    QList<QByteArrayView> pieces() const;

    // The forms QSettings writes and reads: a key or section name ("%XX" for what is not a
    // letter, digit, "_", "-" or "."), and a string value (quoted where a ",", ";" or "=" or
    // outer blanks would change it, with C escapes for quotes, backslashes and control
    // characters, "@" doubled at its start, UTF-8 otherwise).
    static QByteArray escapedKey(const QString& key);
    static QByteArray escapedSection(const QString& section);
    static QByteArray escapedValue(const QString& value);

private:
    // The section a line opens ("[name]"), as written between the brackets; null when the
    // line opens none.
    static QByteArray headerOf(const QByteArray& line);
    // The key of a "key=value" line, blanks around it dropped; null when the line has no "=".
    static QByteArray keyOf(const QByteArray& line);

    QByteArray m_file; // the lines below point into it
    QList<QByteArray> m_lines; // without their "\n"
    bool m_endsWithNewline = true;
};

// An INI file read as QSettings reads it (logical lines that quotes and a final backslash carry
// over line breaks, ";" comments, the "General" sections, escaped names, last key wins), kept
// compact: the file's bytes once, and for each key where its value lies in them. A value is
// decoded when it is asked for.
class IniReader
{
public:
    IniReader() = default;
    explicit IniReader(const QByteArray& file);

    // A string as QSettings reads it. A value QSettings reads as something else (a list, a
    // typed "@..." value) is the text written in the file where that holds no quote or escape,
    // else the list's items joined with ", ", else QSettings' text of the value.
    std::optional<QString> value(const QString& section, const QString& name) const;
    // Whether QSettings lists the section among its groups: some key lies under it.
    bool hasSection(const QString& section) const;

    // The reverse of IniLines::escapedKey: "%XX", "%UXXXX", "\\" as "/".
    static QString unescapedKey(QByteArrayView key);
    // A value's text as QSettings splits and unescapes it; true when it is a list.
    static bool unescapedValue(QByteArrayView value, QString& text, QStringList& list);

private:
    struct Span
    {
        qsizetype from = 0;
        qsizetype size = 0;
    };

    QByteArray m_file;
    QHash<QString, Span> m_values; // "section/name" (or "name" outside sections) to its value
    QSet<QString> m_sections;
};
