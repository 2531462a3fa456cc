#!/usr/bin/env bash
# A count-down whose time is up brings the hidden window back from the tray and blinks its
# status bar until Stop; the count-down fields and the comment are kept in the settings.
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
conf=$(hv_settings_file)
mkdir -p "$(dirname "$conf")"
cat >"$conf" <<'INI'
[Options]
mnServiceHourvane_Checked=False
mnServiceCountDown_Checked=True
edTimeCountDown_Text=0
edTimeAlarmHour_Text=
edTimeAlarmMinute_Text=
edCountDownComment_Caption=Tea
INI

hv_start
win=$(hv_main_window)

# The status bar of the count-down panel, as pixels: 128 x 17 at (2, 59) of the window.
status_pixels() {
    local x y w h
    read -r x y w h <<<"$(hv_geometry "$win")"
    import -window root -crop "128x17+$((x + 2))+$((y + 59))" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}
window_hidden() { ! hv_main_window >/dev/null; }
window_shown() { hv_main_window >/dev/null; }

# Start (0 minutes: up on the first tick), then at once to the tray.
xdotool mousemove --window "$win" 30 50 click 1 mousemove --window "$win" 105 10 click 1
wait_for 5 window_hidden || hv_fail "the window did not hide"
wait_for 10 window_shown || hv_fail "the window did not come back when the time was up"
win=$(hv_main_window)

# Blinking: the status bar shows two different pictures within a few periods.
first=$(status_pixels)
blink() { [ "$(status_pixels)" != "$first" ]; }
wait_for 5 blink || hv_fail "the status bar does not blink"

# Hidden again, it stays hidden: the time-up restores the window once.
hv_click "$win" 105 10
wait_for 5 window_hidden || hv_fail "the window did not hide after the time was up"
deadline=$(($(hv_now) + 2))
while [ "$(hv_now)" -lt $deadline ]; do
    window_hidden || hv_fail "the window came back a second time"
    sleep 0.2
done

# A second start brings the window back; then Stop.
(cd "$HV_APP_DIR" && ./hourvane) >/dev/null 2>&1 || true
wait_for 5 window_shown || hv_fail "the window could not be shown again"
win=$(hv_main_window)
hv_click "$win" 95 50
steady() {
    local a b
    a=$(status_pixels)
    sleep 0.7
    b=$(status_pixels)
    [ "$a" = "$b" ]
}
wait_for 5 steady || hv_fail "the status bar still blinks after Stop"

# Close: the fields and the comment are kept.
hv_click "$win" 117 10
hv_wait_exit 15
grep -q '^edTimeCountDown_Text=0$' "$conf" || hv_fail "count-down minutes not kept: $(cat "$conf")"
grep -q '^edCountDownComment_Caption=Tea$' "$conf" || hv_fail "comment not kept: $(cat "$conf")"
echo "ok"
