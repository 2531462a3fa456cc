#!/usr/bin/env bash
# The tray icon with a StatusNotifierItem host, as KDE Plasma and GNOME's AppIndicator
# extension offer it: a stand-in watcher on the session bus says a host is there, so the icon
# is exported over D-Bus instead of embedded in the XEmbed tray. The panel's Activate (a left
# click) hides the shown window and a second Activate brings it back; ContextMenu (a right
# click) opens the tray menu.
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

item_call Activate
wait_for 10 no_main_window || hv_fail "Activate did not hide the shown window"
hv_running || hv_fail "the program ended on Activate"
item_call Activate
wait_for 10 hv_main_window || hv_fail "a second Activate did not bring the window back"
wait_for 5 at "$place" || hv_fail "back at $(hv_geometry "$(hv_main_window)"), hidden at $place"

item_call ContextMenu
wait_for 10 menu_window || hv_fail "ContextMenu opened no menu"
xdotool key Escape
wait_for 10 no_menu || hv_fail "Escape did not close the tray menu"
hv_main_window >/dev/null || hv_fail "the main window went away with the menu"
echo "ok"
