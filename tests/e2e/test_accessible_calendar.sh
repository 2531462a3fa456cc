#!/usr/bin/env bash
# Assistive technology reads the statistics calendar as a table: its cells are table cells
# that give their date and stored total, the week column and the row's description its total;
# Tab reaches the calendar and the arrow keys move the focused cell; the colour samples are
# buttons named after what they mark.
. "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")

hv_setup
hv_atspi
user=$(id -un)
today=$(LC_ALL=C date '+%-d %b %Y')
printf '%s\r\n' "$user $today=01:02:03" "visitor $today=04:05:06" >"$(hv_timelog)"
hv_start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
hv_wait_ready
win=$(hv_main_window)

statistic_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Statistic$' 2>/dev/null | head -n1
}
has_statistic_window() { [ -n "$(statistic_window)" ]; }
# btStatistic sits at 109,1 in the working-time panel, which starts at 2,18.
hv_click "$win" 120 28
wait_for 15 has_statistic_window || hv_fail "the statistics window did not open"

table() { timeout 10 /usr/bin/python3 "$here/atspi_table.py" "$HV_APP_PID" Calendar; }
tree_read() { timeout 10 /usr/bin/python3 "$here/atspi_dump.py" "$HV_APP_PID" >/dev/null; }
wait_for 15 table || hv_fail "no table named Calendar"
t=$(table)
day=$(date '+%d.%m')
# "Week" ends today: two rows unless today is the last day of a week row.
grep -qxE 'rows [12] columns 8' <<<"$t" || hv_fail "not a calendar of 8 columns:"$'\n'"$t"
grep -qP "^\d\t[0-6]\ttable cell\t$day 01:02:03$" <<<"$t" ||
    hv_fail "no table cell reads today's date and total:"$'\n'"$t"
grep -qP "^\d\t7\ttable cell\t01:02:03$" <<<"$t" || hv_fail "no week total cell:"$'\n'"$t"
grep -qxF "row $(grep -P "\t$day 01:02:03$" <<<"$t" | cut -f1): Week: 01:02:03" <<<"$t" ||
    hv_fail "today's row does not describe its total:"$'\n'"$t"
grep -q "04:05:06" <<<"$t" && hv_fail "another user's total in the calendar"

# Close has the focus; Tab passes the user and the period to the calendar.
xdotool windowfocus --sync "$(statistic_window)" 2>/dev/null || true
xdotool key Tab Tab Tab Right
focused_at() { table | grep -qP "^$1\t$2\ttable cell\t[^\t]*\tfocused$"; }
wait_for 10 focused_at 0 1 || hv_fail "Tab and Right did not focus the second cell:"$'\n'"$(table)"
xdotool key ctrl+End
wait_for 10 focused_at "$(($(grep -oP '^rows \K\d' <<<"$t") - 1))" 7 ||
    hv_fail "Ctrl+End did not focus the last week total:"$'\n'"$(table)"

# The options' colour samples read as buttons named after the days they mark.
xdotool key alt+o
samples() {
    local t
    t=$(timeout 10 /usr/bin/python3 "$here/atspi_dump.py" "$HV_APP_PID") || return 1
    for name in "not worked" "worked more then 6 hours" "worked more then 8 hours"; do
        grep -qxF "$(printf 'push button\t%s\t\tshowing' "$name")" <<<"$t" || return 1
    done
}
wait_for 10 samples || hv_fail "the colour samples are not buttons named after their marks:"$'\n'"$(
    timeout 10 /usr/bin/python3 "$here/atspi_dump.py" "$HV_APP_PID")"

# A shorter period drops cells that the reader has already seen; closing the window with the
# reader's cells alive leaves the program running.
xdotool key alt+p Home
wait_for 10 bash -c "timeout 10 /usr/bin/python3 '$here/atspi_table.py' $HV_APP_PID Calendar |
    grep -qx 'rows 1 columns 8'" || hv_fail "Day did not leave one row:"$'\n'"$(table)"
xdotool key Escape
wait_for 10 bash -c '! xdotool search --all --pid '"$HV_APP_PID"' --onlyvisible --name "^Statistic\$" >/dev/null 2>&1' ||
    hv_fail "Escape did not close the statistics window"
wait_for 10 tree_read || hv_fail "the program no longer answers the reader"
hv_running || hv_fail "the program ended when the statistics window closed"
echo "ok"
