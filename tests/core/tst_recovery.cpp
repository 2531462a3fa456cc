// The recovery file of totals that the save at close could not store: what the next start
// takes from it into the time log, and the close that writes it. Failing saves come from the
// preloaded fault library (a full disk at the n-th write) in a temporary folder.

#include "core/hverror.h"
#include "core/options.h"
#include "core/recovery.h"
#include "core/workingtime.h"
#include "tests/support/fakes.h"
#include "tests/support/faultinjection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>

namespace {

// A file that cannot be opened reads as empty, so a missing file compares equal to QByteArray().
// The check for the ".bad" file relies on this.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held, but does not create its folder. A failed check here marks the test
// as failed and leaves only this helper; the calling test carries on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

const QByteArray Header = "Hourvane recovery 1\nlog\t/x/hourvane.txt\n";

} // namespace

// Runs a counter against a log and a recovery file in a temporary folder. A test first writes the
// files it needs, then calls make(), which opens the log, and then starts counting or recovers.
// Calling make() again in the same test plays the next program start, as the files stay while the
// counter is replaced.
class TestRecovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void recoveryAtStart_data();
    void recoveryAtStart();
    void keptTotalsMergeWithThoseAlreadyKept();
    void fullDiskAtCloseThenNextStart();
    void recoveryWaitsForASaveThatSucceeds();
    void closeWithoutARecoveryFile();

private:
    void make();
    QString logPath() const { return dir->filePath(QStringLiteral("hourvane.txt")); }
    // init() does not create the "data" folder. Tests that write this file themselves must make
    // the folder first, while RecoveryFile::keep() manages without it.
    QString recoveryPath() const { return dir->filePath(QStringLiteral("data/recovery.txt")); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeClock> clock;
    FakeScreenSaverProbe saver;
    Options options;
    std::unique_ptr<WorkingTimeCounter> counter;
    // Filled through onRecovered. make() does not clear it, so it covers all counters made within
    // one test.
    QStringList messages;
};

// Runs before each test and each data row. The new folder keeps files of one row from the next,
// and the messages are cleared because the same test object is used throughout.
void TestRecovery::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    messages.clear();
}

// Runs after a failed test too. Disarming comes first so that a fault still armed cannot reach the
// steps below or the next test, and the counter goes before the folder that holds its log.
void TestRecovery::cleanup()
{
    FaultInjection::disarm();
    counter.reset();
    dir.reset();
}

// A counter as the program starts one: the log opened, the recovery file named.
void TestRecovery::make()
{
    // The clock stands at 9:00 on the day of alice's entries, so what is counted in a test adds to
    // her total for 15 Dec 2026.
    clock = std::make_unique<FakeClock>(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    counter = std::make_unique<WorkingTimeCounter>(clock.get(), &saver, options);
    counter->onRecovered = [this](const QString& message) { messages << message; };
    counter->OpenLog(logPath());
    counter->setRecoveryFileName(recoveryPath());
    counter->setUser(QStringLiteral("alice"));
}

void TestRecovery::recoveryAtStart_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("recovery"); // null: no file
    QTest::addColumn<QByteArray>("expectedLog");
    QTest::addColumn<QString>("expectedMessage"); // %1: the recovery file's path
    QTest::addColumn<bool>("movedAside");

    const QByteArray log = "alice 15 Dec 2026=01:00:00\r\nbob 14 Dec 2026=00:30:00\r\n";
    QTest::newRow("no recovery file") << log << QByteArray() << log << QString() << false;
    // The recovery file holds the whole total of the day, not an addition: 3727000 ms is 1:02:07,
    // which replaces the stored 1:00:00. The message tells only the gain of 0:02:07.
    QTest::newRow("one pending total")
        << log << Header + "3727000\t2026-12-15\talice\talice 15 Dec 2026\n"
        << QByteArray("alice 15 Dec 2026=01:02:07\r\nbob 14 Dec 2026=00:30:00\r\n")
        << "Recovered 0:02:07 counted for alice on 15 Dec 2026 that could not be saved at the "
           "last close"
        << false;
    // Alice's 3600000 ms equals her stored hour, so she is not mentioned. Bob rises from 0:30:00
    // to 0:45:00, a gain of 0:15:00. Carol has no entry yet, so all of her 727000 ms, 0:12:07, is
    // new. The tab in her name is written as a backslash and t in the recovery file, where a real
    // tab would part two fields.
    QTest::newRow("several users and days, with the error at close")
        << log
        << Header
            + "error\tCannot create file /x/hourvane.txt: No space left on device\n"
              "3600000\t2026-12-15\talice\talice 15 Dec 2026\n"
              "2700000\t2026-12-14\tbob\tbob 14 Dec 2026\n"
              "727000\t2026-12-14\tcarol\\tlee\tcarol\\tlee 14 Dec 2026\n"
        << QByteArray("alice 15 Dec 2026=01:00:00\r\nbob 14 Dec 2026=00:45:00\r\n"
                      "carol\tlee 14 Dec 2026=00:12:07\r\n")
        << "Recovered 0:15:00 counted for bob on 14 Dec 2026, 0:12:07 counted for carol\tlee on "
           "14 Dec 2026 that could not be saved at the last close: Cannot create file "
           "/x/hourvane.txt: No space left on device"
        << false;
    // A total never lowers the log: 1800000 ms is 0:30:00 against a stored 1:00:00. The file is
    // used up without a message.
    QTest::newRow("smaller than the stored total")
        << log << Header + "1800000\t2026-12-15\talice\talice 15 Dec 2026\n"
        << log << QString() << false;
    // Keys that differ only in case are the same entry. 3900000 ms, or 1:05:00, wins over 3700000
    // ms, and the log keeps its own spelling.
    QTest::newRow("the same key kept twice: the larger")
        << log
        << Header
            + "3900000\t2026-12-15\talice\talice 15 Dec 2026\n"
              "3700000\t2026-12-15\talice\tALICE 15 Dec 2026\n"
        << QByteArray("alice 15 Dec 2026=01:05:00\r\nbob 14 Dec 2026=00:30:00\r\n")
        << "Recovered 0:05:00 counted for alice on 15 Dec 2026 that could not be saved at the "
           "last close"
        << false;
    // "soon" cannot be compared with a total, so it is not overwritten. The message gives the full
    // 1:00:00, as there is no stored time to subtract, and the recovery file is removed, not moved
    // aside.
    QTest::newRow("unreadable stored total is left alone")
        << QByteArray("alice 15 Dec 2026=soon\r\n")
        << Header + "3600000\t2026-12-15\talice\talice 15 Dec 2026\n"
        << QByteArray("alice 15 Dec 2026=soon\r\n")
        << "Could not store 1:00:00 counted for alice on 15 Dec 2026 that could not be saved at "
           "the last close: 'soon' is not a valid time"
        << false;
    const QString ignored = QStringLiteral("The recovery file %1 was ignored: ");
    QTest::newRow("corrupt: another file")
        << log << QByteArray("[Options]\nx=1\n") << log
        << ignored + "it is not a recovery file or it is cut short" << true;
    // The last line has no line end, which is how a file cut short is told from a complete one.
    QTest::newRow("corrupt: cut short")
        << log << Header + "3727000\t2026-12-15\talice\talice 15" << log
        << ignored + "it is not a recovery file or it is cut short" << true;
    // 86400000 ms is exactly 24 hours, so a total has to be less than that to be accepted.
    QTest::newRow("corrupt: a total of more than a day")
        << log << Header + "86400000\t2026-12-15\talice\talice 15 Dec 2026\n"
        << log << ignored + "line 3 cannot be read" << true;
    QTest::newRow("corrupt: no date") << log << Header + "1000\t\talice\talice 15 Dec 2026\n"
                                      << log << ignored + "line 3 cannot be read" << true;
    QTest::newRow("corrupt: a bad escape")
        << log << Header + "1000\t2026-12-15\ta\\x\ta\\x 15 Dec 2026\n"
        << log << ignored + "line 3 cannot be read" << true;
    // The length is given because the data starts with a zero byte, at which a plain string
    // constructor would stop.
    QTest::newRow("corrupt: binary")
        << log << QByteArray("\x00\xff\x10\n", 4) << log
        << ignored + "it is not a recovery file or it is cut short" << true;
}

void TestRecovery::recoveryAtStart()
{
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, recovery);
    QFETCH(QByteArray, expectedLog);
    QFETCH(QString, expectedMessage);
    QFETCH(bool, movedAside);

    writeAll(logPath(), log);
    // Null and empty differ here: only a null value means that no file is written.
    if (!recovery.isNull()) {
        QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("data"))));
        writeAll(recoveryPath(), recovery);
    }
    make();
    counter->recoverPending();

    QCOMPARE(readAll(logPath()), expectedLog);
    QCOMPARE(messages,
        expectedMessage.isEmpty() ? QStringList()
                                  : QStringList { expectedMessage.arg(recoveryPath()) });
    // Holds for every row: the file is either used up or renamed with ".bad", so the next start
    // does not meet it again.
    QVERIFY(!QFile::exists(recoveryPath()));
    QCOMPARE(
        readAll(recoveryPath() + QStringLiteral(".bad")), movedAside ? recovery : QByteArray());
    // Counting goes on from the recovered total.
    counter->LoadUserDay();
    // Every expected log gives alice at least an hour, except the one with "soon", from which no
    // base total can be read.
    QCOMPARE(counter->BaseTotal() > 0, !expectedLog.contains("=soon"));
}

void TestRecovery::keptTotalsMergeWithThoseAlreadyKept()
{
    const RecoveryFile file(recoveryPath());
    const QDate day(2026, 12, 15);
    file.keep(logPath(), { { "alice 15 Dec 2026", "alice", day, 5000 } }, "first");
    // The key matches the kept one apart from case, so the larger total stays: 5000 over 4000,
    // under the spelling kept first. Bob's entry is added after it, and the error text of the
    // later call replaces the earlier one.
    file.keep(logPath(),
        { { "ALICE 15 Dec 2026", "alice", day, 4000 }, { "bob 15 Dec 2026", "bob", day, 1000 } },
        "second");
    const RecoveryFile::Content content = file.read();
    QCOMPARE(content.problem, QString());
    QCOMPARE(content.logFileName, logPath());
    QCOMPARE(content.closeError, QStringLiteral("second"));
    QCOMPARE(content.totals.size(), 2);
    QCOMPARE(content.totals[0].key, QStringLiteral("alice 15 Dec 2026"));
    QCOMPARE(content.totals[0].totalMs, 5000);
    QCOMPARE(content.totals[1].key, QStringLiteral("bob 15 Dec 2026"));
    QCOMPARE(content.totals[1].totalMs, 1000);
}

void TestRecovery::fullDiskAtCloseThenNextStart()
{
    writeAll(logPath(), "alice 15 Dec 2026=01:00:00\r\n");
    const QByteArray before = readAll(logPath());
    make();
    counter->Start();
    clock->advanceMs(727000);
    {
        // Only the first write in the folder fails. That hits the log, while the recovery file
        // written after it succeeds. The block ends the fault before the next start.
        FaultInjection::Armed full("write", 1, ENOSPC, dir->path());
        try {
            counter->saveAtClose();
            QFAIL("the save at close did not fail");
        } catch (const HvError& e) {
            QCOMPARE(e.message(),
                QStringLiteral("Cannot create file %1: No space left on device; the time counted "
                               "is kept in %2 and is saved at the next start")
                    .arg(logPath(), recoveryPath()));
        }
        // Shows that the error came from the injected fault and not from some other trouble with
        // the file.
        QVERIFY(FaultInjection::fired());
    }
    // A failed save leaves the old log whole, so the next start still has the stored hour to
    // compare with.
    QCOMPARE(readAll(logPath()), before);
    QVERIFY(QFile::exists(recoveryPath()));

    // The next start stores the total and says so once.
    make();
    counter->recoverPending();
    // 1:00:00 stored plus 727000 ms counted, 0:12:07, gives 1:12:07.
    QCOMPARE(readAll(logPath()), QByteArray("alice 15 Dec 2026=01:12:07\r\n"));
    QCOMPARE(messages,
        QStringList { QStringLiteral("Recovered 0:12:07 counted for alice on 15 Dec 2026 that "
                                     "could not be saved at the last close: Cannot create file "
                                     "%1: No space left on device")
                          .arg(logPath()) });
    QVERIFY(!QFile::exists(recoveryPath()));
}

void TestRecovery::recoveryWaitsForASaveThatSucceeds()
{
    writeAll(logPath(), "alice 15 Dec 2026=01:00:00\r\n");
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("data"))));
    writeAll(recoveryPath(), Header + "3727000\t2026-12-15\talice\talice 15 Dec 2026\n");
    make();
    {
        FaultInjection::Armed full("write", 1, ENOSPC, dir->path());
        counter->recoverPending();
    }
    // While the log cannot be written nothing is reported and the file stays, so the total is not
    // lost if the program ends now.
    QCOMPARE(messages, QStringList());
    QVERIFY(QFile::exists(recoveryPath()));
    // Counting starts from the recovered total, and its first save stores both.
    counter->Start();
    // The log still says 01:00:00, so the pending 3727000 ms must have been taken as the base.
    QCOMPARE(counter->dayTotalText(), QStringLiteral("01:02:07"));
    clock->advanceMs(3000);
    counter->Stop();
    // Stop() saves: 1:02:07 plus the 3 seconds counted. The message below still names 0:02:07, as
    // the new seconds are not part of what was recovered.
    QCOMPARE(readAll(logPath()), QByteArray("alice 15 Dec 2026=01:02:10\r\n"));
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().startsWith("Recovered 0:02:07 counted for alice on 15 Dec 2026"));
    QVERIFY(!QFile::exists(recoveryPath()));
    // Said once: a later save has nothing to tell.
    counter->Start();
    clock->advanceMs(1000);
    counter->Stop();
    QCOMPARE(messages.size(), 1);
}

void TestRecovery::closeWithoutARecoveryFile()
{
    // The recovery file's folder cannot be made: the error says the time is lost.
    writeAll(dir->filePath(QStringLiteral("data")), "a file in the folder's place");
    make();
    counter->Start();
    clock->advanceMs(2000);
    // This fault stops the save of the log. The recovery file then fails without help, because a
    // plain file has taken the name of its folder. The message has to carry the second error with
    // the path of the recovery file.
    FaultInjection::Armed full("write", 1, ENOSPC, dir->path());
    try {
        counter->saveAtClose();
        QFAIL("the save at close did not fail");
    } catch (const HvError& e) {
        QVERIFY2(e.message().contains("; the time counted since the last save is lost: Cannot "
                                      "create file "
                     + recoveryPath()),
            qPrintable(e.message()));
    }
}

// Written out because the fault library has to be loaded before the application object exists, and
// the usual Qt Test macros leave no place for that call.
int main(int argc, char** argv)
{
    FaultInjection::preload(argv);
    QCoreApplication app(argc, argv);
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
