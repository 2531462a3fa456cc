#!/usr/bin/python3
"""Prints the items of the next menu of one process that gets a focused item.

Usage: atspi_menu.py PID SECONDS [ITEM]
Prints "ready" once it listens, then, when an item of a menu of that process (named ITEM,
if given) takes the focus, one line per item of that menu: role, name, and "enabled" or
"disabled".
Exits 1 when no menu item took the focus within SECONDS. Popup menus are not children of
the application in Qt's accessibility tree; they are reached through their focus events.
Runs under Debian's /usr/bin/python3, which has pyatspi.
"""

import sys

import pyatspi
from gi.repository import GLib

found = []


def on_focus(event):
    try:
        item = event.source
        if not event.detail1 or item.get_process_id() != PID:
            return
        if item.getRole() not in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU):
            return
        if ITEM is not None and item.name != ITEM:
            return
        menu = item.parent
        for i in range(menu.childCount):
            child = menu.getChildAtIndex(i)
            enabled = child.getState().contains(pyatspi.STATE_ENABLED)
            found.append("\t".join([child.getRoleName(), child.name or "",
                                    "enabled" if enabled else "disabled"]))
    except Exception:  # an object that went away while it was read
        return
    pyatspi.Registry.stop()


def on_timeout():
    pyatspi.Registry.stop()
    return False


PID = int(sys.argv[1])
ITEM = sys.argv[3] if len(sys.argv) > 3 else None
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
GLib.timeout_add(int(float(sys.argv[2]) * 1000), on_timeout)
GLib.idle_add(lambda: print("ready", flush=True) and False)
pyatspi.Registry.start()
print("\n".join(found))
sys.exit(0 if found else 1)
