#!/usr/bin/python3
"""Prints a table of one process as assistive technology reads it through the table interface.

Usage: atspi_table.py PID NAME
For the showing table named NAME: a line "rows R columns C", then one line per cell,
tab-separated: row, column, the cell's role and name, and "focused" for the focused cell; then
"row R: DESCRIPTION" for each row.
Exits 1 when the process has no such table yet. Runs under Debian's /usr/bin/python3.
"""

import sys

import pyatspi

from atspi_common import application, walk


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    app = application(pid)
    if app is None:
        return 1
    for acc in walk(app):
        try:
            if acc.getRoleName() != "table" or acc.name != name:
                continue
            if not acc.getState().contains(pyatspi.STATE_SHOWING):
                continue
            table = acc.queryTable()
            out = ["rows %d columns %d" % (table.nRows, table.nColumns)]
            for r in range(table.nRows):
                for c in range(table.nColumns):
                    cell = table.getAccessibleAt(r, c)
                    line = "%d\t%d\t%s\t%s" % (r, c, cell.getRoleName(), cell.name)
                    if cell.getState().contains(pyatspi.STATE_FOCUSED):
                        line += "\tfocused"
                    out.append(line)
            for r in range(table.nRows):
                out.append("row %d: %s" % (r, table.getRowDescription(r)))
        except Exception:  # a table that went away while it was read
            continue
        print("\n".join(out))
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
