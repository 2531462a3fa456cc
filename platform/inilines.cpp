/*
 * Edits INI text and looks values up in it, with two parsers that share no state and meet only in
 * the file format. The editor cuts the file at each "\n", changes whole lines in setValue and
 * removeSection, and joins them again in bytes or pieces. The reader scans the logical lines once
 * in its constructor and notes where each value lies; value() later cuts those bytes out and
 * decodes them. What the escaping functions write, the unescaping ones turn back, so a change on
 * one side needs its match on the other.
 */
#include "platform/inilines.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>
#include <QVariant>

#include <cstring>
#include <utility>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

const char HexDigits[] = "0123456789ABCDEF";

// Writes the lowest `digits` hex digits, highest first and padded with zeros: 0xE9 with 2 digits
// gives "E" at shift 4, then "9" at shift 0.
void appendHex(QByteArray& out, uint value, int digits)
{
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += HexDigits[(value >> shift) & 0xF];
}

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// The lines are made with fromRawData and point into m_file, which must stay unchanged while they
// are in use. An empty file gives no lines and leaves m_endsWithNewline true, so that lines added
// later end with a newline.
IniLines::IniLines(const QByteArray& file)
    : m_file(file)
{
    if (m_file.isEmpty())
        return;
    m_endsWithNewline = m_file.endsWith('\n');
    const char* data = m_file.constData();
    // The final newline is left out of the scan, so that "a\n" is one line and not two; bytes()
    // puts it back from m_endsWithNewline.
    const qsizetype size = m_file.size() - (m_endsWithNewline ? 1 : 0);
    qsizetype start = 0;
    while (start <= size) {
        const char* end = static_cast<const char*>(std::memchr(data + start, '\n', size - start));
        const qsizetype stop = end ? end - data : size;
        m_lines.append(QByteArray::fromRawData(data + start, stop - start));
        start = stop + 1;
    }
}

QByteArray IniLines::headerOf(const QByteArray& line)
{
    qsizetype i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    if (i == line.size() || line[i] != '[')
        return QByteArray();
    const qsizetype close = line.indexOf(']', i);
    if (close < 0)
        return QByteArray();
    return line.mid(i + 1, close - i - 1);
}

// Cuts at the first "=", so the value may hold more of them. A comment such as "; x=1" yields ";
// x", which equals no escaped key, since escapedKey turns ";" and blanks into "%XX".
QByteArray IniLines::keyOf(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return QByteArray();
    qsizetype begin = 0;
    qsizetype end = eq;
    while (begin < end && isBlank(line[begin]))
        ++begin;
    while (end > begin && isBlank(line[end - 1]))
        --end;
    return line.mid(begin, end - begin);
}

// Walks all lines once, replacing matches as it goes and remembering where a new line would fit.
// Keys before the first header are not touched, as inSection starts false.
void IniLines::setValue(const QString& section, const QString& name, const QString& value)
{
    const QByteArray header = escapedSection(section);
    const QByteArray key = escapedKey(name);
    const QByteArray line = key + '=' + escapedValue(value);
    bool inSection = false;
    bool replaced = false;
    qsizetype lastOfSection = -1; // the last line that is not blank in the section's last block
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QByteArray opened = headerOf(m_lines[i]);
        // isNull and not isEmpty: a header "[]" has an empty name but still ends the section
        // before it.
        if (!opened.isNull()) {
            inSection = opened == header;
            if (inSection)
                lastOfSection = i;
            continue;
        }
        if (!inSection)
            continue;
        if (keyOf(m_lines[i]) == key) {
            // QSettings reads the last of two equal keys; both get the new value.
            m_lines[i] = line;
            replaced = true;
        }
        if (!m_lines[i].trimmed().isEmpty())
            lastOfSection = i;
    }
    if (replaced)
        return;
    // Inserting after the last line that is not blank keeps the gap before the next header: for
    // "[a]", "x=1", "", "[b]" lastOfSection is 1, and the new line gets index 2.
    if (lastOfSection >= 0) {
        m_lines.insert(lastOfSection + 1, line);
        return;
    }
    // A new section at the end, after a blank line as QSettings separates them.
    if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
        m_lines.append(QByteArray());
    m_lines.append('[' + header + ']');
    m_lines.append(line);
    m_endsWithNewline = true;
}

// Every block of this name goes, from its header up to the next header of another name, with the
// comments and blank lines inside it. Lines before the first header stay.
void IniLines::removeSection(const QString& section)
{
    const QByteArray header = escapedSection(section);
    bool inSection = false;
    QList<QByteArray> kept;
    kept.reserve(m_lines.size());
    for (const QByteArray& line : std::as_const(m_lines)) {
        const QByteArray opened = headerOf(line);
        if (!opened.isNull())
            inSection = opened == header;
        if (!inSection)
            kept.append(line);
    }
    m_lines = kept;
}

QByteArray IniLines::bytes() const
{
    qsizetype size = 0;
    for (const QByteArray& line : m_lines)
        size += line.size() + 1;
    QByteArray out;
    out.reserve(size);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i];
        // The last line gets a newline only if m_endsWithNewline says so. After an insertion at
        // the end the old last line is no longer last, so it gets one here.
        if (i + 1 < m_lines.size() || m_endsWithNewline)
            out += '\n';
    }
    return out;
}

// The views point into the lines or at the literal newline, so they hold only until this object is
// changed or destroyed. The newline rule must stay the same as in bytes().
QList<QByteArrayView> IniLines::pieces() const
{
    QList<QByteArrayView> out;
    out.reserve(m_lines.size() * 2);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        out.append(m_lines[i]);
        if (i + 1 < m_lines.size() || m_endsWithNewline)
            out.append("\n");
    }
    return out;
}

QByteArray IniLines::escapedSection(const QString& section)
{
    // "[General]" (in any case) holds the keys outside every section; a section of that name
    // is written "[%General]", which QSettings reads back with its case.
    if (section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return '%' + section.toLatin1();
    return escapedKey(section);
}

// Works on UTF-16 units: a space becomes "%20", U+20AC becomes "%U20AC", and a surrogate pair
// becomes two "%U" escapes. "/" is written as "\", while a real backslash becomes "%5C", so the
// two stay apart.
QByteArray IniLines::escapedKey(const QString& key)
{
    QByteArray out;
    out.reserve(key.size());
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            appendHex(out, c, 2);
        } else {
            out += "%U";
            appendHex(out, c, 4);
        }
    }
    return out;
}

QByteArray IniLines::escapedValue(const QString& value)
{
    // A leading "@" marks a typed value, so a text's own is doubled; a text holding NUL is
    // written "@String(...)", as QSettings writes it.
    QString text;
    if (value.contains(QChar(0)))
        text = QStringLiteral("@String(") + value + QLatin1Char(')');
    else if (value.startsWith(QLatin1Char('@')))
        text = QLatin1Char('@') + value;
    else
        text = value;
    QByteArray out;
    out.reserve(text.size() + 2);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    const QChar* chars = text.constData();
    const qsizetype size = text.size();
    qsizetype plainFrom = -1; // a run of characters taken over as UTF-8 at once
    // A run is converted as a whole because the halves of a surrogate pair cannot be turned into
    // UTF-8 one at a time. The characters that interrupt a run are ASCII, so no pair is split.
    const auto flushPlain = [&](qsizetype upTo) {
        if (plainFrom >= 0)
            out += QStringView(chars + plainFrom, upTo - plainFrom).toUtf8();
        plainFrom = -1;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        // Unquoted, a "," would split the value into a list and a ";" would end the line.
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && isHexDigit(c)) {
            // After "\xH" or "\0" a hex digit would be read as part of the number.
            flushPlain(i);
            out += "\\x" + QByteArray::number(c, 16);
            // escapeNextIfDigit stays true here, since the number just written would swallow a
            // following hex digit as well: U+0001 followed by "ab" becomes "\x1\x61\x62".
            continue;
        }
        escapeNextIfDigit = false;
        const char* named = nullptr;
        switch (c) {
        case 0:
            named = "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            named = "\\a";
            break;
        case '\b':
            named = "\\b";
            break;
        case '\f':
            named = "\\f";
            break;
        case '\n':
            named = "\\n";
            break;
        case '\r':
            named = "\\r";
            break;
        case '\t':
            named = "\\t";
            break;
        case '\v':
            named = "\\v";
            break;
        case '"':
            named = "\\\"";
            break;
        case '\\':
            named = "\\\\";
            break;
        default:
            break;
        }
        if (named) {
            flushPlain(i);
            out += named;
        } else if (c < 0x20) {
            flushPlain(i);
            out += "\\x" + QByteArray::number(c, 16);
            escapeNextIfDigit = true;
        } else if (plainFrom < 0) {
            plainFrom = i;
        }
    }
    flushPlain(size);
    // Tabs need no check, having been written as "\t"; only spaces at the ends could still be
    // stripped by the reader. An empty value stays unquoted, and the emptiness test must come
    // before front() and back().
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) {
        out.insert(0, '"');
        out += '"';
    }
    return out;
}

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The next logical line from `pos`: where it starts, its length, and its first "=" outside
// quotes (-1: none). Blank lines and lines opened by ";" are passed over; a ";" later on ends
// the line outside quotes; a line break ends it outside quotes and after no backslash.
bool nextLine(
    QByteArrayView data, qsizetype& pos, qsizetype& start, qsizetype& size, qsizetype& equals)
{
    const qsizetype end = data.size();
    const char* d = data.data();
    equals = -1;
    start = pos;
    while (start < end && isSpace(d[start]))
        ++start;
    bool inQuotes = false;
    qsizetype i = start;
    while (i < end) {
        const char c = d[i++];
        switch (c) {
        case '=':
            if (!inQuotes && equals < 0)
                equals = i - 1;
            break;
        case '\n':
        case '\r':
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                pos = i;
                size = i - start;
                return size > 0;
            }
            break;
        case '\\':
            // The next character is taken as it is; an escaped CR LF (or LF CR) is one break.
            if (i < end) {
                // Taking the character here keeps an escaped quote from toggling inQuotes and an
                // escaped line break from ending the line.
                const char next = d[i++];
                if (i < end && ((next == '\n' && d[i] == '\r') || (next == '\r' && d[i] == '\n')))
                    ++i;
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            if (i == start + 1) {
                while (i < end && d[i] != '\n' && d[i] != '\r')
                    ++i;
                while (i < end && isSpace(d[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                // pos stays on the ";", so the next call meets it as a first character and skips
                // the rest as a comment: "a=1;note" yields "a=1", then the following line.
                pos = i;
                size = i - start;
                return size > 0;
            }
            break;
        default:
            break;
        }
    }
    pos = i;
    size = i - start;
    // Reached at the end of the data, also when a quote was never closed. A size of 0 means that
    // only blanks or comments were left, which ends the reader's loop.
    return size > 0;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The first `limit` characters are kept whatever they are. unescapedValue moves the limit past
// each escape, so a blank written as an escape survives while plain blanks after it go.
void chopBlanks(QString& text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text[n - 1] == QLatin1Char(' ') || text[n - 1] == QLatin1Char('\t')))
        --n;
    text.truncate(n);
}

} // namespace

IniReader::IniReader(const QByteArray& file)
    : m_file(file)
{
    QByteArrayView data(m_file);
    qsizetype base = 0;
    if (data.startsWith("\xef\xbb\xbf"))
        base = 3;
    data = data.sliced(base);
    QString section; // "" outside sections, else "name/"
    qsizetype pos = 0;
    qsizetype start = 0;
    qsizetype size = 0;
    qsizetype equals = -1;
    while (nextLine(data, pos, start, size, equals)) {
        const QByteArrayView line = data.sliced(start, size);
        if (line.startsWith('[')) {
            qsizetype close = line.indexOf(']');
            if (close < 0)
                close = size;
            const QByteArrayView name = line.first(close).sliced(1).trimmed();
            // "%general" needs its own branch: "ge" is no hex number, so unescapedKey would keep
            // the "%" in the name.
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
            else
                section = unescapedKey(name) + QLatin1Char('/');
            continue;
        }
        if (equals < 0)
            continue;
        const qsizetype at = equals - start;
        const QString key = section + unescapedKey(line.first(at).trimmed());
        // nextLine counts from behind the byte order mark, spans count from the start of m_file,
        // hence base. For "a=1" right after a mark, equals and at are 1, so the value starts at 3
        // + 1 + 1 = 5 and has size 3 - 1 - 1 = 1.
        m_values.insert(key, Span { base + equals + 1, size - at - 1 });
        // Taken from the key and not from the header: a section without keys is not listed, while
        // a key "a\b" outside every section adds "a".
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        if (slash >= 0)
            m_sections.insert(key.left(slash));
    }
}

bool IniReader::hasSection(const QString& section) const { return m_sections.contains(section); }

// Decodes anew on each call. A missing key gives nullopt, while "key=" gives an empty string.
std::optional<QString> IniReader::value(const QString& section, const QString& name) const
{
    const auto found = m_values.constFind(section + QLatin1Char('/') + name);
    if (found == m_values.cend())
        return std::nullopt;
    const QByteArrayView raw = QByteArrayView(m_file).sliced(found->from, found->size);
    QString text;
    QStringList list;
    const bool isList = unescapedValue(raw, text, list);
    // The text as written: QSettings' typed reading of a hand-written value is not what the
    // writer meant.
    const auto writtenOr = [&raw](const QString& otherwise) -> QString {
        if (raw.contains('"') || raw.contains('\\'))
            return otherwise;
        return QString::fromUtf8(raw).trimmed();
    };
    if (isList) {
        for (QString& item : list) {
            if (item.startsWith(QLatin1String("@@")))
                item.remove(0, 1);
        }
        return writtenOr(list.join(QLatin1String(", ")));
    }
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@String(")))
            return text.sliced(8).chopped(1);
        // Each character stands for one byte, so toLatin1 restores the bytes before they are read
        // as UTF-8.
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return writtenOr(QString::fromUtf8(QStringView(text).sliced(11).chopped(1).toLatin1()));
        const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
        if (dateTime || text.startsWith(QLatin1String("@Variant("))) {
            QByteArray bytes = QStringView(text).sliced(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            // A variant's binary layout depends on the stream version, so this must match the
            // version the value was written with.
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant decoded;
            stream >> decoded;
            if (decoded.typeId() == QMetaType::QString)
                return decoded.toString();
            return writtenOr(decoded.toString());
        }
        // `open` is the index of the "(": in "@Rect(1 2 3 4)" it is 5, and the text between the
        // brackets splits into 4 parts. With another number of parts the text is returned as it
        // stands.
        const auto arguments = [&text](qsizetype open) {
            return text.sliced(open + 1).chopped(1).split(QLatin1Char(' ')).size();
        };
        if ((text.startsWith(QLatin1String("@Rect(")) && arguments(5) == 4)
            || (text.startsWith(QLatin1String("@Size(")) && arguments(5) == 2)
            || (text.startsWith(QLatin1String("@Point(")) && arguments(6) == 2)
            || text == QLatin1String("@Invalid()"))
            return writtenOr(QString());
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.sliced(1);
    return text;
}

QString IniReader::unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString out;
    out.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const QChar c = decoded[i];
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == size - 1) {
            out += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded[first] == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits > size
            ? 0
            : QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        // Not a valid escape, or too few characters left for one: the "%" is kept as text and
        // scanning goes on right after it, so "%zz" stays "%zz".
        if (!ok) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        out += QChar(code);
        i = first + digits;
    }
    return out;
}

// Appends to text without clearing it, so callers pass it empty. At a comma outside quotes the
// text so far becomes an item; at the end text still holds the last item, even for a list.
bool IniReader::unescapedValue(QByteArrayView value, QString& text, QStringList& list)
{
    const qsizetype end = value.size();
    const char* d = value.data();
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false; // the current item had quotes: its blanks are its own
    qsizetype i = 0;
    // Characters before this index are not trimmed. For "a\x20" and two plain blanks, the escape
    // makes the text "a " and sets the limit to 2, so only the plain blanks go.
    qsizetype chopLimit = 0;
    bool chop = true; // a value that ends inside an escape keeps its blanks
    const auto skipBlanks = [&] {
        while (i < end && (d[i] == ' ' || d[i] == '\t'))
            ++i;
        chopLimit = text.size();
    };
    skipBlanks();
    while (i < end) {
        const char c = d[i];
        if (c == '\\') {
            ++i;
            if (i >= end) {
                chop = false;
                break;
            }
            const char e = d[i++];
            // Pairs of the character after the backslash and the character it stands for, hence
            // the step of two.
            const char* const codes = "a\ab\bf\fn\nr\rt\tv\v\"\"?\?''\\\\";
            const char* named = nullptr;
            for (const char* p = codes; *p; p += 2) {
                if (*p == e) {
                    named = p + 1;
                    break;
                }
            }
            if (named) {
                text += QLatin1Char(*named);
                chopLimit = text.size();
                continue;
            }
            if (e == 'x' || (e >= '0' && e <= '7')) {
                // A number of any length, up to the first character that is not its digit.
                const int radix = e == 'x' ? 16 : 8;
                char16_t code = e == 'x' ? 0 : char16_t(e - '0');
                if (e == 'x' && (i >= end || hexValue(d[i]) < 0)) {
                    // "\x" without a digit stands for nothing.
                } else {
                    while (i < end) {
                        const int digit = hexValue(d[i]);
                        if (digit < 0 || digit >= radix)
                            break;
                        // For "\101" the code goes 1, 8, 65, which is "A". A longer number keeps
                        // only its low 16 bits.
                        code = char16_t(code * radix + digit);
                        ++i;
                    }
                    text += QChar(code);
                }
                if (i >= end) {
                    chop = false;
                    break;
                }
                chopLimit = text.size();
                continue;
            }
            // An escaped line break adds nothing to the text, and CR LF counts as one break.
            // Another character without a meaning here is dropped together with its backslash.
            if ((e == '\n' || e == '\r') && i < end && (d[i] == '\n' || d[i] == '\r') && d[i] != e)
                ++i;
            chopLimit = text.size();
            continue;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
            continue;
        }
        if (c == ',' && !inQuotes) {
            if (!quoted)
                chopBlanks(text, chopLimit);
            if (!isList) {
                isList = true;
                list.clear();
            }
            list.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            continue;
        }
        qsizetype j = i + 1;
        // The run stops only at ASCII bytes, so fromUtf8 gets multi-byte characters whole.
        while (j < end && d[j] != '\\' && d[j] != '"' && (d[j] != ',' || inQuotes))
            ++j;
        text += QString::fromUtf8(d + i, j - i);
        i = j;
    }
    if (!quoted && chop)
        chopBlanks(text, chopLimit);
    if (isList)
        list.append(text);
    return isList;
}
