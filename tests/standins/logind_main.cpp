// A logind with one session on the system bus (point DBUS_SYSTEM_BUS_ADDRESS at a private bus)
// for the end-to-end tests. Prints "ready" once it owns org.freedesktop.login1. The tests
// change the session with the session's own methods (SetLockedHint, Lock, Unlock).

#include "tests/standins/busstandins.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS")) {
        std::fputs("hv-logind: set DBUS_SYSTEM_BUS_ADDRESS to a private bus\n", stderr);
        return 2;
    }
    LogindStandIn logind(QDBusConnection::systemBus());
    if (!logind.start()) {
        std::fprintf(stderr, "hv-logind: cannot take org.freedesktop.login1: %s\n",
            qPrintable(QDBusConnection::systemBus().lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
