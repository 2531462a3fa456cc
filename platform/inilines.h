#pragma once

// An INI file as QSettings reads it, edited as lines: a value set replaces its key's line or
// is added at the end of its section, a removed section loses its lines, and every other line
// (comments, blank lines, keys of other programs, their order) stays byte for byte. Work and
// memory grow with the file's size only, and nothing is written anywhere but the result.

#include <QByteArray>
#include <QList>
#include <QString>

class IniLines
{
public:
    explicit IniLines(const QByteArray& file);
    void setValue(const QString& section, const QString& name, const QString& value);
    void removeSection(const QString& section);
    QByteArray bytes() const;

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
