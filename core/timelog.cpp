#include "core/timelog.h"

#include "core/hverror.h"

#include <QCoreApplication>
#include <QHashFunctions>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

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

// The number of bytes at the start that a and b share.
qsizetype commonPrefix(const QByteArray& a, const QByteArray& b)
{
    const qsizetype size = qMin(a.size(), b.size());
    constexpr qsizetype Block = 4096;
    qsizetype i = 0;
    while (i + Block <= size && std::memcmp(a.constData() + i, b.constData() + i, Block) == 0)
        i += Block;
    while (i < size && a.at(i) == b.at(i))
        ++i;
    return i;
}

// The lines of data from the byte `from` on, which must start a line. They point into
// `data`, which must outlive them and never change. expectedLines: a good guess of their
// number, or -1 to count them first.
QList<QByteArray> splitLines(
    const QByteArray& data, qsizetype from = 0, qsizetype expectedLines = -1)
{
    QList<QByteArray> lines;
    const char* start = data.constData() + from;
    const char* const end = data.constData() + data.size();
    lines.reserve(expectedLines >= 0 ? expectedLines : qsizetype(std::count(start, end, '\n')) + 1);
    // memchr finds the ends many bytes at a time: the next LF, then any CR before it.
    while (start != end) {
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', size_t(end - start)));
        const char* const stop = lf ? lf : end;
        const char* cr;
        while ((cr = static_cast<const char*>(std::memchr(start, '\r', size_t(stop - start))))) {
            lines.append(QByteArray::fromRawData(start, cr - start));
            start = cr + 1;
            // CR LF is one line end; LF CR is a line end followed by an empty line.
            if (start == lf)
                break;
        }
        if (start == lf) {
            if (cr != lf - 1) // else the CR before it ended the line already
                lines.append(QByteArray::fromRawData(start, 0));
            start = lf + 1;
        } else if (lf) {
            lines.append(QByteArray::fromRawData(start, lf - start));
            start = lf + 1;
        } else {
            if (start != end)
                lines.append(QByteArray::fromRawData(start, end - start));
            start = end;
        }
    }
    return lines;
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
    forgetBase();
}

void TimeLog::appendLine(const QString& line)
{
    forgetBase();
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

bool TimeLog::hasUnsavedWrite(const QString& key) const
{
    const QByteArray utf8 = key.toUtf8();
    return m_pendingIndex.contains(foldKey(utf8.constData(), utf8.size()));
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
    LogFile::Stamp now;
    if (!LogFile::stampOf(fileName, &now)) {
        if (!LogFile::isSymLink(fileName))
            return; // missing: the lines stay
    } else if (m_baseFile == fileName && now == m_baseStamp && !m_loadFailed) {
        return; // the lines are the file's already, with the unsaved writes over them
    }
    const QString failureText
        = QCoreApplication::translate("Errors", "Cannot open file %1").arg(fileName);
    QByteArray data;
    LogFile::Stamp stamp;
    try {
        // Under the lock: a copy that rewrites the log in place is never seen half-way, and
        // one killed doing so has its old bytes played back first.
        const LogFile::Lock lock(fileName, LockWaitMs, failureText, LogFile::Lock::Purpose::Load);
        data = LogFile::read(fileName, &stamp, failureText);
    } catch (const HvError&) {
        // The lines in memory do not stand for the file: keep any later save from
        // replacing the file's lines with them.
        if (!m_synced)
            m_loadFailed = true;
        throw;
    }
    setContent(std::move(data));
    m_baseFile = fileName;
    m_baseStamp = stamp;
    m_baseLines = count();
    // Writes that no save has stored yet are this copy's own count: a reload keeps them over
    // the file's lines, so the next save that succeeds still stores them.
    replayPendingWrites();
    m_loadFailed = false;
    m_synced = true;
}

void TimeLog::save(const QString& fileName)
{
    const QString failureText
        = QCoreApplication::translate("Errors", "Cannot create file %1").arg(fileName);
    // A link is followed only when the user running this copy made it: the file it ends at
    // is the one read, locked and written.
    const QString target = LogFile::writableTarget(fileName, failureText);
    const LogFile::Lock lock(target, LockWaitMs, failureText);
    mergeFile(fileName, target, failureText);
    const QByteArray data = bytes();
    LogFile::write(target, data);
    rebaseOnto(data);
    // Still under the lock: no other copy has changed the file since it was written.
    if (LogFile::stampOf(target, &m_baseStamp))
        m_baseFile = fileName;
    else
        forgetBase();
    m_loadFailed = false;
    m_synced = true;
    m_pendingWrites.clear();
    m_pendingIndex.clear();
}

// The file as it stands, with this log's pending writes replayed onto it. A missing file
// leaves the lines as they are: what was last loaded, with the writes since. Throws, with
// the lines unchanged, when the file exists but cannot be read: writing without its lines
// would drop what other copies stored.
void TimeLog::mergeFile(const QString& fileName, const QString& target, const QString& failureText)
{
    LogFile::Stamp now;
    if (!LogFile::stampOf(target, &now) && !LogFile::isSymLink(target))
        return;
    LogFile::Stamp stamp;
    QByteArray data = LogFile::read(target, &stamp, failureText);
    // The bytes that the lines stand for, unchanged, hold the pending writes already: no need
    // to split and index them again. Compared by content, as a file rewritten within one tick
    // of the file system's clock may keep its times.
    if (m_baseFile != fileName) {
        setContent(std::move(data));
        m_baseLines = count();
        replayPendingWrites();
    } else if (data != m_buffer) {
        replaceBase(std::move(data));
        replayPendingWrites();
    }
    m_baseFile = fileName;
    m_baseStamp = stamp;
    m_loadFailed = false;
    m_synced = true;
}

// The file's bytes in place of the base, which another copy has changed since. While every
// base line keeps its key (letter case aside) in its place and lines were only added after
// them, as when other copies update and add their own day lines, the index stays and only the
// added lines join it; otherwise it is built anew.
void TimeLog::replaceBase(QByteArray data)
{
    data.detach(); // the lines point into it: it must be ours alone (no copy when it is)
    // The base lines that end, with their line end, within the bytes that the file still
    // shares with the base are the same in it, at the same place: they are pointed there,
    // and only the rest of the file is split. A pending write's line has its own bytes and
    // ends the shared lines.
    const qsizetype same = commonPrefix(m_buffer, data);
    const quintptr oldStart = quintptr(m_buffer.constData());
    qsizetype kept = 0;
    qsizetype next = 0; // where the line after the kept ones starts
    while (kept < m_baseLines) {
        const QByteArray& line = m_lines.at(kept);
        if (quintptr(line.constData()) - oldStart != quintptr(next))
            break;
        const qsizetype end = next + line.size();
        if (end + 2 > same)
            break;
        next = end + (data.at(end) == '\r' && data.at(end + 1) == '\n' ? 2 : 1);
        ++kept;
    }
    QList<QByteArray> rest = splitLines(data, next, m_lines.size() - kept + 64);

    bool keysKept = m_lines.size() == m_baseLines && kept + rest.size() >= m_baseLines;
    for (qsizetype i = kept; keysKept && i < m_baseLines; ++i) {
        const QByteArray& had = m_lines.at(i);
        const QByteArray& has = rest.at(i - kept);
        const qsizetype hadEnd = had.indexOf('=');
        const qsizetype hasEnd = has.indexOf('=');
        if (hadEnd < 0 || hasEnd < 0)
            keysKept = hadEnd == hasEnd;
        else if (hadEnd != hasEnd
            || std::memcmp(had.constData(), has.constData(), size_t(hadEnd)) != 0)
            keysKept = keysEqual(had.constData(), hadEnd, has.constData(), hasEnd);
    }

    m_lines.resize(kept);
    const char* const newStart = data.constData();
    for (QByteArray& line : m_lines)
        line = QByteArray::fromRawData(
            newStart + (quintptr(line.constData()) - oldStart), line.size());
    m_lines.append(std::move(rest));
    m_buffer = std::move(data); // no line points into the old buffer any more
    if (keysKept) {
        for (int i = m_baseLines; i < count(); ++i)
            indexLine(i);
    } else {
        rebuildIndex();
    }
    m_baseLines = count();
}

void TimeLog::replayPendingWrites()
{
    for (const auto& write : std::as_const(m_pendingWrites))
        writeLine(write.first, write.second);
}

// After a save: the lines point into the bytes just written, which stand for the file from
// now on, and the old buffer and the rewritten lines' own copies go.
void TimeLog::rebaseOnto(const QByteArray& written)
{
    const char* p = written.constData();
    for (QByteArray& line : m_lines) {
        const qsizetype size = line.size();
        line = QByteArray::fromRawData(p, size);
        p += size + 2; // CR LF
    }
    m_buffer = written;
    m_baseLines = count();
}

void TimeLog::setBytes(const QByteArray& data)
{
    setContent(data);
    m_synced = false;
    forgetBase();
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

QStringList TimeLog::userNames() const
{
    // The lines of one user repeat the same bytes. A small direct-mapped table of names seen
    // (each the first bytes of a line) catches the repeats of a log's usual few users without
    // decoding them; a repeat it misses is only a duplicate more. A space byte is always a
    // space of the text: UTF-8 never uses it inside a sequence, and a broken sequence before
    // it decodes alike either way.
    struct Seen
    {
        size_t hash = 0;
        int line = -1; // -1: empty
        int size = 0;
    };
    constexpr size_t Slots = 4096;
    std::vector<Seen> seen(Slots);
    QStringList names;
    const int count = int(m_lines.size());
    for (int i = 0; i < count; ++i) {
        const QByteArray& raw = m_lines.at(i);
        const int size = int(qMax<qsizetype>(raw.indexOf(' '), 0));
        const size_t hash = qHash(QByteArrayView(raw.constData(), size));
        Seen& slot = seen[hash % Slots];
        if (slot.line >= 0 && slot.hash == hash && slot.size == size
            && std::memcmp(m_lines.at(slot.line).constData(), raw.constData(), size_t(size)) == 0)
            continue;
        slot = Seen { hash, i, size };
        names.append(QString::fromUtf8(raw.constData(), size));
    }
    return names;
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
