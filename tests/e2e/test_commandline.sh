#!/usr/bin/env bash
# The command line and the session-bus service: help, version and a bad option end at once
# without a display; the commands with no copy running; the report of a fixture log without
# a display; then, against a running copy on the harness's private bus: dbus-send Start,
# Status and Stop, `hourvane --status` while counting, `--stop` and the log line it leaves,
# a refused Start, `--toggle`, the StatusChanged signal, and the interface as installed.
. "$(dirname "$0")/lib.sh" "$1"
interface_xml=$(cd "$(dirname "$0")/../.." && pwd)/platform/com.quorvent.Hourvane.xml
hv_setup
cd "$HV_APP_DIR"

# run NAME CMD...: runs a command line of the program with a deadline; its output in
# $HV_TMP/NAME.out and .err, its exit status in $status.
run() {
    local name=$1
    shift
    status=0
    timeout 20 "$@" >"$HV_TMP/$name.out" 2>"$HV_TMP/$name.err" || status=$?
    [ "$status" != 124 ] || hv_fail "$name did not end"
}
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY)

# --- No window, no display -----------------------------------------------------------------
run help "${nodisplay[@]}" ./hourvane --help
[ "$status" = 0 ] || hv_fail "--help exited $status"
head -n1 "$HV_TMP/help.out" | grep -qx 'Usage: hourvane \[options\] \[NAME\]' || hv_fail "no usage: $(cat "$HV_TMP/help.out")"
for option in --start --stop --toggle --show --status --json --report --user --from --to --log --version; do
    grep -q -- "$option" "$HV_TMP/help.out" || hv_fail "--help does not name $option"
done
run version "${nodisplay[@]}" ./hourvane --version
[ "$status" = 0 ] && [ "$(cat "$HV_TMP/version.out")" = "hourvane 1.0" ] ||
    hv_fail "--version: $status '$(cat "$HV_TMP/version.out")'"
run bad "${nodisplay[@]}" ./hourvane --frobnicate
[ "$status" = 2 ] || hv_fail "a bad option exited $status"
[ "$(wc -l <"$HV_TMP/bad.err")" = 1 ] && grep -q "frobnicate" "$HV_TMP/bad.err" ||
    hv_fail "a bad option's message: $(cat "$HV_TMP/bad.err")"
[ ! -s "$HV_TMP/bad.out" ] || hv_fail "a bad option wrote to standard output"
# With a display they end just as fast, and show nothing.
for args in --help:0 --version:0 --bogus:2; do
    run withdisplay ./hourvane "${args%:*}"
    [ "$status" = "${args#*:}" ] || hv_fail "${args%:*} with a display exited $status"
done
xdotool search --name '^Hourvane$' >/dev/null 2>&1 && hv_fail "a window was shown"

# --- No copy running -------------------------------------------------------------------------
for command in --status --stop --show; do
    run none "${nodisplay[@]}" ./hourvane $command
    [ "$status" = 3 ] && grep -q "not running" "$HV_TMP/none.err" ||
        hv_fail "$command with no copy: $status '$(cat "$HV_TMP/none.err")'"
done

# --- The report, without a display or a running copy -----------------------------------------
# Day keys hold the program's short date; in this locale the C library's "%-d %b %Y".
key() { LC_ALL=C date -d "$1" '+%-d %b %Y'; }
log=$(hv_timelog)
{
    printf '%s\r\n' "ann $(key 2026-03-05)=1:00:00" "ann $(key 2026-03-07)=2:30:00" \
        "ann $(key 2026-03-08)=sick" "ann $(key 2026-03-10)=8:15:30" "bob $(key 2026-03-10)=5:00:00" \
        "ann $(key 2026-03-12)=3:00:00" "a line without equals"
} >"$log"
run report "${nodisplay[@]}" ./hourvane --report --user ann --from 2026-03-05 --to 2026-03-11
[ "$status" = 0 ] || hv_fail "--report exited $status: $(cat "$HV_TMP/report.err")"
# The statistics window's "Week" export of Wednesday 11 March 2026, Sun - Sat.
printf '%s\r\n' "User,Date,Weekday,Total,Hours,Not counted" \
    "ann,2026-03-05,Thu,1:00:00,1.00," "ann,2026-03-06,Fri,,," "ann,2026-03-07,Sat,2:30:00,2.50," \
    "ann,2026-03-08,Sun,,,sick" "ann,2026-03-09,Mon,,," "ann,2026-03-10,Tue,8:15:30,8.26," \
    "ann,2026-03-11,Wed,,," "ann,2026-03-05/2026-03-07,Week,3:30:00,3.50," \
    "ann,2026-03-08/2026-03-11,Week,8:15:30,8.26," "ann,2026-03-05/2026-03-11,Period,11:45:30,11.76," \
    >"$HV_TMP/expected.csv"
cmp "$HV_TMP/report.out" "$HV_TMP/expected.csv" || hv_fail "the report differs: $(diff "$HV_TMP/report.out" "$HV_TMP/expected.csv" | cat -A)"
# Elsewhere, with --log; a log that is not there is an error.
cp "$log" "$HV_TMP/other.txt"
run report2 "${nodisplay[@]}" sh -c "cd / && '$HV_APP_DIR/hourvane' --report --user ann --from 2026-03-05 --to 2026-03-11 --log '$HV_TMP/other.txt'"
[ "$status" = 0 ] && cmp -s "$HV_TMP/report2.out" "$HV_TMP/expected.csv" || hv_fail "--report --log: $status $(cat "$HV_TMP/report2.err")"
run nolog "${nodisplay[@]}" ./hourvane --report --user ann --log "$HV_TMP/missing.txt"
[ "$status" = 1 ] && grep -q "missing.txt" "$HV_TMP/nolog.err" || hv_fail "a missing log: $status $(cat "$HV_TMP/nolog.err")"
# Today's week by default, for the logged-on user: seven day lines.
run default "${nodisplay[@]}" ./hourvane --report
[ "$status" = 0 ] || hv_fail "--report: $status $(cat "$HV_TMP/default.err")"
[ "$(tr -d '\r' <"$HV_TMP/default.out" | grep -c "^$(id -un),[0-9]\{4\}-[0-9-]*,")" = 7 ] &&
    tr -d '\r' <"$HV_TMP/default.out" | grep -q "^$(id -un),$(date +%F)," || hv_fail "the default report: $(cat "$HV_TMP/default.out")"

# --- A running copy on the private bus --------------------------------------------------------
rm -f "$log"
mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\n' >"$(hv_settings_file)"
dbus-monitor --session "type='signal',interface='com.quorvent.Hourvane'" >"$HV_TMP/signals" 2>&1 &
HV_PIDS+=($!)
hv_start
hv_wait_ready

bus() { dbus-send --session --print-reply=literal --dest=com.quorvent.Hourvane /com/quorvent/Hourvane "com.quorvent.Hourvane.$@"; }
# The name belongs to the program.
owner=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:com.quorvent.Hourvane | awk '{print $2}')
[ "$owner" = "$HV_APP_PID" ] || hv_fail "com.quorvent.Hourvane is owned by $owner, not $HV_APP_PID"

# The interface as served is the one installed.
dbus-send --session --print-reply=literal --dest=com.quorvent.Hourvane /com/quorvent/Hourvane \
    org.freedesktop.DBus.Introspectable.Introspect >"$HV_TMP/introspect.xml"
python3 - "$HV_TMP/introspect.xml" "$interface_xml" <<'PY' || hv_fail "the served interface differs from the XML file"
import sys, xml.etree.ElementTree as ET
def members(path):
    text = open(path).read()
    node = ET.fromstring(text[text.index("<node"):])
    iface = [i for i in node.iter("interface") if i.get("name") == "com.quorvent.Hourvane"][0]
    return sorted((m.tag, m.get("name"), m.get("type"), m.get("access"),
                   tuple((a.get("type"), a.get("direction") or ("in" if m.tag == "method" else "out"))
                         for a in m.findall("arg"))) for m in iface)
served, file = members(sys.argv[1]), members(sys.argv[2])
if served != file:
    print("served:", served, "\nfile:  ", file, file=sys.stderr)
    sys.exit(1)
PY

bus Start string:alice >/dev/null || hv_fail "Start failed"
counting() { bus Status | grep -q "alice.*true"; }
wait_for 10 counting || hv_fail "Status after Start: $(bus Status)"
run status ./hourvane --status
[ "$status" = 0 ] && grep -qP '^alice\tcounting\t0:00:\d\d$' "$HV_TMP/status.out" || hv_fail "--status: $status '$(cat "$HV_TMP/status.out")'"
run json ./hourvane --status --json
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["user"]=="alice" and d["state"]=="counting" and d["counting"] is True and isinstance(d["todaySeconds"], int), d' \
    "$HV_TMP/json.out" || hv_fail "--status --json: $(cat "$HV_TMP/json.out")"

# Start refuses what the button refuses, and says why.
run refused ./hourvane --start 'x=y'
[ "$status" = 1 ] && grep -q 'stop it first' "$HV_TMP/refused.err" || hv_fail "--start while counting another: $status $(cat "$HV_TMP/refused.err")"

# A whole second counted, so that the stored total is not zero.
counted_a_second() { ./hourvane --status | grep -qP '\t0:00:(0[1-9]|[1-5]\d)$'; }
wait_for 10 counted_a_second || hv_fail "no second counted: $(./hourvane --status)"
run stop ./hourvane --stop
[ "$status" = 0 ] || hv_fail "--stop exited $status: $(cat "$HV_TMP/stop.err")"
today=$(LC_ALL=C date '+%-d %b %Y')
stored() { tr -d '\r' <"$log" | grep "^alice $today=" | cut -d= -f2; }
[ -n "$(stored)" ] && [ "$(stored)" != 00:00:00 ] || hv_fail "--stop left no total: $(cat -A "$log" 2>&1)"
bus Status | grep -q "alice.*false" || hv_fail "Status after --stop: $(bus Status)"
run stopped ./hourvane --status
grep -qP "^alice\tstopped\t" "$HV_TMP/stopped.out" || hv_fail "--status after --stop: $(cat "$HV_TMP/stopped.out")"
wait_for 5 grep -q 'boolean false' "$HV_TMP/signals" || hv_fail "no StatusChanged at stop: $(cat "$HV_TMP/signals")"
grep -q 'member=StatusChanged' "$HV_TMP/signals" || hv_fail "no StatusChanged: $(cat "$HV_TMP/signals")"

run bad ./hourvane --start 'x=y'
[ "$status" = 1 ] && grep -q '=' "$HV_TMP/bad.err" || hv_fail "a name with '=': $status $(cat "$HV_TMP/bad.err")"
bus Status | grep -q "false" || hv_fail "a refused Start counts"

# --toggle: on, then off.
run toggle ./hourvane --toggle
[ "$status" = 0 ] && bus Status | grep -q "true" || hv_fail "--toggle did not start: $status $(cat "$HV_TMP/toggle.err")"
run toggle ./hourvane --toggle
[ "$status" = 0 ] && bus Status | grep -q "false" || hv_fail "--toggle did not stop: $status $(cat "$HV_TMP/toggle.err")"

# A second plain start hands over and ends; the first one keeps the name.
run second ./hourvane
[ "$status" = 0 ] || hv_fail "the second start exited $status"
hv_running || hv_fail "the first copy ended"
kill -TERM "$HV_APP_PID"
hv_wait_exit

# --start with no copy running starts one, which then counts the name.
(cd "$HV_APP_DIR" && exec ./hourvane --start carol) >"$HV_TMP/app.out" 2>"$HV_TMP/app.err" &
HV_APP_PID=$!
wait_for 20 hv_main_window || hv_fail "--start with no copy showed no window"
carol() { bus Status | grep -q "carol.*true"; }
wait_for 20 carol || hv_fail "--start with no copy does not count: $(bus Status 2>&1)"
echo ok
