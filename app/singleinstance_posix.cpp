// The single-instance socket as a plain Unix-domain socket: QtNetwork would cost the
// program a dozen libraries at start for this one socket.

#include "app/singleinstance.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray RestoreRequest = QByteArrayLiteral("restore\n");
const QByteArray RestoreAnswer = QByteArrayLiteral("ok\n");
// Only the user's own programs can connect; a longer line is not a request.
constexpr int MaxRequestBytes = 64;

bool fillAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || size_t(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

// 0 when connected, else the errno of the failure.
int connectTo(int fd, const QString& path)
{
    sockaddr_un address;
    if (!fillAddress(path, address))
        return ENAMETOOLONG;
    int result;
    do
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (result < 0 && errno == EINTR);
    return result < 0 ? errno : 0;
}

bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd p { fd, events, 0 };
    for (;;) {
        const int result = ::poll(&p, 1, int(deadline.remainingTime()));
        if (result > 0)
            return true;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

// A folder that only this user can enter: a real folder (not a link), owned by the user, with
// no permission bits for anyone else.
bool isPrivateFolder(const QByteArray& folder, bool followLink)
{
    struct stat info;
    const int result
        = followLink ? ::stat(folder.constData(), &info) : ::lstat(folder.constData(), &info);
    return result == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 077) == 0;
}

struct SocketPlace
{
    QString folder; // empty: nowhere private
    bool inHome = false;
};

// The runtime folder is the user's alone. Without one, a folder of the user's own in the
// temporary folder: its name is known to every local user, so it is used only when it is
// private. Another user who made that name first cannot switch the guard off: the place is
// then a folder in the user's cache folder, which nobody else can create.
SocketPlace socketPlace()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(QFile::encodeName(runtime), true))
        return { runtime, false };
    const QString own
        = QDir(QDir::tempPath()).filePath(QStringLiteral("hourvane-%1").arg(::geteuid()));
    const QByteArray native = QFile::encodeName(own);
    // The sticky temporary folder lets nobody else remove or replace it once it is ours.
    (void)::mkdir(native.constData(), 0700);
    if (isPrivateFolder(native, false))
        return { own, false };
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString inCache = QDir(cache).filePath(QStringLiteral("hourvane"));
    const QByteArray cacheNative = QFile::encodeName(inCache);
    (void)::mkdir(cacheNative.constData(), 0700);
    if (!isPrivateFolder(cacheNative, false))
        return {};
    return { inCache, true };
}

// A home folder may be shared by several computers, each with its own running program.
QString hostPart()
{
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const QByteArray hash = QCryptographicHash::hash(host, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("-") + QString::fromLatin1(hash.left(8));
}

// The user that runs the program at the other end of a connected socket.
bool peerIsThisUser(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
        && peer.uid == ::geteuid();
}

} // namespace

SingleInstance::SingleInstance(const QString& timeLogPath, QObject* parent)
    : QObject(parent)
    , m_name(serverNameFor(QDir::homePath(), timeLogPath))
{
    const SocketPlace place = socketPlace();
    if (!place.folder.isEmpty())
        m_path = QDir(place.folder).filePath(m_name + (place.inHome ? hostPart() : QString()));
}

SingleInstance::~SingleInstance()
{
    if (m_fd < 0)
        return;
    delete m_notifier;
    ::close(m_fd);
    ::unlink(QFile::encodeName(m_path).constData());
}

bool SingleInstance::askRunningToRestore(int timeoutMs)
{
    if (m_path.isEmpty())
        return false;
    const int fd = newSocket();
    if (fd < 0)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    bool answered = false;
    // Only another start of this user's own program may send this one away.
    if (connectTo(fd, m_path) == 0 && peerIsThisUser(fd)
        && ::send(fd, RestoreRequest.constData(), size_t(RestoreRequest.size()), MSG_NOSIGNAL)
            == RestoreRequest.size()) {
        // The answer says the running program is alive and took the request.
        QByteArray answer;
        while (answer.size() < RestoreAnswer.size() && waitFor(fd, POLLIN, deadline)) {
            char buffer[16];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            answer.append(buffer, int(n));
        }
        answered = answer.startsWith(RestoreAnswer);
    }
    ::close(fd);
    return answered;
}

bool SingleInstance::listen()
{
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty())
        return false; // no private place for the socket: this one runs unseen by later starts
    sockaddr_un address;
    if (!fillAddress(m_path, address))
        return false;
    const int fd = newSocket();
    if (fd < 0)
        return false;

    const auto bindPrivate = [&] {
        // Made for the user alone from the start: no moment in which others could connect.
        const mode_t oldMask = ::umask(077);
        const int result = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::umask(oldMask);
        return result == 0;
    };
    bool bound = bindPrivate();
    if (!bound && errno == EADDRINUSE) {
        // A socket left behind by a program that crashed: nobody answers on it. Only the
        // user's own socket is removed, never another kind of file.
        const int probe = newSocket();
        const int failure = probe < 0 ? 0 : connectTo(probe, m_path);
        if (probe >= 0)
            ::close(probe);
        struct stat info;
        const QByteArray native = QFile::encodeName(m_path);
        if (failure == ECONNREFUSED && ::lstat(native.constData(), &info) == 0
            && S_ISSOCK(info.st_mode) && info.st_uid == ::getuid()) {
            ::unlink(native.constData());
            bound = bindPrivate();
        }
    }
    if (!bound || ::listen(fd, 8) < 0) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    m_fd = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // EAGAIN: all taken; anything else: try again at the next wake-up
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        notifier->setProperty("request", QByteArray());
        connect(notifier, &QSocketNotifier::activated, this,
            [this, fd, notifier] { serve(fd, notifier); });
    }
}

void SingleInstance::serve(int fd, QSocketNotifier* notifier)
{
    QByteArray request = notifier->property("request").toByteArray();
    bool done = false;
    for (;;) {
        char buffer[64];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0) {
            done = true; // closed by the other side, or broken
            break;
        }
        request.append(buffer, int(n));
        if (request.contains('\n') || request.size() > MaxRequestBytes) {
            done = true;
            break;
        }
    }
    if (!done) {
        notifier->setProperty("request", request);
        return;
    }
    const bool restore = request.startsWith(RestoreRequest);
    if (restore)
        ::send(fd, RestoreAnswer.constData(), size_t(RestoreAnswer.size()),
            MSG_NOSIGNAL | MSG_DONTWAIT);
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(fd);
    if (restore && onRestore)
        onRestore();
}
