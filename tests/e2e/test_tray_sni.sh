#!/usr/bin/env bash
# The tray icon with a StatusNotifierItem host, as KDE Plasma and GNOME's AppIndicator
# extension offer it: a stand-in watcher on the session bus says a host is there, so the icon
# is exported over D-Bus instead of embedded in the XEmbed tray. The tray menu is exported over
# DBusMenu, kept current, and its items run their actions. The panel's Activate (a click) hides
# the shown window; the two Activates of a double click toggle it once; ContextMenu (a right
# click, on panels that ask the program) opens the tray menu.
. "$(dirname "$0")/lib.sh" "$1"
: "${HV_SNIWATCHER:?the StatusNotifierWatcher stand-in (hv-sniwatcher)}"

hv_setup
items=$HV_TMP/items.txt
"$HV_SNIWATCHER" >"$items" 2>"$items.err" &
HV_PIDS+=($!)
wait_for 10 grep -qx ready "$items" || hv_fail "the watcher did not start: $(cat "$items.err")"
hv_start
win=$(hv_main_window)

wait_for 10 grep -q '^item ' "$items" || hv_fail "the icon did not register with the watcher"
read -r _ service path <<<"$(grep '^item ' "$items" | head -n1)"
# The panel asks the item for what it shows.
dbus-send --session --print-reply --dest="$service" "$path" org.freedesktop.DBus.Properties.Get \
    string:org.kde.StatusNotifierItem string:IconPixmap >"$HV_TMP/pixmap" ||
    hv_fail "the item does not answer for its icon"
grep -q 'array of bytes' "$HV_TMP/pixmap" || hv_fail "the item shows no picture: $(head -c 300 "$HV_TMP/pixmap")"

# Not embedded in the XEmbed tray as well.
tree=$(for t in $(xdotool search --class '^trayer$' 2>/dev/null); do xwininfo -tree -id "$t"; done)
for id in $(xdotool search --all --pid "$HV_APP_PID" 2>/dev/null); do
    ! grep -q "^ *$(printf '0x%x' "$id") " <<<"$tree" || hv_fail "an icon sits in the XEmbed tray too"
done

item_call() {
    dbus-send --session --print-reply --dest="$service" "$path" "org.kde.StatusNotifierItem.$1" \
        int32:900 int32:12 >/dev/null || hv_fail "$1 was not answered"
}
menu_window() {
    local id w h
    for id in $(xdotool search --all --pid "$HV_APP_PID" --onlyvisible 2>/dev/null); do
        [ "$id" = "$(hv_main_window)" ] && continue
        read -r _ _ w h <<<"$(hv_geometry "$id")"
        if [ "$w" -ge 40 ] && [ "$h" -ge 60 ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
no_menu() { ! menu_window; }
no_main_window() { ! hv_main_window; }
at() { [ "$(hv_geometry "$(hv_main_window)" | cut -d' ' -f1-2)" = "$1" ]; }
place=$(hv_geometry "$win" | cut -d' ' -f1-2)

# The two Activates of a double click, each answered (run) before the next is sent.
item_call Activate
item_call Activate
wait_for 10 no_main_window || hv_fail "a double click left the window shown"
hv_running || hv_fail "the program ended on Activate"
# A later click brings the window back: Activates closer together than the double-click
# interval count as one, so it is tried until one lands after that interval.
activate_shows() {
    item_call Activate
    wait_for 1 hv_main_window
}
wait_for 10 activate_shows || hv_fail "a later Activate did not bring the window back"
wait_for 5 at "$place" || hv_fail "back at $(hv_geometry "$(hv_main_window)"), hidden at $place"

# The menu as a panel reads it over DBusMenu: every item, their states, and their actions.
layout() { /usr/bin/python3 "$(dirname "$0")/dbusmenu_layout.py" "$service" "$path"; }
hv_wait_ready
layout >"$HV_TMP/menu" || hv_fail "no menu over DBusMenu"
labels=$(cut -f6 "$HV_TMP/menu" | tr '\n' '|')
[ "$labels" = "Restore|Hide||Hourvane|Start|Stop||Statistic|Options|Count Down|Start|Stop||Close|" ] ||
    hv_fail "the exported menu holds: $labels"
state() { awk -F'\t' -v d="$1" -v l="$2" '$2 == d && $6 == l { print $4; exit }' "$HV_TMP/menu"; }
item_id() { awk -F'\t' -v d="$1" -v l="$2" '$2 == d && $6 == l { print $1; exit }' "$HV_TMP/menu"; }
[ "$(state 2 Start)" = enabled ] && [ "$(state 2 Stop)" = disabled ] ||
    hv_fail "Start and Stop before counting: $(state 2 Start), $(state 2 Stop)"
! grep -qP '\t(checked|unchecked)\t' "$HV_TMP/menu" || hv_fail "an item of the tray menu shows a check box"
clicked() {
    dbus-send --session --print-reply --dest="$service" /MenuBar com.canonical.dbusmenu.Event \
        int32:"$1" string:clicked variant:int32:0 uint32:0 >/dev/null || hv_fail "the click on item $1 was not answered"
}
clicked "$(item_id 2 Start)"
stop_enabled() { layout >"$HV_TMP/menu" && [ "$(state 2 Stop)" = enabled ] && [ "$(state 2 Start)" = disabled ]; }
wait_for 10 stop_enabled || hv_fail "the exported menu did not follow Start: $(cat "$HV_TMP/menu")"
clicked "$(item_id 1 Hide)"
wait_for 10 no_main_window || hv_fail "Hide from the exported menu left the window shown"
clicked "$(item_id 1 Restore)"
wait_for 10 hv_main_window || hv_fail "Restore from the exported menu did not show the window"

item_call ContextMenu
wait_for 10 menu_window || hv_fail "ContextMenu opened no menu"
xdotool key Escape
wait_for 10 no_menu || hv_fail "Escape did not close the tray menu"
hv_main_window >/dev/null || hv_fail "the main window went away with the menu"
echo "ok"
