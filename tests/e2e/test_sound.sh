#!/usr/bin/env bash
# Sound on the real program, heard on a private PulseAudio server whose only output is a
# null sink recorded from its monitor: the Options dialog's Play plays the break sound
# named in the settings (a quoted path with a blank) and Stop silences it long before its
# end; a break reminder plays its one-second sound once, to its end, for a 16-bit, a 24-bit,
# a float and a WAVE_FORMAT_EXTENSIBLE file; every error sound of refused count-down input
# and every beep of a time-up is heard, over dozens of them in one run. Every check of
# sound is paired with a check of silence before it, so noise cannot pass for either.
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
# The one-second sounds of the reminders begin with 0.3 s of silence: the monitor misses
# the first moments of a stream (the sink rewinds to mix it in at once), and so the whole
# tone is heard only when nothing of it falls there.
sox -n -r 44100 -b 16 -c 1 -e signed "$short_wave" synth 1 sine 440 vol 0.5 pad 0.3 0
sox -n -r 44100 -b 16 -c 1 -e signed "$long_wave" synth 20 sine 660 vol 0.5
# A plain header with 24-bit samples; 32-bit float in stereo; and 32-bit PCM in four
# channels at 96 kHz, which sox stores as WAVE_FORMAT_EXTENSIBLE.
pcm24_wave="$sounds/pcm 24.wav"
float_wave="$sounds/float.wav"
extensible_wave="$sounds/extensible.wav"
sox -n -r 48000 -b 24 -c 1 -e signed -t wavpcm "$pcm24_wave" synth 1 sine 520 vol 0.5 pad 0.3 0
sox -n -r 22050 -b 32 -c 2 -e float "$float_wave" synth 1 sine 600 vol 0.5 pad 0.3 0
sox -n -r 96000 -b 32 -c 4 -e signed "$extensible_wave" synth 1 sine 760 vol 0.5 pad 0.3 0
format_code() { od -An -tu2 -j20 -N2 "$1" | tr -d ' '; }
[ "$(format_code "$pcm24_wave")" = 1 ] || hv_fail "the 24-bit file has no plain header"
[ "$(format_code "$float_wave")" = 3 ] || hv_fail "the float file is not IEEE float"
[ "$(format_code "$extensible_wave")" = 65534 ] || hv_fail "the 32-bit file is not extensible"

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
key=$(hv_day_key)
kill "$HV_APP_PID"
hv_wait_exit

popup_window() {
    xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Hourvane [0-9]' 2>/dev/null | head -n1 | grep .
}
# reminder_plays FILE FREQUENCY: with FILE as the break sound and three seconds below the
# one-minute break step, the reminder plays the file once, whole, ending by itself.
reminder_plays() {
    local file=$1 frequency=$2 name
    name=$(basename "$file")
    options "$(quoted_sound "$file")"
    printf '%s=00:00:57\r\n' "$key" >"$(hv_timelog)"
    hv_start PULSE_SERVER="$PULSE_SERVER"
    win=$(hv_main_window)
    pos=$(rec_pos)
    wait_for 10 quiet_since "$pos" || hv_fail "not silent before the reminder: peak $(peak "$pos")"
    pos=$(rec_pos)
    hv_click "$win" 29 48
    wait_for 15 popup_window || hv_fail "no reminder popup at the break step ($name)"
    wait_for 10 heard_since "$pos" || hv_fail "the reminder played nothing of $name: $(sound "$pos")"
    # The file once, whole (its last moments too), ending by itself.
    wait_for 10 fell_silent || hv_fail "the reminder's sound did not end ($name)"
    read -r len rms freq <<<"$(sound "$pos")"
    between "$len" 0.98 1.2 || hv_fail "$name lasted $len s, not the file's 1 s"
    between "$freq" $((frequency - 30)) $((frequency + 30)) ||
        hv_fail "$name played a sound of $freq Hz, not $frequency Hz"
    hv_running || hv_fail "the program ended"
    kill "$HV_APP_PID"
    hv_wait_exit
}
reminder_plays "$short_wave" 440
reminder_plays "$pcm24_wave" 520
reminder_plays "$float_wave" 600
reminder_plays "$extensible_wave" 760

# --- Beeps and error sounds, each one heard ----------------------------------------------

# bursts FROM [frequency]: "start seconds" of every sound since FROM that has ended (150 ms
# of quiet after it), and with "frequency" its frequency too; gaps under 100 ms belong to
# the sound, as in the error sound's two tones.
bursts() {
    rec_slice "$1" | /usr/bin/python3 -c '
import array, sys
a = array.array("h")
data = sys.stdin.buffer.read()
a.frombytes(data[: len(data) // 2 * 2])
win = 441  # 10 ms
loud = [max(max(a[i : i + win]), -min(a[i : i + win])) > 1600 for i in range(0, len(a) - win + 1, win)]
runs, first, last, quiet = [], None, None, 0
for k, l in enumerate(loud):
    if l:
        first = k if first is None else first
        last, quiet = k, 0
    elif first is not None:
        quiet += 1
        if quiet >= 15:
            runs.append((first, last))
            first, quiet = None, 0
for first, last in runs:
    line = "%.2f %.2f" % (first * win / 44100, (last - first + 1) * win / 44100)
    if len(sys.argv) > 1:
        # The median half period, averaged over the half periods near it: the gap between
        # the two tones of the error sound does not count.
        seg = a[first * win : (last + 1) * win]
        zeros = [j for j in range(1, len(seg)) if (seg[j - 1] < 0) != (seg[j] < 0)]
        halves = sorted(q - p for p, q in zip(zeros, zeros[1:]))
        if halves:
            median = halves[len(halves) // 2]
            near = [h for h in halves if h < 2 * median]
            line += " %.0f" % (44100 / 2 / (sum(near) / len(near)))
        else:
            line += " 0"
    print(line)
' ${2:+"$2"}
}
# The two signals by their lengths: the error sound's 0.28 s, the beep's 0.14 s.
errors_since() { bursts "$1" | awk '$2 >= 0.2 && $2 <= 0.4 { n++ } END { print n + 0 }'; }
beeps_since() { bursts "$1" | awk '$2 >= 0.08 && $2 < 0.2 { n++ } END { print n + 0 }'; }
errors_heard() { [ "$(errors_since "$1")" -ge "$2" ]; }
beeps_heard() { [ "$(beeps_since "$1")" -ge "$2" ]; }

# A count-down of 999 minutes is refused with the error sound; one of 0 minutes is up at
# its first tick and then beeps every 0.6 s until Stop.
cat >"$(hv_settings_file)" <<'INI'
[Options]
cbAutoHide_Checked=False
mnServiceHourvane_Checked=False
mnServiceCountDown_Checked=True
edTimeCountDown_Text=999
edTimeAlarmHour_Text=
edTimeAlarmMinute_Text=
INI
hv_start PULSE_SERVER="$PULSE_SERVER"
win=$(hv_main_window)
pos=$(rec_pos)
wait_for 10 quiet_since "$pos" || hv_fail "not silent before the signals: peak $(peak "$pos")"
signals=$(rec_pos)
for i in $(seq 15); do
    pos=$(rec_pos)
    hv_click "$win" 30 50
    wait_for 5 errors_heard "$pos" 1 || hv_fail "refusal $i was not heard: $(bursts "$pos")"
done

# The minutes field to 0, then Start: beeps until Stop, at least 30 of them.
hv_click "$win" 97 29
xdotool key --clearmodifiers ctrl+a BackSpace
xdotool type 0
beeps_from=$(rec_pos)
hv_click "$win" 30 50
wait_for 40 beeps_heard "$beeps_from" 32 ||
    hv_fail "$(beeps_since "$beeps_from") beeps heard of 32 at least"
hv_click "$win" 95 50
wait_for 5 fell_silent || hv_fail "Stop did not end the beeps"
pos=$(rec_pos)
wait_for 10 recorded_since "$pos" 2 || hv_fail "the recording stopped"
below "$(peak "$pos")" 0.01 || hv_fail "a beep after Stop: peak $(peak "$pos")"

# A second time-up in the same run beeps as the first did.
second=$(rec_pos)
hv_click "$win" 30 50
wait_for 20 beeps_heard "$second" 5 || hv_fail "the second time-up beeped $(beeps_since "$second") times"
hv_click "$win" 95 50
wait_for 5 fell_silent || hv_fail "Stop did not end the second time-up's beeps"

# Every sound was one of the two signals, of its length and pitch, and the first 15 were
# the error sounds.
bursts "$signals" frequency >"$HV_TMP/bursts"
awk '{ error = $2 >= 0.2 && $2 <= 0.4 && $3 >= 300 && $3 <= 360
       beep = $2 >= 0.08 && $2 < 0.2 && $3 >= 840 && $3 <= 920 }
    NR <= 15 && !error || NR > 15 && !beep { bad++ }
    END { exit !(NR >= 15 + 32 + 5 && bad == 0) }' "$HV_TMP/bursts" ||
    hv_fail "not 15 error sounds and then beeps: $(cat "$HV_TMP/bursts")"
hv_running || hv_fail "the program ended"
echo "ok"
