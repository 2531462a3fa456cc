#include "core/hverror.h"
#include "core/stringholder.h"
#include "core/timelog.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

QString fixture(const QString& name) { return QStringLiteral(HV_TEST_DATA "/timelog/") + name; }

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

// A temporary folder for a log "hourvane.txt", which may start as a copy of a fixture.
struct LogFolder
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("hourvane.txt"));

    bool ready(const QString& fixtureName = QString()) const
    {
        return dir.isValid() && (fixtureName.isEmpty() || QFile::copy(fixture(fixtureName), log));
    }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    QString path() const { return dir.path(); }
};

// What a save may leave in the log's folder: the log and its lock file, no temporary file.
QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
QStringList folderEntries(const QTemporaryDir& dir) { return folderEntries(dir.path()); }
QStringList folderEntries(const LogFolder& dir) { return folderEntries(dir.path()); }

const QStringList LogAndLock = { "hourvane.txt", "hourvane.txt.lock" };

// The saving copies of the stress test: each owns a user and three day lines, the first of
// them already in the log, and writes and saves one of them, picked at random, per round.
QStringList copyKeys(int copy)
{
    QStringList keys;
    for (int day = 1; day <= 3; ++day)
        keys.append(QStringLiteral("copy%1 0%2.01.20").arg(copy).arg(day));
    return keys;
}

// The key of each round of a copy, the same in the copy and in the test that checks it.
QList<int> copyRounds(int copy, int rounds)
{
    std::mt19937 random(unsigned(1000 + copy));
    QList<int> picks;
    for (int i = 0; i < rounds; ++i)
        picks.append(int(random() % 3));
    return picks;
}

QByteArray roundValue(int round) { return "0:00:" + QByteArray::number(round); }

// The child mode of this test program: one saving copy of the stress test.
int runSavingCopy(const char* path, int copy, int rounds)
{
    const QString fileName = QFile::decodeName(path);
    const QStringList keys = copyKeys(copy);
    const QList<int> picks = copyRounds(copy, rounds);
    // A running copy saves seconds apart; a short, uneven pause still lets the saves of all
    // copies overlap.
    std::mt19937 pause(unsigned(2000 + copy));
    TimeLog log;
    try {
        log.load(fileName);
        for (int round = 1; round <= rounds; ++round) {
            log.writeValue(keys.at(picks.at(round - 1)), QString::fromLatin1(roundValue(round)));
            log.save(fileName);
            ::usleep(useconds_t(pause() % 4000));
        }
    } catch (const HvError& e) {
        std::fprintf(stderr, "copy %d: %s\n", copy, qPrintable(e.message()));
        return 1;
    }
    return 0;
}

// Whether the process holds an flock lock on the file with that inode (/proc/locks:
// "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF"; waiters show "->").
bool holdsFlock(pid_t pid, ino_t inode)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK")
            continue;
        if (fields.at(4).toLongLong() == pid
            && fields.at(5).split(':').value(2).toULongLong() == quint64(inode))
            return true;
    }
    return false;
}

pid_t spawnSavingCopy(const QString& path, int copy, int rounds)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray copyArg = QByteArray::number(copy);
    const QByteArray roundsArg = QByteArray::number(rounds);
    char* argv[] = { const_cast<char*>("tst_timelog"), const_cast<char*>("--saving-copy"),
        const_cast<char*>(file.constData()), const_cast<char*>(copyArg.constData()),
        const_cast<char*>(roundsArg.constData()), nullptr };
    pid_t pid = -1;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0)
        return -1;
    return pid;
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
    void userNamesOfRawLines();
    void usersFromFixture();
    void missingFileLeavesLinesUnchanged();
    void deletedFileIsWrittenWhole();
    void loadError();
    void saveErrorCannotCreate();
    void failedSaveKeepsOldFile();
    void failedSaveInReadOnlyFolder();
    void reloadKeepsUnsavedWrites();
    void failedLoadProtection_data();
    void failedLoadProtection();
    void failedLoadProtectionUnreadableFile();
    void mergeOnSave_data();
    void mergeOnSave();
    void mergeKeepsLookups_data();
    void mergeKeepsLookups();
    void savedWritesAreNotReplayed();
    void unreadableFileRefusesSave();
    void lockHeldByAnotherCopy();
    void leftoverOfAKilledSave_data();
    void leftoverOfAKilledSave();
    void lockFileTakesLogPermissions_data();
    void lockFileTakesLogPermissions();
    void loadNoticesEveryChange_data();
    void loadNoticesEveryChange();
    void concurrentCopiesLoseNothing_data();
    void concurrentCopiesLoseNothing();
    void stringHolder_data();
    void stringHolder();
    void stringHolderSetItems();
    void setItemsAsAddingOneByOne_data();
    void setItemsAsAddingOneByOne();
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
    const LogFolder dir;
    QVERIFY(dir.ready(QStringLiteral("mixed.txt")));
    const QString& path = dir.log;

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
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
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

void TestTimeLog::userNamesOfRawLines()
{
    // Bytes that are not valid text, NUL bytes, a broken sequence right before the space, the
    // same name in other bytes, lines without a space, and many lines of a few users.
    TimeLog log;
    log.load(fixture(QStringLiteral("damaged.txt")));
    QByteArray data = log.bytes() + QByteArray("\xc3 x=1\r\n\xe2\x82 y=2\r\na\0b c=3\r\n", 24);
    for (int i = 0; i < 2000; ++i)
        data += "Bob " + QByteArray::number(i) + "=1\r\nbob 1=1\r\nnone\r\n";
    log.setBytes(data + log.bytes());
    QStringList firsts; // each name's first line, in file order
    QList<QByteArray> seen;
    for (int i = 0; i < log.count(); ++i) {
        const QByteArray raw = log.rawLine(i);
        const QByteArray name = raw.left(qMax<qsizetype>(raw.indexOf(' '), 0));
        if (!seen.contains(name)) {
            seen.append(name);
            firsts.append(TimeLog::userOfLine(log.line(i)));
        }
    }
    QVERIFY(firsts.size() > 5);
    QCOMPARE(log.userNames(), firsts); // the repeats of a few users are all caught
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
    const LogFolder dir;
    QVERIFY(dir.ready(QStringLiteral("mixed.txt")));
    const QString& path = dir.log;
    TimeLog log;
    log.load(path);
    QVERIFY(QFile::remove(path));
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));
    log.save(path);
    QCOMPARE(readAll(path), withCrLf(MixedLines + Lines { "carol 05.05.99=0:45:00" }));
}

void TestTimeLog::loadError()
{
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
    QVERIFY(QDir().mkdir(path)); // exists, cannot be read as a file (even by root)
    TimeLog log;
    log.appendLine(QStringLiteral("kept=1"));
    QCOMPARE(errorOf([&] { log.load(path); }),
        QStringLiteral("Cannot open file %1: Is a directory").arg(path));
    QCOMPARE(linesOf(log), Lines { "kept=1" });
    QVERIFY(log.loadFailed());
}

void TestTimeLog::saveErrorCannotCreate()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no such folder/hourvane.txt"));
    TimeLog log;
    log.appendLine(QStringLiteral("a=1"));
    QCOMPARE(errorOf([&] { log.save(path); }),
        QStringLiteral("Cannot create file %1: cannot open its lock file %1.lock: No such file or "
                       "directory")
            .arg(path));
    QCOMPARE(log.count(), 1);
}

void TestTimeLog::failedSaveKeepsOldFile()
{
    // A full disk, simulated by a file-size limit (which binds root too): the write of the
    // new content fails part way.
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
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

    QCOMPARE(
        error, QStringLiteral("Cannot create file ") + path + QStringLiteral(": File too large"));
    QCOMPARE(readAll(path), original);
    QCOMPARE(folderEntries(dir), LogAndLock);
    QCOMPARE(log.count(), MixedLines.size() + 2000); // the new values stay in memory
    log.save(path);
    QCOMPARE(readAll(path), log.bytes());
}

void TestTimeLog::failedSaveInReadOnlyFolder()
{
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
    const QByteArray original = readAll(fixture(QStringLiteral("mixed.txt")));
    QVERIFY(writeAll(path, original));
    TimeLog log;
    log.load(path);
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString error = errorOf([&] { log.save(path); });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(error,
        QStringLiteral("Cannot create file %1: cannot open its lock file %1.lock: Permission "
                       "denied")
            .arg(path));
    QCOMPARE(readAll(path), original);
}

void TestTimeLog::reloadKeepsUnsavedWrites()
{
    const LogFolder dir;
    QVERIFY(dir.ready(QStringLiteral("mixed.txt")));
    const QString& path = dir.log;
    TimeLog log;
    log.load(path);
    QVERIFY(!log.hasUnsavedWrites());
    log.writeValue(QStringLiteral("alice 04.05.99"), QStringLiteral("4:00:00"));
    // A folder in the file's place: the save fails and the write waits in memory.
    QVERIFY(QFile::rename(path, path + QStringLiteral(".away")));
    QVERIFY(QDir().mkdir(path));
    QCOMPARE(errorOf([&] { log.save(path); }),
        QStringLiteral("Cannot create file %1: Is a directory").arg(path));
    QVERIFY(log.hasUnsavedWrites());
    QVERIFY(log.hasUnsavedWrite(QStringLiteral("ALICE 04.05.99")));
    QVERIFY(!log.hasUnsavedWrite(QStringLiteral("Bob 03.05.99")));

    // The file back, changed meanwhile by another copy: a reload takes its lines and keeps
    // the unsaved write over them.
    QVERIFY(QDir().rmdir(path));
    Lines other = MixedLines;
    other[10] = "alice 04.05.99=3:30:00";
    other.append("carol 05.05.99=0:45:00");
    QVERIFY(writeAll(path, withCrLf(other)));
    log.load(path);
    QCOMPARE(log.readValue(QStringLiteral("alice 04.05.99")), QStringLiteral("4:00:00"));
    QCOMPARE(log.readValue(QStringLiteral("carol 05.05.99")), QStringLiteral("0:45:00"));
    QVERIFY(log.hasUnsavedWrites());

    Lines saved = other;
    saved[10] = "alice 04.05.99=4:00:00";
    log.save(path);
    QCOMPARE(readAll(path), withCrLf(saved));
    QVERIFY(!log.hasUnsavedWrites());

    // Stored: a later reload takes the file as it is.
    other[10] = "alice 04.05.99=5:00:00";
    QVERIFY(writeAll(path, withCrLf(other)));
    log.load(path);
    QCOMPARE(log.readValue(QStringLiteral("alice 04.05.99")), QStringLiteral("5:00:00"));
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
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
    QVERIFY(QDir().mkdir(path)); // a path that exists but cannot be read, root or not

    TimeLog log;
    log.appendLine(QStringLiteral("kept=1"));
    QCOMPARE(errorOf([&] { log.load(path); }),
        QStringLiteral("Cannot open file %1: Is a directory").arg(path));
    log.writeValue(QStringLiteral("bob 03.05.99"), QStringLiteral("2:00:00"));
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));
    log.writeValue(QStringLiteral("bob 03.05.99"), QStringLiteral("3:00:00"));

    // Still unreadable: the save refuses and keeps everything in memory.
    QCOMPARE(errorOf([&] { log.save(path); }),
        QStringLiteral("Cannot create file %1: Is a directory").arg(path));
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
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
    const QByteArray original = readAll(fixture(QStringLiteral("mixed.txt")));
    QVERIFY(writeAll(path, original));
    QVERIFY(QFile::setPermissions(path, QFile::Permissions()));
    TimeLog log;
    QCOMPARE(errorOf([&] { log.load(path); }),
        QStringLiteral("Cannot open file %1: Permission denied").arg(path));
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));
    QCOMPARE(errorOf([&] { log.save(path); }),
        QStringLiteral("Cannot create file %1: Permission denied").arg(path));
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

void TestTimeLog::mergeOnSave_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("other"); // the file as another copy left it
    QTest::addColumn<QByteArray>("saved");

    // This copy wrote alice's line twice (the latest value counts) and a new line of carol.
    Lines ours = MixedLines;
    ours[1] = "alice 03.05.99=1:30:00";
    const Lines ourNew = { "carol 05.05.99=0:45:00" };

    Lines added = MixedLines;
    added.append(QByteArray("dave 05.05.99=0:10:00\0\xff", 23));
    Lines addedMerged = added;
    addedMerged[1] = ours[1];
    QTest::newRow("another copy added a line")
        << true << withCrLf(added) << withCrLf(addedMerged + ourNew);

    Lines changed = MixedLines;
    changed[6] = "mary ann 04.05.99=0:31:00";
    Lines changedMerged = changed;
    changedMerged[1] = ours[1];
    QTest::newRow("another copy changed another user's line")
        << true << withCrLf(changed) << withCrLf(changedMerged + ourNew);

    // The same user counting in two places: the last save wins for that line.
    Lines same = MixedLines;
    same[1] = "alice 03.05.99=5:00:00";
    same.append("carol 05.05.99=0:01:00");
    Lines sameMerged = ours;
    sameMerged.append(ourNew);
    QTest::newRow("another copy wrote this copy's lines: last save wins")
        << true << withCrLf(same) << withCrLf(sameMerged);

    // Another copy's key in other letter case is the first of its key: it is the one written.
    Lines otherCase = MixedLines;
    otherCase.append("CAROL 05.05.99=0:02:00");
    otherCase.append("carol 05.05.99=0:03:00");
    Lines otherCaseMerged = ours;
    otherCaseMerged.append("carol 05.05.99=0:45:00");
    otherCaseMerged.append("carol 05.05.99=0:03:00");
    QTest::newRow("first of two keys differing in case")
        << true << withCrLf(otherCase) << withCrLf(otherCaseMerged);

    // Line ends as another program may leave them; the lines are written back with CR LF.
    QTest::newRow("LF ends, last line without its end")
        << true << QByteArray("x=1\nalice 03.05.99=2:00:00\n\nlast")
        << withCrLf({ "x=1", "alice 03.05.99=1:30:00", "", "last", "carol 05.05.99=0:45:00" });

    QTest::newRow("file replaced by an empty file")
        << true << QByteArray() << withCrLf({ "alice 03.05.99=1:30:00", "carol 05.05.99=0:45:00" });

    QTest::newRow("file gone: what was loaded and this copy's lines")
        << false << QByteArray() << withCrLf(ours + ourNew);
}

void TestTimeLog::mergeOnSave()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, other);
    QFETCH(QByteArray, saved);
    const LogFolder dir;
    QVERIFY(dir.ready(QStringLiteral("mixed.txt")));
    const QString& path = dir.log;

    TimeLog log;
    log.load(path);
    log.writeValue(QStringLiteral("alice 03.05.99"), QStringLiteral("1:10:00"));
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));
    log.writeValue(QStringLiteral("alice 03.05.99"), QStringLiteral("1:30:00"));

    // The other copy saves as this program does: a new file renamed over the log.
    QVERIFY(QFile::remove(path));
    if (present)
        QVERIFY(writeAll(path, other));
    log.save(path);
    QCOMPARE(readAll(path), saved);
    QCOMPARE(log.bytes(), saved); // the lines in memory are the file's
    QCOMPARE(folderEntries(dir), LogAndLock);
    QVERIFY(!log.loadFailed());

    // Nothing pending: the next save keeps the file as it is; a later write reaches it.
    log.save(path);
    QCOMPARE(readAll(path), saved);
    log.writeValue(QStringLiteral("ALICE 03.05.99"), QStringLiteral("2:00:00"));
    log.save(path);
    QByteArray later = saved;
    later.replace("alice 03.05.99=1:30:00", "ALICE 03.05.99=2:00:00");
    QCOMPARE(readAll(path), later);
    QCOMPARE(log.readValue(QStringLiteral("carol 05.05.99")), QStringLiteral("0:45:00"));
}

void TestTimeLog::mergeKeepsLookups_data()
{
    QTest::addColumn<Lines>("other"); // the file as another copy left it

    // This copy changes its own line only (alice's, line 1); other copies' changes that keep
    // every line's key in its place, or not.
    Lines value = MixedLines;
    value[6] = "mary ann 04.05.99=0:31:00";
    QTest::newRow("a value changed") << value;
    QTest::newRow("lines added") << Lines(MixedLines
        + Lines { "dave 05.05.99=0:10:00", "ALICE 04.05.99=9:00:00", "", "DAVE 05.05.99=1" });
    Lines letterCase = MixedLines;
    letterCase[0] = "BOB 03.05.99=2:15:08";
    QTest::newRow("a key's letter case changed") << letterCase;
    QTest::newRow("a line inserted before")
        << Lines(Lines { "erin 01.05.99=1:00:00" } + MixedLines);
    Lines removed = MixedLines;
    removed.removeAt(0);
    QTest::newRow("a line removed") << removed;
    Lines renamed = MixedLines;
    renamed[6] = "mary jane 04.05.99=0:30:00";
    QTest::newRow("a key changed") << renamed;
    Lines noEquals = MixedLines;
    noEquals[2] = "BOB 03.05.99 9:09:09";
    QTest::newRow("a line lost its equals sign") << noEquals;
    Lines gainedEquals = MixedLines;
    gainedEquals[4] = "just a note=with equals";
    QTest::newRow("a line gained an equals sign") << gainedEquals;
}

void TestTimeLog::mergeKeepsLookups()
{
    QFETCH(Lines, other);
    const LogFolder dir;
    QVERIFY(dir.ready(QStringLiteral("mixed.txt")));
    const QString& path = dir.log;
    TimeLog log;
    log.load(path);
    log.writeValue(QStringLiteral("alice 03.05.99"), QStringLiteral("1:30:00"));
    QVERIFY(QFile::remove(path));
    QVERIFY(writeAll(path, withCrLf(other)));
    log.save(path);

    // Every lookup as a log freshly loaded from the file answers it.
    const QByteArray saved = readAll(path);
    TimeLog reference;
    reference.setBytes(saved);
    QCOMPARE(reference.readValue(QStringLiteral("alice 03.05.99")), QStringLiteral("1:30:00"));
    QCOMPARE(log.bytes(), saved);
    QStringList keys = { "nobody 01.01.99", "ALICE 03.05.99", "Dave 05.05.99", "mary 04.05.99" };
    for (const QByteArray& line : other + MixedLines)
        keys.append(QString::fromUtf8(line.left(line.indexOf('='))));
    for (const QString& key : std::as_const(keys)) {
        QVERIFY2(log.indexOfKey(key) == reference.indexOfKey(key), qPrintable(key));
        QCOMPARE(log.readValue(key), reference.readValue(key));
    }
    // A later write finds the lines of the other copy.
    for (const QString& key : std::as_const(keys)) {
        log.writeValue(key, QStringLiteral("7:00:00"));
        reference.writeValue(key, QStringLiteral("7:00:00"));
    }
    QCOMPARE(log.bytes(), reference.bytes());
}

void TestTimeLog::savedWritesAreNotReplayed()
{
    // A write that reached the file is not written again by later saves: another copy's
    // later value of that line stays.
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
    TimeLog a;
    a.writeValue(QStringLiteral("alice 01.01.20"), QStringLiteral("1:00:00"));
    a.save(path);
    TimeLog b;
    b.load(path);
    b.writeValue(QStringLiteral("alice 01.01.20"), QStringLiteral("2:00:00"));
    b.save(path);
    a.writeValue(QStringLiteral("bob 01.01.20"), QStringLiteral("0:10:00"));
    a.save(path);
    QCOMPARE(readAll(path), withCrLf({ "alice 01.01.20=2:00:00", "bob 01.01.20=0:10:00" }));
}

void TestTimeLog::unreadableFileRefusesSave()
{
    // A log that was loaded, then cannot be read: writing without its lines would drop what
    // others stored, so the save refuses and keeps this copy's write for the next one.
    const LogFolder dir;
    QVERIFY(dir.ready(QStringLiteral("mixed.txt")));
    const QString& path = dir.log;
    TimeLog log;
    log.load(path);
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path)); // exists, cannot be read as a file (even by root)
    QCOMPARE(errorOf([&] { log.save(path); }),
        QStringLiteral("Cannot create file %1: Is a directory").arg(path));
    QVERIFY(QDir().rmdir(path));
    QVERIFY(writeAll(path, "other=1\r\n"));
    log.save(path);
    QCOMPARE(readAll(path), withCrLf({ "other=1", "carol 05.05.99=0:45:00" }));
}

void TestTimeLog::lockHeldByAnotherCopy()
{
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
    const QByteArray original = readAll(fixture(QStringLiteral("mixed.txt")));
    QVERIFY(writeAll(path, original));
    TimeLog log;
    log.load(path);
    log.writeValue(QStringLiteral("carol 05.05.99"), QStringLiteral("0:45:00"));

    // Another copy holds the lock (a lock of its own open file, as another process's).
    const QByteArray lockPath = QFile::encodeName(path + QStringLiteral(".lock"));
    const int holder = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(holder >= 0);
    QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
    QElapsedTimer waited;
    waited.start();
    const QString error = errorOf([&] { log.save(path); });
    QVERIFY(waited.elapsed() >= TimeLog::LockWaitMs);
    QCOMPARE(error,
        QStringLiteral("Cannot create file %1: its lock file %1.lock stayed locked by another "
                       "program for 3 seconds")
            .arg(path));
    QCOMPARE(readAll(path), original);
    QCOMPARE(log.readValue(QStringLiteral("carol 05.05.99")), QStringLiteral("0:45:00"));

    // Released (as a crashed copy's lock is, with its process): the next save goes through.
    ::close(holder);
    log.save(path);
    QCOMPARE(readAll(path), withCrLf(MixedLines + Lines { "carol 05.05.99=0:45:00" }));
    QCOMPARE(folderEntries(dir), LogAndLock);
}

void TestTimeLog::leftoverOfAKilledSave_data()
{
    // The name's placeholders: %u this user's id, %d a process that has ended, %l one that
    // runs (this test). kind: "file" a file of this user, "foreign" one of another user
    // (needs root), "link" a link to a file of this user, "hard link" a second name of one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    QTest::newRow("own save, writer gone") << "hourvane.txt.tmp.%u.%d.Xy9z0Q"
                                           << "file" << true;
    QTest::newRow("own save, writer running") << "hourvane.txt.tmp.%u.%l.Xy9z0Q"
                                              << "file" << false;
    QTest::newRow("another user's id in the name") << "hourvane.txt.tmp.%o.%d.Xy9z0Q"
                                                   << "file" << false;
    QTest::newRow("this user's name, another's file") << "hourvane.txt.tmp.%u.%d.Xy9z0Q"
                                                      << "foreign" << false;
    QTest::newRow("link named as a leftover") << "hourvane.txt.tmp.%u.%d.Xy9z0Q"
                                              << "link" << false;
    QTest::newRow("second name of a file") << "hourvane.txt.tmp.%u.%d.Xy9z0Q"
                                           << "hard link" << false;
    QTest::newRow("suffix too long") << "hourvane.txt.tmp.%u.%d.Xy9z0Q7"
                                     << "file" << false;
    QTest::newRow("no process id") << "hourvane.txt.tmp.%u..Xy9z0Q"
                                   << "file" << false;
    QTest::newRow("a backup") << "hourvane.txt.backup"
                              << "file" << false;
    QTest::newRow("six letters after the name") << "hourvane.txt.Xy9z0Q"
                                                << "file" << false;
}

void TestTimeLog::leftoverOfAKilledSave()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    if (kind == QLatin1String("foreign") && geteuid() != 0)
        QSKIP("only root can give a file to another user");
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
    QVERIFY(writeAll(path, "a=1\r\n"));

    const pid_t ended = ::fork(); // a process id that is surely not running any more
    if (ended == 0)
        ::_exit(0);
    QVERIFY(ended > 0);
    QCOMPARE(::waitpid(ended, nullptr, 0), ended);
    name.replace(QLatin1String("%u"), QString::number(geteuid()))
        .replace(QLatin1String("%o"), QString::number(geteuid() + 1))
        .replace(QLatin1String("%d"), QString::number(ended))
        .replace(QLatin1String("%l"), QString::number(::getpid()));
    const QString leftover = dir.filePath(name);
    const QString elsewhere = dir.filePath(QStringLiteral("kept.txt"));
    const QByteArray leftoverPath = QFile::encodeName(leftover);
    if (kind == QLatin1String("link") || kind == QLatin1String("hard link")) {
        QVERIFY(writeAll(elsewhere, "mine"));
        const QByteArray target = QFile::encodeName(elsewhere);
        QCOMPARE(kind == QLatin1String("link")
                ? ::symlink(target.constData(), leftoverPath.constData())
                : ::link(target.constData(), leftoverPath.constData()),
            0);
    } else {
        QVERIFY(writeAll(leftover, "a=1\r\nb="));
        if (kind == QLatin1String("foreign"))
            QCOMPARE(::chown(leftoverPath.constData(), 4242, 4242), 0);
    }

    TimeLog log;
    log.load(path);
    log.writeValue(QStringLiteral("b"), QStringLiteral("2"));
    log.save(path);
    struct stat st = {};
    QCOMPARE(::lstat(leftoverPath.constData(), &st) != 0, removed);
    QCOMPARE(readAll(path), QByteArray("a=1\r\nb=2\r\n"));
    if (QFile::exists(elsewhere))
        QCOMPARE(readAll(elsewhere), QByteArray("mine"));
}

void TestTimeLog::lockFileTakesLogPermissions_data()
{
    QTest::addColumn<int>("logMode"); // -1: no log yet
    QTest::addColumn<int>("lockMode");
    // With a umask of 022: the group-writable log of a shared folder gives its bits to the
    // lock; a new log and its lock both follow the umask.
    QTest::newRow("shared by a group") << 0660 << 0660;
    QTest::newRow("private") << 0600 << 0600;
    QTest::newRow("no log yet") << -1 << 0644;
}

void TestTimeLog::lockFileTakesLogPermissions()
{
    QFETCH(int, logMode);
    QFETCH(int, lockMode);
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
    if (logMode >= 0) {
        QVERIFY(writeAll(path, "a=1\r\n"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(logMode)), 0);
    }
    const mode_t oldMask = ::umask(022);
    TimeLog log;
    log.writeValue(QStringLiteral("b"), QStringLiteral("2"));
    const QString error = errorOf([&] { log.save(path); });
    ::umask(oldMask);
    QCOMPARE(error, QStringLiteral("<no error>"));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(path + QStringLiteral(".lock")).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), lockMode);
}

void TestTimeLog::loadNoticesEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<Lines>("lines");
    // Changes of the same size: only the modification time, to the nanosecond, or the inode
    // tells them.
    QTest::newRow("rewritten in place, 1 ns later")
        << "in place" << Lines { "alice 01.01.20=2:00:00" };
    QTest::newRow("replaced by a new file of the same time")
        << "rename" << Lines { "alice 01.01.20=2:00:00" };
    QTest::newRow("appended") << "append"
                              << Lines { "alice 01.01.20=1:00:00", "bob 01.01.20=0:01:00" };
    // A write that no save has stored is this copy's own count: a load keeps it.
    QTest::newRow("unchanged, a write pending: the write over the file's lines")
        << "pending write" << Lines { "alice 01.01.20=3:00:00" };
    QTest::newRow("appended, a write pending: the write over the file's lines")
        << "pending write, append" << Lines { "alice 01.01.20=3:00:00", "bob 01.01.20=0:01:00" };
    QTest::newRow("gone: lines stay") << "remove" << Lines { "alice 01.01.20=1:00:00" };
}

void TestTimeLog::loadNoticesEveryChange()
{
    QFETCH(QString, change);
    QFETCH(Lines, lines);
    const LogFolder dir;
    QVERIFY(dir.ready());
    const QString& path = dir.log;
    const QByteArray native = QFile::encodeName(path);
    QVERIFY(writeAll(path, "alice 01.01.20=1:00:00\r\n"));
    struct stat before = {};
    QCOMPARE(::stat(native.constData(), &before), 0);
    TimeLog log;
    log.load(path);

    const QByteArray same = "alice 01.01.20=2:00:00\r\n";
    timespec times[2] = { before.st_atim, before.st_mtim };
    if (change == QLatin1String("in place")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(same), same.size());
        f.close();
        // Within one tick of the file system's clock the times may not move by themselves.
        times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
        QCOMPARE(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);
    } else if (change == QLatin1String("rename")) {
        const QString other = dir.filePath(QStringLiteral("other.txt"));
        QVERIFY(writeAll(other, same));
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0), 0);
        QCOMPARE(::rename(QFile::encodeName(other).constData(), native.constData()), 0);
    } else if (change == QLatin1String("append")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        QVERIFY(f.write("bob 01.01.20=0:01:00\r\n") > 0);
    } else if (change.startsWith(QLatin1String("pending write"))) {
        log.writeValue(QStringLiteral("alice 01.01.20"), QStringLiteral("3:00:00"));
        if (change.endsWith(QLatin1String("append"))) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::Append));
            QVERIFY(f.write("bob 01.01.20=0:01:00\r\n") > 0);
        }
    } else {
        QVERIFY(QFile::remove(path));
    }
    log.load(path);
    QCOMPARE(linesOf(log), lines);
}

void TestTimeLog::concurrentCopiesLoseNothing_data()
{
    QTest::addColumn<bool>("killOne");
    QTest::newRow("four copies") << false;
    QTest::newRow("one of them killed midway") << true;
}

void TestTimeLog::concurrentCopiesLoseNothing()
{
    QFETCH(bool, killOne);
    constexpr int Copies = 4;
    constexpr int Rounds = 200;
    // In memory where there is a tmpfs: this is about the lock and the merge, and 800 syncs
    // to a disk would take minutes.
    const bool shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    QTemporaryDir dir((shm ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/tst_timelog-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));

    // 10,000 lines of other users, with the odd lines a log may hold; each copy's first line
    // somewhere among them.
    Lines base;
    for (int i = 0; base.size() < 10000; ++i) {
        if (i % 2500 == 1234)
            base.append(copyKeys(i / 2500).first().toUtf8() + "=1:00:00");
        else if (i % 1000 == 500)
            base.append(i / 1000 % 2 ? QByteArray() : QByteArray("note\0\xfe", 6));
        else
            base.append("user" + QByteArray::number(i % 37) + ' '
                + QByteArray::number(i / 37 % 28 + 1) + ".02.20=0:" + QByteArray::number(i % 60)
                + ":00");
    }
    QVERIFY(writeAll(path, withCrLf(base)));

    QList<pid_t> pids;
    for (int copy = 0; copy < Copies; ++copy) {
        pids.append(spawnSavingCopy(path, copy, Rounds));
        QVERIFY(pids.last() > 0);
    }
    const auto reap = [&](int copy) {
        int status = 0;
        const pid_t done = ::waitpid(pids[copy], &status, 0);
        pids[copy] = -1;
        return done > 0 ? status : -1;
    };
    const auto cleanup = qScopeGuard([&] {
        for (int copy = 0; copy < Copies; ++copy) {
            if (pids[copy] > 0) {
                ::kill(pids[copy], SIGKILL);
                reap(copy);
            }
        }
    });

    const auto copyLine = [](const TimeLog& log, int copy, int day) {
        return log.readValue(copyKeys(copy).at(day));
    };
    if (killOne) {
        // Killed once a quarter of its rounds is in the file, in the middle of a save.
        QElapsedTimer waited;
        waited.start();
        bool reached = false;
        while (!reached && waited.elapsed() < 60000) {
            TimeLog now;
            now.load(path);
            for (int day = 0; day < 3; ++day)
                reached = reached || copyLine(now, 0, day).section(':', 2).toInt() >= Rounds / 4;
            if (!reached)
                ::usleep(2000);
        }
        QVERIFY2(reached, "the first copy did not save a quarter of its rounds in 60 s");
        // Best while it saves: it holds the lock.
        const QString lockPath = path + QStringLiteral(".lock");
        struct stat lock = {};
        QCOMPARE(::stat(QFile::encodeName(lockPath).constData(), &lock), 0);
        waited.restart();
        while (waited.elapsed() < 5000 && !holdsFlock(pids[0], lock.st_ino))
            ::usleep(100);
        QCOMPARE(::kill(pids[0], SIGKILL), 0);
        const int status = reap(0);
        QVERIFY(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    }
    for (int copy = killOne ? 1 : 0; copy < Copies; ++copy) {
        const int status = reap(copy);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
            qPrintable(QStringLiteral("copy %1 ended with status %2").arg(copy).arg(status)));
    }

    const QByteArray data = readAll(path);
    QVERIFY(data.endsWith("\r\n"));
    TimeLog result;
    result.setBytes(data);
    QCOMPARE(result.bytes(), data); // every line ends with CR LF

    // Every line of other users as it was, in its place; each copy's line once.
    Lines others;
    QHash<QString, int> copyLines;
    for (const QByteArray& line : linesOf(result)) {
        if (line.startsWith("copy"))
            ++copyLines[QString::fromUtf8(line.left(line.indexOf('=')))];
        else
            others.append(line);
    }
    Lines baseOthers;
    for (const QByteArray& line : base) {
        if (!line.startsWith("copy"))
            baseOthers.append(line);
    }
    QCOMPARE(others, baseOthers);
    for (auto it = copyLines.cbegin(); it != copyLines.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));

    // Every copy's last value of each of its lines; the killed copy's lines hold one of the
    // values it saved (or the old one).
    for (int copy = 0; copy < Copies; ++copy) {
        const QList<int> picks = copyRounds(copy, Rounds);
        for (int day = 0; day < 3; ++day) {
            const QString value = copyLine(result, copy, day);
            int last = -1;
            QStringList written;
            for (int round = 1; round <= Rounds; ++round) {
                if (picks.at(round - 1) == day) {
                    last = round;
                    written.append(QString::fromLatin1(roundValue(round)));
                }
            }
            if (killOne && copy == 0) {
                const QString old = day == 0 ? QStringLiteral("1:00:00") : QString();
                QVERIFY2(value == old || written.contains(value), qPrintable(value));
            } else {
                QCOMPARE(value, last < 0 ? QString() : QString::fromLatin1(roundValue(last)));
            }
        }
    }
    // The killed copy's temporary file, if it left one, is gone with the others' saves;
    // nothing is ever written into the lock file.
    QCOMPARE(folderEntries(dir), LogAndLock);
    QCOMPARE(readAll(path + QStringLiteral(".lock")), QByteArray());
}

void TestTimeLog::setItemsAsAddingOneByOne_data()
{
    // Locales whose collation differs from code-point order in ways that matter: contractions
    // (Danish "aa", Czech "ch"), dotted and dotless i, letters placed apart (Lithuanian y,
    // Swedish \u00e5), and the C locale, which compares code units. Plain lower-case ASCII
    // names are often in collation order once in code-unit order; Danish "aa" is not.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("pieces");
    const QStringList mixed = { "Bob", "bob", "BOB", "ann", "Ann", "", "\u00c5sa", "\u00e5SA", "aa",
        "Aa", "ab", "ch", "Ch", "h", "i", "I", "\u0131", "\u0130", "y", "j", "z", "\u017e", "s",
        "\u200b", "\u0001", "e\u0301", "\u00e9", "\U0001F600", "\uE000", "\uFFFD", "-", " ", "10",
        "9", "stra\u00dfe", "STRASSE", "\ufb01", "fi" };
    const QStringList plain = { "a", "b", "c", "h", "t", "v", "w", "z", "0", "7", "Bo", "AN" };
    for (const char* name :
        { "C", "en_US", "sv_SE", "da_DK", "cs_CZ", "tr_TR", "lt_LT", "ja_JP" }) {
        QTest::addRow("%s, mixed", name) << QString::fromLatin1(name) << mixed;
        QTest::addRow("%s, plain", name) << QString::fromLatin1(name) << plain;
    }
}

void TestTimeLog::setItemsAsAddingOneByOne()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, pieces);
    QStringList texts = pieces;
    quint32 seed = 7;
    const auto random = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % unsigned(n));
    };
    for (int i = 0; i < 3000; ++i) {
        QString text;
        for (int k = random(4); k >= 0; --k)
            text += pieces.at(random(int(pieces.size())));
        texts.append(text);
    }

    QLocale::setDefault(QLocale(locale));
    StringHolder reference;
    for (const QString& text : std::as_const(texts))
        reference.add(text);
    StringHolder holder;
    holder.setItems(texts);
    QLocale::setDefault(QLocale::system());
    QCOMPARE(holder.items(), reference.items());
}

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--saving-copy") == 0)
        return runSavingCopy(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    TestTimeLog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_timelog.moc"
