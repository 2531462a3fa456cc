#pragma once

#include "core/services.h"

// The active window (_NET_ACTIVE_WINDOW on the root window) in the full-screen state
// (_NET_WM_STATE_FULLSCREEN), and not one of this program's windows. Two short round trips
// to the X server per question; without an X server or a window manager that names the
// active window (a native Wayland window seen from XWayland) the answer is no.
class X11FullScreenWatch : public FullScreenWatch
{
public:
    X11FullScreenWatch();
    bool otherWindowFullScreen() override;

private:
    void* m_display = nullptr; // Display*, kept out of this header
    unsigned long m_activeAtom = 0;
    unsigned long m_stateAtom = 0;
    unsigned long m_fullScreenAtom = 0;
};
