#!/usr/bin/env bash
# The Options dialog on the real program: it opens from the options button at the size and
# title it has, Escape leaves it without writing anything, and OK with nothing changed
# writes every option and the autostart entry.
. "$(dirname "$0")/lib.sh" "$1"

hv_setup
hv_start
win=$(hv_main_window)
settings=$(hv_settings_file)
autostart=$XDG_CONFIG_HOME/autostart/hourvane.desktop

options_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Options$' 2>/dev/null | head -n1 | grep .
}
open_options() {
    hv_click "$win" 120 48
    wait_for 10 options_window || hv_fail "the Options dialog did not open"
    dlg=$(options_window)
    xdotool windowfocus --sync "$dlg" 2>/dev/null || true
}
closed() { ! options_window; }

open_options
read -r x y w h <<<"$(hv_geometry "$dlg")"
[ "$w $h" = "528 341" ] || hv_fail "the dialog is $w x $h"
# Centred on the 1024 x 768 screen.
[ $((x + w / 2 - 512)) -ge -2 ] && [ $((x + w / 2 - 512)) -le 2 ] || hv_fail "not centred: x=$x"

xdotool key Escape
wait_for 10 closed || hv_fail "Escape did not close the dialog"
if [ -f "$settings" ] && grep -q '_Checked\|_Value\|_Text' "$settings"; then
    hv_fail "Cancel wrote options: $(cat "$settings")"
fi
[ ! -e "$autostart" ] || hv_fail "Cancel wrote the autostart entry"

open_options
xdotool key Return
wait_for 10 closed || hv_fail "Enter did not close the dialog"
wait_for 5 test -f "$autostart" || hv_fail "OK wrote no autostart entry"
grep -q "^Exec=.*$HV_APP_DIR/hourvane" "$autostart" || hv_fail "autostart entry: $(cat "$autostart")"
for name in cbAutoStart_Checked cbAutoStartTimer_Checked cbPauseScreenSaver_Checked \
    cbAutoHide_Checked edSaveTime_Value cbRemindDone_Checked cbRemindDoneAgain_Checked \
    cbRemindEvery_Checked edRemindDone_Value edRemindDoneAgain_Value edRemindEvery_Value \
    edRemindEverySound_Text edRemindEveryMessage_Text edRemindDoneSound_Text \
    edRemindDoneMessage_Text cbPauseIdle_Checked edPauseIdle_Value cbHoldInFullScreen_Checked; do
    grep -q "^$name=" "$settings" || hv_fail "OK did not write $name"
done
grep -q '^edRemindEvery_Value=30$' "$settings" || hv_fail "break step: $(grep edRemindEvery_Value "$settings")"
grep -q '^edRemindEveryMessage_Text=Take a break for 5 minutes$' "$settings" \
    || hv_fail "break message: $(grep edRemindEveryMessage_Text "$settings")"
hv_running || hv_fail "the program ended"
echo "ok"
