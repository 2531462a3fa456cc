#include "core/timelog.h"

#include "core/hverror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <utility>

namespace {

bool isAscii(const char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (uchar(data[i]) >= 0x80)
            return false;
    }
    return true;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c; }

// Keys are matched letter case aside by Unicode simple case folding (QString::toCaseFolded),
// which needs no locale and treats every user of a shared log alike. The folded key in UTF-8;
// ASCII keys fold by lowering A-Z, which gives the same bytes as the general path.
QByteArray foldKey(const char* data, qsizetype size)
{
    if (!isAscii(data, size))
        return QString::fromUtf8(data, size).toCaseFolded().toUtf8();
    QByteArray folded(data, size);
    for (char& c : folded)
        c = asciiLower(c);
    return folded;
}

// FNV-1a over the folded bytes. ASCII keys are hashed without building the folded copy.
quint64 hashFolded(const char* data, qsizetype size)
{
    quint64 h = 14695981039346656037ull;
    for (qsizetype i = 0; i < size; ++i) {
        h ^= uchar(asciiLower(data[i]));
        h *= 1099511628211ull;
    }
    return h;
}

// FNV-1a spreads keys that differ in their last bytes badly over the low bits that pick a
// slot; the finalizer of MurmurHash3 mixes all bits into them.
quint64 mixed(quint64 h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

quint64 keyHash(const char* data, qsizetype size)
{
    if (isAscii(data, size))
        return mixed(hashFolded(data, size));
    const QByteArray folded = foldKey(data, size);
    return mixed(hashFolded(folded.constData(), folded.size()));
}

bool keysEqual(const char* a, qsizetype aSize, const char* b, qsizetype bSize)
{
    if (isAscii(a, aSize) && isAscii(b, bSize)) {
        if (aSize != bSize)
            return false;
        for (qsizetype i = 0; i < aSize; ++i) {
            if (asciiLower(a[i]) != asciiLower(b[i]))
                return false;
        }
        return true;
    }
    return foldKey(a, aSize) == foldKey(b, bSize);
}

// Lines point into `data`, which must outlive them and never change.
QList<QByteArray> splitLines(const QByteArray& data)
{
    QList<QByteArray> lines;
    lines.reserve(data.count('\n') + 1);
    const char* const begin = data.constData();
    const char* const end = begin + data.size();
    const char* start = begin;
    const char* p = begin;
    while (p != end) {
        const char c = *p;
        if (c == '\r' || c == '\n') {
            lines.append(QByteArray::fromRawData(start, p - start));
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
        lines.append(QByteArray::fromRawData(start, end - start));
    return lines;
}

// Reads the whole file; throws when it exists but cannot be read.
QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        throw HvError(QStringLiteral("Cannot open file %1").arg(fileName));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw HvError(QStringLiteral("Cannot open file %1").arg(fileName));
    return data;
}

} // namespace

int TimeLog::count() const { return int(m_lines.size()); }

QByteArray TimeLog::rawLine(int index) const
{
    const QByteArray& line = m_lines.at(index);
    return QByteArray(line.constData(), line.size()); // a copy that does not point into m_buffer
}

QString TimeLog::line(int index) const { return QString::fromUtf8(m_lines.at(index)); }

void TimeLog::clear()
{
    m_lines.clear();
    m_buffer.clear();
    m_index.clear();
    m_indexed = 0;
    m_synced = false;
}

void TimeLog::appendLine(const QString& line)
{
    m_lines.append(line.toUtf8());
    indexLine(int(m_lines.size()) - 1);
}

int TimeLog::indexOfKey(const QString& key) const
{
    if (key.contains(QLatin1Char('=')) || m_index.isEmpty())
        return -1; // the text before a line's first "=" never holds one
    const QByteArray utf8 = key.toUtf8();
    const int slot
        = findSlot(keyHash(utf8.constData(), utf8.size()), utf8.constData(), utf8.size());
    return m_index.at(slot).line;
}

QString TimeLog::readValue(const QString& key) const
{
    const int i = indexOfKey(key);
    if (i < 0)
        return QString();
    // The line's key has the searched key's length (simple folding keeps lengths), so the
    // value starts right after the first "=".
    const QByteArray& raw = m_lines.at(i);
    const qsizetype eq = raw.indexOf('=');
    return QString::fromUtf8(raw.constData() + eq + 1, raw.size() - eq - 1);
}

void TimeLog::writeValue(const QString& key, const QString& value)
{
    writeLine(key, value);
    const QByteArray utf8 = key.toUtf8();
    const QByteArray folded = foldKey(utf8.constData(), utf8.size());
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
    setContent(std::move(data));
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
        setContent(readFile(fileName));
        for (const auto& write : std::as_const(m_pendingWrites))
            writeLine(write.first, write.second);
        m_loadFailed = false;
        m_synced = true;
    }

    const QByteArray data = bytes();
    QSaveFile file(fileName);
    // QSaveFile writes a temporary file beside the target, flushes it to disk (fdatasync) in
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
    setContent(data);
    m_synced = false;
}

void TimeLog::setContent(QByteArray data)
{
    data.detach(); // the lines point into it: it must be ours alone (no copy when it is)
    QList<QByteArray> lines = splitLines(data);
    m_lines = std::move(lines);
    m_buffer = std::move(data); // the old lines, gone above, pointed into the old buffer
    rebuildIndex();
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
    qsizetype capacity = 16;
    while (capacity < m_lines.size() * 2)
        capacity *= 2;
    m_index = QList<Slot>(capacity);
    m_indexed = 0;
    // In batches: the hashes first, with a prefetch of their slots, then the inserts, so that
    // the cache misses of a large table overlap instead of following one another.
    constexpr int Batch = 32;
    const qsizetype mask = capacity - 1;
    quint64 hashes[Batch];
    qsizetype ends[Batch];
    const int count = int(m_lines.size());
    for (int first = 0; first < count; first += Batch) {
        const int n = qMin(Batch, count - first);
        for (int k = 0; k < n; ++k) {
            const QByteArray& raw = m_lines.at(first + k);
            ends[k] = raw.indexOf('=');
            if (ends[k] < 0)
                continue;
            hashes[k] = keyHash(raw.constData(), ends[k]);
#if defined(__GNUC__)
            __builtin_prefetch(m_index.constData() + (qsizetype(hashes[k]) & mask));
#endif
        }
        for (int k = 0; k < n; ++k) {
            if (ends[k] < 0)
                continue; // never found by a lookup
            const QByteArray& raw = m_lines.at(first + k);
            const int pos = findSlot(hashes[k], raw.constData(), ends[k]);
            if (m_index.at(pos).line >= 0)
                continue; // only the first line of a key is ever read or written
            m_index[pos] = Slot { quint32(hashes[k] >> 32), first + k };
            ++m_indexed;
        }
    }
}

// The slot holding the key, or the empty slot where it would go.
int TimeLog::findSlot(quint64 hash, const char* key, qsizetype size) const
{
    const qsizetype mask = m_index.size() - 1;
    qsizetype pos = qsizetype(hash) & mask;
    while (true) {
        const Slot& slot = m_index.at(pos);
        if (slot.line < 0)
            return int(pos);
        if (slot.tag == quint32(hash >> 32)) {
            const QByteArray& line = m_lines.at(slot.line);
            const qsizetype eq = line.indexOf('=');
            if (keysEqual(line.constData(), eq, key, size))
                return int(pos);
        }
        pos = (pos + 1) & mask;
    }
}

void TimeLog::indexLine(int index)
{
    const QByteArray& raw = m_lines.at(index);
    const qsizetype eq = raw.indexOf('=');
    if (eq < 0)
        return; // never found by a lookup
    if ((m_indexed + 1) * 2 > m_index.size()) {
        // Grow: the keys, known to differ, go into a table twice the size.
        const QList<Slot> old
            = std::exchange(m_index, QList<Slot>(qMax<qsizetype>(16, m_index.size() * 2)));
        const qsizetype mask = m_index.size() - 1;
        for (const Slot& slot : old) {
            if (slot.line < 0)
                continue;
            const QByteArray& line = m_lines.at(slot.line);
            qsizetype pos = qsizetype(keyHash(line.constData(), line.indexOf('='))) & mask;
            while (m_index.at(pos).line >= 0)
                pos = (pos + 1) & mask;
            m_index[pos] = slot;
        }
    }
    const quint64 hash = keyHash(raw.constData(), eq);
    const int pos = findSlot(hash, raw.constData(), eq);
    if (m_index.at(pos).line >= 0)
        return; // only the first line of a key is ever read or written
    m_index[pos] = Slot { quint32(hash >> 32), index };
    ++m_indexed;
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
