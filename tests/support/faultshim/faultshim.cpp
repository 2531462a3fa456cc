// Preloaded into a test (LD_PRELOAD): makes one file-system call fail with a chosen errno on
// its Nth use inside one folder, and can cut every write there short, so that a test sees
// what a full disk or a failing device leaves behind without having either. The test arms it
// through hv_fault_arm() (see tests/support/faultinjection.h), or a program started by an
// end-to-end test through HV_FAULT_ARM="<call>:<nth>:<errno>:<folder>" in its environment;
// unarmed, every call passes straight through.

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#define HV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct State
{
    bool armed = false;
    char call[16] = {};
    int nth = 0;
    int error = 0;
    bool shortWrites = false;
    char folder[4096] = {};
    int seen = 0; // calls of the armed kind inside the folder so far
    bool fired = false;
};

State g_state;

template <typename F> F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Lock files are left alone: QLockFile (QSettings' lock beside its file) writes and syncs
// one before every save and ignores its failures, which would use up the armed call.
bool inFolder(const char* path)
{
    const size_t n = std::strlen(g_state.folder);
    if (!path || std::strncmp(path, g_state.folder, n) != 0 || (path[n] != '/' && path[n] != 0))
        return false;
    const size_t length = std::strlen(path);
    return length < 5 || std::strcmp(path + length - 5, ".lock") != 0;
}

bool fdInFolder(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n < 0)
        return false;
    path[n] = 0;
    return inFolder(path);
}

// True when this call is the one to fail.
bool strikes(const char* call, bool inside)
{
    if (!g_state.armed || !inside || std::strcmp(call, g_state.call) != 0)
        return false;
    if (++g_state.seen != g_state.nth)
        return false;
    g_state.fired = true;
    return true;
}

int failWith()
{
    errno = g_state.error;
    return -1;
}

mode_t modeOf(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0;
}

} // namespace

HV_EXPORT void hv_fault_arm(
    const char* call, int nth, int error, const char* folder, int shortWrites)
{
    g_state = State();
    std::snprintf(g_state.call, sizeof g_state.call, "%s", call);
    std::snprintf(g_state.folder, sizeof g_state.folder, "%s", folder);
    g_state.nth = nth;
    g_state.error = error;
    g_state.shortWrites = shortWrites != 0;
    g_state.armed = true;
}

// Armed from the environment before the program's main() runs.
__attribute__((constructor)) void armFromEnvironment()
{
    const char* arming = std::getenv("HV_FAULT_ARM");
    if (!arming)
        return;
    char call[16] = {};
    int nth = 0;
    int error = 0;
    int used = 0;
    if (std::sscanf(arming, "%15[a-z]:%d:%d:%n", call, &nth, &error, &used) == 3 && used > 0)
        hv_fault_arm(call, nth, error, arming + used, 0);
}

HV_EXPORT void hv_fault_disarm() { g_state.armed = false; }

HV_EXPORT int hv_fault_fired() { return g_state.fired ? 1 : 0; }

HV_EXPORT int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (strikes("open", g_state.armed && inFolder(path)))
        return failWith();
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    return real(path, flags, mode);
}

HV_EXPORT int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (strikes("open", g_state.armed && inFolder(path)))
        return failWith();
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    return real(path, flags, mode);
}

HV_EXPORT ssize_t write(int fd, const void* data, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    if (g_state.armed && fdInFolder(fd)) {
        if (strikes("write", true))
            return failWith();
        if (g_state.shortWrites && size > 1)
            size = (size + 1) / 2;
    }
    return real(fd, data, size);
}

HV_EXPORT int fsync(int fd)
{
    if (strikes("fsync", g_state.armed && fdInFolder(fd)))
        return failWith();
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

HV_EXPORT int fdatasync(int fd)
{
    if (strikes("fsync", g_state.armed && fdInFolder(fd)))
        return failWith();
    static const auto real = next<int (*)(int)>("fdatasync");
    return real(fd);
}

HV_EXPORT int close(int fd)
{
    const bool strike = strikes("close", g_state.armed && fdInFolder(fd));
    static const auto real = next<int (*)(int)>("close");
    const int result = real(fd); // released either way, as Linux does
    return strike ? failWith() : result;
}

HV_EXPORT int rename(const char* from, const char* to) noexcept
{
    if (strikes("rename", g_state.armed && inFolder(to)))
        return failWith();
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}
