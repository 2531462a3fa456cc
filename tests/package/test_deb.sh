#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` on the build folder gives one .deb whose files, unpacked
# into a scratch root, are the program, its module, help, icons, desktop and AppStream files
# under /usr, and whose control file depends on the Qt 6 runtime packages the program needs.
set -euo pipefail
build=${1:?usage: test_deb.sh <build folder>}
tmp=$(mktemp -d /tmp/hv-deb.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out") >"$tmp/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 30 "$tmp/cpack.log")"
mapfile -t debs < <(find "$tmp/out" -maxdepth 1 -name '*.deb')
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = hourvane ] || fail "the package is named $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "architecture $(dpkg-deb -f "$deb" Architecture)"

dpkg-deb -x "$deb" "$tmp/root"
module=$(cd "$tmp/root" && find . -name hourvane_sound.so | sed 's|^\./||')
case "$module" in
usr/lib/hourvane/hourvane_sound.so | usr/lib/*-linux-gnu*/hourvane/hourvane_sound.so) ;;
*) fail "the sound module is at '$module'" ;;
esac
want=$(
    printf '%s\n' usr/bin/hourvane "$module" usr/share/hourvane/hourvane.html \
        usr/share/applications/hourvane.desktop usr/share/metainfo/com.quorvent.hourvane.metainfo.xml \
        usr/share/icons/hicolor/scalable/apps/hourvane.svg
    for size in 16 22 24 32 48 64 128 256; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/hourvane.png"
    done
)
have=$(cd "$tmp/root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$have" = "$(LC_ALL=C sort <<<"$want")" ] || fail "the package holds:"$'\n'"$have"
[ -x "$tmp/root/usr/bin/hourvane" ] || fail "the program is not executable"

# Each dependency by its package name, without versions.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/^ *//; s/ *$//' | grep .)
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libqt6multimedia6 qt6-qpa-plugins \
    libsndfile1 libx11-6 libxss1; do
    grep -qx "$pkg" <<<"$names" || fail "Depends lacks $pkg: $depends"
done
# Every dependency is a package this system knows (no file names or typos).
while read -r pkg; do
    dpkg-query -W "$pkg" >/dev/null 2>&1 || apt-cache show "$pkg" >/dev/null 2>&1 ||
        fail "Depends names an unknown package '$pkg'"
done <<<"$names"
echo "ok"
