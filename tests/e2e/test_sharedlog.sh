#!/usr/bin/env bash
# One time log shared by two running copies: two logins (each with its own HOME, settings and
# runtime folder) run the program from one folder and count two users. Stop in the second
# copy, then in the first: both day lines are in the file, and the other lines as they were.
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
today=$(LC_ALL=C date '+%-d %b %Y')
log=$(hv_timelog)
printf '%s\r\n' "carol $today=01:00:00" "a note without equals" "" "carol 1 Jan 2001=02:00:00" >"$log"
others=$(cat "$log")

# Copy A: the login of the harness.
mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\n' >"$(hv_settings_file)"
hv_start
pid_a=$HV_APP_PID
win_a=$(hv_main_window)

# Copy B: another login, the same program folder.
b=$HV_TMP/b
mkdir -p "$b/home/.config/Quorvent" "$b/runtime"
chmod 700 "$b/runtime"
printf '[Options]\ncbAutoHide_Checked=False\n' >"$b/home/.config/Quorvent/Hourvane.conf"
# Another login has a session bus of its own; here it has none, so the copy runs beside A.
(cd "$HV_APP_DIR" && exec env DBUS_SESSION_BUS_ADDRESS=unix:path=$HV_TMP/no-bus HOME="$b/home" XDG_CONFIG_HOME="$b/home/.config" \
    XDG_DATA_HOME="$b/home/.local/share" XDG_RUNTIME_DIR="$b/runtime" ./hourvane) \
    >"$HV_TMP/b.out" 2>"$HV_TMP/b.err" &
pid_b=$!
HV_PIDS=("$pid_b" "${HV_PIDS[@]}")
HV_APP_PID=$pid_b wait_for 20 hv_main_window || hv_fail "the second copy's window did not appear"
win_b=$(HV_APP_PID=$pid_b hv_main_window)
# Side by side: both start at the screen's corner.
xdotool windowmove "$win_b" 300 300
moved() { [ "$(hv_geometry "$win_b" | cut -d' ' -f1-2)" = "300 300" ]; }
wait_for 5 moved || hv_fail "the second copy's window did not move"

# The stored value of a user's line of today; nothing when there is no line.
stored() { tr -d '\r' <"$log" | grep "^$1 $today=" | cut -d= -f2; }
has_line() { [ -n "$(stored "$1")" ]; }
name() { # name WINDOW USER: types the user's name into the copy's user field
    hv_click "$1" 60 28
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
}
start() { hv_click "$1" 29 48; }
stop() { hv_click "$1" 83 48; }

name "$win_a" bob
name "$win_b" alice
start "$win_a"
start "$win_b"
sleep 2 # let working time pass
stop "$win_b"
wait_for 10 has_line alice || hv_fail "the second copy's Stop wrote no line"
stop "$win_a"
wait_for 10 has_line bob || hv_fail "the first copy's Stop wrote no line"
has_line alice || hv_fail "the first copy's Stop dropped the second copy's line: $(cat -A "$log")"
[ "$(stored alice)" != 00:00:00 ] && [ "$(stored bob)" != 00:00:00 ] ||
    hv_fail "nothing counted: $(cat -A "$log")"
[ "$(grep -v -e "^bob " -e "^alice " "$log")" = "$others" ] ||
    hv_fail "the other lines changed: $(cat -A "$log")"
[ "$(grep -c $'\r$' "$log")" = 6 ] || hv_fail "not six lines with CR LF: $(cat -A "$log")"

# Both copies end normally, and a closing without counting changes nothing.
saved=$(cat "$log")
hv_click "$win_b" 122 10
wait_for 15 bash -c "! kill -0 $pid_b 2>/dev/null" || hv_fail "the second copy did not end"
hv_click "$win_a" 122 10
hv_wait_exit
[ "$(cat "$log")" = "$saved" ] || hv_fail "closing changed the log"
echo "ok"
