#!/usr/bin/env bash
# The desktop's font resolution (Xft.dpi, which settings daemons set from the X server) scales
# the window by whole factors only: 100 dpi keeps the 132 x 78 pixels of the layout, 192 dpi
# doubles them.
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
window_size() {
    local id
    for id in $(xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Hourvane$' 2>/dev/null); do
        hv_geometry "$id" | cut -d' ' -f3-4
        return 0
    done
    return 1
}
sized() { [ "$(window_size)" = "$1" ]; }
for case in "100 132 78" "120 132 78" "192 264 156"; do
    read -r dpi width height <<<"$case"
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    (cd "$HV_APP_DIR" && exec ./hourvane) >"$HV_TMP/app.out" 2>"$HV_TMP/app.err" &
    HV_APP_PID=$!
    wait_for 20 window_size || hv_fail "at $dpi dpi the window did not appear"
    wait_for 5 sized "$width $height" || hv_fail "at $dpi dpi the window is $(window_size), not $width $height"
    kill "$HV_APP_PID"
    hv_wait_exit
done
echo "ok"
