#!/usr/bin/env bash
# The main window and the user picker from the keyboard alone, without a window manager, as
# assistive technology follows them: Tab from the name field reaches Start and Space starts
# counting; F4 opens the picker and Escape closes it; F4, Alt+N, a typed name and Enter set
# the user.
. "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")

hv_setup
hv_atspi
# The window stays up after Start, so that Stop can be pressed from the keyboard too.
mkdir -p "$(dirname "$(hv_settings_file)")"
printf '[Options]\ncbAutoHide_Checked=False\n' >"$(hv_settings_file)"
hv_start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
win=$(hv_main_window)
hv_wait_ready
user=$(id -un)

focus() { timeout 10 /usr/bin/python3 "$here/atspi_focus.py" "$HV_APP_PID"; }
# has_focus ROLE NAME [TEXT]: the focused object is that one.
has_focus() { [ "$(focus)" = "$(printf '%s\t%s\t%s' "$1" "$2" "${3:-}")" ]; }
must_focus() { wait_for 10 has_focus "$@" || hv_fail "focus on [$*] expected, is on [$(focus)]"; }
status() { (cd "$HV_APP_DIR" && timeout 10 ./hourvane --status); }
in_status() { status | grep -qP "^$1\t$2\t"; }
picker() { xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Choose User$'; }
no_picker() { ! picker; }
# The picker has the X keyboard focus and its list, or the list's current entry (readers
# report either), has the focus inside it.
list_focused() { [ "$(xdotool getwindowfocus)" = "$(picker)" ] && focus | grep -qP '^list( item)?\t'; }

# A click in the name field gives the window the keyboard; everything after is keys.
hv_click "$win" 60 28
must_focus text "Enter user name" "$user"
xdotool key Tab
must_focus "push button" Start
xdotool key space
wait_for 10 in_status "$user" counting || hv_fail "Space on Start did not start: $(status)"
# The focus went on to Stop, where Space stops.
must_focus "push button" Stop
xdotool key space
wait_for 10 in_status "$user" stopped || hv_fail "Space on Stop did not stop: $(status)"

# F4 in the name field opens the picker; Escape closes it and the window has the keyboard
# again.
xdotool key shift+Tab shift+Tab
must_focus text "Enter user name" "$user"
xdotool key F4
wait_for 10 picker || hv_fail "F4 did not open the picker"
wait_for 10 list_focused || hv_fail "the picker's list has no focus: [$(focus)]"
xdotool key Escape
wait_for 10 no_picker || hv_fail "Escape did not close the picker"
# A cancelled pick leaves the field empty, as a cancelled pick does with the mouse.
must_focus text "Enter user name" ""

# F4, Alt+N to the input line, a new name, Enter: the name field takes it.
xdotool key F4
wait_for 10 picker || hv_fail "F4 did not open the picker a second time"
wait_for 10 list_focused || hv_fail "the picker's list has no focus again: [$(focus)]"
xdotool key alt+n
must_focus text "New:"
xdotool type --delay 20 zoe
xdotool key Return
wait_for 10 no_picker || hv_fail "Enter did not close the picker"
must_focus text "Enter user name" zoe

hv_click "$win" 122 10
hv_wait_exit
echo "ok"
