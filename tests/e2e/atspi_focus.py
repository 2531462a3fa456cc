#!/usr/bin/python3
"""Prints the accessible object of one process that has the keyboard focus.

Usage: atspi_focus.py PID
Prints one line, tab-separated: role, name and text (for text objects) of the focused object;
exits 1 when the process is not registered yet or none of its objects has the focus. Qt
leaves the focused state on a list's entry after the focus has left the list, so an entry
counts only when no control reports the focus.
Runs under Debian's /usr/bin/python3, which has pyatspi.
"""

import sys

import pyatspi

from atspi_common import application, clean, text_of


def focused(acc, found, depth=0):
    if depth > 40:
        return
    try:
        if acc.getState().contains(pyatspi.STATE_FOCUSED):
            found.append(acc)
        children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:  # an object that went away while it was read
        return
    for child in children:
        if child is not None:
            focused(child, found, depth + 1)


ENTRIES = ("list item", "table cell")


def control_first(found):
    for acc in found:
        try:
            if acc.getRoleName() not in ENTRIES:
                return acc
        except Exception:
            continue
    return found[0] if found else None


def main():
    app = application(int(sys.argv[1]))
    if app is None:
        return 1
    found = []
    focused(app, found)
    acc = control_first(found)
    if acc is None:
        return 1
    print("\t".join([acc.getRoleName(), clean(acc.name), clean(text_of(acc))]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
