// Load -> save -> load of arbitrary bytes: after the first save the bytes are stable, the
// lines survive unchanged, and a write touches only its own line.
#include "core/timelog.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TimeLog first;
    first.setBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray saved = first.bytes();

    TimeLog second;
    second.setBytes(saved);
    if (second.count() != first.count() || second.bytes() != saved)
        std::abort();
    for (int i = 0; i < first.count(); ++i) {
        if (first.rawLine(i) != second.rawLine(i))
            std::abort();
    }

    // The first line that has a key: its lookup finds the first line of that key, and a
    // write changes that line alone.
    for (int i = 0; i < second.count(); ++i) {
        const QString line = second.line(i);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        const int found = second.indexOfKey(key);
        if (found < 0 || found > i)
            std::abort();
        // Another spelling of the key, letter case aside (ASCII letters flipped: toUpper()
        // would turn "ß" into "SS", which simple case folding keeps apart).
        QString spelling = key;
        for (QChar& c : spelling) {
            if (c.unicode() < 0x80 && c.isLetter())
                c = c.isUpper() ? c.toLower() : c.toUpper();
        }
        second.writeValue(spelling, QStringLiteral("1:02:03"));
        if (second.readValue(key) != QLatin1String("1:02:03") || second.count() != first.count())
            std::abort();
        for (int j = 0; j < first.count(); ++j) {
            if (j != found && first.rawLine(j) != second.rawLine(j))
                std::abort();
        }
        break;
    }
    return 0;
}
