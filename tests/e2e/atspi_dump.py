#!/usr/bin/python3
"""Prints the accessible objects of one process as the assistive technology sees them.

Usage: atspi_dump.py PID
One line per object, tab-separated: role, name, text (for text objects), and "showing"
or "hidden". Exits 1 when no application of that process is registered yet.
Runs under Debian's /usr/bin/python3, which has pyatspi.
"""

import sys

import pyatspi


def clean(value):
    return (value or "").replace("\t", " ").replace("\n", " ")


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def walk(acc, out):
    try:
        showing = acc.getState().contains(pyatspi.STATE_SHOWING)
        out.append("\t".join([acc.getRoleName(), clean(acc.name), clean(text_of(acc)),
                              "showing" if showing else "hidden"]))
        children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:  # an object that went away while it was read
        return
    for child in children:
        if child is not None:
            walk(child, out)


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        out = []
        walk(app, out)
        print("\n".join(out))
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
