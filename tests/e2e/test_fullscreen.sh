#!/usr/bin/env bash
# With "Hold reminders while a full-screen window is active" on, a break reminder that falls
# due while another program's active window is full screen waits; it comes within two seconds
# after that window leaves full screen. Needs a window manager that keeps _NET_ACTIVE_WINDOW
# and the full-screen state: icewm.
# e2e: also under icewm
. "$(dirname "$0")/lib.sh" "$1"
: "${HV_FULLSCREEN:?the full-screen window stand-in (hv-fullscreen)}"
if [ "${HV_E2E_WM:-trayer}" != icewm ]; then
    echo "SKIP: needs a window manager (HV_E2E_WM=icewm)"
    exit 77
fi

popup_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Hourvane [0-9]' 2>/dev/null | head -n1 | grep .
}
hv_setup
mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\nedRemindEvery_Value=1\ncbHoldInFullScreen_Checked=True\n' \
    >"$(hv_settings_file)"
hv_start
hv_wait_ready
key=$(hv_day_key)
kill "$HV_APP_PID"
hv_wait_exit

# The break step comes ten seconds after Start.
printf '%s=00:00:50\r\n' "$key" >"$(hv_timelog)"
hv_start
hv_wait_ready
win=$(hv_main_window)
hv_click "$win" 29 48 # Start
due=$(($(hv_now) + 10))

"$HV_FULLSCREEN" >/dev/null 2>"$HV_TMP/film.err" &
film_pid=$!
HV_PIDS+=($film_pid)
film_window() { xdotool search --all --pid "$film_pid" --onlyvisible --name '^Film$' 2>/dev/null | head -n1 | grep .; }
wait_for 10 film_window || hv_fail "the full-screen window did not appear"
film=$(film_window)
active_full_screen() {
    [ "$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*')" = "$(printf '0x%x' "$film")" ] &&
        xprop -id "$film" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN
}
wait_for 10 active_full_screen || hv_fail "the window is not the active full-screen window"
[ "$(hv_now)" -lt $due ] || hv_fail "the full-screen window came after the reminder was due"

# Past the break step: nothing covers the film.
while [ "$(hv_now)" -lt $((due + 3)) ]; do
    popup_window && hv_fail "the reminder popped up over the full-screen window"
    sleep 0.2
done
xdotool key Escape # the film leaves full screen, and keeps the focus
wait_for 5 bash -c "! xprop -id $film _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN" ||
    hv_fail "the window did not leave full screen"
left=$(hv_now_ms)
wait_for 5 popup_window || hv_fail "the held reminder did not come after the full screen ended"
took=$(($(hv_now_ms) - left))
[ "$took" -le 2500 ] || hv_fail "the held reminder came $took ms after the full screen ended"
popups=$(xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Hourvane [0-9]' | wc -l)
[ "$popups" -eq 1 ] || hv_fail "$popups popups for the held reminder"
hv_running || hv_fail "the program ended"
echo "ok"
