#!/usr/bin/python3
"""Finds the showing accessible objects of one process by their role, and prints their places.

Usage: atspi_find.py PID ROLE [NAME]
Prints "x y width height" on the screen, one line each, of the showing objects of the process
whose role name is ROLE (and whose name or description holds NAME); exits 1 when there is none
yet. The contents that a panel embeds from its plugins' processes are read through the panel.
With ROLE "-", prints every object instead: role, name, description, place and whether it is
showing, tab-separated. Runs under Debian's /usr/bin/python3, which has pyatspi.
"""

import sys

import pyatspi

from atspi_common import application, clean, walk


def place(acc):
    try:
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height
    except Exception:
        return None


def main():
    pid, role = int(sys.argv[1]), sys.argv[2]
    name = sys.argv[3] if len(sys.argv) > 3 else ""
    app = application(pid)
    if app is None:
        return 1
    found = False
    for acc in walk(app):
        try:
            showing = acc.getState().contains(pyatspi.STATE_SHOWING)
            fields = [acc.getRoleName(), clean(acc.name), clean(acc.description)]
        except Exception:
            continue
        box = place(acc)
        if role == "-":
            print("\t".join(fields + [" ".join(map(str, box or ())),
                                      "showing" if showing else "hidden"]))
            continue
        if (showing and box and box[2] > 0 and box[3] > 0
                and (name in fields[1] or name in fields[2])
                and fields[0] == role):
            print(*box)
            found = True
    return 0 if found or role == "-" else 1


if __name__ == "__main__":
    sys.exit(main())
