#!/usr/bin/env bash
# The installed layout: `cmake --install` into a temporary prefix puts the program, its sound
# module, help, icons, desktop and AppStream files, manual page and session-bus interface where
# a desktop and its tools look for them, and the program started from that prefix opens its
# help at F1 (as it does beside the executable in a build tree). A stand-in xdg-open records
# what the program asks the desktop to open.
. "$(dirname "$0")/lib.sh" "$1"
: "${HV_BUILD_DIR:?the build folder}"

hv_setup
prefix=$HV_TMP/prefix
cmake --install "$HV_BUILD_DIR" --prefix "$prefix" >"$HV_TMP/install.log" 2>&1 ||
    hv_fail "cmake --install failed: $(tail -n 20 "$HV_TMP/install.log")"

# The library folder follows GNUInstallDirs (lib, or lib/<multiarch> for /usr).
module=$(cd "$prefix" && find . -name hourvane_sound.so | sed 's|^\./||')
case "$module" in
lib/hourvane/hourvane_sound.so | lib/*-linux-gnu*/hourvane/hourvane_sound.so) ;;
*) hv_fail "the sound module is at '$module'" ;;
esac
want=$(
    printf '%s\n' bin/hourvane "$module" share/hourvane/hourvane.html \
        share/applications/hourvane.desktop share/metainfo/com.quorvent.hourvane.metainfo.xml \
        share/icons/hicolor/scalable/apps/hourvane.svg share/man/man1/hourvane.1 \
        share/dbus-1/interfaces/com.quorvent.Hourvane.xml
    for lang in cs de es fr it ja nl pl pt_BR ru zh_CN; do
        echo "share/hourvane/hourvane_$lang.html"
    done
    for size in 16 22 24 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/hourvane.png"
    done | LC_ALL=C sort
)
have=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$have" = "$(LC_ALL=C sort <<<"$want")" ] || hv_fail "installed files:"$'\n'"$have"
for size in 16 22 24 32 48 64 128 256; do
    identify -format '%w %h\n' "$prefix/share/icons/hicolor/${size}x${size}/apps/hourvane.png" |
        grep -qx "$size $size" || hv_fail "the ${size}x${size} icon is not $size pixels square"
done

# F1 opens the help: a browser stand-in in PATH writes the address it was given.
mkdir -p "$HV_TMP/tools"
cat >"$HV_TMP/tools/xdg-open" <<'SH'
#!/bin/sh
printf '%s\n' "$@" >>"$HV_OPENED"
SH
chmod +x "$HV_TMP/tools/xdg-open"
export HV_OPENED=$HV_TMP/opened PATH="$HV_TMP/tools:$PATH"

# press_f1 EXPECTED_FILE: F1 on the main window opens that help file at its context.
press_f1() {
    local win
    win=$(hv_main_window)
    : >"$HV_OPENED"
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    opened() { [ -s "$HV_OPENED" ]; }
    for _ in 1 2 3; do
        xdotool key F1
        wait_for 5 opened && break
    done
    opened || hv_fail "F1 opened nothing"
    # The main window's context, or its working-time panel's when the name field has the focus.
    case "$(head -n1 "$HV_OPENED")" in
    "file://$1#context-1" | "file://$1#context-21") ;;
    *) hv_fail "F1 opened '$(cat "$HV_OPENED")', not the help at $1" ;;
    esac
}

# A build tree: the help beside the executable.
hv_start
press_f1 "$HV_APP_DIR/hourvane.html"
kill "$HV_APP_PID"
hv_wait_exit

# The installed program, with nothing beside it: the English page, and under German the
# German one.
HV_APP_DIR=$prefix/bin
hv_start
press_f1 "$prefix/share/hourvane/hourvane.html"
kill "$HV_APP_PID"
hv_wait_exit
hv_start LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
press_f1 "$prefix/share/hourvane/hourvane_de.html"
echo "ok"
