#!/usr/bin/env bash
# Start-up benchmark: time until the main window is shown and peak resident memory, for
# Hourvane and for a bare Qt program with one window and a tray icon (the floor), each
# started RUNS times on a private virtual X server with a tray.
# Usage: startup.sh MAPWATCH FLOOR HOURVANE [RUNS]   (RUNS=1 is the CTest smoke run)
set -euo pipefail
mapwatch=$1 floor=$2 exe=$3 runs=${4:-15}
. "$(dirname "$0")/../../tests/e2e/lib.sh" "$exe"
hv_setup

measure() { # name, then the command; prints the medians
    local name=$1 i out
    shift
    : >"$HV_TMP/$name"
    for ((i = 0; i < runs; i++)); do
        rm -f "$HV_APP_DIR/hourvane.txt"
        out=$(cd "$HV_APP_DIR" && "$mapwatch" 132 78 1000 "$@") || hv_fail "$name did not show its window"
        echo "$out" >>"$HV_TMP/$name"
    done
    local ms kib
    ms=$(cut -d' ' -f1 "$HV_TMP/$name" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    kib=$(cut -d' ' -f2 "$HV_TMP/$name" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    printf '%-10s window shown after %7.1f ms   peak memory %7.1f MB   (median of %d)\n' \
        "$name" "$ms" "$(awk -v k="$kib" 'BEGIN {print k / 1024}')" "$runs"
    eval "${name}_ms=$ms ${name}_kib=$kib"
}

measure floor "$floor"
measure hourvane ./hourvane
awk -v a="$hourvane_ms" -v b="$floor_ms" -v c="$hourvane_kib" -v d="$floor_kib" \
    'BEGIN {printf "ratio      time %.2f   memory %.2f\n", a / b, c / d}'
