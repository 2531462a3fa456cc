#!/usr/bin/env bash
# The program speaks the system's language: under German and Japanese its main window's
# texts are in that language, under C.UTF-8 in English; the time log's day key stays the one
# the regional format gives, whatever language the texts are in.
. "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")

hv_setup
hv_atspi
user=$(id -un)

tree() { timeout 10 /usr/bin/python3 "$here/atspi_dump.py" "$HV_APP_PID"; }
obj() { printf '%s\t%s\t%s\tshowing' "$1" "$2" "${3:-}"; }
shows() {
    local t o
    t=$(tree) || return 1
    for o in "$@"; do grep -qxF "$o" <<<"$t" || return 1; done
}

# run LOCALE LANGUAGE LABEL BUTTON: starts the program under LANG=LC_ALL=LOCALE (and
# LANGUAGE, when not empty), checks the status line's label and the statistics button's name,
# and sets key to the day key that a Start and Stop write.
run() {
    local locale=$1 language=$2 label=$3 button=$4
    rm -f "$(hv_timelog)"
    hv_start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG="$locale" LC_ALL="$locale" LANGUAGE="$language"
    hv_wait_ready
    wait_for 15 shows "$(obj label "$label")" "$(obj "push button" "$button")" ||
        hv_fail "under $locale ($language) not [$label] and [$button] in:"$'\n'"$(tree)"
    # Start hides the window to the tray: the running copy takes Start and Stop as commands.
    (cd "$HV_APP_DIR" && ./hourvane --start "$user" && ./hourvane --stop) >/dev/null ||
        hv_fail "the running copy did not take --start and --stop"
    wait_for 5 grep -q "^$user " "$(hv_timelog)" || hv_fail "Stop wrote no line under $locale"
    key=$(tr -d '\r' <"$(hv_timelog)" | grep "^$user " | head -n1 | cut -d= -f1)
    kill "$HV_APP_PID"
    hv_wait_exit
}

run C.UTF-8 "" "Current day:" "Show Statistic"
c=$key
run de_DE.UTF-8 "" "Heute:" "Statistik zeigen"
de=$key
run ja_JP.UTF-8 "" "今日:" "統計を表示"
ja=$key
# The same regional formats with English texts: the keys must not change.
run de_DE.UTF-8 en "Current day:" "Show Statistic"
deEnglish=$key
run ja_JP.UTF-8 en "Current day:" "Show Statistic"
jaEnglish=$key

[ "$c" = "$user $(LC_ALL=C date '+%-d %b %Y')" ] || hv_fail "day key under C.UTF-8: $c"
[ "$de" = "$deEnglish" ] || hv_fail "German texts changed the day key: $de, not $deEnglish"
[ "$ja" = "$jaEnglish" ] || hv_fail "Japanese texts changed the day key: $ja, not $jaEnglish"
echo "ok"
