#!/usr/bin/env bash
# The tray while a dialog is open: with the Options dialog open, the main window takes no
# clicks, but a right click on the tray icon opens the tray menu, whose "Start" starts
# counting and whose "Options" brings the open dialog forward (no second one); a double
# click hides the main window, and the menu's "Close" ends the program after saving the
# running day.
# e2e: also under icewm
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\n' >"$(hv_settings_file)"
hv_start
hv_wait_ready
win=$(hv_main_window)
user=$(id -un)
wait_for 10 hv_tray_icon || hv_fail "no icon of the program in the tray"
icon=$(hv_tray_icon)

options_windows() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Options$' 2>/dev/null
}
options_window() { options_windows | head -n1 | grep .; }
# The popup menus of the program: visible windows that are none of the others named here.
menu_windows() {
    local id w h
    for id in $(xdotool search --all --pid "$HV_APP_PID" --onlyvisible 2>/dev/null); do
        [ "$id" = "$icon" ] || [ "$id" = "$win" ] || [ "$id" = "$dlg" ] && continue
        read -r _ _ w h <<<"$(hv_geometry "$id")"
        [ "$w" -ge 40 ] && [ "$h" -ge 60 ] && [ "$w" -lt 400 ] && echo "$id"
    done
    return 0
}
menu_window() { menu_windows | head -n1 | grep .; }
two_menus() { [ "$(menu_windows | wc -l)" -ge 2 ]; }
no_menu() { ! menu_window; }
no_main_window() { ! hv_main_window; }
right_click() { xdotool mousemove --window "$icon" 8 8 click 3; }
# A right click that reaches the server while the menu just closed by Escape still holds its
# pointer grab goes to that menu and is lost (tens of milliseconds, faster than a person can
# click again); when no menu comes within 3 s, the click is given once more.
open_menu() {
    right_click
    wait_for 3 menu_window || { right_click; wait_for 10 menu_window; }
}
double_click() { xdotool mousemove --window "$icon" 8 8 click --repeat 2 --delay 60 1; }

# A picture of the status line's total, and whether it changes within SECONDS (8 unless
# given): the running total changes every second while counting.
status_picture() { import -window "$win" -crop 60x16+68+60 +repage rgb:- 2>/dev/null | md5sum; }
status_differs() { [ "$(status_picture)" != "$1" ]; }
status_moves() {
    local first
    first=$(status_picture)
    wait_for "${1:-8}" status_differs "$first"
}

dlg=
hv_click "$win" 120 48
wait_for 10 options_window || hv_fail "the Options dialog did not open"
dlg=$(options_window)

# The dialog is modal over the main window: its Start button takes no click.
hv_click "$win" 29 48
status_moves 3 && hv_fail "the main window's Start took a click while the Options dialog is open"

# The tray menu opens over the open dialog; Escape closes it and the dialog stays.
open_menu || hv_fail "a right click on the tray icon opened no menu while the Options dialog is open"
xdotool key Escape
wait_for 10 no_menu || hv_fail "Escape did not close the tray menu"
options_window >/dev/null || hv_fail "the Options dialog went away with the menu"

# The menu's Start (Hourvane > Start) starts counting.
open_menu || hv_fail "no tray menu the second time"
xdotool key Down Down Down Right
wait_for 10 two_menus || hv_fail "the Hourvane submenu did not open"
xdotool key Return
wait_for 10 no_menu || hv_fail "the tray menu did not close after Start"
status_moves || hv_fail "the tray menu's Start did not start counting"

# The menu's Options (Hourvane > Options) brings the open dialog forward: still one dialog.
open_menu || hv_fail "no tray menu for Options"
xdotool key Down Down Down Right
wait_for 10 two_menus || hv_fail "the Hourvane submenu did not open"
xdotool key Up Return
wait_for 10 no_menu || hv_fail "the tray menu did not close after Options"
[ "$(options_windows | wc -l)" -eq 1 ] || hv_fail "$(options_windows | wc -l) Options dialogs are shown"

# A double click runs the default item, Hide, while the dialog is open.
double_click
wait_for 10 no_main_window || hv_fail "a double click on the tray icon did not hide the main window"
hv_running || hv_fail "the program ended"

# "Close" ends the program with the dialog still open, after saving the running day.
open_menu || hv_fail "no tray menu for Close"
xdotool key Up Return
hv_wait_exit
line=$(tr -d '\r' <"$(hv_timelog)" 2>/dev/null | grep "^$user " || true)
[ -n "$line" ] || hv_fail "closing from the tray saved no line for $user"
echo "ok"
