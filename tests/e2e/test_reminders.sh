#!/usr/bin/env bash
# Health reminders on the real program: with a break step of one minute and a stored day
# total just below it, a sound file that cannot be played is reported and its popup
# skipped; with no sound, the reminder popup comes up with its whole frame at the
# bottom-right corner of the work area (under a window manager the frame arrives only after
# the popup is shown, at the first popup of a run too).
# e2e: also under icewm
. "$(dirname "$0")/lib.sh" "$1"

user=$(id -un)
start() { hv_click "$win" 29 48; }
options() {
    printf '[Options]\ncbAutoHide_Checked=False\nedRemindEvery_Value=1\n%s\n' "${1:-}" \
        >"$(hv_settings_file)"
}
popup_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Hourvane [0-9]' 2>/dev/null | head -n1 | grep .
}
error_box() { hv_error_box; }

hv_setup
mkdir -p "$XDG_CONFIG_HOME/Quorvent"

# The day key's date must be the program's own short date text: take it from a line that
# the program writes itself.
options
hv_start
win=$(hv_main_window)
key=$(hv_day_key)
# The user's day line with the given total, written while the program is not running.
write_total() { printf '%s=%s\r\n' "$key" "$1" >"$(hv_timelog)"; }
kill "$HV_APP_PID"
hv_wait_exit

# An unplayable sound: the error is shown and the popup is not.
printf 'not a wave file' >"$HV_TMP/noise.wav"
options "edRemindEverySound_Text=$HV_TMP/noise.wav"
write_total 00:00:57
hv_start
win=$(hv_main_window)
start
wait_for 10 error_box || hv_fail "no error box for the unplayable sound"
popup_window && hv_fail "the popup came up although its sound failed"
kill "$HV_APP_PID"
hv_wait_exit

# No sound: the popup comes up at the corner of the work area.
options
write_total 00:00:57
hv_start
win=$(hv_main_window)
start
wait_for 10 popup_window || hv_fail "no reminder popup at the break step"
popup=$(popup_window)
read -r ax ay aw ah <<<"$(hv_workarea)"
at_corner() {
    local x y w h
    read -r x y w h <<<"$(hv_frame "$popup")"
    [ $((x + w)) -eq $((ax + aw)) ] && [ $((y + h)) -eq $((ay + ah)) ]
}
wait_for 5 at_corner || hv_fail "popup frame at $(hv_frame "$popup"), work area $ax $ay $aw $ah"
hv_inside_workarea "$popup" || hv_fail "popup frame $(hv_frame "$popup") outside the work area"
hv_running || hv_fail "the program ended"
echo "ok"
