#!/usr/bin/env bash
# A failed save does not stop the counting tick: with an automatic save every minute and a
# folder in the time log's place, the save fails and opens an error box; with the box open
# the status line goes on showing the running total, the screen saver pauses counting (its
# save fails too, without a second box) and counting resumes when it ends; once the folder
# is gone, Stop stores the whole count, the paused time left out, without the box answered.
# e2e: also under icewm
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\nedSaveTime_Value=1\n' >"$(hv_settings_file)"
hv_start
hv_wait_ready
win=$(hv_main_window)
user=$(id -un)
log=$(hv_timelog)

# The visible windows titled "Hourvane" that are not the 132 x 78 main window: error boxes.
error_boxes() {
    local id
    for id in $(xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Hourvane$' 2>/dev/null); do
        [ "$(hv_geometry "$id" | cut -d' ' -f3-4)" != "132 78" ] && echo "$id"
    done
    return 0
}
error_box() { error_boxes | head -n1 | grep .; }
# A picture of the status line's total (panel 1 of the status line), and whether it changes
# within a few seconds: the running total changes every second while counting.
status_picture() { import -window "$win" -crop 60x16+68+60 +repage rgb:- 2>/dev/null | md5sum; }
status_moves() {
    local first
    first=$(status_picture)
    wait_for 8 status_differs "$first"
}
# What the window shows, for a failure's message.
window_state() {
    echo "$(xwininfo -id "$win" | grep -E 'Map State') colours: $(import -window "$win" -format %k info: 2>/dev/null)"
}
status_differs() { [ "$(status_picture)" != "$1" ]; }
stored_seconds() {
    local value
    value=$(tr -d '\r' <"$log" 2>/dev/null | grep "^$user " | head -n1 | cut -d= -f2)
    [ -n "$value" ] || return 1
    IFS=: read -r h m s <<<"$value"
    echo $((10#$h * 3600 + 10#$m * 60 + 10#$s))
}

begin=$(hv_now)
hv_click "$win" 29 48 # Start
sleep 1 # let working time pass
status_moves || hv_fail "the status line does not show the running total"

# A folder in the time log's place (nothing is saved before the first save): the automatic
# save at one minute fails.
mkdir "$log"
# The interval is counted in ticks: one minute of them, and a deadline well beyond.
wait_for 150 error_box || hv_fail "no error box for the failed automatic save; counting: $(status_moves && echo yes || echo no); windows: $(for id in $(xdotool search --all --pid "$HV_APP_PID" --onlyvisible); do echo "$(xdotool getwindowname "$id") $(hv_geometry "$id");"; done)"
status_moves || hv_fail "the tick stopped behind the error box ($(window_state))"
status_moves || hv_fail "the tick stopped behind the error box ($(window_state))"

# The screen saver pauses counting behind the box; its save fails as well.
pause_begin=$(hv_now)
xset s activate
sleep 4 # paused time, which must not count
xset s reset
pause_end=$(hv_now)
status_moves || hv_fail "counting did not resume after the screen saver ($(window_state))"
[ "$(error_boxes | wc -l)" -eq 1 ] || hv_fail "$(error_boxes | wc -l) error boxes are open"
hv_running || hv_fail "the program ended"

# The fault gone, Stop stores the whole count without the box being answered.
rmdir "$log"
hv_click "$win" 83 48 # Stop
wait_for 10 stored_seconds || hv_fail "Stop stored nothing: $(ls -la "$HV_APP_DIR")"
end=$(hv_now)
total=$(stored_seconds)
worked=$((end - begin - (pause_end - pause_begin)))
# Whole seconds are dropped at the pause and at Stop; a count that ran on under the screen
# saver would be 4 s over.
[ "$total" -ge $((worked - 4)) ] && [ "$total" -le $((worked + 2)) ] ||
    hv_fail "$total s stored for about $worked s of work"
error_box >/dev/null || hv_fail "the error box went away by itself"
echo "ok"
