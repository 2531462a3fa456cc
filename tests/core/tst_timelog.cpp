#include "core/hverror.h"
#include "core/timelog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QString fixture(const QString& name) { return QStringLiteral(HV_TEST_DATA "/timelog/") + name; }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

template <typename F> QString errorOf(F f)
{
    try {
        f();
    } catch (const HvError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

QList<QByteArray> linesOf(const TimeLog& log)
{
    QList<QByteArray> lines;
    for (int i = 0; i < log.count(); ++i)
        lines.append(log.rawLine(i));
    return lines;
}

using Lines = QList<QByteArray>;

// The lines of tests/data/timelog/mixed.txt.
const Lines MixedLines = { "Bob 03.05.99=2:15:07", "alice 03.05.99=1:00:00", "BOB 03.05.99=9:09:09",
    "", "just a note without equals", "", "mary ann 04.05.99=0:30:00", " 04.05.99=0:00:01",
    "nospace=1", "", "alice 04.05.99=3:00:00" };

QByteArray withCrLf(const Lines& lines)
{
    QByteArray data;
    for (const QByteArray& line : lines)
        data += line + "\r\n";
    return data;
}

} // namespace

class TestTimeLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsLines_data();
    void splitsLines();
    void loadsAndSavesFixture();
    void lookup_data();
    void lookup();
    void writeValue_data();
    void writeValue();
    void indexFollowsEveryChange();
    void indexOverManyKeys();
    void damagedBytesSurvive();
    void userOfLine_data();
    void userOfLine();
    void usersFromFixture();
    void missingFileLeavesLinesUnchanged();
    void deletedFileIsWrittenWhole();
    void loadError();
    void saveErrorCannotCreate();
    void failedSaveKeepsOldFile();
    void failedSaveInReadOnlyFolder();
    void failedLoadProtection_data();
    void failedLoadProtection();
    void failedLoadProtectionUnreadableFile();
    void stringHolder_data();
    void stringHolder();
    void stringHolderSetItems();
};

void TestTimeLog::splitsLines_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Lines>("lines");

    QTest::newRow("empty") << QByteArray() << Lines {};
    QTest::newRow("cr") << QByteArray("a\rb\r") << Lines { "a", "b" };
    QTest::newRow("lf") << QByteArray("a\nb\n") << Lines { "a", "b" };
    QTest::newRow("cr lf") << QByteArray("a\r\nb\r\n") << Lines { "a", "b" };
    QTest::newRow("lf cr is an end and an empty line")
        << QByteArray("a\n\rb") << Lines { "a", "", "b" };
    QTest::newRow("no final end") << QByteArray("a\r\nlast") << Lines { "a", "last" };
    QTest::newRow("blank lines") << QByteArray("\r\n\n\ra\r\n\r\n")
                                 << Lines { "", "", "", "a", "" };
    QTest::newRow("cr cr lf") << QByteArray("a\r\r\n") << Lines { "a", "" };
    QTest::newRow("lone cr lf") << QByteArray("\r\n") << Lines { "" };
    QTest::newRow("nul bytes") << QByteArray("a\0b\r\n\0", 6)
                               << Lines { QByteArray("a\0b", 3), QByteArray(1, '\0') };
}

void TestTimeLog::splitsLines()
{
    QFETCH(QByteArray, data);
    QFETCH(Lines, lines);
    TimeLog log;
    log.setBytes(data);
    QCOMPARE(linesOf(log), lines);
    QCOMPARE(log.bytes(), withCrLf(lines));
}

void TestTimeLog::loadsAndSavesFixture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("mixed.txt")), path));

    TimeLog log;
    log.appendLine(QStringLiteral("replaced by the load=1"));
    log.load(path);
    QCOMPARE(linesOf(log), MixedLines);
    log.save(path);
    QCOMPARE(readAll(path), withCrLf(MixedLines));
    // A second round trip changes nothing.
    log.load(path);
    log.save(path);
    QCOMPARE(readAll(path), withCrLf(MixedLines));
}

void TestTimeLog::lookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");

    QTest::newRow("exact") << "alice 03.05.99" << 1 << "1:00:00";
    QTest::newRow("first of keys differing in case") << "bob 03.05.99" << 0 << "2:15:07";
    QTest::newRow("upper case finds the first too") << "BOB 03.05.99" << 0 << "2:15:07";
    QTest::newRow("name with a space") << "mary ann 04.05.99" << 6 << "0:30:00";
    QTest::newRow("part of a name is no key") << "mary 04.05.99" << -1 << "";
    QTest::newRow("line without equals") << "just a note without equals" << -1 << "";
    QTest::newRow("key holding equals") << "nospace=1" << -1 << "";
    QTest::newRow("empty user") << " 04.05.99" << 7 << "0:00:01";
    QTest::newRow("line after the last end") << "ALICE 04.05.99" << 10 << "3:00:00";
    QTest::newRow("prefix of a key") << "alice" << -1 << "";
    QTest::newRow("missing") << "carol 03.05.99" << -1 << "";
}

void TestTimeLog::lookup()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(QString, value);
    TimeLog log;
    log.load(fixture(QStringLiteral("mixed.txt")));
    QCOMPARE(log.indexOfKey(key), index);
    QCOMPARE(log.readValue(key), value);
}

void TestTimeLog::writeValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("line");

    // The key is written as given, so bob replaces Bob's line; BOB's later line stays.
    QTest::newRow("bob replaces Bob") << "bob 03.05.99"
                                      << "3:00:00" << 0 << QByteArray("bob 03.05.99=3:00:00");
    QTest::newRow("new key appended") << "carol 03.05.99"
                                      << "0:01:00" << 11 << QByteArray("carol 03.05.99=0:01:00");
    QTest::newRow("line after the last end")
        << "alice 04.05.99"
        << "4:00:00" << 10 << QByteArray("alice 04.05.99=4:00:00");
    QTest::newRow("non-ascii value")
        << "alice 03.05.99" << QString::fromUtf8("1:00:00 nachm.\u00e4") << 1
        << QString::fromUtf8("alice 03.05.99=1:00:00 nachm.\u00e4").toUtf8();
    QTest::newRow("empty value keeps the line") << "alice 03.05.99"
                                                << "" << 1 << QByteArray("alice 03.05.99=");
}

void TestTimeLog::writeValue()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, index);
    QFETCH(QByteArray, line);
    TimeLog log;
    log.load(fixture(QStringLiteral("mixed.txt")));
    log.writeValue(key, value);

    Lines expected = MixedLines;
    if (index < expected.size())
        expected[index] = line;
    else
        expected.append(line);
    QCOMPARE(linesOf(log), expected);
    QCOMPARE(log.indexOfKey(key), index);
    QCOMPARE(log.readValue(key), value);
    QCOMPARE(log.rawLine(2), QByteArray("BOB 03.05.99=9:09:09"));
}

void TestTimeLog::indexFollowsEveryChange()
{
    TimeLog log;
    log.appendLine(QStringLiteral("no key here"));
    log.appendLine(QStringLiteral("Ann 01.01.20=1:00:00"));
    QCOMPARE(log.indexOfKey(QStringLiteral("ann 01.01.20")), 1);
    log.appendLine(QStringLiteral("ANN 01.01.20=2:00:00"));
    QCOMPARE(log.indexOfKey(QStringLiteral("ann 01.01.20")), 1);

    log.writeValue(QStringLiteral("zed 01.01.20"), QStringLiteral("0:00:01"));
    QCOMPARE(log.indexOfKey(QStringLiteral("ZED 01.01.20")), 3);
    log.writeValue(QStringLiteral("Zed 01.01.20"), QStringLiteral("0:00:02"));
    QCOMPARE(log.count(), 4);
    QCOMPARE(log.line(3), QStringLiteral("Zed 01.01.20=0:00:02"));

    log.setBytes("zed 01.01.20=5\r\n");
    QCOMPARE(log.indexOfKey(QStringLiteral("ann 01.01.20")), -1);
    QCOMPARE(log.indexOfKey(QStringLiteral("zed 01.01.20")), 0);

    log.clear();
    QCOMPARE(log.count(), 0);
    QCOMPARE(log.indexOfKey(QStringLiteral("zed 01.01.20")), -1);

    // Letter case beyond ASCII.
    log.load(fixture(QStringLiteral("utf8.txt")));
    QCOMPARE(log.readValue(QString::fromUtf8("J\u00dcRGEN 01.01.20")), QStringLiteral("1:00:00"));
    QCOMPARE(log.readValue(QString::fromUtf8("\u00e5sa 01.01.20")), QStringLiteral("2:00:00"));
    QCOMPARE(log.readValue(QString::fromUtf8("STRA\u00dfE 01.01.20")), QStringLiteral("3:00:00"));
}

void TestTimeLog::indexOverManyKeys()
{
    // Enough keys to grow the index many times over, each followed later by a line of the
    // same key in other letter case that must never be found.
    const int keys = 5000;
    TimeLog log;
    for (int i = 0; i < keys; ++i)
        log.writeValue(QStringLiteral("user%1 01.01.20").arg(i), QString::number(i));
    for (int i = 0; i < keys; ++i)
        log.appendLine(QStringLiteral("USER%1 01.01.20=late").arg(i));
    TimeLog reloaded;
    reloaded.setBytes(log.bytes());
    for (const TimeLog* l : { &log, &reloaded }) {
        for (int i = 0; i < keys; ++i) {
            const QString key = QStringLiteral("User%1 01.01.20").arg(i);
            QCOMPARE(l->indexOfKey(key), i);
            QCOMPARE(l->readValue(key), QString::number(i));
        }
        QCOMPARE(l->indexOfKey(QStringLiteral("user%1 01.01.20").arg(keys)), -1);
    }
}

void TestTimeLog::damagedBytesSurvive()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    const QByteArray original = readAll(fixture(QStringLiteral("damaged.txt")));
    QVERIFY(writeAll(path, original));

    TimeLog log;
    log.load(path);
    QCOMPARE(log.count(), 7);
    QCOMPARE(log.rawLine(1), QByteArray("bad\0line=with\0nul", 17));
    QCOMPARE(log.readValue(QStringLiteral("alice 01.01.20")), QStringLiteral("1:00:00"));
    log.save(path);
    QCOMPARE(readAll(path), original);

    log.writeValue(QStringLiteral("bob 01.01.20"), QStringLiteral("0:20:00"));
    log.save(path);
    QByteArray expected = original;
    expected.replace("bob 01.01.20=0:10:00", "bob 01.01.20=0:20:00");
    QCOMPARE(readAll(path), expected);
}

void TestTimeLog::userOfLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("user");
    QTest::newRow("day line") << "user1 03.05.99=2:15:07"
                              << "user1";
    QTest::newRow("name with a space") << "mary ann 04.05.99=0:30:00"
                                       << "mary";
    QTest::newRow("leading space") << " 04.05.99=1"
                                   << "";
    QTest::newRow("no space") << "nospace=1"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTimeLog::userOfLine()
{
    QFETCH(QString, line);
    QFETCH(QString, user);
    QCOMPARE(TimeLog::userOfLine(line), user);
}

void TestTimeLog::usersFromFixture()
{
    TimeLog log;
    log.load(fixture(QStringLiteral("mixed.txt")));
    StringHolder users;
    for (int i = 0; i < log.count(); ++i)
        users.add(TimeLog::userOfLine(log.line(i)));
    QCOMPARE(users.items(), (QStringList { "", "alice", "Bob", "just", "mary" }));
}

void TestTimeLog::missingFileLeavesLinesUnchanged()
{
    QTemporaryDir dir;
    TimeLog log;
    log.appendLine(QStringLiteral("kept=1"));
    log.load(dir.filePath(QStringLiteral("absent.txt")));
    QCOMPARE(linesOf(log), Lines { "kept=1" });
    QVERIFY(!log.loadFailed());
}

void TestTimeLog::deletedFileIsWrittenWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("mixed.txt")), path));
    TimeLog log;
    log.load(path);
    QVERIFY(QFile::remove(path));
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));
    log.save(path);
    QCOMPARE(readAll(path), withCrLf(MixedLines + Lines { "carol 05.05.99=0:45:00" }));
}

void TestTimeLog::loadError()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    QVERIFY(QDir().mkdir(path)); // exists, cannot be read as a file (even by root)
    TimeLog log;
    log.appendLine(QStringLiteral("kept=1"));
    QCOMPARE(errorOf([&] { log.load(path); }), QStringLiteral("Cannot open file ") + path);
    QCOMPARE(linesOf(log), Lines { "kept=1" });
    QVERIFY(log.loadFailed());
}

void TestTimeLog::saveErrorCannotCreate()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no such folder/hourvane.txt"));
    TimeLog log;
    log.appendLine(QStringLiteral("a=1"));
    QCOMPARE(errorOf([&] { log.save(path); }), QStringLiteral("Cannot create file ") + path);
    QCOMPARE(log.count(), 1);
}

void TestTimeLog::failedSaveKeepsOldFile()
{
    // A full disk, simulated by a file-size limit (which binds root too): the write of the
    // new content fails part way.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    const QByteArray original = readAll(fixture(QStringLiteral("mixed.txt")));
    QVERIFY(writeAll(path, original));

    TimeLog log;
    log.load(path);
    for (int i = 0; i < 2000; ++i)
        log.writeValue(QStringLiteral("user%1 01.01.20").arg(i), QStringLiteral("1:00:00"));

    rlimit old {};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    const QString error = errorOf([&] { log.save(path); });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(error, QStringLiteral("Cannot create file ") + path);
    QCOMPARE(readAll(path), original);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "hourvane.txt" });
    QCOMPARE(log.count(), MixedLines.size() + 2000); // the new values stay in memory
    log.save(path);
    QCOMPARE(readAll(path), log.bytes());
}

void TestTimeLog::failedSaveInReadOnlyFolder()
{
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    const QByteArray original = readAll(fixture(QStringLiteral("mixed.txt")));
    QVERIFY(writeAll(path, original));
    TimeLog log;
    log.load(path);
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString error = errorOf([&] { log.save(path); });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(error, QStringLiteral("Cannot create file ") + path);
    QCOMPARE(readAll(path), original);
}

void TestTimeLog::failedLoadProtection_data()
{
    QTest::addColumn<bool>("fileComesBack");
    QTest::addColumn<QByteArray>("saved");

    // The file's lines with the pending writes replayed on them.
    Lines merged = MixedLines;
    merged[0] = "bob 03.05.99=3:00:00";
    merged.append("carol 05.05.99=0:45:00");
    QTest::newRow("file readable again: merged") << true << withCrLf(merged);
    // The file is gone: nothing to protect, memory is written.
    QTest::newRow("file gone: memory written")
        << false << withCrLf({ "kept=1", "bob 03.05.99=3:00:00", "carol 05.05.99=0:45:00" });
}

void TestTimeLog::failedLoadProtection()
{
    QFETCH(bool, fileComesBack);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    QVERIFY(QDir().mkdir(path)); // a path that exists but cannot be read, root or not

    TimeLog log;
    log.appendLine(QStringLiteral("kept=1"));
    QCOMPARE(errorOf([&] { log.load(path); }), QStringLiteral("Cannot open file ") + path);
    log.writeValue(QStringLiteral("bob 03.05.99"), QStringLiteral("2:00:00"));
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));
    log.writeValue(QStringLiteral("bob 03.05.99"), QStringLiteral("3:00:00"));

    // Still unreadable: the save refuses and keeps everything in memory.
    QCOMPARE(errorOf([&] { log.save(path); }), QStringLiteral("Cannot open file ") + path);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(linesOf(log), (Lines { "kept=1", "bob 03.05.99=3:00:00", "carol 05.05.99=0:45:00" }));
    QVERIFY(log.loadFailed());

    QVERIFY(QDir().rmdir(path));
    if (fileComesBack)
        QVERIFY(QFile::copy(fixture(QStringLiteral("mixed.txt")), path));
    log.save(path);
    QCOMPARE(readAll(path), saved);
    QVERIFY(!log.loadFailed());
    QCOMPARE(log.bytes(), saved);
}

void TestTimeLog::failedLoadProtectionUnreadableFile()
{
    if (geteuid() == 0)
        QSKIP("root reads files without read permission");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    const QByteArray original = readAll(fixture(QStringLiteral("mixed.txt")));
    QVERIFY(writeAll(path, original));
    QVERIFY(QFile::setPermissions(path, QFile::Permissions()));
    TimeLog log;
    QCOMPARE(errorOf([&] { log.load(path); }), QStringLiteral("Cannot open file ") + path);
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));
    QCOMPARE(errorOf([&] { log.save(path); }), QStringLiteral("Cannot open file ") + path);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(readAll(path), original);
    log.save(path);
    QCOMPARE(readAll(path), withCrLf(MixedLines + Lines { "carol 05.05.99=0:45:00" }));
}

void TestTimeLog::stringHolder_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("sorted letter case aside") << QStringList { "carol", "Bob", "alice", "Dave" }
                                              << QStringList { "alice", "Bob", "carol", "Dave" };
    QTest::newRow("first spelling stays")
        << QStringList { "Bob", "bob", "BOB" } << QStringList { "Bob" };
    QTest::newRow("non-ascii case")
        << QStringList { QString::fromUtf8("\u00c5sa"), QString::fromUtf8("\u00e5SA") }
        << QStringList { QString::fromUtf8("\u00c5sa") };
    QTest::newRow("empty name") << QStringList { "b", "", "a", "" } << QStringList { "", "a", "b" };
}

void TestTimeLog::stringHolder()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, items);
    StringHolder holder;
    for (const QString& text : added) {
        const bool isNew = !holder.contains(text);
        QCOMPARE(holder.add(text), isNew);
        QVERIFY(holder.contains(text.toUpper()));
    }
    QCOMPARE(holder.items(), items);
    QCOMPARE(holder.count(), items.size());
}

void TestTimeLog::stringHolderSetItems()
{
    StringHolder holder;
    holder.setItems({ "zed", "Ann", "ann", "bob", "ZED" });
    QCOMPARE(holder.items(), (QStringList { "Ann", "bob", "zed" }));
    QVERIFY(!holder.add(QStringLiteral("BOB")));
    QVERIFY(holder.add(QStringLiteral("Carl")));
    QCOMPARE(holder.items(), (QStringList { "Ann", "bob", "Carl", "zed" }));
    holder.clear();
    QCOMPARE(holder.count(), 0);
}

QTEST_APPLESS_MAIN(TestTimeLog)
#include "tst_timelog.moc"
