#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The time log in memory (`sl`): the lines of hourvane.txt in file order, one per user and
// day ("<user> <date>=<total>"). Lines are kept as the file's bytes, so a line that is never
// rewritten goes back byte for byte (blank lines, lines without "=", NUL bytes, bytes that are
// not valid UTF-8). An index of the first line of each key keeps lookups independent of the
// log's length.
class TimeLog {
public:
    int count() const;
    QByteArray rawLine(int index) const;
    QString line(int index) const;
    void clear();
    void appendLine(const QString& line);

    // The first line whose text before its first "=" equals key, letter case aside; -1 if none.
    int indexOfKey(const QString& key) const;
    // The text after key + "=" of the key's line; empty when the key has no line.
    QString readValue(const QString& key) const;
    // Replaces the key's first line by key + "=" + value (the key as given), or appends it.
    void writeValue(const QString& key, const QString& value);

    // Replaces the lines with the file's; a missing file leaves them unchanged.
    // Throws HvError("Cannot open file <path>").
    void load(const QString& fileName);
    // Writes every line with CR LF, atomically (temporary file, flush, rename).
    // Throws HvError("Cannot create file <path>").
    void save(const QString& fileName);

    // Line splitting and joining without the file: CR, LF, CR LF each end a line; the last
    // line may lack its end. Every written line ends with CR LF.
    void setBytes(const QByteArray& data);
    QByteArray bytes() const;

    // The user name a line names: the text before its first space; empty without a space.
    static QString userOfLine(const QString& line);

private:
    void rebuildIndex();

    QList<QByteArray> m_lines;
    QHash<QString, int> m_index; // folded key -> first line holding it
    // Set when a load failed although the file exists: a save must then not replace the
    // file's lines with the few in memory (see save()).
    bool m_loadFailed = false;
    QHash<QString, QString> m_pendingWrites; // folded key -> (key, value) written since a failed load
    QHash<QString, QString> m_pendingKeys;
};

// A sorted list of texts without duplicates, letter case aside (`slUsers`, `slCountDownComment`).
// The text as first added stays.
class StringHolder {
public:
    // Adds text unless an equal one (letter case aside) is present; returns whether added.
    bool add(const QString& text);
    bool contains(const QString& text) const;
    // Replaces the content, sorting and dropping duplicates.
    void setItems(const QStringList& items);
    const QStringList& items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    void clear() { m_items.clear(); }

private:
    QStringList m_items;
};
