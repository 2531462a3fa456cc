// The time log in a folder shared with other users: what another user plants at the log's
// or the lock's place never makes a save write, block or delete anything of the user's own,
// and the members of a sticky group folder all get their lines stored.

#include "core/hverror.h"
#include "core/logfile.h"
#include "core/timelog.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <grp.h>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Numeric ids that no account on a test machine uses; root may take them without creating
// accounts (setresuid needs no entry in /etc/passwd), so nothing is left to clean up.
constexpr uid_t Victim = 47101;
constexpr uid_t Intruder = 47102;
constexpr gid_t Group = 47100;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

struct Outcome
{
    bool finished = false; // false: still running at the deadline, then killed
    QString text; // what the function returned, or the message of its HvError
};

// Runs f in a child process, as the given user (and Group) when uid is not 0, and waits for
// it up to deadlineMs; a child still running then is killed. Only root can change users.
Outcome inChild(uid_t uid, const std::function<QString()>& f, int deadlineMs = 2000)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return { true, QStringLiteral("<no pipe>") };
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (uid != 0) {
            const gid_t groups[] = { Group };
            if (::setgroups(1, groups) != 0 || ::setresgid(Group, Group, Group) != 0
                || ::setresuid(uid, uid, uid) != 0)
                ::_exit(3);
            ::umask(002); // the usual mask of a group folder's members
        }
        QString text;
        try {
            text = f();
        } catch (const HvError& e) {
            text = e.message();
        }
        const QByteArray bytes = text.toUtf8();
        if (::write(fds[1], bytes.constData(), size_t(bytes.size())) != bytes.size())
            ::_exit(4);
        ::_exit(0);
    }
    ::close(fds[1]);
    Outcome outcome;
    QElapsedTimer waited;
    waited.start();
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            break;
        }
        if (waited.elapsed() > deadlineMs) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        ::usleep(1000);
    }
    char buffer[4096];
    QByteArray bytes;
    ssize_t n;
    while (outcome.finished && (n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    ::close(fds[0]);
    outcome.text = QString::fromUtf8(bytes);
    return outcome;
}

// A save of one day line by a copy that counted it; "saved" when it went through.
QString saveLine(const QString& path, const QString& key, const QString& value)
{
    TimeLog log;
    log.writeValue(key, value);
    log.save(path);
    return QStringLiteral("saved");
}

bool makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = native(path);
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return made;
}

// Puts the thing that a row names at path. Links point at target.
bool plant(const QString& kind, const QString& path, const QString& target)
{
    const QByteArray p = native(path);
    QFile::remove(path);
    if (kind == QLatin1String("own link") || kind == QLatin1String("dangling link"))
        return ::symlink(native(target).constData(), p.constData()) == 0;
    if (kind == QLatin1String("another user's link")
        || kind == QLatin1String("another user's dangling link"))
        return ::symlink(native(target).constData(), p.constData()) == 0
            && ::lchown(p.constData(), Intruder, Group) == 0;
    if (kind == QLatin1String("FIFO"))
        return ::mkfifo(p.constData(), 0666) == 0;
    if (kind == QLatin1String("socket"))
        return makeSocket(path);
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    return false;
}

const QByteArray Private = "a private file\n";

} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plantedAtLogOrLock_data();
    void plantedAtLogOrLock();
    void readErrorNamesReason();
    void killedInPlaceWrites();
    void sharedFolderAttacks_data();
    void sharedFolderAttacks();
    void stickyGroupFolder();
};

void TestLogFile::plantedAtLogOrLock_data()
{
    QTest::addColumn<QString>("place"); // "log" or "lock"
    QTest::addColumn<QString>("kind");
    // The save's error; %1 the log, %2 the lock file. Empty: the save goes through.
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("targetGetsLine"); // the link's target holds the saved line

    const QString cannot = QStringLiteral("Cannot create file %1: ");
    const QString lock = QStringLiteral("Cannot create file %1: cannot open its lock file %2: ");
    QTest::newRow("log: another user's link")
        << "log"
        << "another user's link" << cannot + "it is a symbolic link of another user" << false;
    QTest::newRow("log: own link") << "log"
                                   << "own link" << QString() << true;
    QTest::newRow("log: FIFO") << "log"
                               << "FIFO" << cannot + "it is a FIFO, not a regular file" << false;
    QTest::newRow("log: socket") << "log"
                                 << "socket" << cannot + "it is a socket, not a regular file"
                                 << false;
    QTest::newRow("log: folder") << "log"
                                 << "folder" << cannot + "Is a directory" << false;
    QTest::newRow("log: own dangling link") << "log"
                                            << "dangling link" << QString() << true;
    QTest::newRow("log: another user's dangling link")
        << "log"
        << "another user's dangling link" << cannot + "it is a symbolic link of another user"
        << false;
    // The lock file is never followed, whoever made the link.
    QTest::newRow("lock: another user's link")
        << "lock"
        << "another user's link" << lock + "it is a symbolic link" << false;
    QTest::newRow("lock: own link") << "lock"
                                    << "own link" << lock + "it is a symbolic link" << false;
    QTest::newRow("lock: FIFO") << "lock"
                                << "FIFO" << lock + "it is a FIFO, not a regular file" << false;
    QTest::newRow("lock: socket") << "lock"
                                  << "socket" << lock + "it is a socket, not a regular file"
                                  << false;
    QTest::newRow("lock: folder") << "lock"
                                  << "folder" << lock + "Is a directory" << false;
    QTest::newRow("lock: dangling link")
        << "lock"
        << "dangling link" << lock + "it is a symbolic link" << false;
}

void TestLogFile::plantedAtLogOrLock()
{
    QFETCH(QString, place);
    QFETCH(QString, kind);
    QFETCH(QString, error);
    QFETCH(bool, targetGetsLine);
    if (kind.startsWith(QLatin1String("another user's")) && ::geteuid() != 0)
        QSKIP("only root can make a link that another user owns");

    QTemporaryDir dir;
    QTemporaryDir elsewhere; // the user's own files, which the link points at
    const QString log = dir.filePath(QStringLiteral("hourvane.txt"));
    const QString lock = log + QStringLiteral(".lock");
    const bool dangling = kind.contains(QLatin1String("dangling"));
    const QString target = elsewhere.filePath(QStringLiteral("private.txt"));
    if (!dangling)
        QVERIFY(writeAll(target, Private));
    if (place == QLatin1String("log")) {
        QVERIFY(plant(kind, log, target));
    } else {
        QVERIFY(writeAll(log, "a=1\r\n"));
        QVERIFY(plant(kind, lock, target));
    }

    // In a child with a deadline: a save that blocked on the FIFO would never come back.
    const Outcome outcome = inChild(0,
        [&] { return saveLine(log, QStringLiteral("ann 01.01.20"), QStringLiteral("1:00:00")); });
    QVERIFY2(outcome.finished, "the save did not end within 2 seconds");
    QCOMPARE(outcome.text, error.isEmpty() ? QStringLiteral("saved") : error.arg(log, lock));

    const QByteArray targetBytes = readAll(target);
    if (targetGetsLine) {
        QCOMPARE(targetBytes,
            dangling ? QByteArray("ann 01.01.20=1:00:00\r\n")
                     : QByteArray("a private file\r\nann 01.01.20=1:00:00\r\n"));
        QVERIFY(QFileInfo(log).isSymLink()); // the link stays
    } else if (dangling) {
        QVERIFY(!QFile::exists(target)); // nothing created through the link
    } else {
        QCOMPARE(targetBytes, Private);
    }
    if (place == QLatin1String("lock"))
        QCOMPARE(readAll(log), QByteArray("a=1\r\n"));
}

void TestLogFile::readErrorNamesReason()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("hourvane.txt"));
    QVERIFY(::mkfifo(native(log).constData(), 0666) == 0);
    const Outcome outcome = inChild(0, [&] {
        TimeLog timeLog;
        timeLog.load(log);
        return QStringLiteral("loaded");
    });
    QVERIFY2(outcome.finished, "the load did not end within 2 seconds");
    QCOMPARE(outcome.text,
        QStringLiteral("Cannot open file %1: it is a FIFO, not a regular file").arg(log));
    QCOMPARE(
        [&] {
            try {
                LogFile::read(dir.filePath(QStringLiteral("none")), nullptr, QStringLiteral("x"));
            } catch (const HvError& e) {
                return e.message();
            }
            return QString();
        }(),
        QStringLiteral("x: No such file or directory"));
}

void TestLogFile::killedInPlaceWrites()
{
    // In memory where there is a tmpfs: hundreds of rounds of syncs.
    const bool shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    QTemporaryDir dir((shm ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/tst_logfile-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("hourvane.txt"));
    const QString journal = LogFile::journalName(log);
    // Two logs of different sizes, so that a torn one is neither.
    QByteArray first;
    QByteArray second;
    for (int i = 0; i < 20000; ++i)
        first += "first" + QByteArray::number(i) + " 01.01.20=1:00:00\r\n";
    for (int i = 0; i < 30000; ++i)
        second += "second" + QByteArray::number(i) + " 02.01.20=2:00:00\r\n";
    QVERIFY(writeAll(log, first));

    // How long one locked write takes here, to spread the kills over a few of them.
    QElapsedTimer timed;
    timed.start();
    {
        const LogFile::Lock lock(log, 3000, QStringLiteral("lock"));
        LogFile::writeInPlace(log, first);
    }
    const qint64 writeUs = qMax<qint64>(timed.nsecsElapsed() / 1000, 100);

    std::mt19937 random(2026);
    int playedBack = 0;
    for (int round = 0; round < 200; ++round) {
        int started[2];
        QCOMPARE(::pipe(started), 0);
        const pid_t writer = ::fork();
        if (writer == 0) {
            try {
                ::close(started[0]);
                if (::write(started[1], "x", 1) != 1)
                    ::_exit(2);
                for (int i = 0;; ++i) {
                    const LogFile::Lock lock(log, 3000, QStringLiteral("lock"));
                    LogFile::writeInPlace(log, i % 2 ? first : second);
                }
            } catch (const HvError&) {
            }
            ::_exit(1);
        }
        ::close(started[1]);
        char byte;
        const bool running = ::read(started[0], &byte, 1) == 1;
        ::close(started[0]);
        QVERIFY(running);
        QVERIFY(writer > 0);
        // A random point of the writer's loop: before, inside or after one of its writes.
        ::usleep(useconds_t(quint64(random()) % quint64(3 * writeUs)));
        QCOMPARE(::kill(writer, SIGKILL), 0);
        int status = 0;
        QCOMPARE(::waitpid(writer, &status, 0), writer);
        QVERIFY2(WIFSIGNALED(status), "the writer stopped by itself");

        playedBack += QFileInfo(journal).size() > 0;
        const LogFile::Lock lock(log, 3000, QStringLiteral("lock"), LogFile::Lock::Purpose::Load);
        const QByteArray now = readAll(log);
        QVERIFY2(now == first || now == second,
            qPrintable(
                QStringLiteral("round %1: a torn log of %2 bytes").arg(round).arg(now.size())));
        QCOMPARE(QFileInfo(journal).size(), 0); // played back or dropped, and emptied
    }
    qInfo("%d of 200 writers were killed with their journal written", playedBack);
}

void TestLogFile::sharedFolderAttacks_data()
{
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("error"); // the victim's save; %1 the log, %2 its lock file
    const QString cannot = QStringLiteral("Cannot create file %1: ");
    QTest::newRow("link at the lock to a private file")
        << "lock link" << cannot + "cannot open its lock file %2: it is a symbolic link";
    QTest::newRow("the log a link to the shell's start-up file")
        << "log link" << cannot + "it is a symbolic link of another user";
    QTest::newRow("FIFO at the log") << "FIFO" << cannot + "it is a FIFO, not a regular file";
    QTest::newRow("planted crash mark and leftover names") << "leftovers" << QString();
}

void TestLogFile::sharedFolderAttacks()
{
    QFETCH(QString, attack);
    QFETCH(QString, error);
    if (::geteuid() != 0)
        QSKIP("two users sharing a folder need root to set up");

    QTemporaryDir root;
    QCOMPARE(::chmod(native(root.path()).constData(), 0755), 0);
    // The victim's own files, private or read by their shell.
    const QString home = root.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkdir(home));
    const QString secret = home + QStringLiteral("/secret");
    const QString bashrc = home + QStringLiteral("/.bashrc");
    QVERIFY(writeAll(secret, Private));
    QVERIFY(writeAll(bashrc, "export EDITOR=vi\n"));
    QCOMPARE(::chmod(native(secret).constData(), 0600), 0);
    for (const QString& path : { home, secret, bashrc })
        QCOMPARE(::chown(native(path).constData(), Victim, Victim), 0);
    QCOMPARE(::chmod(native(home).constData(), 0711), 0);
    // The shared folder: setgid and sticky, writable by the group.
    const QString shared = root.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    QCOMPARE(::chown(native(shared).constData(), 0, Group), 0);
    QCOMPARE(::chmod(native(shared).constData(), 03775), 0);
    const QString log = shared + QStringLiteral("/hourvane.txt");
    const QString lock = log + QStringLiteral(".lock");
    const QString backup = log + QStringLiteral(".backup");

    // The victim's log with a line of theirs, and a backup of their own beside it.
    const auto asVictimWrite = [&](const QString& path, const QByteArray& bytes) {
        return inChild(Victim, [&] {
            return writeAll(path, bytes) ? QStringLiteral("written") : QStringLiteral("failed");
        }).text;
    };
    const QByteArray victimLog = "victim 31.12.19=8:00:00\r\n";
    if (attack == QLatin1String("lock link") || attack == QLatin1String("leftovers"))
        QCOMPARE(asVictimWrite(log, victimLog), QStringLiteral("written"));
    QCOMPARE(asVictimWrite(backup, "the victim's backup\n"), QStringLiteral("written"));

    // The attack, by another member of the group.
    const pid_t ended = ::fork(); // a process id that no longer runs
    if (ended == 0)
        ::_exit(0);
    QCOMPARE(::waitpid(ended, nullptr, 0), ended);
    const Outcome attacked = inChild(Intruder, [&] {
        bool ok = true;
        if (attack == QLatin1String("lock link"))
            ok = ::symlink(native(secret).constData(), native(lock).constData()) == 0;
        else if (attack == QLatin1String("log link"))
            ok = ::symlink(native(bashrc).constData(), native(log).constData()) == 0;
        else if (attack == QLatin1String("FIFO"))
            ok = ::mkfifo(native(log).constData(), 0666) == 0;
        else
            // What the writer of a killed save of the victim would have left, in names and
            // in a mark in the lock file, with the intruder's files under those names.
            ok = writeAll(lock, "writing\n")
                && writeAll(log + QStringLiteral(".tmp.%1.%2.Xy9z0Q").arg(Victim).arg(ended), "x")
                && writeAll(log + QStringLiteral(".Xy9z0Q"), "x");
        return ok ? QStringLiteral("done") : QString::fromLocal8Bit(std::strerror(errno));
    });
    QCOMPARE(attacked.text, QStringLiteral("done"));

    const QString key = QStringLiteral("victim 01.01.20");
    const Outcome saved
        = inChild(Victim, [&] { return saveLine(log, key, QStringLiteral("7:30:00")); });
    QVERIFY2(saved.finished, "the victim's save did not end within 2 seconds");
    QCOMPARE(saved.text, error.isEmpty() ? QStringLiteral("saved") : error.arg(log, lock));

    // Nothing of the victim's changed or gone.
    QCOMPARE(readAll(secret), Private);
    QCOMPARE(readAll(bashrc), QByteArray("export EDITOR=vi\n"));
    QCOMPARE(readAll(backup), QByteArray("the victim's backup\n"));
    if (error.isEmpty()) {
        QCOMPARE(readAll(log), victimLog + "victim 01.01.20=7:30:00\r\n");
        return;
    }
    // Once an administrator removes what was planted, the victim's next save stores the line
    // where it belongs.
    QVERIFY(QFile::remove(attack == QLatin1String("lock link") ? lock : log));
    const Outcome later
        = inChild(Victim, [&] { return saveLine(log, key, QStringLiteral("7:30:00")); });
    QCOMPARE(later.text, QStringLiteral("saved"));
    QCOMPARE(readAll(log).right(25), QByteArray("victim 01.01.20=7:30:00\r\n"));
    QCOMPARE(readAll(secret), Private);
}

void TestLogFile::stickyGroupFolder()
{
    if (::geteuid() != 0)
        QSKIP("two users sharing a folder need root to set up");
    QTemporaryDir root;
    QCOMPARE(::chmod(native(root.path()).constData(), 0755), 0);
    const QString shared = root.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    QCOMPARE(::chown(native(shared).constData(), 0, Group), 0);
    QCOMPARE(::chmod(native(shared).constData(), 03775), 0);
    const QString log = shared + QStringLiteral("/hourvane.txt");

    // The other member started the log; each member then saves in turn. A member who does
    // not own the log cannot rename over it here: their save writes in place.
    const struct Turn
    {
        uid_t member;
        const char* key;
        const char* value;
    } turns[] = { { Intruder, "other 01.01.20", "1:00:00" },
        { Victim, "victim 01.01.20", "2:00:00" }, { Intruder, "other 02.01.20", "3:00:00" },
        { Victim, "victim 01.01.20", "4:00:00" }, { Victim, "victim 02.01.20", "5:00:00" } };
    for (const Turn& turn : turns) {
        const Outcome saved = inChild(turn.member, [&] {
            return saveLine(log, QString::fromLatin1(turn.key), QString::fromLatin1(turn.value));
        });
        QCOMPARE(saved.text, QStringLiteral("saved"));
    }
    QCOMPARE(readAll(log),
        QByteArray("other 01.01.20=1:00:00\r\nvictim 01.01.20=4:00:00\r\n"
                   "other 02.01.20=3:00:00\r\nvictim 02.01.20=5:00:00\r\n"));
    struct stat st = {};
    QCOMPARE(::stat(native(log).constData(), &st), 0);
    QCOMPARE(st.st_uid, Intruder); // rewritten in place: still the other member's file
    QCOMPARE(st.st_gid, Group);
    // The journal is empty after a whole write, and every member may play it back.
    QCOMPARE(::stat(native(LogFile::journalName(log)).constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(0));
    QCOMPARE(int(st.st_mode & 0060), 0060);
    QCOMPARE(QDir(shared).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList { "hourvane.txt", "hourvane.txt.journal", "hourvane.txt.lock" }));
}

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
