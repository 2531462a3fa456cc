#!/usr/bin/python3
"""Prints the accessible objects of one process as the assistive technology sees them.

Usage: atspi_dump.py PID
One line per object, tab-separated: role, name, text (for text objects), and "showing"
or "hidden". Exits 1 when no application of that process is registered yet.
Runs under Debian's /usr/bin/python3, which has pyatspi.
"""

import sys

import pyatspi

from atspi_common import application, clean, text_of, walk


def main():
    app = application(int(sys.argv[1]))
    if app is None:
        return 1
    out = []
    for acc in walk(app):
        try:
            showing = acc.getState().contains(pyatspi.STATE_SHOWING)
            out.append("\t".join([acc.getRoleName(), clean(acc.name), clean(text_of(acc)),
                                  "showing" if showing else "hidden"]))
        except Exception:  # an object that went away while it was read
            continue
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
