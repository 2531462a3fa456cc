#!/usr/bin/env bash
# The idle pause on the real program, with the X server's idle counter as its source and a
# pause after one minute (edPauseIdle_Value=1): pointer moves keep counting going; a minute
# without input pauses it with a save of the total at the last move; the next move counts on
# from that total, so the silent minute never reaches the log.
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\ncbPauseIdle_Checked=True\nedPauseIdle_Value=1\n' \
    >"$(hv_settings_file)"
hv_start
hv_wait_ready
win=$(hv_main_window)
user=$(id -un)

stored_seconds() { hv_stored_seconds "$user"; }
changed() { [ "$(stored_seconds 2>/dev/null)" != "$before" ]; }

began=$(hv_now_ms)
hv_click "$win" 29 48 # Start
# Ten seconds of work: the pointer moves once a second.
for i in $(seq 1 10); do
    sleep 1
    xdotool mousemove $((100 + i * 20)) 200
done
last=$(hv_now_ms)
before=
wait_for 90 changed || hv_fail "a minute without input did not pause counting with a save"
paused_at=$(hv_now_ms)
paused=$(stored_seconds)
worked=$(((last - began) / 1000))
[ "$paused" -ge $((worked - 1)) ] && [ "$paused" -le $((worked + 2)) ] ||
    hv_fail "$paused s stored at the pause for $worked s of work before a minute of silence"
[ $((paused_at - last)) -ge 59000 ] || hv_fail "paused after $((paused_at - last)) ms without input"

# The next move counts on from the stored total; Stop saves it.
xdotool mousemove 600 400
sleep 3
hv_click "$win" 83 48 # Stop
before=$paused
wait_for 5 changed || hv_fail "Stop after the move saved nothing new"
resumed=$(stored_seconds)
[ $((resumed - paused)) -ge 2 ] && [ $((resumed - paused)) -le 6 ] ||
    hv_fail "$((resumed - paused)) s counted after the move (stored $paused, then $resumed)"
hv_running || hv_fail "the program ended"
echo "ok"
