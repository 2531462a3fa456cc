#!/usr/bin/env bash
# Sound on the real program, heard on a private PulseAudio server whose only output is a
# null sink recorded from its monitor: the Options dialog's Play plays the break sound
# named in the settings (a quoted path with a blank) and Stop silences it long before its
# end; a break reminder plays its one-second sound once, to its end. Every check of sound
# is paired with a check of silence before it, so noise cannot pass for either.
. "$(dirname "$0")/lib.sh" "$1"

user=$(id -un)
sounds="$HV_TMP/break sounds"
short_wave="$sounds/short beep.wav"
long_wave="$sounds/long tone.wav"
rec=$HV_TMP/monitor.raw
# The recording's own format: 44100 Hz, 16-bit, mono, so one second is 88200 bytes.
raw_format=(-t raw -r 44100 -e signed -b 16 -c 1)
bytes_per_second=88200

options() {
    printf '[Options]\ncbAutoHide_Checked=False\nedRemindEvery_Value=1\n%s\n' "${1:-}" \
        >"$(hv_settings_file)"
}
# The setting as the browse button stores a name with a blank: in double quotes. The file
# line escapes them so that the quotes are part of the stored text.
quoted_sound() { printf 'edRemindEverySound_Text="\\"%s\\""' "$1"; }

# --- The recording --------------------------------------------------------------------------

# Bytes recorded so far, whole samples only.
rec_pos() {
    local size
    size=$(stat -c %s "$rec")
    echo $((size / 2 * 2))
}
# rec_slice FROM [TO]: the recorded bytes from FROM up to TO (default: all so far).
rec_slice() {
    local from=$1 to=${2:-$(rec_pos)}
    dd if="$rec" iflag=skip_bytes,count_bytes skip="$from" count=$((to - from)) bs=64K \
        status=none
}
# stat_of FIELD: one figure of sox's statistics read from standard input.
stat_of() {
    sox "${raw_format[@]}" - -n stat 2>&1 | awk -F: -v f="$1" '$1 ~ "^" f { print $2 + 0 }'
}
# peak FROM [TO]: the highest level in a part of the recording (0 to 1).
peak() { rec_slice "$@" | stat_of 'Maximum amplitude'; }
# sound FROM [TO]: "seconds rms frequency" of the sound in a part of the recording, with the
# silence before and after it cut off.
sound() {
    local trim=(silence 1 0.01 1% reverse silence 1 0.01 1% reverse) stats
    stats=$(rec_slice "$@" | sox "${raw_format[@]}" - -n "${trim[@]}" stat 2>&1)
    awk -F: '/^Length/ { l = $2 + 0 } /^RMS +amplitude/ { r = $2 + 0 }
        /^Rough +frequency/ { f = $2 + 0 } END { print l + 0, r + 0, f + 0 }' <<<"$stats"
}
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
between() { awk -v a="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(a >= lo && a <= hi) }'; }

# Recorded for at least SECONDS since byte position FROM.
recorded_since() { [ $(($(rec_pos) - $1)) -ge $(($2 * bytes_per_second)) ]; }
# Silent from FROM on: at least a second recorded and no level above the null sink's zeros.
quiet_since() { recorded_since "$1" 1 && below "$(peak "$1")" 0.01; }
# A sound of at least 0.3 s at a clear level since FROM.
heard_since() {
    local len rms freq
    read -r len rms freq <<<"$(sound "$1")"
    below 0.3 "$len" && below 0.1 "$rms"
}
# The last half second recorded is silent.
fell_silent() {
    local pos
    pos=$(rec_pos)
    [ "$pos" -ge $((bytes_per_second / 2)) ] && below "$(peak $((pos - bytes_per_second / 2)))" 0.01
}

# --- Set-up ---------------------------------------------------------------------------------

hv_setup
mkdir -p "$XDG_CONFIG_HOME/Quorvent" "$sounds" "$HV_TMP/pulse"
chmod 700 "$HV_TMP/pulse"
sox -n -r 44100 -b 16 -c 1 -e signed "$short_wave" synth 1 sine 440 vol 0.5
sox -n -r 44100 -b 16 -c 1 -e signed "$long_wave" synth 20 sine 660 vol 0.5

# A sound server of this test alone: its socket, state and cookie lie in the temporary
# folder, and clients find it only by PULSE_SERVER, so no session's server is touched.
export PULSE_RUNTIME_PATH=$HV_TMP/pulse PULSE_STATE_PATH=$HV_TMP/pulse
export PULSE_SERVER=unix:$HV_TMP/pulse/native
pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no -n \
    --log-target=stderr --load="module-null-sink sink_name=hvsink" \
    --load="module-native-protocol-unix socket=$HV_TMP/pulse/native auth-anonymous=1" \
    2>"$HV_TMP/pulseaudio.err" &
HV_PIDS+=($!)
wait_for 15 pactl info || hv_fail "pulseaudio did not start: $(tail -n 5 "$HV_TMP/pulseaudio.err")"
pactl set-default-sink hvsink
parec -d hvsink.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=50 \
    >"$rec" 2>"$HV_TMP/parec.err" &
HV_PIDS+=($!)
wait_for 10 recorded_since 0 1 || hv_fail "nothing recorded from the monitor"

# --- Play and Stop in the Options dialog ----------------------------------------------------

options "$(quoted_sound "$long_wave")"
hv_start PULSE_SERVER="$PULSE_SERVER"
win=$(hv_main_window)
pos=$(rec_pos)
wait_for 10 quiet_since "$pos" || hv_fail "not silent before any sound: peak $(peak "$pos")"

options_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Options$' 2>/dev/null | head -n1 | grep .
}
hv_click "$win" 120 48
wait_for 10 options_window || hv_fail "the Options dialog did not open"
dlg=$(options_window)
# The "Health Alarm" item is the second of the page list's 62 pixels high cells; btPlay and
# btStop stand side by side right of the break sound's field.
hv_click "$dlg" 45 93
pos=$(rec_pos)
hv_click "$dlg" 401 108
wait_for 10 heard_since "$pos" || hv_fail "Play played nothing: $(sound "$pos")"
read -r len rms freq <<<"$(sound "$pos")"
between "$freq" 630 690 || hv_fail "Play played a sound of $freq Hz, not the 660 Hz file"

stop_pos=$(rec_pos)
hv_click "$dlg" 420 108
wait_for 5 fell_silent || hv_fail "Stop did not silence the sound: peak $(peak "$stop_pos")"
pos=$(rec_pos)
wait_for 10 recorded_since "$pos" 1 || hv_fail "the recording stopped"
below "$(peak "$pos")" 0.01 || hv_fail "the sound came back after Stop: peak $(peak "$pos")"
read -r len rms freq <<<"$(sound "$stop_pos")"
below "$len" 5 || hv_fail "the 20 s sound ran for $len s after Stop"
# OK stores the field as it was read: the quotes are part of the setting's text.
closed() { ! options_window; }
xdotool windowfocus --sync "$dlg" 2>/dev/null || true
xdotool key Return
wait_for 10 closed || hv_fail "Enter did not close the dialog"
stored=$(grep '^edRemindEverySound_Text=' "$(hv_settings_file)" || true)
case $stored in
"edRemindEverySound_Text=\\\"$long_wave\\\"" | "$(quoted_sound "$long_wave")") ;;
*) hv_fail "the break sound was stored as: $stored" ;;
esac
kill "$HV_APP_PID"
hv_wait_exit

# --- The break reminder ---------------------------------------------------------------------

# The day key must be the program's own short date text: take it from a line that the
# program writes itself.
options
hv_start PULSE_SERVER="$PULSE_SERVER"
win=$(hv_main_window)
hv_click "$win" 29 48
hv_click "$win" 83 48
has_line() { grep -q "^$user " "$(hv_timelog)"; }
wait_for 5 has_line || hv_fail "Stop wrote no line"
key=$(tr -d '\r' <"$(hv_timelog)" | grep "^$user " | head -n1 | cut -d= -f1)
kill "$HV_APP_PID"
hv_wait_exit

# Three seconds below the one-minute break step.
options "$(quoted_sound "$short_wave")"
printf '%s=00:00:57\r\n' "$key" >"$(hv_timelog)"
hv_start PULSE_SERVER="$PULSE_SERVER"
win=$(hv_main_window)
pos=$(rec_pos)
wait_for 10 quiet_since "$pos" || hv_fail "not silent before the reminder: peak $(peak "$pos")"
popup_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Hourvane [0-9]' 2>/dev/null | head -n1 | grep .
}
pos=$(rec_pos)
hv_click "$win" 29 48
wait_for 15 popup_window || hv_fail "no reminder popup at the break step"
wait_for 10 heard_since "$pos" || hv_fail "the reminder played nothing: $(sound "$pos")"
# The file once, whole (its last 0.15 s too), ending by itself.
wait_for 10 fell_silent || hv_fail "the reminder's sound did not end"
read -r len rms freq <<<"$(sound "$pos")"
between "$len" 0.95 1.2 || hv_fail "the reminder's sound lasted $len s, not the file's 1 s"
between "$freq" 410 470 || hv_fail "the reminder played a sound of $freq Hz, not the 440 Hz file"
hv_running || hv_fail "the program ended"
echo "ok"
