// Cost of a statistics recomputation and of one calendar paint's day lookups, on a new time
// log and on one of ten years for twenty users. Both should cost the same: lookups go
// through the log's key index.
//
// Usage: bench_statistics [--smoke]   (--smoke: a tiny log and a few rounds)

#include "core/localetexts.h"
#include "core/statistics.h"
#include "core/timelog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

TimeLog makeLog(int users, int days, const QDate& today)
{
    TimeLog log;
    for (int d = days - 1; d >= 0; --d) {
        const TDateTime day = hv::fromDate(today.addDays(-d));
        for (int u = 0; u < users; ++u) {
            const TDateTime total = ((u * 7 + d) % 600) / 1440.0;
            log.appendLine(hv::dayKey(QStringLiteral("user%1").arg(u), day) + QLatin1Char('=')
                + hv::timeText(total));
        }
    }
    return log;
}

struct Figures
{
    double recomputeUs;
    double paintUs;
};

Figures measureOnce(const TimeLog& log, const QDate& today, int rounds)
{
    const QString user = QStringLiteral("user0");
    const Statistics::ValueLookup lookup
        = [&log](const QString& key) { return log.readValue(key); };
    volatile double sink = 0;

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        const Statistics::Recomputation r = Statistics::Recompute(
            Statistics::PeriodMonth, today, WeekLayout::SunSat, user, lookup);
        sink = sink + r.PeriodTotal;
    }
    const double recomputeUs = double(timer.nsecsElapsed()) / 1000.0 / rounds;

    // A paint of a 31-day month looks up each visible day cell once.
    const Statistics::PeriodStart start
        = Statistics::CalcPeriodStart(Statistics::PeriodMonth, today, WeekLayout::SunSat);
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        qsizetype length = 0;
        for (int k = 0; k < start.PeriodDays; ++k)
            length += lookup(hv::dayKey(user, start.PeriodBase + k + 1)).size();
        sink = sink + double(length);
    }
    const double paintUs = double(timer.nsecsElapsed()) / 1000.0 / rounds;
    return { recomputeUs, paintUs };
}

// The best of several runs, as other processes share the machine.
Figures measure(const TimeLog& log, const QDate& today, int rounds, int runs)
{
    Figures best = measureOnce(log, today, rounds);
    for (int i = 1; i < runs; ++i) {
        const Figures f = measureOnce(log, today, rounds);
        best.recomputeUs = qMin(best.recomputeUs, f.recomputeUs);
        best.paintUs = qMin(best.paintUs, f.paintUs);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    // 31 January: "Month" spans 31 days.
    const QDate today(2026, 1, 31);
    const int rounds = smoke ? 20 : 1000;
    const int runs = smoke ? 1 : 7;

    QTextStream out(stdout);
    // The same month of stored days for the measured user, so both runs parse as much.
    const TimeLog tiny = makeLog(1, 31, today);
    const Figures small = measure(tiny, today, rounds, runs);
    out << "log of " << tiny.count() << " lines: recomputation " << small.recomputeUs
        << " us, paint lookups " << small.paintUs << " us\n";
    if (!smoke) {
        const TimeLog large = makeLog(20, 3650, today);
        const Figures big = measure(large, today, rounds, runs);
        out << "log of " << large.count() << " lines: recomputation " << big.recomputeUs
            << " us, paint lookups " << big.paintUs << " us\n";
    }
    return 0;
}
