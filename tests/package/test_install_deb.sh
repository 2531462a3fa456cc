#!/usr/bin/env bash
# The Debian package on this machine, as root: it installs; the installed program shows its
# window, opens its help, loads its sound module to play, writes an autostart entry that
# names it, and counts into a time log in the user's data folder, writing nothing under /usr
# although root could; removing the package leaves none of its files.
# Skipped (77) when not root or when hourvane is already installed here.
src=${1:?usage: test_install_deb.sh <source folder> <package folder>}
pkgdir=${2:?usage: test_install_deb.sh <source folder> <package folder>}
. "$src/tests/e2e/lib.sh" /usr/bin/hourvane

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
# One installing test at a time on this machine.
exec 9>/tmp/hv-package-install.lock
flock -w 900 9 || hv_fail "another package test holds the lock"
if dpkg-query -W -f='${Status}' hourvane 2>/dev/null | grep -q 'ok installed'; then
    echo "SKIP: hourvane is already installed here; the test does not replace it"
    exit 77
fi

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
deb=$pkgdir/hourvane_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || hv_fail "no package $deb (the package/deb test builds it)"

installed=
remove_package() {
    [ -n "$installed" ] || return 0
    apt-get -o DPkg::Lock::Timeout=600 remove -y hourvane >"$HV_TMP/remove.log" 2>&1
}
trap 'remove_package || true; hv_cleanup' EXIT

apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "$deb" \
    >"$HV_TMP/install.log" 2>&1 || hv_fail "install failed: $(tail -n 20 "$HV_TMP/install.log")"
installed=1
mapfile -t owned < <(dpkg-query -L hourvane)
# What the package owns: its files, and folders no other package shares.
files=()
for path in "${owned[@]}"; do
    [ -f "$path" ] && files+=("$path")
done
[ ${#files[@]} -gt 5 ] || hv_fail "the package installed only: ${owned[*]}"

hv_setup
HV_APP_DIR=/usr/bin
marker=$HV_TMP/marker
touch "$marker"
mkdir -p "$(dirname "$(hv_settings_file)")"
# The break sound, named in the settings as the Options dialog stores it.
sound=$src/tests/data/sound/chime.wav
printf '[Options]\ncbAutoHide_Checked=False\nedRemindEverySound_Text=%s\n' "$sound" \
    >"$(hv_settings_file)"

# Help: a browser stand-in records the address F1 opens.
mkdir -p "$HV_TMP/tools"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"$HV_OPENED"\n' >"$HV_TMP/tools/xdg-open"
chmod +x "$HV_TMP/tools/xdg-open"
export HV_OPENED=$HV_TMP/opened PATH="$HV_TMP/tools:$PATH"
: >"$HV_OPENED"

# The window.
hv_start
win=$(hv_main_window)
hv_wait_ready

xdotool windowfocus --sync "$win" 2>/dev/null || true
opened() { [ -s "$HV_OPENED" ]; }
for _ in 1 2 3; do
    xdotool key F1
    wait_for 5 opened && break
done
# The main window's context, or its working-time panel's when the name field has the focus.
case "$(head -n1 "$HV_OPENED")" in
file:///usr/share/hourvane/hourvane.html#context-1 | file:///usr/share/hourvane/hourvane.html#context-21) ;;
*) hv_fail "F1 opened '$(cat "$HV_OPENED")'" ;;
esac

# Sound: Play on the Options dialog's "Health Alarm" page loads the installed sound module.
options_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Options$' 2>/dev/null | head -n1 | grep .
}
hv_click "$win" 120 48
wait_for 10 options_window || hv_fail "the Options dialog did not open"
dlg=$(options_window)
hv_click "$dlg" 45 93
module_loaded() { grep -q "/usr/lib/.*/hourvane/hourvane_sound.so" "/proc/$HV_APP_PID/maps"; }
module_loaded && hv_fail "the sound module was loaded before the first sound"
hv_click "$dlg" 401 108
wait_for 10 module_loaded || hv_fail "Play did not load the installed sound module"

# Autostart: OK writes the entry, which runs and tries the installed program.
autostart=$XDG_CONFIG_HOME/autostart/hourvane.desktop
closed() { ! options_window; }
xdotool windowfocus --sync "$dlg" 2>/dev/null || true
xdotool key Return
wait_for 10 closed || hv_fail "Enter did not close the Options dialog"
wait_for 5 test -f "$autostart" || hv_fail "OK wrote no autostart entry"
grep -qx 'Exec="/usr/bin/hourvane"' "$autostart" || hv_fail "autostart entry: $(cat "$autostart")"
grep -qx 'TryExec=/usr/bin/hourvane' "$autostart" || hv_fail "autostart entry: $(cat "$autostart")"

# Counting: the time log goes to the user's data folder, though root may write in /usr/bin.
log=$XDG_DATA_HOME/Quorvent/Hourvane/hourvane.txt
user=$(id -un)
hv_click "$win" 29 48
hv_click "$win" 83 48
wait_for 10 grep -q "^$user " "$log" || hv_fail "Stop wrote no line into $log"
kill "$HV_APP_PID"
hv_wait_exit
written=$(find /usr /opt -xdev -newer "$marker" \( -path '/usr/bin/*' -o -iname '*hourvane*' \) \
    2>/dev/null || true)
[ -z "$written" ] || hv_fail "the program wrote under a system folder: $written"

# Removal leaves no file of the package's own.
remove_package || hv_fail "remove failed: $(tail -n 20 "$HV_TMP/remove.log")"
installed=
for path in "${files[@]}"; do
    [ ! -e "$path" ] || hv_fail "$path outlived the removal"
done
for dir in /usr/share/hourvane /usr/lib/*/hourvane /usr/share/doc/hourvane; do
    [ ! -e "$dir" ] || hv_fail "$dir outlived the removal"
done
echo "ok"
