// The known-users list at start-up: from a log of n lines, the users collected in file
// order, sorted letter case aside and without case duplicates. The list as built now
// (TimeLog::userNames, StringHolder::setItems) against a simple reference that collects every
// line's user and sorts with the full comparison per pair (the same result, checked), and
// against adding the users one by one (the former start-up) on the smallest logs. Two log
// shapes: a user per line, and twenty users over all lines.
//
//   bench_users            full run: 10,000 / 100,000 / 1,000,000 lines
//   bench_users --smoke    2,000 lines (CTest)
// The order follows the locale (LANG / LC_ALL); the C locale compares code units.
#include "core/stringholder.h"
#include "core/timelog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <vector>

namespace {

// n names that differ letter case aside, in random case and a random order: the digits of a
// shuffled number in base 26, as letters, lowest first, so that the names share no long
// common prefix.
QStringList distinctNames(int n)
{
    std::vector<int> numbers(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        numbers[size_t(i)] = i;
    std::mt19937 random(42);
    std::shuffle(numbers.begin(), numbers.end(), random);
    QStringList names;
    names.reserve(n);
    for (const int number : numbers) {
        QString name;
        int v = number;
        do {
            const char letter = char('a' + v % 26);
            name += QLatin1Char(random() % 3 == 0 ? char(letter - 'a' + 'A') : letter);
            v /= 26;
        } while (v > 0);
        names.append(name);
    }
    return names;
}

// The order of StringHolder, compared pair by pair.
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

QStringList referenceList(const QStringList& items)
{
    QStringList list = items;
    std::stable_sort(list.begin(), list.end(),
        [](const QString& a, const QString& b) { return compareFolded(a, b) < 0; });
    list.erase(std::unique(list.begin(), list.end(),
                   [](const QString& a, const QString& b) { return compareFolded(a, b) == 0; }),
        list.end());
    return list;
}

struct Timing
{
    double wallMs = 0;
    double cpuMs = 0; // what a busy machine does not inflate as much
};

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Timing measure(const std::function<void()>& f)
{
    QElapsedTimer wall;
    const double cpu = cpuMs();
    wall.start();
    f();
    return Timing { double(wall.nsecsElapsed()) / 1e6, cpuMs() - cpu };
}

QString figure(const Timing& t)
{
    return QStringLiteral("%1 (%2)").arg(t.wallMs, 0, 'f', 0).arg(t.cpuMs, 0, 'f', 0);
}

// One log shape: `lines` lines, each of its own user or of one of twenty.
bool run(int lines, bool distinct)
{
    TimeLog log;
    QByteArray data;
    const QStringList names = distinctNames(distinct ? lines : 20);
    for (int i = 0; i < lines; ++i)
        data += names.at(i % names.size()).toUtf8() + " " + QByteArray::number(i) + "=1:02:05\r\n";
    log.setBytes(data);

    // As the main window collects them at start.
    StringHolder holder;
    const Timing now = measure([&] { holder.setItems(log.userNames()); });
    // The list as the comparison defines it: every line's user, sorted pair by pair.
    QStringList reference;
    const Timing simple = measure([&] {
        QStringList users;
        for (int i = 0; i < log.count(); ++i)
            users.append(TimeLog::userOfLine(log.line(i)));
        reference = referenceList(users);
    });
    QString oneByOne = QStringLiteral("-");
    if (lines <= 10000) {
        StringHolder added;
        oneByOne = figure(measure([&] {
            for (int i = 0; i < log.count(); ++i)
                added.add(TimeLog::userOfLine(log.line(i)));
        }));
        if (added.items() != reference) {
            std::fprintf(stderr, "adding one by one gave another list\n");
            return false;
        }
    }
    const bool same = holder.items() == reference;
    std::printf("%9d %9d %16s %18s %16s %6s\n", lines, int(reference.size()),
        qPrintable(figure(now)), qPrintable(figure(simple)), qPrintable(oneByOne),
        same ? "yes" : "NO");
    std::fflush(stdout);
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    std::printf("known users from a log, locale %s: ms wall (ms processor)\n",
        qPrintable(QLocale().name()));
    std::printf(
        "%9s %9s %16s %18s %16s %6s\n", "lines", "users", "now", "reference", "one by one", "same");
    const QList<int> sizes = smoke ? QList<int> { 2000 } : QList<int> { 10000, 100000, 1000000 };
    for (const bool distinct : { true, false }) {
        for (const int n : sizes) {
            if (!run(n, distinct))
                return 1;
        }
    }
    return 0;
}
