#!/usr/bin/env bash
# The program starts at the bottom-right corner of the screen, refuses to start without a
# display in one clear line, and a second start leaves one process.
. "$(dirname "$0")/lib.sh" "$1"

# Without any display: one clear line, non-zero exit, no crash.
set +e
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$HV_TMP" "$HV_SOURCE_EXE" 2>&1)
rc=$?
set -e
[ $rc -ne 0 ] || hv_fail "started without a display"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || hv_fail "expected one line without a display, got: $out"
printf '%s' "$out" | grep -qi display || hv_fail "the line does not speak of the display: $out"

hv_setup
hv_start
win=$(hv_main_window)
read -r x y w h <<<"$(hv_geometry "$win")"
[ "$w $h" = "132 78" ] || hv_fail "window size $w x $h"
[ "$x $y" = "$((1024 - 132)) $((768 - 78))" ] || hv_fail "window at $x,$y, not at the bottom-right"

# A second start brings the running one forward and ends; one process remains.
(cd "$HV_APP_DIR" && ./hourvane) >/dev/null 2>&1 &
second=$!
wait_for 15 bash -c "! kill -0 $second 2>/dev/null" || { kill "$second"; hv_fail "the second start did not end"; }
hv_running || hv_fail "the first instance ended"
echo "ok"
