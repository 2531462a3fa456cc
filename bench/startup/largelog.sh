#!/usr/bin/env bash
# Start-up with a large time log: a log of USERS distinct users (one short line each) beside
# the program; the time until its main window is shown, and until it answers a click (the
# Options dialog opens), the processor time it used until then (the figure that a loaded
# machine does not inflate), and the peak memory. Each executable given is measured in the same
# run (e.g. the program before and after a change), RUNS times, medians reported.
# Usage: largelog.sh USERS RUNS EXE [EXE...]
set -euo pipefail
users=$1 runs=$2
shift 2
exes=("$@")
. "$(dirname "$0")/../../tests/e2e/lib.sh" "${exes[0]}"
hv_setup
mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\n' >"$(hv_settings_file)"
# user0000001 ... in file order, as a tool that generates a log writes them.
awk -v n="$users" 'BEGIN { for (i = 1; i <= n; i++) printf "user%07d 15.12.26=0:10:00\r\n", i }' \
    >"$HV_TMP/log.txt"
now_ms() { echo $(($(date +%s%N) / 1000000)); }
options_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Options$' 2>/dev/null | head -n1 | grep .
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

printf 'log of %d users, %d KiB\n' "$users" $(($(stat -c %s "$HV_TMP/log.txt") / 1024))
for exe in "${exes[@]}"; do
    cp "$exe" "$HV_APP_DIR/hourvane"
    : >"$HV_TMP/shown" && : >"$HV_TMP/answered" && : >"$HV_TMP/cpu" && : >"$HV_TMP/peak"
    for ((i = 0; i < runs; i++)); do
        cp "$HV_TMP/log.txt" "$HV_APP_DIR/hourvane.txt"
        t0=$(now_ms)
        (cd "$HV_APP_DIR" && exec ./hourvane) >/dev/null 2>&1 &
        HV_APP_PID=$!
        wait_for 60 hv_main_window || hv_fail "$exe showed no window"
        echo $(($(now_ms) - t0)) >>"$HV_TMP/shown"
        win=$(hv_main_window)
        hv_click "$win" 120 48
        deadline=$((SECONDS + 120))
        until options_window >/dev/null; do
            [ $SECONDS -lt $deadline ] || hv_fail "$exe did not answer within 120 s"
            sleep 0.02
        done
        echo $(($(now_ms) - t0)) >>"$HV_TMP/answered"
        awk -v hz="$(getconf CLK_TCK)" '{print int(($14 + $15) * 1000 / hz)}' \
            "/proc/$HV_APP_PID/stat" >>"$HV_TMP/cpu"
        grep VmHWM "/proc/$HV_APP_PID/status" | awk '{print $2}' >>"$HV_TMP/peak"
        kill "$HV_APP_PID"
        wait "$HV_APP_PID" 2>/dev/null || true
        HV_APP_PID=
    done
    printf '%s\n  shown after %6d ms   answers after %6d ms   processor %6d ms   peak %4d MB   (median of %d)\n' \
        "$exe" "$(median <"$HV_TMP/shown")" "$(median <"$HV_TMP/answered")" \
        "$(median <"$HV_TMP/cpu")" $(($(median <"$HV_TMP/peak") / 1024)) "$runs"
done
