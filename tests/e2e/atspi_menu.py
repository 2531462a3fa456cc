#!/usr/bin/python3
"""Watches the menus of the programs on the accessibility bus until it is ended.

Usage: atspi_menu.py
Prints "ready" once it listens; then, whenever a menu item takes the focus, "@focus NAME",
one line per item of that item's menu (role, name, "enabled" or "disabled", tab-separated)
and "@end". Popup menus are not children of the application in Qt's accessibility tree;
they are reached through their focus events. Start it before the program: Qt sends only the
events that listeners had asked for when it looked, and it looks at its start.
Runs under Debian's /usr/bin/python3, which has pyatspi.
"""

import sys
import time

import pyatspi
from gi.repository import GLib


def items_of(menu):
    lines = []
    for i in range(menu.childCount):
        child = menu.getChildAtIndex(i)
        enabled = child.getState().contains(pyatspi.STATE_ENABLED)
        lines.append("\t".join([child.getRoleName(), child.name or "",
                                "enabled" if enabled else "disabled"]))
    return lines


def on_focus(event):
    try:
        item = event.source
        if not event.detail1 or item.getRole() != pyatspi.ROLE_MENU_ITEM:
            return
        name = item.name
    except Exception as e:  # an object that went away while it was read
        print("event:", repr(e), file=sys.stderr, flush=True)
        return
    # A menu that has just opened may still be filling in; it is read again for a moment.
    for _ in range(20):
        try:
            lines = items_of(item.parent)
            break
        except Exception as e:
            print("read:", repr(e), file=sys.stderr, flush=True)
            time.sleep(0.1)
    else:
        return
    print("\n".join(["@focus " + name] + lines + ["@end"]), flush=True)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
GLib.idle_add(lambda: print("ready", flush=True) and False)
pyatspi.Registry.start()
