# Shared harness of the end-to-end tests: a private virtual X server with a system tray and
# a D-Bus session bus, a temporary HOME, and the real executable copied into a temporary
# folder. Everything started here is ended by its process id when the test exits.
#
# Usage in a test:   . "$(dirname "$0")/lib.sh" "$1"; hv_setup; hv_start; ...
# Every wait has a deadline; no test sleeps for a fixed time to let something happen.
#
# HV_E2E_WM chooses what runs beside the program: "trayer" (the default), a bare tray host
# without a window manager, so that the work area is the whole screen; or "icewm", a window
# manager that frames windows (frames arrive after a window is shown) and has a panel at the
# bottom with the tray, which makes the work area smaller than the screen; or "none", for a
# test that starts a desktop's own window manager and panel itself. A test whose file
# holds a line "# e2e: also under icewm" runs under both (tests/e2e/CMakeLists.txt).

set -euo pipefail

HV_SOURCE_EXE=${1:?usage: test_x.sh <path to the hourvane executable>}
HV_PIDS=()
HV_MOUNTS=()
HV_APP_PID=
HV_TMP=$(mktemp -d /tmp/hv-e2e.XXXXXX)
HV_APP_DIR=$HV_TMP/app
HV_LOG=$HV_TMP/log

hv_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${HV_APP_PID}" ] && [ -s "$HV_TMP/app.err" ]; then
        echo "--- program's stderr:" >&2
        tail -n 30 "$HV_TMP/app.err" >&2
    fi
    exit 1
}

hv_cleanup() {
    local pid
    for pid in ${HV_APP_PID:-} "${HV_PIDS[@]}"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    for pid in ${HV_APP_PID:-} "${HV_PIDS[@]}"; do
        [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
    done
    local mount
    for mount in "${HV_MOUNTS[@]}"; do
        umount "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
    done
    rm -rf "$HV_TMP"
}
trap hv_cleanup EXIT

# Time for spans and deadlines comes from the clock since boot, as the program's counting does
# from the monotonic clock: bash's SECONDS and `date` follow the wall clock, which time
# synchronisation may step by many seconds in the middle of a test.
# hv_clock: HV_NOW_MS is set to that clock, in milliseconds (no subshell).
hv_clock() {
    local up
    read -r up _ </proc/uptime
    HV_NOW_MS=$((10#${up%.*} * 1000 + 10#${up#*.} * 10))
}
# hv_now_ms, hv_now: that clock in milliseconds and in whole seconds, printed.
hv_now_ms() {
    hv_clock
    echo "$HV_NOW_MS"
}
hv_now() {
    hv_clock
    echo $((HV_NOW_MS / 1000))
}

# wait_for SECONDS CMD...: runs CMD every 0.1 s until it succeeds or the deadline passes.
wait_for() {
    hv_clock
    local deadline=$((HV_NOW_MS + $1 * 1000))
    shift
    while ! "$@" >/dev/null 2>&1; do
        hv_clock
        [ "$HV_NOW_MS" -ge $deadline ] && return 1
        sleep 0.1
    done
    return 0
}

hv_setup() {
    mkdir -p "$HV_APP_DIR" "$HV_TMP/home" "$HV_TMP/runtime"
    chmod 700 "$HV_TMP/runtime"
    cp "$HV_SOURCE_EXE" "$HV_APP_DIR/hourvane"
    local helpfile
    # The help pages, English and one per language.
    for helpfile in "$(dirname "$HV_SOURCE_EXE")"/hourvane*.html; do
        [ -f "$helpfile" ] && cp "$helpfile" "$HV_APP_DIR/"
    done
    # The sound module, loaded from beside the program at the first sound.
    local module
    module="$(dirname "$HV_SOURCE_EXE")/hourvane_sound.so"
    [ -f "$module" ] && cp "$module" "$HV_APP_DIR/"
    export HOME=$HV_TMP/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
    export XDG_RUNTIME_DIR=$HV_TMP/runtime
    export LC_ALL=${HV_LOCALE:-C.UTF-8} LANG=${HV_LOCALE:-C.UTF-8}
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER || true

    # The X server picks a free display and writes its number to fd 3. Without -noreset it
    # resets whenever its last client leaves, and hangs up on a client that connects then.
    local dfile=$HV_TMP/display
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$dfile" 2>"$HV_TMP/xvfb.err" &
    HV_PIDS+=($!)
    wait_for 10 test -s "$dfile" || hv_fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$dfile")"
    wait_for 10 xdpyinfo || hv_fail "X server $DISPLAY does not answer"
    xsetroot -solid grey20

    # A private session bus; its address alone, so nothing else starts one.
    dbus-daemon --session --nofork --address="unix:path=$HV_TMP/bus" >/dev/null 2>&1 &
    HV_PIDS+=($!)
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$HV_TMP/bus"
    wait_for 10 test -S "$HV_TMP/bus" || hv_fail "dbus-daemon did not start"

    case "${HV_E2E_WM:-trayer}" in
    trayer)
        # A tray that owns _NET_SYSTEM_TRAY_S0, without struts so the work area is the screen.
        trayer --edge top --align left --widthtype pixel --width 200 --height 24 \
            --SetDockType false --SetPartialStrut false --expand false --transparent false \
            >/dev/null 2>&1 &
        HV_PIDS+=($!)
        ;;
    icewm)
        # Its own preferences in the temporary HOME: the panel at the bottom with the tray,
        # nothing that polls the machine or starts programs.
        mkdir -p "$HOME/.icewm"
        cat >"$HOME/.icewm/preferences" <<'PREFS'
ShowTaskBar=1
TaskBarAtTop=0
TaskBarAutoHide=0
TaskBarEnableSystemTray=1
TaskBarShowClock=0
TaskBarShowCPUStatus=0
TaskBarShowMEMStatus=0
TaskBarShowNetStatus=0
TaskBarShowMailboxStatus=0
TaskBarShowAPMStatus=0
TaskBarShowWorkspaces=0
DesktopBackgroundColor="rgb:33/33/33"
PREFS
        : >"$HOME/.icewm/startup"
        icewm >/dev/null 2>"$HV_TMP/icewm.err" &
        HV_PIDS+=($!)
        wait_for 20 hv_wm_running || hv_fail "icewm did not start: $(tail -n 5 "$HV_TMP/icewm.err")"
        wait_for 20 hv_workarea_set || hv_fail "icewm set no work area"
        ;;
    none)
        # The test starts its own desktop (a window manager and a panel) after this.
        xset s off
        return 0
        ;;
    *) hv_fail "unknown HV_E2E_WM=$HV_E2E_WM (trayer, icewm or none)" ;;
    esac
    wait_for 30 hv_tray_owned || hv_fail "no system tray"
    xset s off
}

# A window manager has announced itself (_NET_SUPPORTING_WM_CHECK on the root window).
hv_wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

hv_workarea_set() {
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='
}

# hv_workarea: "x y width height" of the work area: the screen less the panel's strut under
# a window manager, the whole screen without one.
hv_workarea() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',' | cut -d' ' -f1-4)
    if [ -n "$area" ]; then
        echo "$area"
    else
        xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print 0, 0, d[1], d[2]; exit }'
    fi
}

# hv_frame ID: "x y width height" of a window with its window manager's frame (the window
# itself when it has none), from the frame extents the window manager sets.
hv_frame() {
    local x y w h ext l r t b
    read -r x y w h <<<"$(hv_geometry "$1")"
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    if [ -n "$ext" ]; then
        read -r l r t b <<<"$ext"
    else
        l=0 r=0 t=0 b=0
    fi
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# hv_inside_workarea ID: the window's frame lies wholly inside the work area.
hv_inside_workarea() {
    local fx fy fw fh ax ay aw ah
    read -r fx fy fw fh <<<"$(hv_frame "$1")"
    read -r ax ay aw ah <<<"$(hv_workarea)"
    [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] && [ $((fx + fw)) -le $((ax + aw)) ] &&
        [ $((fy + fh)) -le $((ay + ah)) ]
}

# hv_tray_icon: the id of the program's icon in the tray: a window of the program embedded in
# another program's window (the tray host's panel), of a tray icon's size.
hv_tray_icon() {
    local id w h parent
    for id in $(xdotool search --all --pid "$HV_APP_PID" 2>/dev/null); do
        read -r _ _ w h <<<"$(hv_geometry "$id")"
        [ "$w" -ge 16 ] && [ "$w" -le 24 ] && [ "$h" -ge 16 ] && [ "$h" -le 24 ] || continue
        parent=$(xwininfo -children -id "$id" 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -n "$parent" ] || continue
        # Embedded: the parent is neither the root window nor a window of the program.
        xwininfo -root 2>/dev/null | grep -q "Window id: $parent " && continue
        xdotool search --all --pid "$HV_APP_PID" 2>/dev/null | grep -qx "$((parent))" && continue
        echo "$id"
        return 0
    done
    return 1
}

hv_tray_owned() {
    xprop -root 2>/dev/null >/dev/null || return 1
    python3 - "$DISPLAY" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
d = x.XOpenDisplay(sys.argv[1].encode())
sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, b"_NET_SYSTEM_TRAY_S0", 0)) else 1)
PY
}

# hv_mount_tmpfs DIR KIB: a file system of KIB KiB at DIR (created), unmounted when the test
# ends. Fails where mounting is not allowed (not root, or a container without the right).
hv_mount_tmpfs() {
    mkdir -p "$1"
    mount -t tmpfs -o "size=$2k,mode=0755" hv-e2e "$1" 2>/dev/null || return 1
    HV_MOUNTS+=("$1")
}

# hv_fill DIR: fills the file system that holds DIR up to its last byte (DIR/filler).
hv_fill() {
    dd if=/dev/zero of="$1/filler" bs=4096 2>/dev/null || true
    [ "$(df --output=avail -B1 "$1" | tail -n1 | tr -d ' ')" = 0 ] || hv_fail "$1 is not full"
}

# hv_start [extra env assignments...]: starts the program copied into the app folder.
hv_start() {
    (cd "$HV_APP_DIR" && exec env "$@" ./hourvane) >"$HV_TMP/app.out" 2>"$HV_TMP/app.err" &
    HV_APP_PID=$!
    wait_for 20 hv_main_window || hv_fail "the main window did not appear"
}

# hv_wait_ready: waits until the main window's first activation has run, which enables
# Start: the day's total is drawn in the status line (its panel is empty before). For the
# working-time service with a user name.
hv_wait_ready() {
    wait_for 20 hv_total_drawn || hv_fail "the main window shows no day total"
}
hv_total_drawn() {
    local colours
    colours=$(import -window "$(hv_main_window)" -crop 36x8+72+63 +repage -format %k info: 2>/dev/null)
    [ "${colours:-0}" -gt 1 ]
}

# The id of the program's visible main window (title "Hourvane", 132 x 78).
hv_main_window() {
    local id
    for id in $(xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Hourvane$' 2>/dev/null); do
        if [ "$(hv_geometry "$id" | cut -d' ' -f3-4)" = "132 78" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# The id of the program's visible error box: a window titled "Hourvane" that is not the
# 132 x 78 main window.
hv_error_box() {
    local id
    for id in $(xdotool search --all --pid "$HV_APP_PID" --onlyvisible --name '^Hourvane$' 2>/dev/null); do
        [ "$(hv_geometry "$id" | cut -d' ' -f3-4)" != "132 78" ] && { echo "$id"; return 0; }
    done
    return 1
}

# hv_day_key: Start, then Stop in the ready main window, and prints the key of the line that
# Stop wrote ("<user> <date>"). Day keys hold the program's own short date text, so a test
# that writes a day line takes its key from one the program wrote itself.
hv_day_key() {
    local win user log
    win=$(hv_main_window)
    user=$(id -un)
    log=$(hv_timelog)
    hv_click "$win" 29 48
    hv_click "$win" 83 48
    wait_for 5 grep -q "^$user " "$log" || hv_fail "Stop wrote no line"
    tr -d '\r' <"$log" | grep "^$user " | head -n1 | cut -d= -f1
}

# hv_geometry ID: "x y width height" of a window on the screen.
hv_geometry() {
    local x y w h
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    echo "$X $Y $WIDTH $HEIGHT"
}

hv_running() {
    kill -0 "$HV_APP_PID" 2>/dev/null
}

# hv_stop: closes the program as the user would (its close button) and waits for the end.
hv_wait_exit() {
    wait_for "${1:-15}" bash -c "! kill -0 $HV_APP_PID 2>/dev/null" || hv_fail "the program did not end"
    wait "$HV_APP_PID" 2>/dev/null || true
    HV_APP_PID=
}

# Clicks at a point of a window, in the window's coordinates.
hv_click() {
    local id=$1 x=$2 y=$3 button=${4:-1}
    xdotool mousemove --window "$id" "$x" "$y" click "$button"
}

# The day total stored for user $1 in the time log, in seconds; fails while there is none.
hv_stored_seconds() {
    local value h m s
    value=$(tr -d '\r' <"$(hv_timelog)" 2>/dev/null | grep "^$1 " | head -n1 | cut -d= -f2)
    [ -n "$value" ] || return 1
    IFS=: read -r h m s <<<"$value"
    echo $((10#$h * 3600 + 10#$m * 60 + 10#$s))
}

# The time log beside the executable.
hv_timelog() {
    echo "$HV_APP_DIR/hourvane.txt"
}

# The settings file of the temporary HOME.
hv_settings_file() {
    echo "$XDG_CONFIG_HOME/Quorvent/Hourvane.conf"
}

# hv_atspi: an accessibility bus and its registry for the session. Start the program after it
# with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and read it with atspi_dump.py (Debian's python3).
hv_atspi() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    HV_PIDS+=($!)
    wait_for 10 hv_atspi_address || hv_fail "no accessibility bus"
    local address
    address=$(hv_atspi_address)
    # Started here, not by the bus on demand, so that it ends by its id with the test.
    AT_SPI_BUS_ADDRESS=$address /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
    HV_PIDS+=($!)
    wait_for 10 bash -c "dbus-send --bus='$address' --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | grep -q true" ||
        hv_fail "no accessibility registry"
}

hv_atspi_address() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
        tr -d ' '
}
