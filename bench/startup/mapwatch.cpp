// Starts a program on the current X display and reports how long it took until its first
// top-level window of the given size was mapped, and its peak resident memory a moment
// later (VmHWM); with --cpu MS also the CPU time (user and system) it used during the MS
// milliseconds after that moment.
// Usage: mapwatch [--cpu MS] WIDTH HEIGHT SETTLE_MS program [args...]
// Prints "<ms to map> <peak KiB>[ <CPU seconds>]" and ends the program it started.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// User plus system CPU time of a process so far, in seconds.
static double cpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold blanks: count fields after its closing one.
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

static long peakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int main(int argc, char** argv)
{
    long cpuMs = 0;
    if (argc > 2 && std::strcmp(argv[1], "--cpu") == 0) {
        cpuMs = std::atol(argv[2]);
        argc -= 2;
        argv += 2;
    }
    if (argc < 5) {
        std::fprintf(
            stderr, "usage: mapwatch [--cpu MS] WIDTH HEIGHT SETTLE_MS program [args...]\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const int settleMs = std::atoi(argv[3]);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "mapwatch: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    double mappedMs = -1;
    const auto deadline = start + std::chrono::seconds(30);
    while (mappedMs < 0 && std::chrono::steady_clock::now() < deadline) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type != MapNotify)
                continue;
            XWindowAttributes attrs;
            if (XGetWindowAttributes(dpy, ev.xmap.window, &attrs) && attrs.width == width
                && attrs.height == height) {
                const std::chrono::duration<double, std::milli> elapsed
                    = std::chrono::steady_clock::now() - start;
                mappedMs = elapsed.count();
                break;
            }
        }
        if (mappedMs < 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        int status;
        if (mappedMs < 0 && waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "mapwatch: the program ended before showing its window\n");
            return 1;
        }
    }
    if (mappedMs < 0) {
        kill(child, SIGKILL);
        std::fprintf(stderr, "mapwatch: no window of %dx%d within 30 s\n", width, height);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long kib = peakKiB(child);
    double cpu = -1;
    if (cpuMs > 0) {
        const double before = cpuSeconds(child);
        std::this_thread::sleep_for(std::chrono::milliseconds(cpuMs));
        cpu = cpuSeconds(child) - before;
    }
    kill(child, SIGTERM);
    int status;
    waitpid(child, &status, 0);
    if (cpuMs > 0)
        std::printf("%.1f %ld %.2f\n", mappedMs, kib, cpu);
    else
        std::printf("%.1f %ld\n", mappedMs, kib);
    return 0;
}
