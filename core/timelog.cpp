#include "core/timelog.h"

#include "core/hverror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// Keys are matched letter case aside by Unicode simple case folding (QString::toCaseFolded),
// which needs no locale and treats every user of a shared log alike. ASCII keys take a fast
// path that gives the same bytes as the general one.
QByteArray foldKey(const char* data, qsizetype size)
{
    QByteArray folded(data, size);
    char* p = folded.data();
    for (qsizetype i = 0; i < size; ++i) {
        const uchar c = uchar(p[i]);
        if (c >= 0x80)
            return QString::fromUtf8(data, size).toCaseFolded().toUtf8();
        if (c >= 'A' && c <= 'Z')
            p[i] = char(c + ('a' - 'A'));
    }
    return folded;
}

QByteArray foldKey(const QString& key)
{
    const QByteArray utf8 = key.toUtf8();
    return foldKey(utf8.constData(), utf8.size());
}

QList<QByteArray> splitLines(const QByteArray& data)
{
    QList<QByteArray> lines;
    const char* const begin = data.constData();
    const char* const end = begin + data.size();
    const char* start = begin;
    const char* p = begin;
    while (p != end) {
        const char c = *p;
        if (c == '\r' || c == '\n') {
            lines.append(QByteArray(start, p - start));
            ++p;
            // CR LF is one line end; LF CR is a line end followed by an empty line.
            if (c == '\r' && p != end && *p == '\n')
                ++p;
            start = p;
        } else {
            ++p;
        }
    }
    if (start != end)
        lines.append(QByteArray(start, end - start));
    return lines;
}

// Reads the whole file; throws when it exists but cannot be read.
QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        throw HvError(QStringLiteral("Cannot open file %1").arg(fileName));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw HvError(QStringLiteral("Cannot open file %1").arg(fileName));
    return data;
}

} // namespace

int TimeLog::count() const { return int(m_lines.size()); }

QByteArray TimeLog::rawLine(int index) const { return m_lines.at(index); }

QString TimeLog::line(int index) const { return QString::fromUtf8(m_lines.at(index)); }

void TimeLog::clear()
{
    m_lines.clear();
    m_index.clear();
    m_synced = false;
}

void TimeLog::appendLine(const QString& line)
{
    m_lines.append(line.toUtf8());
    indexLine(int(m_lines.size()) - 1);
}

int TimeLog::indexOfKey(const QString& key) const
{
    if (key.contains(QLatin1Char('=')))
        return -1; // the text before a line's first "=" never holds one
    return m_index.value(foldKey(key), -1);
}

QString TimeLog::readValue(const QString& key) const
{
    const int i = indexOfKey(key);
    if (i < 0)
        return QString();
    // The line's key has the searched key's length (folding keeps lengths), so the value
    // starts right after the first "=".
    const QByteArray& raw = m_lines.at(i);
    const qsizetype eq = raw.indexOf('=');
    return QString::fromUtf8(raw.constData() + eq + 1, raw.size() - eq - 1);
}

void TimeLog::writeValue(const QString& key, const QString& value)
{
    writeLine(key, value);
    const QByteArray folded = foldKey(key);
    const auto it = m_pendingIndex.constFind(folded);
    if (it != m_pendingIndex.constEnd()) {
        m_pendingWrites[*it] = qMakePair(key, value);
    } else {
        m_pendingIndex.insert(folded, int(m_pendingWrites.size()));
        m_pendingWrites.append(qMakePair(key, value));
    }
}

void TimeLog::writeLine(const QString& key, const QString& value)
{
    // An empty value keeps the line (key + "="): lines are never removed.
    QByteArray line = key.toUtf8();
    line += '=';
    line += value.toUtf8();
    const int i = indexOfKey(key);
    if (i >= 0) {
        m_lines[i] = line; // same folded key: the index stays valid
    } else {
        m_lines.append(line);
        indexLine(int(m_lines.size()) - 1);
    }
}

void TimeLog::load(const QString& fileName)
{
    if (!QFileInfo::exists(fileName) && !QFileInfo(fileName).isSymLink())
        return;
    QByteArray data;
    try {
        data = readFile(fileName);
    } catch (const HvError&) {
        // The lines in memory do not stand for the file: keep any later save from
        // replacing the file's lines with them.
        if (!m_synced)
            m_loadFailed = true;
        throw;
    }
    m_lines = splitLines(data);
    rebuildIndex();
    m_loadFailed = false;
    m_synced = true;
    m_pendingWrites.clear();
    m_pendingIndex.clear();
}

void TimeLog::save(const QString& fileName)
{
    if (m_loadFailed && QFileInfo::exists(fileName)) {
        // The file's lines were never loaded: read them now and replay the writes made since,
        // or refuse to save. A file that has gone meanwhile is written from memory.
        const QByteArray data = readFile(fileName);
        m_lines = splitLines(data);
        rebuildIndex();
        for (const auto& write : std::as_const(m_pendingWrites))
            writeLine(write.first, write.second);
        m_loadFailed = false;
        m_synced = true;
    }

    const QByteArray data = bytes();
    QSaveFile file(fileName);
    // QSaveFile writes a temporary file beside the target, flushes it to disk (fsync) in
    // commit() and renames it over the target, so a failure leaves the old file whole.
    if (!file.open(QIODevice::WriteOnly))
        throw HvError(QStringLiteral("Cannot create file %1").arg(fileName));
    if (file.write(data) != data.size()) {
        file.cancelWriting(); // the temporary file goes with the object
        throw HvError(QStringLiteral("Cannot create file %1").arg(fileName));
    }
    if (!file.commit())
        throw HvError(QStringLiteral("Cannot create file %1").arg(fileName));
    m_loadFailed = false;
    m_synced = true;
    m_pendingWrites.clear();
    m_pendingIndex.clear();
}

void TimeLog::setBytes(const QByteArray& data)
{
    m_lines = splitLines(data);
    rebuildIndex();
    m_synced = false;
}

QByteArray TimeLog::bytes() const
{
    qsizetype size = 0;
    for (const QByteArray& line : m_lines)
        size += line.size() + 2;
    QByteArray data;
    data.reserve(size);
    for (const QByteArray& line : m_lines) {
        data += line;
        data += "\r\n";
    }
    return data;
}

QString TimeLog::userOfLine(const QString& line)
{
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    return space < 0 ? QString() : line.left(space);
}

void TimeLog::rebuildIndex()
{
    m_index.clear();
    m_index.reserve(m_lines.size());
    for (int i = 0; i < int(m_lines.size()); ++i)
        indexLine(i);
}

void TimeLog::indexLine(int index)
{
    const QByteArray& raw = m_lines.at(index);
    const qsizetype eq = raw.indexOf('=');
    if (eq < 0)
        return; // never found by a lookup
    // Only the first line of a key is ever read or written.
    const QByteArray key = foldKey(raw.constData(), eq);
    if (!m_index.contains(key))
        m_index.insert(key, index);
}

// StringHolder ------------------------------------------------------------------------------

namespace {

// Locale-aware order of the case-folded texts; texts that collate alike but differ are
// ordered by code point, so that only texts equal letter case aside compare equal.
int compareFolded(const QString& a, const QString& b)
{
    const QString fa = a.toCaseFolded();
    const QString fb = b.toCaseFolded();
    if (fa == fb)
        return 0;
    const int c = QString::localeAwareCompare(fa, fb);
    if (c != 0)
        return c;
    return fa < fb ? -1 : 1;
}

} // namespace

bool StringHolder::add(const QString& text)
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), text,
        [](const QString& item, const QString& t) { return compareFolded(item, t) < 0; });
    if (it != m_items.end() && compareFolded(*it, text) == 0)
        return false;
    m_items.insert(it, text);
    return true;
}

bool StringHolder::contains(const QString& text) const
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), text,
        [](const QString& item, const QString& t) { return compareFolded(item, t) < 0; });
    return it != m_items.end() && compareFolded(*it, text) == 0;
}

void StringHolder::setItems(const QStringList& items)
{
    m_items = items;
    std::stable_sort(m_items.begin(), m_items.end(),
        [](const QString& a, const QString& b) { return compareFolded(a, b) < 0; });
    m_items.erase(std::unique(m_items.begin(), m_items.end(),
                      [](const QString& a, const QString& b) { return compareFolded(a, b) == 0; }),
        m_items.end());
}
