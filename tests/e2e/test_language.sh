#!/usr/bin/env bash
# The program speaks the system's language: under German and Japanese its main window's
# texts are in that language, under C.UTF-8 in English; the time log's day key stays the one
# the regional format gives, whatever language the texts are in. F1 opens the help page of the
# language, and Qt's own dialogs (the file dialog of Export) speak it too.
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

# F1 records what it opens through a stand-in xdg-open.
mkdir -p "$HV_TMP/tools"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"$HV_OPENED"\n' >"$HV_TMP/tools/xdg-open"
chmod +x "$HV_TMP/tools/xdg-open"
export HV_OPENED=$HV_TMP/opened PATH="$HV_TMP/tools:$PATH"
opened() { [ -s "$HV_OPENED" ]; }

# dialogs LOCALE PAGE EXPORT SAVE: under LOCALE, F1 on the main window opens the help page
# PAGE at the anchor of the part that has the focus; the statistics window's EXPORT button opens Qt's file
# dialog with Qt's SAVE button.
dialogs() {
    local locale=$1 page=$2 export=$3 save=$4 win at
    : >"$HV_OPENED"
    hv_start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG="$locale" LC_ALL="$locale" LANGUAGE=
    hv_wait_ready
    win=$(hv_main_window)
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$win" 2>/dev/null || true
        xdotool key F1
        wait_for 5 opened && break
    done
    case "$(head -n1 "$HV_OPENED")" in
    "file://$HV_APP_DIR/$page#context-"[0-9]*) ;;
    *) hv_fail "F1 under $locale opened '$(cat "$HV_OPENED")', not $page" ;;
    esac

    hv_click "$win" 120 28
    find_export() {
        at=$(timeout 10 /usr/bin/python3 "$here/atspi_find.py" "$HV_APP_PID" "push button" "$export" |
            head -n1) && [ -n "$at" ]
    }
    wait_for 15 find_export || hv_fail "no [$export] under $locale in:"$'\n'"$(tree)"
    read -r x y w h <<<"$at"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    wait_for 15 shows "$(obj "push button" "$save")" ||
        hv_fail "Qt's file dialog under $locale has no [$save] in:"$'\n'"$(tree)"
    kill "$HV_APP_PID"
    hv_wait_exit
}
dialogs de_DE.UTF-8 hourvane_de.html "Exportieren..." "Speichern"
dialogs ja_JP.UTF-8 hourvane_ja.html "書き出し…" "保存(S)"

[ "$c" = "$user $(LC_ALL=C date '+%-d %b %Y')" ] || hv_fail "day key under C.UTF-8: $c"
[ "$de" = "$deEnglish" ] || hv_fail "German texts changed the day key: $de, not $deEnglish"
[ "$ja" = "$jaEnglish" ] || hv_fail "Japanese texts changed the day key: $ja, not $jaEnglish"
echo "ok"
