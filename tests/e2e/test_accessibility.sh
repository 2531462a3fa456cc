#!/usr/bin/env bash
# Assistive technology reads the real program's main window: the header's caption, the
# status line's panels with the user's day total, the user name field and the names of the
# picture buttons, and it follows a change of the user and of the service shown.
. "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")

hv_setup
hv_atspi
user=$(id -un)
today=$(LC_ALL=C date '+%-d %b %Y')
printf '%s\r\n' "$user $today=01:02:03" "visitor $today=04:05:06" "$user 1 Jan 2001=07:08:09" \
    >"$(hv_timelog)"
hv_start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
win=$(hv_main_window)

tree() { timeout 10 /usr/bin/python3 "$here/atspi_dump.py" "$HV_APP_PID"; }
# obj ROLE NAME [TEXT]: an object as the tree lists it when it is on the screen.
obj() { printf '%s\t%s\t%s\tshowing' "$1" "$2" "${3:-}"; }
# shows OBJ...: every OBJ is on the screen in one reading of the tree.
shows() {
    local t o
    t=$(tree) || return 1
    for o in "$@"; do grep -qxF "$o" <<<"$t" || return 1; done
}
must_show() { wait_for 10 shows "$@" || hv_fail "not all of [$*] in:"$'\n'"$(tree)"; }

wait_for 15 tree || hv_fail "the program did not register with the accessibility bus"
must_show "$(obj label Hourvane)" "$(obj label "Current day:")" "$(obj label 01:02:03)" \
    "$(obj text "Enter user name" "$user")"
buttons=()
for name in "Select Service.." "Minimize to system tray" "Close" "Show Statistic" "Start" "Stop" \
    "Customize Options"; do
    buttons+=("$(obj "push button" "$name")")
done
must_show "${buttons[@]}"

# Another user typed in: the field and the day total follow.
hv_click "$win" 60 28
xdotool key ctrl+a
xdotool type --delay 20 visitor
must_show "$(obj text "Enter user name" visitor)" "$(obj label 04:05:06)"
shows "$(obj label 01:02:03)" && hv_fail "the previous user's total is still shown"

# The count-down service, chosen from the header's service menu: its caption and panel are
# what is shown now, the working-time panel is not.
windows() { xdotool search --all --pid "$HV_APP_PID" --onlyvisible 2>/dev/null | wc -l; }
more_windows() { [ "$(windows)" -gt "$1" ]; }
before=$(windows)
hv_click "$win" 10 10
wait_for 10 more_windows "$before" || hv_fail "the service menu did not open"
xdotool key Down Down Return
must_show "$(obj label "Count Down")" "$(obj label Stopped)"
shows "$(obj text "Enter user name" visitor)" && hv_fail "the hidden working-time panel is still shown"

hv_click "$win" 122 10
hv_wait_exit
echo "ok"
