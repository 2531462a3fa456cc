#!/usr/bin/env bash
# The tray icon on the real program: it sits in the tray, a right click opens the tray menu
# at the pointer with its items (read through the accessibility bus) and Escape closes it,
# a double click hides the window and a second one brings it back at its place, the
# header's minimize button hides it as well, and the menu's "Close" ends the program after
# saving the day's running total.
. "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")

hv_setup
hv_atspi
menus=$HV_TMP/menus.txt
/usr/bin/python3 "$here/atspi_menu.py" >"$menus" 2>"$menus.err" &
HV_PIDS+=($!)
wait_for 10 grep -qx ready "$menus" || hv_fail "the menu watcher did not start: $(cat "$menus.err")"
hv_start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
win=$(hv_main_window)
wait_for 15 timeout 10 /usr/bin/python3 "$here/atspi_dump.py" "$HV_APP_PID" ||
    hv_fail "the program did not register with the accessibility bus"

wait_for 10 hv_tray_icon || hv_fail "no icon of the program in the tray"
icon=$(hv_tray_icon)

# A popup menu of the program: a visible window that is neither the main window nor the icon.
menu_window() {
    local id w h
    for id in $(xdotool search --all --pid "$HV_APP_PID" --onlyvisible 2>/dev/null); do
        [ "$id" = "$icon" ] && continue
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
right_click() { xdotool mousemove --window "$icon" 8 8 click 3; }
double_click() { xdotool mousemove --window "$icon" 8 8 click --repeat 2 --delay 60 1; }
at() { [ "$(hv_geometry "$(hv_main_window)" | cut -d' ' -f1-2)" = "$1" ]; }

# menu_of ITEM: the items of the menu in which ITEM took the focus, as the watcher wrote them.
menu_of() {
    awk -v head="@focus $1" '$0 == head { inside = 1; block = ""; next }
        inside && $0 == "@end" { print block; found = 1; exit }
        inside { block = block (block == "" ? "" : "\n") $0 }
        END { exit !found }' "$menus"
}
items() { printf '%s\t%s\t%s\n' "$@"; }

# A right click opens the menu where the pointer is, with the tray menu's items; the
# working-time submenu can start (the logon name is the user) but not stop.
right_click
wait_for 10 menu_window || hv_fail "a right click on the icon opened no menu"
eval "$(xdotool getmouselocation --shell)"
read -r mx my _ <<<"$(hv_geometry "$(menu_window)")"
[ $((mx - X)) -ge -2 ] && [ $((mx - X)) -le 2 ] && [ $((my - Y)) -ge -2 ] && [ $((my - Y)) -le 2 ] ||
    hv_fail "the menu opened at $mx,$my, the pointer is at $X,$Y"
xdotool key Down
wait_for 10 menu_of Restore || hv_fail "no focus on \"Restore\" in a menu: $(cat "$menus" "$menus.err")"
want=$(items "menu item" Restore enabled "menu item" Hide enabled separator "" disabled \
    "menu item" Hourvane enabled "menu item" "Count Down" enabled separator "" disabled \
    "menu item" Close enabled)
[ "$(menu_of Restore)" = "$want" ] || hv_fail "the tray menu reads:"$'\n'"$(menu_of Restore)"
xdotool key Down Down Right
wait_for 10 menu_of Start || hv_fail "no focus on \"Start\" in a submenu: $(cat "$menus" "$menus.err")"
want=$(items "menu item" Start enabled "menu item" Stop disabled separator "" disabled \
    "menu item" Statistic enabled "menu item" Options enabled)
[ "$(menu_of Start)" = "$want" ] || hv_fail "the working-time submenu reads:"$'\n'"$(menu_of Start)"
xdotool key Escape
wait_for 10 bash -c "[ \$(xdotool search --all --pid $HV_APP_PID --onlyvisible | wc -l) -le 3 ]" ||
    hv_fail "Escape did not close the submenu"
xdotool key Escape
wait_for 10 no_menu || hv_fail "Escape did not close the tray menu"
hv_main_window >/dev/null || hv_fail "the main window went away with the menu"

# Away from its start-up place, so that "the same place" means the stored one.
read -r x y _ <<<"$(hv_geometry "$win")"
xdotool mousemove $((x + 40)) $((y + 8)) mousedown 1
xdotool mousemove $((x - 60)) $((y - 92))
xdotool mousemove $((x - 160)) $((y - 192)) mouseup 1
wait_for 5 at "$((x - 200)) $((y - 200))" || hv_fail "the window was not dragged: $(hv_geometry "$win")"
place="$((x - 200)) $((y - 200))"

# A double click hides the shown window, a second one shows it again at the same place.
double_click
wait_for 10 no_main_window || hv_fail "a double click on the icon did not hide the window"
double_click
wait_for 10 hv_main_window || hv_fail "a second double click did not show the window"
wait_for 5 at "$place" || hv_fail "shown at $(hv_geometry "$(hv_main_window)"), hidden at $place"

# The header's minimize button hides it too; the icon brings it back at its place.
win=$(hv_main_window)
hv_click "$win" 106 9
wait_for 10 no_main_window || hv_fail "the minimize button did not hide the window"
hv_running || hv_fail "the program ended on minimize"
double_click
wait_for 10 hv_main_window || hv_fail "a double click did not bring the window back"
wait_for 5 at "$place" || hv_fail "back at $(hv_geometry "$(hv_main_window)"), hidden at $place"

# Count for a user of our own; Start hides the window into the tray (the default option).
win=$(hv_main_window)
user=traytester
hv_click "$win" 60 28
xdotool key ctrl+a
xdotool type --delay 20 "$user"
hv_click "$win" 29 48
wait_for 10 no_main_window || hv_fail "Start did not hide the window"
sleep 2 # let working time pass

# With the pointer resting on the icon, the program draws the icon's tip itself in an XEmbed
# tray.
tip_window() {
    local id
    for id in $(xdotool search --all --pid "$HV_APP_PID" --onlyvisible 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '= _NET_WM_WINDOW_TYPE_TOOLTIP' &&
            { echo "$id"; return 0; }
    done
    return 1
}
xdotool mousemove --window "$icon" 8 8 mousemove --window "$icon" 9 9
wait_for 10 tip_window || hv_fail "no tip with the pointer on the icon"
xdotool mousemove 500 300

# "Close", the menu's last item, ends the program after saving the running total.
right_click
wait_for 10 menu_window || hv_fail "no tray menu while counting"
xdotool key Up Return
hv_wait_exit
line=$(tr -d '\r' <"$(hv_timelog)" 2>/dev/null | grep "^$user " || true)
[ -n "$line" ] || hv_fail "no line for $user in the time log: $(cat "$(hv_timelog)" 2>/dev/null)"
[ "$line" = "$user $(LC_ALL=C date '+%-d %b %Y')=${line#*=}" ] || hv_fail "not today's line: $line"
IFS=: read -r h m s <<<"${line#*=}"
total=$((10#$h * 3600 + 10#$m * 60 + 10#$s))
[ "$total" -ge 1 ] && [ "$total" -le 10 ] || hv_fail "about 2 s of counting saved as ${line#*=}"
echo "ok"
