/*
 * Tells whether another program's window is active and full screen, by reading window properties
 * over Qt's own X connection. The constructor looks up the needed atoms once and leaves the
 * display null off the xcb platform, which makes the later answer no. Each question then goes from
 * the root window to the active window, and from there to its list of states.
 */
#include "platform/fullscreenwatch_x11.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

// Xlib last: its macros (Bool, Status, None, ...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window's property of 32-bit items; empty when the
// property is missing or of another type.
QList<unsigned long> windowProperty(Display* display, Window window, Atom property, Atom type)
{
    QList<unsigned long> items;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most the first 64 items are read.
    if (XGetWindowProperty(display, window, property, 0, 64, False, type, &actualType, &format,
            &count, &after, &data)
            == Success
        && data && actualType == type && format == 32) {
        // Xlib hands out 32-bit items as longs.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.reserve(qsizetype(count));
        for (unsigned long i = 0; i < count; ++i)
            items.append(values[i]);
    }
    // Xlib can allocate a buffer even when the type does not match, so it is freed outside the
    // branch above.
    if (data)
        XFree(data);
    return items;
}

} // namespace

X11FullScreenWatch::X11FullScreenWatch()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    m_display = display;
    m_activeAtom = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    m_stateAtom = XInternAtom(display, "_NET_WM_STATE", False);
    m_fullScreenAtom = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
}

bool X11FullScreenWatch::otherWindowFullScreen()
{
    if (!m_display)
        return false;
    auto* display = static_cast<Display*>(m_display);
    const QList<unsigned long> active
        = windowProperty(display, DefaultRootWindow(display), m_activeAtom, XA_WINDOW);
    if (active.isEmpty() || active.constFirst() == 0)
        return false;
    const Window window = active.constFirst();
    for (const QWindow* own : QGuiApplication::topLevelWindows()) {
        // The handle is tested first because winId() would create a native window for a QWindow
        // that has none yet.
        if (own->handle() && own->winId() == window)
            return false;
    }
    // A window that closed meanwhile answers nothing: not full screen.
    int (*previous)(Display*, XErrorEvent*)
        = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // The read waits for the server's reply, so an error for a vanished window arrives while the
    // temporary handler is still set; Xlib's default handler would end the process.
    const QList<unsigned long> states = windowProperty(display, window, m_stateAtom, XA_ATOM);
    XSetErrorHandler(previous);
    return states.contains(m_fullScreenAtom);
}
