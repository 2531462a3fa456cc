#!/usr/bin/env bash
# Counting on the real program: Start and Stop write the day's line, the X server's screen
# saver pauses counting (its time is not counted) and closing saves the running total.
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\n' >"$(hv_settings_file)"
hv_start
win=$(hv_main_window)
user=$(id -un)

# The stored total of the user's line, in seconds; nothing when there is no line.
stored_seconds() { hv_stored_seconds "$user"; }
start() { hv_click "$win" 29 48; }
stop() { hv_click "$win" 83 48; }

start
sleep 2 # let working time pass
stop
wait_for 5 stored_seconds || hv_fail "Stop wrote no line"
first=$(stored_seconds)
[ "$first" -ge 1 ] && [ "$first" -le 4 ] || hv_fail "2 s counted as $first s"
grep -q $'\r$' "$(hv_timelog)" || hv_fail "the line does not end with CR LF"

# The screen saver pauses counting with a save, and counting goes on when it ends.
begin=$(hv_now)
start
sleep 2
before=$(stored_seconds)
xset s activate
changed() { [ "$(stored_seconds)" != "$before" ]; }
wait_for 5 changed || hv_fail "the screen saver did not stop counting with a save"
paused=$(stored_seconds)
sleep 3 # the paused time must not count
[ "$(stored_seconds)" = "$paused" ] || hv_fail "the log changed while the screen saver ran"
xset s reset
sleep 2
stop
end=$(hv_now)
total=$(stored_seconds)
counted=$((total - first))
[ "$counted" -ge 3 ] || hv_fail "only $counted s counted around the pause"
[ "$counted" -le $((end - begin - 2)) ] || hv_fail "$counted s counted in $((end - begin)) s with a 3 s pause"

# Closing while counting saves the running total.
start
sleep 2
hv_click "$win" 122 10
hv_wait_exit
[ "$(stored_seconds)" -ge $((total + 1)) ] || hv_fail "closing did not save the running total"
echo "ok"
