#!/usr/bin/env bash
# The frame on the real program: dragging by the header with snapping to the work area's
# edges, the user picker's frame at its corner of the window, hiding into the tray with the
# place stored, a second start bringing the hidden window back there, and a stored place
# off the screen (a monitor unplugged) or under the panel mended into the work area at the
# next start.
# e2e: also under icewm
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
hv_start
win=$(hv_main_window)
read -r ax ay aw ah <<<"$(hv_workarea)"
right=$((ax + aw - 132))
bottom=$((ay + ah - 78))

# drag DX DY: presses on the header's caption and moves the pointer by DX, DY.
drag() {
    local x y
    read -r x y _ <<<"$(hv_geometry "$win")"
    xdotool mousemove $((x + 40)) $((y + 8)) mousedown 1
    xdotool mousemove $((x + 40 + $1 / 2)) $((y + 8 + $2 / 2))
    xdotool mousemove $((x + 40 + $1)) $((y + 8 + $2)) mouseup 1
}
at() { [ "$(hv_geometry "$win" | cut -d' ' -f1-2)" = "$1 $2" ]; }

wait_for 5 at $right $bottom || hv_fail "started at $(hv_geometry "$win"), not at the work area's corner"
drag -300 -300
wait_for 5 at $((right - 300)) $((bottom - 300)) || hv_fail "dragged to $(hv_geometry "$win")"
drag $((ax + 4 - (right - 300))) 0 # left edge 4 px from the work area's: snaps onto it
wait_for 5 at $ax $((bottom - 300)) || hv_fail "no snap to the left edge: $(hv_geometry "$win")"
drag 0 295 # 5 px above the bottom position: snaps onto it
wait_for 5 at $ax $bottom || hv_fail "no snap to the bottom: $(hv_geometry "$win")"
drag 200 -200
wait_for 5 at $((ax + 200)) $((bottom - 200)) || hv_fail "dragged to $(hv_geometry "$win")"

# The user picker opens with its frame's bottom-right corner 10 px left of and above the
# main window's, at every opening (a window manager adds the frame after it is shown).
picker() { xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Choose User$' 2>/dev/null | head -n1 | grep .; }
no_picker() { ! picker; }
picker_at_corner() {
    local x y w h
    read -r x y w h <<<"$(hv_frame "$(picker)")"
    [ $((x + w)) -eq $((ax + 200 + 132 - 10)) ] && [ $((y + h)) -eq $((bottom - 200 + 78 - 10)) ]
}
for opening in 1 2; do
    hv_click "$win" 8 27
    wait_for 10 picker || hv_fail "the user picker did not open"
    wait_for 5 picker_at_corner || hv_fail "picker frame at $(hv_frame "$(picker)") at opening $opening"
    hv_click "$(picker)" 150 36 # Cancel
    wait_for 10 no_picker || hv_fail "the picker did not close"
done

# Hidden into the tray: no window remains and the place is stored.
hv_click "$win" 106 10
wait_for 5 bash -c '! xdotool search --all --pid '"$HV_APP_PID"' --onlyvisible --name "^Hourvane$" | grep -q .' \
    || hv_fail "the window did not hide"
settings=$(hv_settings_file)
grep -q '^NormPos=' "$settings" || hv_fail "the place was not stored"
grep '^NormPos=' "$settings" | grep -q "$((ax + 200)),$((bottom - 200))" || hv_fail "stored $(grep NormPos "$settings")"

# A second start ends at once and brings the running one's window back at its place.
(cd "$HV_APP_DIR" && ./hourvane) >/dev/null 2>&1 &
second=$!
wait_for 15 bash -c "! kill -0 $second 2>/dev/null" || { kill "$second"; hv_fail "the second start did not end"; }
wait_for 10 hv_main_window || hv_fail "the window did not come back"
win=$(hv_main_window)
wait_for 5 at $((ax + 200)) $((bottom - 200)) || hv_fail "restored at $(hv_geometry "$win")"
hv_running || hv_fail "the first instance ended"
hv_click "$win" 122 10
hv_wait_exit

# start_at X Y: the next start with the place X, Y stored (as the program stores it).
start_at() {
    sed -i "s/^NormPos=.*/NormPos=\"$1,$2,$(($1 + 132)),$(($2 + 78))\"/" "$settings"
    hv_start
    win=$(hv_main_window)
}
# Right of the screen, as after unplugging a second monitor: slides in at the right edge.
start_at $((ax + aw + 300)) 300
wait_for 5 at $right 300 || hv_fail "a place right of the screen opened at $(hv_geometry "$win")"
hv_click "$win" 122 10
hv_wait_exit
# Below the work area (under the panel, where there is one): lifted onto its lower edge.
start_at 300 $((ay + ah - 20))
wait_for 5 at 300 $bottom || hv_fail "a place below the work area opened at $(hv_geometry "$win")"
hv_inside_workarea "$win" || hv_fail "the window $(hv_frame "$win") is not inside the work area"
hv_click "$win" 122 10
hv_wait_exit
echo "ok"
