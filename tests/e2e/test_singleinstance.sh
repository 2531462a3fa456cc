#!/usr/bin/env bash
# The single-instance socket: private to the user, removed at a normal end, and a socket
# left by a crashed program does not keep the next start from running (nor from being
# found by the start after it).
. "$(dirname "$0")/lib.sh" "$1"
hv_setup

hv_start
sockets=("$XDG_RUNTIME_DIR"/hourvane-*)
[ ${#sockets[@]} -eq 1 ] && [ -S "${sockets[0]}" ] || hv_fail "no socket in the runtime folder: ${sockets[*]}"
socket=${sockets[0]}
# Nobody but its owner may connect (no bits for group or others).
[[ "$(stat -c '%a %u' "$socket")" =~ ^[67]00\ $(id -u)$ ]] || hv_fail "socket is $(stat -c '%a %u' "$socket")"

# A crash leaves the socket behind, with nobody answering on it.
kill -KILL "$HV_APP_PID"
wait "$HV_APP_PID" 2>/dev/null || true
HV_APP_PID=
[ -S "$socket" ] || hv_fail "the socket went away with the crash"

hv_start
hv_running || hv_fail "the start after a crash ended"
# ...and the start after it finds this one and ends.
(cd "$HV_APP_DIR" && ./hourvane) >/dev/null 2>&1 &
second=$!
wait_for 15 bash -c "! kill -0 $second 2>/dev/null" || { kill "$second"; hv_fail "the second start did not end"; }
hv_running || hv_fail "the first instance ended"

# A normal end removes the socket.
kill -TERM "$HV_APP_PID"
hv_wait_exit
[ ! -e "$socket" ] || hv_fail "the socket was left behind at a normal end"
echo "ok"
