#!/usr/bin/env bash
# A full disk on the real program. The program's folder on a small file system that fills
# up: Stop shows an error box naming the time log and the reason, the log stays byte for byte
# as it was and counting goes on; once space is freed the next Stop saves every old line and
# the new total, and closing on a full disk leaves the log as it was. The settings folder on
# a full file system: Apply in the Options dialog shows the settings error with its reason and
# leaves the settings file as it was; once space is freed Apply writes it.
. "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")

if [ "$(id -u)" != 0 ]; then
    echo "SKIP: mounting a small file system needs root (id -u is $(id -u))"
    exit 77
fi
# Room for the program, its module and help, and a little more for the log.
files=("$HV_SOURCE_EXE")
for f in "$(dirname "$HV_SOURCE_EXE")"/hourvane.html "$(dirname "$HV_SOURCE_EXE")"/hourvane_sound.so; do
    [ -f "$f" ] && files+=("$f")
done
room=$(($(du -ck "${files[@]}" | tail -n1 | cut -f1) + 1024))
if ! hv_mount_tmpfs "$HV_APP_DIR" "$room"; then
    echo "SKIP: this system does not allow mounting a tmpfs"
    exit 77
fi
hv_setup
hv_atspi
settings=$(hv_settings_file)
config=$(dirname "$settings")
hv_mount_tmpfs "$config" 64 || hv_fail "cannot mount the settings folder"
printf '[Options]\ncbAutoHide_Checked=False\n' >"$settings"
log=$(hv_timelog)
user=$(id -un)

start_app() {
    hv_start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    win=$(hv_main_window)
    hv_wait_ready
}
start() { hv_click "$win" 29 48; }
stop() { hv_click "$win" 83 48; }
error_box() { hv_error_box; }
no_error_box() { ! error_box; }
tree() { timeout 10 /usr/bin/python3 "$here/atspi_dump.py" "$HV_APP_PID"; }
box_says() { tree | grep -qF "$1"; }
# expect_box TEXT: an error box says TEXT; it is answered with OK.
expect_box() {
    wait_for 10 error_box || hv_fail "no error box (expected \"$1\")"
    wait_for 15 box_says "$1" || hv_fail "the error box does not say \"$1\": $(tree | grep -F "showing" | cut -f1-2 | tr '\n' '|')"
    local box
    box=$(error_box)
    xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    wait_for 10 no_error_box || hv_fail "the error box did not close"
}
# Nothing but the expected files in a folder: no temporary file left behind.
only_files() {
    local folder=$1 left
    shift
    # The translated help pages travel beside the program as the English one does.
    left=$(ls -A "$folder" | grep -vxF -f <(printf '%s\n' "$@") | grep -vx 'hourvane_[A-Za-z_]*\.html' || true)
    [ -z "$left" ] || hv_fail "left behind in $folder: $left"
}
seconds_of() {
    local value
    value=$(tr -d '\r' <"$log" | grep "^$user " | head -n1 | cut -d= -f2)
    IFS=: read -r h m s <<<"$value"
    echo $((10#$h * 3600 + 10#$m * 60 + 10#$s))
}

# The day key's date is the program's own short date text: take it from a line it writes.
start_app
key=$(hv_day_key)
day=${key#"$user "}
kill "$HV_APP_PID"
hv_wait_exit

# 300 other users' days and the user's own at 1:02:05.
{
    for i in $(seq 1 300); do printf 'other%03d %s=00:10:00\r\n' "$i" "$day"; done
    printf '%s=01:02:05\r\n' "$key"
} >"$log"
cp "$log" "$HV_TMP/log.before"
start_app
hv_fill "$HV_APP_DIR"
begin=$(hv_now)
start
sleep 2
stop
expect_box "Cannot create file $log: No space left on device."
cmp -s "$log" "$HV_TMP/log.before" || hv_fail "the time log changed on a full disk"
only_files "$HV_APP_DIR" hourvane hourvane.html hourvane_sound.so hourvane.txt hourvane.txt.lock filler
# Counting goes on: a second Stop fails the same way.
stop
expect_box "Cannot create file $log: No space left on device."
cmp -s "$log" "$HV_TMP/log.before" || hv_fail "the time log changed at the second Stop"

# Space is freed: the next Stop saves every old line and the whole time counted.
rm "$HV_APP_DIR/filler"
sleep 1
stop
end=$(hv_now)
saved() { [ "$(seconds_of)" -gt 3725 ]; }
wait_for 10 saved || hv_fail "Stop did not save after space was freed"
cmp -s <(head -n 300 "$log") <(head -n 300 "$HV_TMP/log.before") || hv_fail "other users' lines changed"
[ "$(wc -l <"$log")" = 301 ] || hv_fail "the log has $(wc -l <"$log") lines"
counted=$(($(seconds_of) - 3725))
[ "$counted" -ge 3 ] && [ "$counted" -le $((end - begin + 1)) ] ||
    hv_fail "$counted s counted in $((end - begin)) s of counting"
only_files "$HV_APP_DIR" hourvane hourvane.html hourvane_sound.so hourvane.txt hourvane.txt.lock

# The settings folder fills up: Apply fails, the settings file stays as it was.
hv_fill "$config"
cp "$settings" "$HV_TMP/settings.before"
options_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Options$' 2>/dev/null | head -n1 | grep .
}
hv_click "$win" 120 48
wait_for 10 options_window || hv_fail "the Options dialog did not open"
dlg=$(options_window)
hv_click "$dlg" 114 38 # "Auto start Hourvane": a change, so that Apply is enabled
hv_click "$dlg" 485 97 # Apply
expect_box "Failed to set data for 'cbAutoStart_Checked' in $settings: No space left on device."
cmp -s "$settings" "$HV_TMP/settings.before" || hv_fail "the settings file changed on a full disk"
only_files "$config" Hourvane.conf filler
[ ! -e "$XDG_CONFIG_HOME/autostart/hourvane.desktop" ] || hv_fail "the autostart entry was written"
rm "$config/filler"
hv_click "$dlg" 485 97
applied() { grep -q '^cbAutoStart_Checked=' "$settings"; }
wait_for 10 applied || hv_fail "Apply did not write the settings after space was freed"
grep -q '^cbAutoHide_Checked=False$' "$settings" || hv_fail "settings: $(cat "$settings")"
xdotool windowfocus --sync "$dlg" key Escape 2>/dev/null || true
closed() { ! options_window; }
wait_for 10 closed || hv_fail "the Options dialog did not close"

# Closing while counting on a full disk leaves the log as it was.
start
cp "$log" "$HV_TMP/log.before"
hv_fill "$HV_APP_DIR"
hv_click "$win" 122 10
hv_wait_exit
cmp -s "$log" "$HV_TMP/log.before" || hv_fail "closing on a full disk changed the log"
only_files "$HV_APP_DIR" hourvane hourvane.html hourvane_sound.so hourvane.txt hourvane.txt.lock filler
echo "ok"
