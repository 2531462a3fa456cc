#!/usr/bin/python3
"""Prints the menu that a StatusNotifierItem exports over DBusMenu, as a panel reads it.

Usage: dbusmenu_layout.py SERVICE PATH
One line per item, depth first: its id, its depth, its type ("item", "separator" or
"submenu"), "enabled" or "disabled", its check state ("checked", "unchecked" or "-" for an
item without a mark) and its label, tab-separated. Runs under Debian's /usr/bin/python3.
"""

import sys

from gi.repository import Gio, GLib


def walk(node, depth, out):
    item_id, props, children = node
    if item_id != 0:
        kind = props.get("type", "standard")
        if kind == "separator":
            kind = "separator"
        elif props.get("children-display") == "submenu":
            kind = "submenu"
        else:
            kind = "item"
        enabled = "enabled" if props.get("enabled", True) else "disabled"
        toggle = props.get("toggle-type", "")
        check = "-"
        if toggle:
            check = "checked" if props.get("toggle-state", 0) == 1 else "unchecked"
        out.append("\t".join([str(item_id), str(depth), kind, enabled, check,
                              props.get("label", "")]))
    for child in children:
        walk(child, depth + 1, out)


def main():
    service, path = sys.argv[1], sys.argv[2]
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    menu = bus.call_sync(service, path, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", "Menu")),
                         GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 5000, None)
    menu_path = menu.unpack()[0]
    if menu_path in ("", "/", "/NO_DBUSMENU"):
        print("no menu: " + menu_path, file=sys.stderr)
        return 1
    # A panel says that the menu is about to show before it reads it.
    bus.call_sync(service, menu_path, "com.canonical.dbusmenu", "AboutToShow",
                  GLib.Variant("(i)", (0,)), None, Gio.DBusCallFlags.NONE, 5000, None)
    layout = bus.call_sync(service, menu_path, "com.canonical.dbusmenu", "GetLayout",
                           GLib.Variant("(iias)", (0, -1, [])), None,
                           Gio.DBusCallFlags.NONE, 5000, None)
    out = []
    walk(layout.unpack()[1], 0, out)
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
