#include "app/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

// Sets an environment variable for one test and puts the old value back.
struct Env
{
    QByteArray name;
    QByteArray old;
    bool wasSet;
    Env(const char* n, const QByteArray& value)
        : name(n)
        , old(qgetenv(n))
        , wasSet(qEnvironmentVariableIsSet(n))
    {
        if (value.isNull())
            qunsetenv(n);
        else
            qputenv(n, value);
    }
    ~Env()
    {
        if (wasSet)
            qputenv(name.constData(), old);
        else
            qunsetenv(name.constData());
    }
};

// Another process, not the program, listening at a socket and answering every connection.
struct Plan
{
    QString socket; // where it listens
    uid_t user = ::geteuid(); // whom it runs as
    bool bindFirst = false; // binds before it becomes `user` (a socket in a folder of ours)
    QString folder; // a folder it creates first, as `user`
    QString link; // a link to `folder` it creates, as `user`
    QByteArray answer = "ok\n";
};

class Impostor
{
public:
    explicit Impostor(const Plan& plan)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        const QByteArray socket = QFile::encodeName(plan.socket);
        const QByteArray folder = QFile::encodeName(plan.folder);
        const QByteArray link = QFile::encodeName(plan.link);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            serve(plan, socket, folder, link, ready[1]);
            ::_exit(1);
        }
        ::close(ready[1]);
        char byte = 0;
        m_listening = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~Impostor()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool listening() const { return m_listening; }
    Impostor(const Impostor&) = delete;
    Impostor& operator=(const Impostor&) = delete;

private:
    // Runs in the child: plain system calls only.
    static void serve(const Plan& plan, const QByteArray& socket, const QByteArray& folder,
        const QByteArray& link, int ready)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.constData(), sizeof address.sun_path - 1);
        const auto bindIt = [&] {
            return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        };
        if (plan.bindFirst && !bindIt())
            return;
        if (plan.user != ::geteuid() && (::setgid(plan.user) != 0 || ::setuid(plan.user) != 0))
            return;
        if (!folder.isEmpty() && ::mkdir(folder.constData(), 0700) != 0)
            return;
        if (!link.isEmpty() && ::symlink(folder.constData(), link.constData()) != 0)
            return;
        if (!plan.bindFirst && !bindIt())
            return;
        // Credentials are taken here, by listen(): those of `user`.
        if (::listen(fd, 8) != 0 || ::write(ready, "r", 1) != 1)
            return;
        for (;;) {
            const int client = ::accept(fd, nullptr, nullptr);
            if (client < 0)
                continue;
            char buffer[64];
            (void)!::read(client, buffer, sizeof buffer);
            (void)!::write(client, plan.answer.constData(), size_t(plan.answer.size()));
            ::close(client);
        }
    }

    pid_t m_pid = -1;
    bool m_listening = false;
};

// The running program's side, served by an event loop of its own.
class Running
{
public:
    explicit Running(const QString& log)
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_context,
            [this, log] {
                m_instance = new SingleInstance(log);
                m_instance->onRestore = [this] { m_restored.storeRelaxed(1); };
                m_listening = m_instance->listen();
            },
            Qt::BlockingQueuedConnection);
    }
    ~Running()
    {
        QMetaObject::invokeMethod(
            &m_context, [this] { delete m_instance; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool listening() const { return m_listening; }
    bool restored() const { return m_restored.loadRelaxed() == 1; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    QThread m_thread;
    QObject m_context;
    SingleInstance* m_instance = nullptr;
    bool m_listening = false;
    QAtomicInt m_restored;
};

QString modeAndOwner(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("<missing>");
    return QStringLiteral("%1%2 %3")
        .arg(S_ISDIR(info.st_mode)      ? "d"
                : S_ISLNK(info.st_mode) ? "l"
                                        : "-")
        .arg(info.st_mode & 0777, 3, 8, QLatin1Char('0'))
        .arg(info.st_uid);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void privateFolderWithoutRuntimeFolder();
    void plantedSocket_data();
    void plantedSocket();
};

void TestSingleInstance::privateFolderWithoutRuntimeFolder()
{
    QTemporaryDir tmp;
    QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 01777) == 0);
    Env runtime("XDG_RUNTIME_DIR", QByteArray());
    Env temp("TMPDIR", QFile::encodeName(tmp.path()));
    const QString log = tmp.filePath(QStringLiteral("hourvane.txt"));

    SingleInstance second(log);
    const QString folder = tmp.filePath(QStringLiteral("hourvane-%1").arg(::geteuid()));
    QCOMPARE(QFileInfo(second.socketPath()).absolutePath(), folder);
    QCOMPARE(modeAndOwner(folder), QStringLiteral("d700 %1").arg(::geteuid()));

    // A later start finds the running one there and asks it to come to the front.
    Running running(log);
    QVERIFY(running.listening());
    QVERIFY(second.askRunningToRestore(5000));
    QTRY_VERIFY(running.restored());
}

void TestSingleInstance::plantedSocket_data()
{
    QTest::addColumn<bool>("runtimeFolder"); // XDG_RUNTIME_DIR names a private folder
    QTest::addColumn<bool>("otherUser"); // the impostor runs as another user
    QTest::addColumn<int>("plant"); // 0: a socket only, 1: and the folder, 2: and a link to it
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("another program of the user's, in the runtime folder")
        << true << false << 0 << QByteArray("HTTP/1.0 400 Bad Request\r\n");
    QTest::newRow("another user's socket in the runtime folder")
        << true << true << 0 << QByteArray("ok\n");
    QTest::newRow("another user's folder at the private folder's name")
        << false << true << 1 << QByteArray("ok\n");
    QTest::newRow("another user's link at the private folder's name")
        << false << true << 2 << QByteArray("ok\n");
}

void TestSingleInstance::plantedSocket()
{
    QFETCH(bool, runtimeFolder);
    QFETCH(bool, otherUser);
    QFETCH(int, plant);
    QFETCH(QByteArray, answer);
    if (otherUser && ::geteuid() != 0)
        QSKIP("acting as another user needs root");

    QTemporaryDir tmp;
    QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 01777) == 0);
    const QString runtime = tmp.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtime));
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
    Env runtimeEnv("XDG_RUNTIME_DIR", runtimeFolder ? QFile::encodeName(runtime) : QByteArray());
    QTemporaryDir cacheRoot; // the user's own, as a cache folder is
    const QString cache = cacheRoot.filePath(QStringLiteral("cache"));
    Env cacheEnv("XDG_CACHE_HOME", QFile::encodeName(cache));
    Env temp("TMPDIR", QFile::encodeName(tmp.path()));
    const QString log = tmp.filePath(QStringLiteral("hourvane.txt"));
    const QString name = SingleInstance::serverNameFor(QDir::homePath(), log);
    const QString privateFolder = tmp.filePath(QStringLiteral("hourvane-%1").arg(::geteuid()));

    // The impostor gets to the program's socket path first.
    Plan plan;
    plan.user = otherUser ? Nobody : ::geteuid();
    plan.answer = answer;
    if (plant == 0) {
        plan.socket = QDir(runtime).filePath(name);
        plan.bindFirst = otherUser; // nobody else can enter the runtime folder
    } else if (plant == 1) {
        plan.folder = privateFolder;
        plan.socket = QDir(privateFolder).filePath(name);
    } else {
        plan.folder = tmp.filePath(QStringLiteral("elsewhere"));
        plan.link = privateFolder;
        plan.socket = QDir(plan.folder).filePath(name);
    }
    Impostor impostor(plan);
    QVERIFY(impostor.listening());

    // The program is not sent away: it starts as if nothing were there.
    SingleInstance instance(log);
    QVERIFY(!instance.askRunningToRestore(500));
    if (plant == 0) {
        instance.listen();
        QVERIFY(!instance.askRunningToRestore(500));
        return;
    }
    // Nor is the guard off: the socket goes to a private folder in the user's cache folder,
    // where a later start finds the running program.
    const QString cacheFolder = QDir(cache).filePath(QStringLiteral("hourvane"));
    QCOMPARE(QFileInfo(instance.socketPath()).absolutePath(), cacheFolder);
    QCOMPARE(modeAndOwner(cacheFolder), QStringLiteral("d700 %1").arg(::geteuid()));
    Running running(log);
    QVERIFY(running.listening());
    QVERIFY(instance.askRunningToRestore(5000));
    QTRY_VERIFY(running.restored());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
