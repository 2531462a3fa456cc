#!/usr/bin/env bash
# The frame on the real program: dragging by the header with snapping, hiding into the tray
# with the place stored, and a second start bringing the hidden window back there.
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
hv_start
win=$(hv_main_window)

# drag DX DY: presses on the header's caption and moves the pointer by DX, DY.
drag() {
    local x y
    read -r x y _ <<<"$(hv_geometry "$win")"
    xdotool mousemove $((x + 40)) $((y + 8)) mousedown 1
    xdotool mousemove $((x + 40 + $1 / 2)) $((y + 8 + $2 / 2))
    xdotool mousemove $((x + 40 + $1)) $((y + 8 + $2)) mouseup 1
}
at() { [ "$(hv_geometry "$win" | cut -d' ' -f1-2)" = "$1 $2" ]; }

drag -300 -300
wait_for 5 at 592 390 || hv_fail "dragged to $(hv_geometry "$win")"
drag -588 0 # left edge at 4: snaps to the screen edge
wait_for 5 at 0 390 || hv_fail "no snap to the left edge: $(hv_geometry "$win")"
drag 0 295 # 5 px above the bottom position: snaps onto it
wait_for 5 at 0 690 || hv_fail "no snap to the bottom: $(hv_geometry "$win")"
drag 200 -200
wait_for 5 at 200 490 || hv_fail "dragged to $(hv_geometry "$win")"

# Hidden into the tray: no window remains and the place is stored.
hv_click "$win" 106 10
wait_for 5 bash -c '! xdotool search --all --pid '"$HV_APP_PID"' --onlyvisible --name "^Hourvane$" | grep -q .' \
    || hv_fail "the window did not hide"
grep -q '^NormPos=' "$(hv_settings_file)" || hv_fail "the place was not stored"
grep '^NormPos=' "$(hv_settings_file)" | grep -q '200,490' || hv_fail "stored $(grep NormPos "$(hv_settings_file)")"

# A second start ends at once and brings the running one's window back at its place.
(cd "$HV_APP_DIR" && ./hourvane) >/dev/null 2>&1 &
second=$!
wait_for 15 bash -c "! kill -0 $second 2>/dev/null" || { kill "$second"; hv_fail "the second start did not end"; }
wait_for 10 hv_main_window || hv_fail "the window did not come back"
win=$(hv_main_window)
wait_for 5 at 200 490 || hv_fail "restored at $(hv_geometry "$win")"
hv_running || hv_fail "the first instance ended"

hv_click "$win" 122 10
hv_wait_exit
echo "ok"
