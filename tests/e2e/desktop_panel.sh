#!/usr/bin/env bash
# The tray icon in a desktop's real panel, started here with its own window manager and a
# configuration of its own in the temporary HOME that holds the panel's status notifier
# plugin: Xfce's xfce4-panel with xfwm4, LXQt's lxqt-panel with openbox, MATE's mate-panel
# with marco. The program's item registers with the panel; a right click on it opens the
# program's menu, drawn by the panel from DBusMenu (read over the accessibility bus), whose
# "Close" ends the program; a click and a double click each toggle the window once.
#
# Usage: desktop_panel.sh <hourvane executable> xfce|lxqt|mate (HV_E2E_WM=none). Skips (77)
# when the desktop's panel or window manager is not installed.
. "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")
desktop=${2:?usage: desktop_panel.sh <hourvane> xfce|lxqt|mate}

xfconfd=/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd
mate_tray=/usr/lib/mate-panel/notification-area-applet
case "$desktop" in
xfce) needed="xfce4-panel xfwm4 $xfconfd" ;;
lxqt) needed="lxqt-panel openbox" ;;
mate) needed="mate-panel marco $mate_tray" ;;
*) hv_fail "unknown desktop $desktop (xfce, lxqt or mate)" ;;
esac
for program in $needed; do
    command -v "$program" >/dev/null || { echo "SKIP: $program is not installed"; exit 77; }
done

HV_E2E_WM=none hv_setup
hv_atspi
# The panels read their accessibility from the bus as it is when they start.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# on_bus NAME: NAME has an owner on the session bus.
on_bus() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:"$1" | grep -q true
}
# run_logged NAME CMD...: starts CMD, ended with the test, its output in $HV_TMP/NAME.log.
run_logged() {
    local name=$1
    shift
    "$@" >"$HV_TMP/$name.log" 2>&1 &
    HV_PIDS+=($!)
}
# children_of PID: the ids of the processes that PID started.
children_of() {
    grep -lx "PPid:[[:space:]]*$1" /proc/[0-9]*/status 2>/dev/null | cut -d/ -f3 || true
}
# The processes a panel starts for its plugins end with the panel; these are ended as well,
# by their ids, in case the panel is stopped before it could end them.
panel_children() {
    local pid
    for pid in "${HV_PIDS[@]}"; do children_of "$pid"; done
}

case "$desktop" in
xfce)
    conf=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
    mkdir -p "$conf"
    # One panel at the bottom: a spacer and the status tray (StatusNotifierItems and XEmbed).
    cat >"$conf/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=512;y=755"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="26"/>
      <property name="icon-size" type="uint" value="16"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="separator">
      <property name="expand" type="bool" value="true"/>
    </property>
    <property name="plugin-2" type="string" value="systray"/>
  </property>
</channel>
XML
    # The settings service, started here rather than by the bus, so that it ends with the test.
    run_logged xfconfd "$xfconfd"
    wait_for 10 on_bus org.xfce.Xfconf || hv_fail "xfconfd did not start"
    run_logged wm xfwm4 --compositor=off
    wait_for 20 hv_wm_running || hv_fail "xfwm4 did not start: $(tail -n 5 "$HV_TMP/wm.log")"
    run_logged panel xfce4-panel
    ;;
lxqt)
    mkdir -p "$XDG_CONFIG_HOME/lxqt"
    cat >"$XDG_CONFIG_HOME/lxqt/panel.conf" <<'CONF'
[General]
__userfile__=true
panels=panel1

[panel1]
height=26
iconSize=22
lockPanel=true
plugins=spacer, statusnotifier
position=Bottom
width=100
width-percent=true

[spacer]
type=spacer

[statusnotifier]
type=statusnotifier
CONF
    run_logged wm openbox --sm-disable
    wait_for 20 hv_wm_running || hv_fail "openbox did not start: $(tail -n 5 "$HV_TMP/wm.log")"
    run_logged panel lxqt-panel
    ;;
mate)
    # The panel's settings from a key file in the temporary HOME instead of dconf: one panel at
    # the bottom with the notification area, which hosts StatusNotifierItems.
    export GSETTINGS_BACKEND=keyfile
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'CONF'
[org/mate/panel/general]
toplevel-id-list=['bottom']
object-id-list=['tray']

[org/mate/panel/toplevels/bottom]
orientation='bottom'
size=26
expand=true
screen=0

[org/mate/panel/objects/tray]
object-type='applet'
applet-iid='NotificationAreaAppletFactory::NotificationArea'
toplevel-id='bottom'
position=0
locked=true
CONF
    run_logged wm marco --no-composite --sm-disable
    wait_for 20 hv_wm_running || hv_fail "marco did not start: $(tail -n 5 "$HV_TMP/wm.log")"
    # The applet, started here rather than by the bus when the panel asks for it.
    run_logged applet "$mate_tray"
    applet=${HV_PIDS[-1]}
    wait_for 10 on_bus org.mate.panel.applet.NotificationAreaAppletFactory ||
        hv_fail "the notification area applet did not start: $(tail -n 5 "$HV_TMP/applet.log")"
    run_logged panel mate-panel
    ;;
esac
panel=${HV_PIDS[-1]}
trap 'for pid in $(panel_children); do kill "$pid" 2>/dev/null || true; done; hv_cleanup' EXIT

watcher_up() {
    on_bus org.kde.StatusNotifierWatcher && dbus-send --session --print-reply=literal \
        --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered | grep -q true
}
wait_for 30 watcher_up || hv_fail "the panel hosts no status notifier items: $(tail -n 5 "$HV_TMP/panel.log")"

menus=$HV_TMP/menus.txt
/usr/bin/python3 "$here/atspi_menu.py" >"$menus" 2>"$menus.err" &
HV_PIDS+=($!)
wait_for 10 grep -qx ready "$menus" || hv_fail "the menu watcher did not start: $(cat "$menus.err")"
hv_start
hv_wait_ready

# The item registered with the panel's watcher is the program's.
registered() {
    local entry pid
    for entry in $(dbus-send --session --print-reply=literal --dest=org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:RegisteredStatusNotifierItems | grep -o '[^ ]*/[^ ]*'); do
        pid=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID string:"${entry%%/*}" | awk '{ print $2 }')
        [ "$pid" = "$HV_APP_PID" ] && return 0
    done
    return 1
}
wait_for 10 registered || hv_fail "the program's item is not registered with the panel"

# The item's place in the panel. LXQt and MATE show its button, named after the program, on
# the accessibility bus. Xfce's button bears no name, and the panel does not always show its
# tray plugin there (the plugin runs in a process of its own): the plugin's window, which
# holds the program's item alone, is its place.
atspi_place() { timeout 10 /usr/bin/python3 "$here/atspi_find.py" "$panel" "push button" Hourvane; }
plugin_place() {
    local child id
    for child in $(children_of "$panel"); do
        for id in $(xdotool search --all --pid "$child" --onlyvisible 2>/dev/null); do
            hv_geometry "$id"
        done
    done | awk '$3 >= 16 && $4 >= 16 { print; found = 1 } END { exit !found }'
}
item_place() {
    if [ "$desktop" = xfce ]; then plugin_place; else atspi_place; fi
}
wait_for 20 item_place || hv_fail "no place for the item in the panel: $(timeout 10 /usr/bin/python3 \
    "$here/atspi_find.py" "$panel" -)"
[ "$(item_place | wc -l)" = 1 ] || hv_fail "more than one place for the item in the panel: $(item_place)"
read -r bx by bw bh <<<"$(item_place)"
# The place shows the icon: many colours, where the bare panel has a few.
pictured() {
    local colours
    colours=$(import -window root -crop "${bw}x${bh}+${bx}+${by}" +repage -format %k info: 2>/dev/null)
    [ "${colours:-0}" -gt 8 ]
}
wait_for 10 pictured || hv_fail "no icon at the item's place $bx,$by ${bw}x$bh"
click() { xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click "$@"; }

no_main_window() { ! hv_main_window; }
# The program takes quicker clicks than its double-click interval as one; a user's next
# gesture comes later than that.
next_gesture() { sleep 0.6; }

# A click hides the shown window, a double click shows it once, a double click hides it once,
# and a click shows it again.
click 1
wait_for 10 no_main_window || hv_fail "a click on the item did not hide the window"
next_gesture
click --repeat 2 --delay 80 1
wait_for 10 hv_main_window || hv_fail "a double click on the item did not show the window"
next_gesture
hv_main_window >/dev/null || hv_fail "a double click toggled the window twice"
click --repeat 2 --delay 80 1
wait_for 10 no_main_window || hv_fail "a double click on the item did not hide the window"
next_gesture
no_main_window || hv_fail "a double click toggled the window twice"
click 1
wait_for 10 hv_main_window || hv_fail "a click on the item did not show the window"

# A menu of the panel on the screen: a window of the panel or of a process of its tray
# plugin, taller than the panel.
panel_menu() {
    local pid id
    for pid in "$panel" $(children_of "$panel") ${applet:-}; do
        for id in $(xdotool search --all --pid "$pid" --onlyvisible 2>/dev/null); do
            hv_geometry "$id"
        done
    done | awk '$4 >= 60 { found = 1 } END { exit !found }'
}
no_panel_menu() { ! panel_menu; }

# What the menu watcher wrote from line $from on.
from=1
watched() { tail -n +"$from" "$menus"; }
# menu_of ITEM: the items of the menu in which ITEM took the focus, names and states.
menu_of() {
    watched | awk -F'\t' -v head="@focus $1" '$0 == head { inside = 1; block = ""; next }
        inside && $0 == "@end" { print block; found = 1; exit }
        inside { line = $2 "\t" ($2 == "" ? "" : $3); block = block (block == "" ? "" : "\n") line }
        END { exit !found }'
}
items() { printf '%s\t%s\n' "$@"; }
focused() { watched | grep -qx "@focus $1"; }

# A right click opens the program's menu in the panel; the keyboard moves through it.
click 3
wait_for 10 panel_menu || hv_fail "a right click on the item opened no menu"
xdotool key Down
wait_for 10 menu_of Restore || hv_fail "a right click opened no menu with \"Restore\": $(cat "$menus" "$menus.err")"
want=$(items Restore enabled Hide enabled "" "" Hourvane enabled "Count Down" enabled "" "" Close enabled)
[ "$(menu_of Restore)" = "$want" ] || hv_fail "the panel's menu reads:"$'\n'"$(menu_of Restore)"
hv_main_window >/dev/null || hv_fail "the main window went away with the menu"
xdotool key Down Down Right
wait_for 10 menu_of Start || hv_fail "no focus on \"Start\" in a submenu: $(cat "$menus" "$menus.err")"
want=$(items Start enabled Stop disabled "" "" Statistic enabled Options enabled)
[ "$(menu_of Start)" = "$want" ] || hv_fail "the working-time submenu reads:"$'\n'"$(menu_of Start)"
xdotool key Escape Escape
wait_for 10 no_panel_menu || hv_fail "Escape did not close the panel's menu"
from=$(($(wc -l <"$menus") + 1))

# "Close", the menu's last item, ends the program.
click 3
wait_for 10 panel_menu || hv_fail "a second right click on the item opened no menu"
xdotool key Down
wait_for 10 focused Restore || hv_fail "a second right click opened no menu: $(cat "$menus.err")"
xdotool key Up
wait_for 10 focused Close || hv_fail "no focus on \"Close\": $(watched)"
xdotool key Return
hv_wait_exit
kill -0 "$panel" 2>/dev/null || hv_fail "the panel ended with the program"
echo "ok"
