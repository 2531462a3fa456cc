// A StatusNotifierWatcher on the session bus for the end-to-end tests: with a host registered
// (a panel that shows items), or with --no-host without one. It prints "ready" once it owns its
// name and then "item <service> <path>" for each item that registers.

#include "tests/standins/busstandins.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool withHost = !app.arguments().contains(QStringLiteral("--no-host"));
    StatusNotifierWatcherStandIn watcher(QDBusConnection::sessionBus(), withHost);
    watcher.onItemRegistered = [](const QString& service, const QString& path) {
        std::printf("item %s %s\n", qPrintable(service), qPrintable(path));
        std::fflush(stdout);
    };
    if (!watcher.start()) {
        std::fprintf(stderr, "hv-sniwatcher: cannot take org.kde.StatusNotifierWatcher: %s\n",
            qPrintable(QDBusConnection::sessionBus().lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
