#!/usr/bin/env bash
# Start-up benchmark, for Hourvane and for a bare Qt program with one window and a tray icon
# (the floor), each on a private virtual X server with a tray:
#  - the time until the main window is shown and the peak resident memory (default settings);
#  - the CPU time used over CPU_SECONDS while Hourvane counts with its window hidden (started
#    by itself, hidden to the tray), against the floor idling with its window shown.
# Runs alternate between the programs; the figures are medians.
# Usage: startup.sh MAPWATCH FLOOR HOURVANE [RUNS] [CPU_SECONDS] [OTHER_HOURVANE]
#   RUNS=1 with a short CPU_SECONDS is the CTest smoke run. OTHER_HOURVANE (another build,
#   such as the previous version) is measured in the same runs, for a side-by-side figure.
set -euo pipefail
mapwatch=$(realpath "$1") floor=$(realpath "$2") exe=$3 runs=${4:-15} cpu_seconds=${5:-30}
other=${6:+$(realpath "$6")}
. "$(dirname "$0")/../../tests/e2e/lib.sh" "$exe"
hv_setup

# Each Hourvane in a folder of its own, with its sound module and help beside it.
programs=(floor hourvane)
declare -A folder=([floor]=$HV_TMP [hourvane]=$HV_APP_DIR)
declare -A command=([floor]=$floor [hourvane]=./hourvane)
if [ -n "$other" ]; then
    programs+=(other)
    folder[other]=$HV_TMP/other
    command[other]=./hourvane
    mkdir -p "${folder[other]}"
    cp "$other" "${folder[other]}/hourvane"
    for f in hourvane_sound.so hourvane.html; do
        [ -f "$(dirname "$other")/$f" ] && cp "$(dirname "$other")/$f" "${folder[other]}/"
    done
fi
conf=$(hv_settings_file)

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# run PHASE NAME [mapwatch options]: one start of a program; appends its figures to a file.
run() {
    local phase=$1 name=$2 out
    shift 2
    rm -f "${folder[$name]}/hourvane.txt" "$conf"
    mkdir -p "$(dirname "$conf")"
    if [ "$phase" = cpu ]; then
        printf '[Options]\ncbAutoStartTimer_Checked=True\ncbAutoHide_Checked=True\n' >"$conf"
    fi
    out=$(cd "${folder[$name]}" && "$mapwatch" "$@" 132 78 1000 "${command[$name]}") ||
        hv_fail "$name did not show its window"
    echo "$out" >>"$HV_TMP/$phase.$name"
}

for ((i = 0; i < runs; i++)); do
    for name in "${programs[@]}"; do run start "$name"; done
done
if [ "$cpu_seconds" != 0 ]; then
    for ((i = 0; i < runs; i++)); do
        for name in "${programs[@]}"; do run cpu "$name" --cpu $((cpu_seconds * 1000)); done
    done
fi

declare -A ms kib cpu
for name in "${programs[@]}"; do
    ms[$name]=$(cut -d' ' -f1 "$HV_TMP/start.$name" | median)
    kib[$name]=$(cut -d' ' -f2 "$HV_TMP/start.$name" | median)
    cpu[$name]=-
    [ -f "$HV_TMP/cpu.$name" ] && cpu[$name]=$(cut -d' ' -f3 "$HV_TMP/cpu.$name" | median)
    printf '%-10s window shown after %7.1f ms   peak memory %6.1f MB   CPU %s s per %s s\n' \
        "$name" "${ms[$name]}" "$(awk -v k="${kib[$name]}" 'BEGIN {print k / 1024}')" \
        "${cpu[$name]}" "$cpu_seconds"
done
echo "(medians of $runs alternating runs; CPU: counting with the window hidden, the floor idle)"
for name in "${programs[@]}"; do
    [ "$name" = floor ] && continue
    awk -v n="$name" -v a="${ms[$name]}" -v b="${ms[floor]}" -v c="${kib[$name]}" -v d="${kib[floor]}" \
        'BEGIN {printf "%-10s against the floor: time %.2f   memory %.2f\n", n, a / b, c / d}'
done
