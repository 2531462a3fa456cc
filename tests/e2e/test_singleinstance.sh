#!/usr/bin/env bash
# One running copy per session. With a session bus its name is the guard: the running copy
# owns it, a second start hands over and ends, and a crash frees it for the next start.
# Without a bus the single-instance socket: private to the user, removed at a normal end, and
# a socket left by a crashed program does not keep the next start from running (nor from
# being found by the start after it); another user who takes the socket's places first
# neither sends the program away nor switches the guard off.
. "$(dirname "$0")/lib.sh" "$1"
hv_setup

# second_start_ends [env arguments...]: a plain second start ends, the first goes on.
second_start_ends() {
    (cd "$HV_APP_DIR" && exec env "$@" ./hourvane) >/dev/null 2>&1 &
    local second=$!
    wait_for 15 bash -c "! kill -0 $second 2>/dev/null" || { kill "$second"; hv_fail "the second start did not end"; }
    hv_running || hv_fail "the first instance ended"
}
bus_owner() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:com.quorvent.Hourvane 2>/dev/null | awk '{print $2}'
}

hv_start
[ "$(bus_owner)" = "$HV_APP_PID" ] || hv_fail "the bus name is not the program's: '$(bus_owner)'"
compgen -G "$XDG_RUNTIME_DIR/hourvane-*" >/dev/null && hv_fail "a socket beside the bus name"
second_start_ends
kill -KILL "$HV_APP_PID"
wait "$HV_APP_PID" 2>/dev/null || true
HV_APP_PID=
hv_start
[ "$(bus_owner)" = "$HV_APP_PID" ] || hv_fail "the start after a crash does not own the bus name"
second_start_ends
kill -TERM "$HV_APP_PID"
hv_wait_exit

# Without a session bus.
# An address where no bus listens: unset, libdbus might launch a bus of its own.
nobus=(DBUS_SESSION_BUS_ADDRESS=unix:path=$HV_TMP/no-bus)
hv_start "${nobus[@]}"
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

hv_start "${nobus[@]}"
hv_running || hv_fail "the start after a crash ended"
# ...and the start after it finds this one and ends.
second_start_ends "${nobus[@]}"

# A normal end removes the socket.
kill -TERM "$HV_APP_PID"
hv_wait_exit
[ ! -e "$socket" ] || hv_fail "the socket was left behind at a normal end"

# Without a runtime folder the socket's place is in the temporary folder, under names every
# local user can compute. Another user who gets there first with sockets that answer as the
# program does must not keep the program from starting, nor switch the guard off: the
# socket goes to the user's cache folder instead.
if [ "$(id -u)" != 0 ]; then
    echo "ok (the planted socket part needs root to act as another user)"
    exit 0
fi
chmod 0711 "$HV_TMP"
shared=$HV_TMP/shared
mkdir -m 1777 "$shared"
name=hourvane-$(printf '%s\n%s' "$HOME" "$HV_APP_DIR/hourvane.txt" | sha256sum | cut -c1-24)
setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/python3 - "$shared" "$name" "$(id -u)" \
    2>"$HV_TMP/impostor.err" <<'PY' &
import os, select, socket, sys
shared, name, uid = sys.argv[1:]
os.mkdir(os.path.join(shared, "hourvane-" + uid), 0o700)
servers = []
for path in (os.path.join(shared, name), os.path.join(shared, "hourvane-" + uid, name)):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind(path)
    os.chmod(path, 0o777)
    s.listen(8)
    servers.append(s)
open(os.path.join(shared, "ready"), "w").close()
while True:
    for s in select.select(servers, [], [])[0]:
        c, _ = s.accept()
        c.recv(64)
        c.sendall(b"ok\n")
        c.close()
PY
HV_PIDS+=($!)
wait_for 10 test -e "$shared/ready" || hv_fail "the other user's sockets are not there: $(cat "$HV_TMP/impostor.err")"
hv_start "${nobus[@]}" XDG_RUNTIME_DIR= TMPDIR="$shared"
hv_running || hv_fail "the program ended at the other user's answer"
compgen -G "$HOME/.cache/hourvane/hourvane-*" >/dev/null || hv_fail "no socket in the cache folder"
second_start_ends "${nobus[@]}" XDG_RUNTIME_DIR= TMPDIR="$shared"
echo "ok"
