// Closing with a large settings file: the time of the close's save (the window's values set,
// then one flush) and the process's peak memory, for this store and for the earlier way of
// laying the file out (QSettings writing a copy in a scratch folder in TMPDIR, then reading it
// back to check it). Each run is its own process, so that its peak is its own; runs of the two
// alternate and the medians are printed.
//
//   bench_settings [--smoke] [--mb N] [--runs N]

#include "core/atomicfile.h"
#include "platform/qsettingsstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// The values the main window's storage writes at close.
QList<QPair<QString, QString>> closeValues()
{
    QList<QPair<QString, QString>> values;
    for (int i = 0; i < 30; ++i)
        values.append({ QStringLiteral("value%1").arg(i), QString::number(i * 7) });
    return values;
}

qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The earlier save: QSettings lays the whole file out on a copy in TMPDIR, a second QSettings
// reads it back to compare every key, and the checked writer puts it in place.
void earlierFlush(const QString& path, const QList<QPair<QString, QString>>& values)
{
    QTemporaryDir scratch;
    const QString copyPath = scratch.filePath(QStringLiteral("settings.conf"));
    QFile::copy(path, copyPath);
    QByteArray bytes;
    {
        QSettings writer(copyPath, QSettings::IniFormat);
        for (const auto& v : values)
            writer.setValue(QStringLiteral("Options/") + v.first, v.second);
        writer.sync();
        QFile copy(copyPath);
        if (copy.open(QIODevice::ReadOnly))
            bytes = copy.readAll();
        const QSettings check(copyPath, QSettings::IniFormat);
        const QStringList keys = writer.allKeys();
        bool same = check.allKeys() == keys;
        for (const QString& key : keys)
            same = same && check.value(key) == writer.value(key);
        if (!same)
            std::fputs("the copy did not read back\n", stderr);
    }
    writeFileAtomically(path, bytes, QStringLiteral("Failed"));
}

// One close in this process: the store as the program holds it (read at start), then the
// close's save. Prints "<ms> <peak KiB>".
int runClose(const QString& variant, const QString& path)
{
    QSettingsStore store(path);
    (void)store.value(QStringLiteral("Options"), QStringLiteral("cbAutoHide_Checked"));
    QElapsedTimer timer;
    timer.start();
    if (variant == QLatin1String("earlier")) {
        earlierFlush(path, closeValues());
    } else {
        for (const auto& v : closeValues())
            store.setValue(QStringLiteral("Options"), v.first, v.second);
        store.flush();
    }
    const qint64 ms = timer.elapsed();
    std::printf("%lld %lld\n", ms, peakKb());
    return 0;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--close"))
        return runClose(args[2], args[3]);

    const bool smoke = args.contains(QStringLiteral("--smoke"));
    qint64 mb = smoke ? 1 : 100;
    int runs = smoke ? 1 : 3;
    const qsizetype mbAt = args.indexOf(QStringLiteral("--mb"));
    if (mbAt > 0 && mbAt + 1 < args.size())
        mb = args[mbAt + 1].toLongLong();
    const qsizetype runsAt = args.indexOf(QStringLiteral("--runs"));
    if (runsAt > 0 && runsAt + 1 < args.size())
        runs = args[runsAt + 1].toInt();

    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("original.conf"));
    const QString path = dir.filePath(QStringLiteral("Hourvane.conf"));
    {
        QFile file(original);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("[Options]\ncbAutoHide_Checked=False\nbig=");
        const QByteArray chunk(1024 * 1024, 'x');
        for (qint64 i = 0; i < mb; ++i)
            file.write(chunk);
        file.write("\nedSaveTime_Value=5\n");
    }

    QMap<QString, QList<qint64>> times;
    QMap<QString, QList<qint64>> peaks;
    for (int run = 0; run < runs; ++run) {
        for (const QString& variant : { QStringLiteral("earlier"), QStringLiteral("this") }) {
            QFile::remove(path);
            QFile::copy(original, path);
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(app.applicationFilePath(), { "--close", variant, path });
            if (!child.waitForFinished(-1) || child.exitCode() != 0)
                return 1;
            const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
            if (out.size() != 2)
                return 1;
            times[variant].append(out[0].toLongLong());
            peaks[variant].append(out[1].toLongLong());
            // Both ways must leave a file QSettings reads, with the big value intact.
            const QSettings check(path, QSettings::IniFormat);
            if (check.value(QStringLiteral("Options/big")).toString().size() != mb * 1024 * 1024
                || check.value(QStringLiteral("Options/value29")).toString()
                    != QLatin1String("203")) {
                std::fprintf(stderr, "%s: the file does not read back\n", qPrintable(variant));
                return 1;
            }
        }
    }
    std::printf("settings file of %lld MB, close's save, median of %d runs each\n", mb, runs);
    std::printf("%-8s %10s %14s\n", "", "time ms", "peak MB");
    for (const QString& variant : { QStringLiteral("earlier"), QStringLiteral("this") })
        std::printf("%-8s %10lld %14.1f\n", qPrintable(variant), median(times[variant]),
            median(peaks[variant]) / 1024.0);
    return 0;
}
