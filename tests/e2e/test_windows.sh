#!/usr/bin/env bash
# Every window of the real program carries its caption as its title and nothing more (no
# application name appended), the program's icon in several sizes (_NET_WM_ICON, what task bars
# and title bars show), and the class that matches hourvane.desktop: the main window, Options,
# Statistic and the reminder popup.
. "$(dirname "$0")/lib.sh" "$1"

# check_window ID CAPTION_REGEX: the title as the desktop reads it, the icon and the class.
check_window() {
    local id=$1 want=$2 name sizes
    name=$(xprop -id "$id" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
    grep -qxE "$want" <<<"$name" || hv_fail "window titled '$name', not $want"
    [ "$(xprop -id "$id" -notype WM_NAME | sed -n 's/^WM_NAME = "\(.*\)"$/\1/p')" = "$name" ] ||
        hv_fail "WM_NAME differs from _NET_WM_NAME '$name'"
    xprop -id "$id" -notype WM_CLASS | grep -qx 'WM_CLASS = "hourvane", "Hourvane"' ||
        hv_fail "'$name' has $(xprop -id "$id" WM_CLASS)"
    # The icon property: width, height and width x height pixels, for each size.
    sizes=$(xprop -id "$id" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= *//' |
        tr -d ' ' | tr ',' '\n' | awk '
            skip > 0 { skip--; next }
            w == "" { w = $1; next }
            { printf "%sx%s ", w, $1; skip = w * $1; w = "" }')
    for size in 16x16 32x32 48x48; do
        grep -qw "$size" <<<"$sizes" || hv_fail "'$name' has no ${size} icon (sizes: ${sizes:-none})"
    done
}

user=$(id -un)
hv_setup
mkdir -p "$XDG_CONFIG_HOME/Quorvent"
printf '[Options]\ncbAutoHide_Checked=False\nedRemindEvery_Value=1\n' >"$(hv_settings_file)"
hv_start
win=$(hv_main_window)
check_window "$win" 'Hourvane'

# titled REGEX: a visible window of the program with that title.
titled() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep .
}
# close_with_escape REGEX: Escape in the window until it is gone (the focus is set each try).
close_with_escape() {
    gone() {
        titled "$1" >/dev/null || return 0
        xdotool windowfocus --sync "$(titled "$1")" 2>/dev/null || return 1
        xdotool key Escape
        wait_for 2 bash -c "! xdotool search --all --pid $HV_APP_PID --onlyvisible --name '$1' | grep -q ."
    }
    wait_for 15 gone "$1" || hv_fail "Escape did not close $1"
}

# The reminder popup: a day total just below the one-minute break step. The day key is the
# program's own date text, taken from a line that it writes itself.
key=$(hv_day_key)
kill "$HV_APP_PID"
hv_wait_exit
printf '%s=00:00:57\r\n' "$key" >"$(hv_timelog)"
hv_start
win=$(hv_main_window)
hv_click "$win" 29 48
titles() {
    local id
    for id in $(xdotool search --all --pid "$HV_APP_PID" --onlyvisible 2>/dev/null); do
        xprop -id "$id" -notype _NET_WM_NAME
    done
}
wait_for 15 titled '^Hourvane [0-9]' ||
    hv_fail "the reminder popup did not come up; windows: $(titles); log: $(cat "$(hv_timelog)")"
check_window "$(titled '^Hourvane [0-9]')" 'Hourvane [0-9]{1,2}:[0-9]{2}:[0-9]{2}( [AP]M)?'
close_with_escape '^Hourvane [0-9]'

hv_click "$win" 120 48
wait_for 10 titled '^Options' || hv_fail "the Options dialog did not open"
check_window "$(titled '^Options')" 'Options'
close_with_escape '^Options'

hv_click "$win" 120 28
wait_for 15 titled '^Statistic' || hv_fail "the statistics window did not open"
check_window "$(titled '^Statistic')" 'Statistic'
close_with_escape '^Statistic'

echo "ok"
