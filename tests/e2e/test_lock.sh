#!/usr/bin/env bash
# The session's lock as logind reports it, on a desktop without a screen-saver service: a
# stand-in logind on a private system bus. Its session's LockedHint turning true pauses counting
# (with a save) within about a second and its turning false resumes counting; the Lock and
# Unlock signals (loginctl lock-session, unlock-session) do the same.
. "$(dirname "$0")/lib.sh" "$1"
: "${HV_LOGIND:?the logind stand-in (hv-logind)}"

hv_setup
dbus-daemon --session --nofork --address="unix:path=$HV_TMP/system_bus" >/dev/null 2>&1 &
HV_PIDS+=($!)
wait_for 10 test -S "$HV_TMP/system_bus" || hv_fail "the private system bus did not start"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$HV_TMP/system_bus"
"$HV_LOGIND" >"$HV_TMP/logind.out" 2>"$HV_TMP/logind.err" &
HV_PIDS+=($!)
wait_for 10 grep -qx ready "$HV_TMP/logind.out" || hv_fail "logind did not start: $(cat "$HV_TMP/logind.err")"

mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\n' >"$(hv_settings_file)"
hv_start
win=$(hv_main_window)
user=$(id -un)

session() {
    dbus-send --system --print-reply --dest=org.freedesktop.login1 \
        /org/freedesktop/login1/session/_31 "org.freedesktop.login1.Session.$1" "${@:2}" >/dev/null ||
        hv_fail "logind did not answer $1"
}
stored_seconds() { hv_stored_seconds "$user"; }
start() { hv_click "$win" 29 48; }
stop() { hv_click "$win" 83 48; }
changed() { [ "$(stored_seconds 2>/dev/null)" != "$before" ]; }

# LockedHint: the pause comes with a save whose total is the time counted up to the lock.
before=
began=$(hv_now_ms)
start
sleep 3
locked=$(hv_now_ms)
session SetLockedHint boolean:true
wait_for 5 changed || hv_fail "LockedHint did not stop counting with a save"
paused=$(stored_seconds)
[ "$paused" -le $(((locked - began) / 1000 + 2)) ] ||
    hv_fail "$paused s counted for $((locked - began)) ms before the lock"
sleep 3 # the locked time must not count
[ "$(stored_seconds)" = "$paused" ] || hv_fail "the log changed while the session was locked"
session SetLockedHint boolean:false
sleep 2
stop
before=$paused
wait_for 5 changed || hv_fail "Stop after the unlock saved nothing new"
resumed=$(stored_seconds)
[ $((resumed - paused)) -ge 1 ] && [ $((resumed - paused)) -le 4 ] ||
    hv_fail "$((resumed - paused)) s counted in the 2 s after the unlock"

# Lock and Unlock.
start
sleep 2
before=$(stored_seconds)
session Lock
wait_for 5 changed || hv_fail "Lock did not stop counting with a save"
paused=$(stored_seconds)
sleep 3
[ "$(stored_seconds)" = "$paused" ] || hv_fail "the log changed while the session was locked"
session Unlock
sleep 2
stop
before=$paused
wait_for 5 changed || hv_fail "Stop after Unlock saved nothing new"
[ $(($(stored_seconds) - paused)) -le 4 ] || hv_fail "the locked time was counted"
echo "ok"
