#include "platform/inilines.h"

#include <cstring>
#include <utility>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

const char HexDigits[] = "0123456789ABCDEF";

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

IniLines::IniLines(const QByteArray& file)
    : m_file(file)
{
    if (m_file.isEmpty())
        return;
    m_endsWithNewline = m_file.endsWith('\n');
    const char* data = m_file.constData();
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
        if (i + 1 < m_lines.size() || m_endsWithNewline)
            out += '\n';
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
    const auto flushPlain = [&](qsizetype upTo) {
        if (plainFrom >= 0)
            out += QStringView(chars + plainFrom, upTo - plainFrom).toUtf8();
        plainFrom = -1;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && isHexDigit(c)) {
            // After "\xH" or "\0" a hex digit would be read as part of the number.
            flushPlain(i);
            out += "\\x" + QByteArray::number(c, 16);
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
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) {
        out.insert(0, '"');
        out += '"';
    }
    return out;
}
