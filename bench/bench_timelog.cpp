// Time log costs by log length: load, lookups (hit and miss), writes and the atomic save,
// against a plain copy of the same file; a calendar paint (31 day-key lookups) in a
// ten-year, twenty-user log against a one-month one; the save shared with other running
// copies (lock, read, merge, write, folder sync) against the save that only wrote the file;
// and a keystroke in the user field (a load and a lookup) on an unchanged log against a
// load that reads it.
//
//   bench_timelog            full run: 1,000 / 100,000 / 1,000,000 lines
//   bench_timelog --smoke    tiny sizes, one repetition (CTest)
#include "core/localetexts.h"
#include "core/timelog.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Users = 20;

QString userName(int i) { return QStringLiteral("user%1").arg(i); }

// A log of `lines` day lines: twenty users per day, day after day.
QByteArray makeLog(int lines, const QLocale& locale)
{
    QByteArray data;
    data.reserve(qsizetype(lines) * 36);
    const QDate first(2000, 1, 1);
    for (int i = 0; i < lines; ++i) {
        const TDateTime day = hv::fromDate(first.addDays(i / Users));
        const QString line = hv::dayKey(userName(i % Users), day, locale) + QLatin1Char('=')
            + hv::timeText((i % 28800) / hv::SecsPerDay, locale);
        data += line.toUtf8();
        data += "\r\n";
    }
    return data;
}

// Median wall time in ms of `runs` calls.
double medianMs(int runs, const std::function<void()>& f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Mean time in ns of one call, over `count` calls.
double nsEach(int count, const std::function<void(int)>& f)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i)
        f(i);
    return double(t.nsecsElapsed()) / count;
}

long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

volatile qsizetype g_sink = 0;

int runSize(const QString& dir, int lines, int runs, int lookups)
{
    const QLocale locale = QLocale::system();
    const QString path = dir + QStringLiteral("/log.txt");
    const QString copyPath = dir + QStringLiteral("/copy.txt");
    const QByteArray data = makeLog(lines, locale);
    if (!writeFile(path, data)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }

    // The floor: read the file and write its bytes to another, no sync.
    const double copyMs = medianMs(runs, [&] {
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        QFile out(copyPath);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(in.readAll());
    });
    // A durable copy: read, write a temporary file, fsync, rename (what a save must do).
    const double syncCopyMs = medianMs(runs, [&] {
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        QSaveFile out(copyPath);
        out.open(QIODevice::WriteOnly);
        out.write(in.readAll());
        out.commit();
    });

    TimeLog log;
    const long rssBefore = rssKb();
    // A fresh log each time: a load of a file that it holds already reads nothing.
    const double loadMs = medianMs(runs, [&] {
        log = TimeLog();
        log.load(path);
    });
    const long rssAfter = rssKb();
    if (log.count() != lines) {
        std::fprintf(stderr, "loaded %d lines of %d\n", log.count(), lines);
        return 1;
    }

    std::mt19937 random(42);
    QStringList hits;
    QStringList misses;
    for (int i = 0; i < 1000; ++i) {
        const int line = int(random() % unsigned(lines));
        hits.append(hv::dayKey(userName(line % Users).toUpper(),
            hv::fromDate(QDate(2000, 1, 1).addDays(line / Users)), locale));
        misses.append(hv::dayKey(QStringLiteral("nobody"),
            hv::fromDate(QDate(2000, 1, 1).addDays(line / Users)), locale));
    }
    const double hitNs
        = nsEach(lookups, [&](int i) { g_sink += log.readValue(hits.at(i % 1000)).size(); });
    const double missNs
        = nsEach(lookups, [&](int i) { g_sink += log.readValue(misses.at(i % 1000)).size(); });
    if (log.readValue(hits.at(0)).isEmpty() || !log.readValue(misses.at(0)).isEmpty()) {
        std::fprintf(stderr, "lookup gave a wrong answer\n");
        return 1;
    }
    const QString value = QStringLiteral("1:23:45");
    const double writeNs
        = nsEach(lookups, [&](int i) { log.writeValue(hits.at(i % 1000), value); });
    const double saveMs = medianMs(runs, [&] { log.save(path); });

    std::printf("%9d %8.1f %8.2f %9.2f %8.2f %8.2f %7.0f %7.0f %7.0f %6.1fx %6.1fx %8ld\n", lines,
        data.size() / 1024.0, copyMs, syncCopyMs, loadMs, saveMs, hitNs, missNs, writeNs,
        (loadMs + saveMs) / copyMs, (loadMs + saveMs) / syncCopyMs, rssAfter - rssBefore);
    std::fflush(stdout);
    return 0;
}

// A calendar paint: the day keys of 31 days, their lookups and the parsing of the totals.
int runCalendar(const QString& dir, const char* name, int lines, int paints)
{
    const QLocale locale = QLocale::system();
    const QString path = dir + QStringLiteral("/calendar.txt");
    if (!writeFile(path, makeLog(lines, locale)))
        return 1;
    TimeLog log;
    log.load(path);
    const int days = lines / Users;
    const QDate last = QDate(2000, 1, 1).addDays(days - 1);
    int found = 0;
    const double paintNs = nsEach(paints, [&](int) {
        for (int d = 0; d < 31; ++d) {
            const QString v
                = log.readValue(hv::dayKey(userName(7), hv::fromDate(last.addDays(-d)), locale));
            if (!v.isEmpty()) {
                g_sink += qsizetype(hv::parseTimeText(v, locale) * 1000);
                ++found;
            }
        }
    });
    std::printf("%-34s %9d %12.1f %10d\n", name, lines, paintNs / 1000.0, found / paints);
    return 0;
}

// One save with a pending write, as the counting does it: the save without lock and merge
// (write every line, fdatasync, rename), the locked merge-save of a file that no other copy
// has changed since this copy's last save, and of one that another copy has just saved.
// Each on a file of its own, timed in turns.
int runSharedSave(const QString& dir, int lines, int runs)
{
    const QLocale locale = QLocale::system();
    const QByteArray data = makeLog(lines, locale);
    const QString plainPath = dir + QStringLiteral("/plain.txt");
    const QString alonePath = dir + QStringLiteral("/alone.txt");
    const QString sharedPath = dir + QStringLiteral("/shared.txt");
    for (const QString& path : { plainPath, alonePath, sharedPath }) {
        if (!writeFile(path, data))
            return 1;
    }
    TimeLog plain;
    TimeLog alone;
    TimeLog shared;
    TimeLog other;
    plain.load(plainPath);
    alone.load(alonePath);
    shared.load(sharedPath);
    other.load(sharedPath);
    const auto key = [&](const char* user) {
        return hv::dayKey(QString::fromLatin1(user), hv::fromDate(QDate(2030, 1, 1)), locale);
    };
    int n = 0;
    std::vector<double> plainMs;
    std::vector<double> syncedMs;
    std::vector<double> aloneMs;
    std::vector<double> sharedMs;
    for (int i = 0; i < runs; ++i) {
        plainMs.push_back(medianMs(1, [&] {
            plain.writeValue(key("bench"), QString::number(++n));
            QSaveFile file(plainPath);
            file.open(QIODevice::WriteOnly);
            file.write(plain.bytes());
            file.commit();
        }));
        // The same, and the folder synced as a merge-save does it, so that the rename lasts.
        syncedMs.push_back(medianMs(1, [&] {
            plain.writeValue(key("bench"), QString::number(++n));
            QSaveFile file(plainPath);
            file.open(QIODevice::WriteOnly);
            file.write(plain.bytes());
            file.commit();
            const int folder = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
            ::fsync(folder);
            ::close(folder);
        }));
        aloneMs.push_back(medianMs(1, [&] {
            alone.writeValue(key("bench"), QString::number(++n));
            alone.save(alonePath);
        }));
        other.writeValue(key("other"), QString::number(++n));
        other.save(sharedPath);
        sharedMs.push_back(medianMs(1, [&] {
            shared.writeValue(key("bench"), QString::number(++n));
            shared.save(sharedPath);
        }));
    }
    TimeLog check;
    check.load(sharedPath);
    if (check.count() != lines + 2 || check.readValue(key("bench")) != QString::number(n)
        || check.readValue(key("other")) != QString::number(n - 1)) {
        std::fprintf(stderr, "the merge-save lost a line\n");
        return 1;
    }
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double p = median(plainMs);
    const double f = median(syncedMs);
    const double a = median(aloneMs);
    const double s = median(sharedMs);
    std::printf("%9d %10.2f %10.2f %6.2fx %10.2f %6.2fx %10.2f %6.2fx\n", lines, p, f, f / p, a,
        a / p, s, s / p);
    std::fflush(stdout);
    return 0;
}

// A keystroke in the user field: a load of the log and the lookup of the name's day line.
int runKeystroke(const QString& dir, int lines, int runs, int keystrokes)
{
    const QLocale locale = QLocale::system();
    const QString path = dir + QStringLiteral("/keystroke.txt");
    if (!writeFile(path, makeLog(lines, locale)))
        return 1;
    const QString key = hv::dayKey(userName(3), hv::fromDate(QDate(2000, 1, 1)), locale);
    TimeLog log;
    // Every keystroke reads the file: a fresh log each time, as nothing is known of the file.
    const double readMs = medianMs(runs, [&] {
        TimeLog fresh;
        fresh.load(path);
        g_sink += fresh.readValue(key).size();
    });
    log.load(path);
    const double unchangedUs = nsEach(keystrokes, [&](int) {
        log.load(path);
        g_sink += log.readValue(key).size();
    }) / 1000.0;
    if (log.readValue(key).isEmpty()) {
        std::fprintf(stderr, "the keystroke found no line\n");
        return 1;
    }
    std::printf("%9d %14.2f %18.2f\n", lines, readMs, unchangedUs);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    QTemporaryDir dir(
        QStringLiteral("bench_timelog-XXXXXX")); // in the working folder's file system
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }

    std::printf("time log: load, lookup, write, save (times: ms median, ns mean per call)\n");
    std::printf("%9s %8s %8s %9s %8s %8s %7s %7s %7s %7s %7s %8s\n", "lines", "KiB", "copy",
        "copy+sync", "load", "save", "hit ns", "miss ns", "wr ns", "l+s/cp", "l+s/cs", "RSS KiB");
    const QList<int> sizes = smoke ? QList<int> { 1000 } : QList<int> { 1000, 100000, 1000000 };
    for (const int lines : sizes) {
        const int runs = smoke ? 1 : (lines >= 1000000 ? 5 : 11);
        if (runSize(dir.path(), lines, runs, smoke ? 1000 : 200000) != 0)
            return 1;
    }

    std::printf("\ncalendar paint: 31 day keys, lookups and parses\n");
    std::printf("%-34s %9s %12s %10s\n", "log", "lines", "us / paint", "days found");
    if (runCalendar(
            dir.path(), "ten-year, twenty-user log", smoke ? 2000 : 73000, smoke ? 10 : 2000)
            != 0
        || runCalendar(dir.path(), "one-month, twenty-user log", Users * 31, smoke ? 10 : 2000)
            != 0)
        return 1;

    std::printf("\nsave with one new value (ms median, ratio to today's write-only save): write\n"
                "only (no lock, no merge, no folder sync); the same with the folder synced; the "
                "locked\nmerge-save of a file unchanged since this copy's last save; and of one "
                "that another\ncopy has saved meanwhile\n");
    std::printf("%9s %10s %10s %7s %10s %7s %10s %7s\n", "lines", "write", "+ folder", "", "merge",
        "", "merge", "");
    std::printf(
        "%9s %10s %10s %7s %10s %7s %10s %7s\n", "", "only", "sync", "", "alone", "", "shared", "");
    for (const int lines : smoke ? QList<int> { 1000 } : QList<int> { 1000, 100000 }) {
        if (runSharedSave(dir.path(), lines, smoke ? 1 : 21) != 0)
            return 1;
    }

    std::printf("\nkeystroke in the user field: load and lookup\n");
    std::printf("%9s %14s %18s\n", "lines", "read (ms)", "unchanged (us)");
    for (const int lines : smoke ? QList<int> { 10000 } : QList<int> { 100000, 1000000 }) {
        if (runKeystroke(dir.path(), lines, smoke ? 1 : 5, smoke ? 100 : 10000) != 0)
            return 1;
    }
    return 0;
}
