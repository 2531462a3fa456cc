#!/usr/bin/env bash
# The screen savers of the desktops, the real programs of Debian 12: xscreensaver 6 in blank
# mode (it switches the X server's own saver off and says what it does only in the root
# window's _SCREENSAVER_STATUS) and mate-screensaver (org.mate.ScreenSaver on the session bus).
# Each pauses counting with a save when it activates and resumes it when it ends; the time
# log holds the total without the saver's time. Skipped where neither is installed.
. "$(dirname "$0")/lib.sh" "$1"

have() { command -v "$1" >/dev/null 2>&1; }
if ! have xscreensaver && ! have mate-screensaver; then
    echo "SKIP: neither xscreensaver nor mate-screensaver is installed"
    exit 77
fi

hv_setup
mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\n' >"$(hv_settings_file)"
hv_start
hv_wait_ready
win=$(hv_main_window)
user=$(id -un)

stored_seconds() { hv_stored_seconds "$user"; }
changed() { [ "$(stored_seconds 2>/dev/null)" != "$before" ]; }
start() { hv_click "$win" 29 48; }
stop() { hv_click "$win" 83 48; }
counting() { (cd "$HV_APP_DIR" && ./hourvane --status 2>/dev/null) | grep -qP '^[^\t]*\tcounting\t'; }

# saver_pauses NAME ACTIVATE DEACTIVATE: counting runs 2 s, the saver runs 3 s, counting runs
# 2 s more; the log then holds about 4 s more than before, saved at the activation and at Stop.
saver_pauses() {
    local name=$1 activate=$2 deactivate=$3 paused resumed
    before=$(stored_seconds 2>/dev/null || true)
    local base=${before:-0}
    start
    sleep 2
    $activate || hv_fail "$name did not take the activation"
    wait_for 5 changed || hv_fail "$name's activation did not stop counting with a save"
    paused=$(stored_seconds)
    [ $((paused - base)) -ge 1 ] && [ $((paused - base)) -le 4 ] ||
        hv_fail "$((paused - base)) s counted in the 2 s before $name activated"
    sleep 3 # the saver's time must not count
    [ "$(stored_seconds)" = "$paused" ] || hv_fail "the log changed while $name ran"
    $deactivate || hv_fail "$name did not take the deactivation"
    # The saver's window may still cover the screen for a moment after it lets go: Stop is
    # clicked once counting runs again.
    wait_for 10 counting || hv_fail "counting did not resume after $name ended"
    sleep 2
    stop
    before=$paused
    wait_for 5 changed || hv_fail "Stop after $name ended saved nothing new"
    resumed=$(stored_seconds)
    [ $((resumed - paused)) -ge 1 ] && [ $((resumed - paused)) -le 4 ] ||
        hv_fail "$((resumed - paused)) s counted in the 2 s after $name ended"
    echo "$name: $((paused - base)) s before, $((resumed - paused)) s after"
}

if have xscreensaver; then
    printf 'mode: blank\nlock: False\nsplash: False\ntimeout: 0:30:00\nfade: False\nunfade: False\n' \
        >"$HOME/.xscreensaver"
    xscreensaver -no-splash >"$HV_TMP/xscreensaver.out" 2>&1 &
    HV_PIDS+=($!)
    wait_for 60 xscreensaver-command -version || hv_fail "xscreensaver did not start: $(tail -n 5 "$HV_TMP/xscreensaver.out")"
    blanked() { xprop -root _SCREENSAVER_STATUS 2>/dev/null | grep -q 'BLANK\|LOCK\|= [1-9]'; }
    xs_on() { xscreensaver-command -activate >/dev/null; }
    xs_off() { xscreensaver-command -deactivate >/dev/null; }
    saver_pauses xscreensaver xs_on xs_off
    kill "${HV_PIDS[-1]}"
fi

has_owner() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q true
}
# The program has asked every desktop's saver by now; asking must not have started one that
# the bus could start (mate-screensaver installs a service file for that).
! has_owner org.mate.ScreenSaver || hv_fail "asking for org.mate.ScreenSaver started it"

if have mate-screensaver; then
    mate-screensaver --no-daemon >"$HV_TMP/mate-screensaver.out" 2>&1 &
    HV_PIDS+=($!)
    mate_up() { has_owner org.mate.ScreenSaver; }
    wait_for 60 mate_up || hv_fail "mate-screensaver did not start: $(tail -n 5 "$HV_TMP/mate-screensaver.out")"
    ms_on() { mate-screensaver-command --activate >/dev/null; }
    ms_off() { mate-screensaver-command --deactivate >/dev/null; }
    saver_pauses mate-screensaver ms_on ms_off
fi
echo "ok"
