#!/usr/bin/env bash
# A close whose save fails loses no counted time and does not hang. The time log's lock held
# by another process while the program counts: SIGTERM ends it within 5 s, the log stays as it
# was, and after the lock is released the next start stores the total and says what it
# recovered. The same for a full disk at close (the fault library preloaded), by the close
# button. A settings lock file left empty by a killed copy: SIGTERM still ends the program
# within 5 s, and the settings are written. TMPDIR missing: the settings are written.
. "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")

hv_setup
hv_atspi
log=$(hv_timelog)
settings=$(hv_settings_file)
data=$XDG_DATA_HOME/Quorvent/Hourvane
user=$(id -un)
# Counting keeps the window up, so that Stop and the close button stay at hand.
options() {
    mkdir -p "$(dirname "$settings")"
    printf '[Options]\ncbAutoHide_Checked=False\n' >"$settings"
}
# The close wrote the window's values beside the one option.
settings_written() { [ "$(grep -c = "$settings")" -gt 1 ]; }
options

start_app() {
    hv_start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
    win=$(hv_main_window)
    hv_wait_ready
}
start() { hv_click "$win" 29 48; }
tree() { timeout 10 /usr/bin/python3 "$here/atspi_dump.py" "$HV_APP_PID"; }
# grep reads the whole tree: the dump must not end on a closed pipe.
box_says() { tree | grep -F -- "$1" >/dev/null; }
recovery_files() { ls "$data"/recovery-*.txt 2>/dev/null | grep .; }
no_recovery_file() { ! recovery_files; }
seconds_of() {
    local value
    value=$(tr -d '\r' <"$log" | grep "^$user " | head -n1 | cut -d= -f2)
    IFS=: read -r h m s <<<"$value"
    echo $((10#$h * 3600 + 10#$m * 60 + 10#$s))
}
# term_within SECONDS: SIGTERM, and the program has ended within SECONDS.
term_within() {
    local limit=$1 begin took
    begin=$(hv_now_ms)
    kill -TERM "$HV_APP_PID"
    wait_for $((limit + 2)) bash -c "! kill -0 $HV_APP_PID 2>/dev/null" || hv_fail "SIGTERM did not end the program"
    took=$(($(hv_now_ms) - begin))
    [ "$took" -le $((limit * 1000)) ] || hv_fail "the program took $took ms to end after SIGTERM"
    wait "$HV_APP_PID" 2>/dev/null || true
    HV_APP_PID=
}
# expect_recovered: the running program shows the message about the recovered time, the log
# holds more than 1:00:00 for the day, and the recovery file is gone.
expect_recovered() {
    wait_for 15 box_says "that could not be saved at the last close" ||
        hv_fail "no message about the recovered time: $(tree | grep -F showing | cut -f1-2 | tr '\n' '|')"
    box_says "Recovered 0:00:" || hv_fail "the message does not say the time: $(tree | grep -F 'Recovered')"
    box_says "counted for $user on " || hv_fail "the message does not name the user"
    [ "$(seconds_of)" -gt 3600 ] || hv_fail "the recovered total was not stored: $(cat "$log")"
    wait_for 5 no_recovery_file || hv_fail "the recovery file stayed: $(recovery_files)"
}

# The day key is the program's own short date text: take it from a line it writes.
start_app
key=$(hv_day_key)
kill "$HV_APP_PID"
hv_wait_exit
printf '%s=01:00:00\r\n' "$key" >"$log"
cp "$log" "$HV_TMP/log.before"

# 1. Another process holds the log's lock while the program counts; the session ends.
start_app
start
# The lock goes with the process that holds it: the subshell becomes that sleep.
(
    exec 9>"$log.lock"
    flock -x 9
    exec sleep 120
) &
locker=$!
HV_PIDS+=("$locker")
wait_for 5 bash -c "! flock -xn '$log.lock' true" || hv_fail "the lock was not taken"
sleep 2 # counting time, for a total to recover
term_within 5
cmp -s "$log" "$HV_TMP/log.before" || hv_fail "the locked log changed"
recovery_files >/dev/null || hv_fail "no recovery file in $data"
grep -qF "Cannot create file $log" "$HV_TMP/app.err" ||
    hv_fail "the error at close is not on stderr: $(cat "$HV_TMP/app.err")"
kill "$locker"
wait "$locker" 2>/dev/null || true
start_app
expect_recovered
kill "$HV_APP_PID"
hv_wait_exit

# 2. A full disk at close, by the close button.
printf '%s=01:00:00\r\n' "$key" >"$log"
cp "$log" "$HV_TMP/log.before"
start_app LD_PRELOAD="$HV_FAULT_SHIM" HV_FAULT_ARM="write:1:28:$HV_APP_DIR"
start
sleep 2 # counting time, for a total to recover
hv_click "$win" 122 10
hv_wait_exit 5
cmp -s "$log" "$HV_TMP/log.before" || hv_fail "closing on a full disk changed the log"
grep -qF "No space left on device" "$HV_TMP/app.err" || hv_fail "no error on stderr: $(cat "$HV_TMP/app.err")"
recovery_files >/dev/null || hv_fail "no recovery file after the full disk"
start_app
expect_recovered
box_says "No space left on device" || hv_fail "the message does not say what failed at close"
kill "$HV_APP_PID"
hv_wait_exit

# 3. An empty settings lock file, as a copy killed between creating and writing it leaves.
options
: >"$settings.lock"
start_app
term_within 5
settings_written || hv_fail "the settings were not written past an empty lock file"
[ ! -e "$settings.lock" ] || hv_fail "the empty lock file stayed"

# 4. TMPDIR names a folder that does not exist: the settings are still written.
options
start_app TMPDIR="$HV_TMP/no-such-folder"
hv_click "$win" 122 10
hv_wait_exit 5
settings_written || hv_fail "the settings were not written without TMPDIR: $(cat "$HV_TMP/app.err")"
left=$(ls -A "$(dirname "$settings")" | grep -vxF Hourvane.conf || true)
[ -z "$left" ] || hv_fail "left behind in the settings folder: $left"
echo "ok"
