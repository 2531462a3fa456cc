#include "app/termination.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = { -1, -1 };
volatile std::sig_atomic_t pending = 0;

// After a request to end, the close has this long to save; whatever it waits on then (a
// lock, a stuck file system, a box), the process ends: a logoff waits for nobody.
constexpr unsigned CloseDeadlineSeconds = 4;

void onDeadline(int)
{
    static const char message[] = "hourvane: closing took too long; ended without waiting\n";
    [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(1);
}

void onSignal(int signalNumber)
{
    if (pending) {
        // Asked twice: the event loop is stuck, do not keep the session waiting.
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
        return;
    }
    pending = 1;
    ::alarm(CloseDeadlineSeconds);
    const char byte = 1;
    // Only async-signal-safe calls here; the loop does the work.
    [[maybe_unused]] ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

void installTerminationHandler(QObject* owner, std::function<void()> onTerminate)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier, onTerminate] {
        char byte;
        [[maybe_unused]] ssize_t got = ::read(signalPipe[1], &byte, 1);
        notifier->setEnabled(false);
        onTerminate();
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : { SIGTERM, SIGHUP, SIGINT })
        ::sigaction(signalNumber, &action, nullptr);
    struct sigaction deadline = {};
    deadline.sa_handler = onDeadline;
    sigemptyset(&deadline.sa_mask);
    ::sigaction(SIGALRM, &deadline, nullptr);
}
