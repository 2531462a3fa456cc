#include "tests/support/faultinjection.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {

template <typename F> F shim(const char* name)
{
    const auto f = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    if (!f) {
        std::fprintf(
            stderr, "fault injection: %s is missing; call FaultInjection::preload()\n", name);
        std::abort();
    }
    return f;
}

} // namespace

namespace FaultInjection {

void preload(char** argv)
{
    if (dlsym(RTLD_DEFAULT, "hv_fault_arm"))
        return;
    QByteArray value = HV_FAULT_SHIM;
    // A sanitizer's runtime must come first among the libraries loaded at start: the shim,
    // built with the same instrumentation, goes after it.
    Dl_info runtime;
    if (const void* init = dlsym(RTLD_DEFAULT, "__asan_init");
        init && dladdr(init, &runtime) && runtime.dli_fname)
        value = QByteArray(runtime.dli_fname) + ':' + value;
    const QByteArray old = qgetenv("LD_PRELOAD");
    if (!old.isEmpty())
        value += ':' + old;
    setenv("LD_PRELOAD", value.constData(), 1);
    execv("/proc/self/exe", argv);
    std::perror("fault injection: cannot run the test again with the library preloaded");
    std::exit(1);
}

void arm(const char* call, int nth, int error, const QString& folder, bool shortWrites)
{
    // The library compares the paths the kernel reports: the folder without links.
    const QString real = QFileInfo(folder).canonicalFilePath();
    shim<void (*)(const char*, int, int, const char*, int)>("hv_fault_arm")(call, nth, error,
        QFile::encodeName(real.isEmpty() ? folder : real).constData(), shortWrites ? 1 : 0);
}

void disarm() { shim<void (*)()>("hv_fault_disarm")(); }

bool fired() { return shim<int (*)()>("hv_fault_fired")() != 0; }

} // namespace FaultInjection
