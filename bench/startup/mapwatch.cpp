// Starts a program on the current X display and reports how long it took until its first
// top-level window of the given size was mapped, and its peak resident memory a moment
// later (VmHWM). Usage: mapwatch WIDTH HEIGHT SETTLE_MS program [args...]
// Prints "<ms to map> <peak KiB>" and ends the program it started.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
    if (argc < 5) {
        std::fprintf(stderr, "usage: mapwatch WIDTH HEIGHT SETTLE_MS program [args...]\n");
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
    kill(child, SIGTERM);
    int status;
    waitpid(child, &status, 0);
    std::printf("%.1f %ld\n", mappedMs, kib);
    return 0;
}
