#!/usr/bin/env bash
# The statistics button saves the running day, opens the "Statistic" window centred on the
# screen with the day in the calendar, Escape closes it, and the window's settings are
# written into the "Ststistic" section when it closes.
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
hv_start
win=$(hv_main_window)

# Start counting with the logon name as the user. btStart and btStatistic sit in the
# working-time panel (at 2,18 in the window).
hv_click "$win" 40 48

statistic_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Statistic$' 2>/dev/null | head -n1
}
has_statistic_window() { [ -n "$(statistic_window)" ]; }

# Start hides the main window to the tray (the default option); a second start of the
# program brings it back.
no_main_window() { ! hv_main_window >/dev/null; }
wait_for 10 no_main_window || hv_fail "Start did not hide the main window"
(cd "$HV_APP_DIR" && ./hourvane) >/dev/null 2>&1 || true
wait_for 15 hv_main_window || hv_fail "the main window did not come back"
win=$(hv_main_window)
hv_click "$win" 120 28
wait_for 15 has_statistic_window || hv_fail "the statistics window did not open"
stat=$(statistic_window)
read -r x y w h <<<"$(hv_geometry "$stat")"
[ "$w $h" = "538 350" ] || hv_fail "statistics window is $w x $h"
[ "$x $y" = "$(((1024 - 538) / 2)) $(((768 - 350) / 2))" ] || hv_fail "statistics window at $x,$y, not centred"

# The forced save before opening wrote the user's day into the time log.
log=$(hv_timelog)
wait_for 5 test -s "$log" || hv_fail "no time log after opening the statistics"
user=$(id -un)
grep -q "^$user .*=" "$log" || hv_fail "the time log has no line for $user: $(cat "$log")"

# Escape closes the window; the program keeps running.
# Keys go to the focused window (a key sent to one window id can meet a window that X
# has just replaced, BadWindow); the focus is set again before each try.
escape_closes() {
    has_statistic_window || return 0
    xdotool windowfocus --sync "$(statistic_window)" 2>/dev/null || return 1
    xdotool key Escape
    wait_for 2 bash -c '! [ -n "$(xdotool search --all --pid '"$HV_APP_PID"' --onlyvisible --name "^Statistic\$" 2>/dev/null)" ]'
}
wait_for 15 escape_closes || hv_fail "Escape did not close the statistics window"
hv_running || hv_fail "the program ended with the statistics window"

conf=$(hv_settings_file)
wait_for 5 grep -q '^\[Ststistic\]' "$conf" || hv_fail "no Ststistic section in $conf"
for name in rbAmer_Checked rbEuro_Checked lMark1_FontColor lMark2_FontColor lMark3_FontColor edMark2_Value edMark3_Value; do
    sed -n '/^\[Ststistic\]/,/^\[/p' "$conf" | grep -q "^$name=" || hv_fail "$name not stored: $(cat "$conf")"
done
sed -n '/^\[Ststistic\]/,/^\[/p' "$conf" | grep -q '^lMark2_FontColor=16711680$' ||
    hv_fail "lMark2 colour not stored as blue"
echo "ok"
