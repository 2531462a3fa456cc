/*
 * Tests that replacing a file leaves its old content intact when a step before the rename fails,
 * and that the error names the file and the cause. Each failure test arms one fault for a short
 * scope in a temporary folder, makes the write, then compares the message, the file's content and
 * the folder's listing, where a leftover temporary file would show. Further tests cover a save
 * repeated through TimeLog, a symbolic link as the destination, and the permissions of replaced
 * and new files.
 */
#include "core/atomicfile.h"
#include "core/hverror.h"
#include "core/timelog.h"
#include "tests/support/faultinjection.h"
#include "tests/support/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the message of the HvError that f throws. The placeholder for no throw matches no expected
// message, so a missing error fails the comparison; other exceptions pass through to the test.
QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const HvError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// Everything in the folder, hidden files too: a temporary file left behind shows here.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Lines of a time log, numbered so that a reordering or a lost line shows.
QByteArray logLines(int first, int count, const char* user)
{
    // Both the numbering and the CRLF line ends are part of what the tests compare byte for byte.
    QByteArray data;
    for (int i = first; i < first + count; ++i)
        data += QByteArray(user) + QByteArray::number(i) + " 15.12.26=1:02:05\r\n";
    return data;
}

// Permission bits without the file type, or 0 if the path cannot be examined, which no test here
// expects. lstat does not follow links, so a link's path would give the link's own mode.
mode_t modeOf(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// Qt Test runs the private slots in the order declared, and calls the one ending in _data first to
// supply the rows of its namesake.
class TestAtomicFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failedStepKeepsOldFile_data();
    void failedStepKeepsOldFile();
    void timeLogSavesEverythingOnceSpaceIsBack();
    void replacesLinkTargetKeepingPermissions();
    void newFileTakesUmask();
};

void TestAtomicFile::failedStepKeepsOldFile_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("shortWrites");
    QTest::addColumn<QString>("reason");
    // Decides which content the test expects to find after the error: the new one if true, the old
    // one if false.
    QTest::addColumn<bool>("renamed"); // the failure came after the rename

    // The system's English texts for ENOSPC and EIO, expected at the end of the error message.
    const QString full = QStringLiteral("No space left on device");
    const QString io = QStringLiteral("Input/output error");
    QTest::newRow("temporary file, no inode left")
        << QByteArray("open") << 1 << ENOSPC << false << full << false;
    QTest::newRow("temporary file, no permission")
        << QByteArray("open") << 1 << EACCES << false << "Permission denied" << false;
    QTest::newRow("first write, disk full")
        << QByteArray("write") << 1 << ENOSPC << false << full << false;
    // Three shortened writes go before the failing one, so the error strikes with part of the data
    // already written.
    QTest::newRow("write after short writes, disk full")
        << QByteArray("write") << 4 << ENOSPC << true << full << false;
    QTest::newRow("write, device error") << QByteArray("write") << 1 << EIO << false << io << false;
    QTest::newRow("file flush, device error")
        << QByteArray("fsync") << 1 << EIO << false << io << false;
    QTest::newRow("file flush, disk full (delayed allocation)")
        << QByteArray("fsync") << 1 << ENOSPC << false << full << false;
    QTest::newRow("close, network file system")
        << QByteArray("close") << 1 << EIO << false << io << false;
    QTest::newRow("rename, disk full")
        << QByteArray("rename") << 1 << ENOSPC << false << full << false;
    QTest::newRow("rename, device error")
        << QByteArray("rename") << 1 << EIO << false << io << false;
    // The first fsync is the file's, the second the folder's. By then the rename has put the new
    // content in place, so the error is reported although the file is already replaced.
    QTest::newRow("folder flush after the rename")
        << QByteArray("fsync") << 2 << EIO << false << io << true;
}

void TestAtomicFile::failedStepKeepsOldFile()
{
    QFETCH(QByteArray, call);
    QFETCH(int, nth);
    QFETCH(int, error);
    QFETCH(bool, shortWrites);
    QFETCH(QString, reason);
    QFETCH(bool, renamed);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    // These 301 lines are also the first 301 of the new content, so only a comparison of the whole
    // file tells the two apart.
    const QByteArray old = logLines(0, 301, "user");
    // About 80 KB.
    const QByteArray next = logLines(0, 3000, "user"); // several writes' worth when cut short
    QVERIFY(writeAll(path, old));

    QString message;
    {
        // Armed just for this block: the checks below read the same folder, and the repeated write
        // has to succeed.
        FaultInjection::Armed fault(call.constData(), nth, error, dir.path(), shortWrites);
        message = errorOf([&] { writeFileAtomically(path, next); });
        // Tells a fault that never struck from one that struck but went unreported; both would
        // give the same placeholder message.
        QVERIFY2(FaultInjection::fired(), "the failing call was never made");
    }
    QCOMPARE(message, QStringLiteral("Cannot create file %1: %2").arg(path, reason));
    QCOMPARE(readAll(path), renamed ? next : old);
    QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("hourvane.txt") });

    // The same write goes through once the fault is gone.
    writeFileAtomically(path, next);
    QCOMPARE(readAll(path), next);
    QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("hourvane.txt") });
}

void TestAtomicFile::timeLogSavesEverythingOnceSpaceIsBack()
{
    // 300 other users' days and the tester's line; the disk fills up, a save fails, and the
    // one after the space came back holds every line and the new total.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    const QByteArray old = logLines(0, 300, "other") + "tester 15.12.26=1:02:05\r\n";
    QVERIFY(writeAll(path, old));
    TimeLog log;
    log.load(path);
    log.writeValue(QStringLiteral("tester 15.12.26"), QStringLiteral("1:02:09"));
    {
        FaultInjection::Armed fault("write", 1, ENOSPC, dir.path());
        // The failed save must leave the log in memory usable, as the same object is saved again
        // below without a reload.
        QCOMPARE(errorOf([&] { log.save(path); }),
            QStringLiteral("Cannot create file %1: No space left on device").arg(path));
    }
    QCOMPARE(readAll(path), old);
    log.writeValue(QStringLiteral("tester 15.12.26"), QStringLiteral("1:02:15"));
    log.save(path);
    // The new total stands in its old place, after the other users' lines, and the value from the
    // failed save appears nowhere.
    QCOMPARE(readAll(path), logLines(0, 300, "other") + "tester 15.12.26=1:02:15\r\n");
    // Beside the log only its lock file, which the saves share with other running copies.
    QCOMPARE(entries(dir.path()), (QStringList { "hourvane.txt", "hourvane.txt.lock" }));
}

// A rename onto the link's own path would put a plain file in its place and leave the target with
// the old content, so the write has to reach the target through the link.
void TestAtomicFile::replacesLinkTargetKeepingPermissions()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shared")));
    const QString target = dir.filePath(QStringLiteral("shared/hourvane.txt"));
    const QString link = dir.filePath(QStringLiteral("hourvane.txt"));
    QVERIFY(writeAll(target, "old\r\n"));
    // Differs from the 0644 a new file gets under the common umask 022, so there a match below
    // shows that the mode was carried over.
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
    QVERIFY(QFile::link(target, link));

    writeFileAtomically(link, "new\r\n");
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), QByteArray("new\r\n"));
    QCOMPARE(modeOf(target), mode_t(0640));
    QCOMPARE(entries(dir.filePath(QStringLiteral("shared"))), QStringList { "hourvane.txt" });
}

// A new file should get 0666 less the umask: 0666 & ~027 = 0640. A temporary file's private 0600
// kept after the rename would fail here.
void TestAtomicFile::newFileTakesUmask()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hourvane.txt"));
    // The umask belongs to the whole process, so the old one is kept and put back for what runs
    // later.
    const mode_t old = ::umask(027);
    writeFileAtomically(path, "a=1\r\n");
    ::umask(old);
    QCOMPARE(modeOf(path), mode_t(0640));
}

int main(int argc, char** argv)
{
    // Comes before QCoreApplication, which may remove arguments it handles from argv.
    FaultInjection::preload(argv);
    QCoreApplication app(argc, argv);
    TestAtomicFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_atomicfile.moc"
