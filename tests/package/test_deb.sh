#!/usr/bin/env bash
# The Debian package as the README builds it (tools/package.sh: debhelper from debian/, then
# lintian with no error, warning or hardening tag): one .deb and its -dbgsym, holding
# everything that the CMake install rules install, the program and its module stripped, the
# Debian copyright and changelog, and Depends on the runtime packages the program needs.
set -euo pipefail
src=${1:?usage: test_deb.sh <source folder> <output folder>}
out=${2:?usage: test_deb.sh <source folder> <output folder>}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$out"
mkdir -p "$out"
bash "$src/tools/package.sh" "$out" >"$out/package.log" 2>&1 ||
    fail "tools/package.sh failed: $(grep -E '^(E|W|I): |error|Error' "$out/package.log" | tail -n 30)"

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
deb=$out/hourvane_${version}_$arch.deb
dbgsym=$out/hourvane-dbgsym_${version}_$arch.deb
[ -f "$deb" ] || fail "no $deb: $(ls "$out")"
[ -f "$dbgsym" ] || fail "no debug symbol package $dbgsym"
grep -q "The package: $deb" "$out/package.log" || fail "package.sh does not say where the package is"

tmp=$(mktemp -d /tmp/hv-deb.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
have=$(cd "$tmp/root" && find . -type f | sed 's|^\.||' | LC_ALL=C sort)

# Every file that the CMake install rules put into the package's staging folder is in it.
manifest=$(find "$out/hourvane-${version%-*}" -maxdepth 2 -name install_manifest.txt | head -n1)
[ -n "$manifest" ] || fail "the package build left no install manifest"
while read -r file; do
    file=/usr/${file#*/usr/}
    # dh_compress compresses the manual pages.
    grep -qxF -e "$file" -e "$file.gz" <<<"$have" || fail "CMake installs $file, the package lacks it"
done <"$manifest"
for file in /usr/bin/hourvane /usr/share/hourvane/hourvane.html /usr/share/hourvane/hourvane_de.html \
    /usr/share/applications/hourvane.desktop /usr/share/metainfo/com.quorvent.hourvane.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/hourvane.svg /usr/share/icons/hicolor/48x48/apps/hourvane.png \
    "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/hourvane/hourvane_sound.so" \
    /usr/share/man/man1/hourvane.1.gz /usr/share/dbus-1/interfaces/com.quorvent.Hourvane.xml \
    /usr/share/doc/hourvane/copyright /usr/share/doc/hourvane/changelog.Debian.gz; do
    grep -qxF "$file" <<<"$have" || fail "the package lacks $file; it holds:"$'\n'"$have"
done
grep -v '^/usr/' <<<"$have" && fail "the package puts files outside /usr"
grep -q '^Keywords=.*;$' "$tmp/root/usr/share/applications/hourvane.desktop" ||
    fail "the desktop file has no Keywords"

# Stripped: the symbols are in the -dbgsym package, found by the build id.
debug_files=$(dpkg-deb -c "$dbgsym")
for binary in usr/bin/hourvane "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/hourvane/hourvane_sound.so"; do
    file "$tmp/root/$binary" | grep -q 'stripped' || fail "$binary: $(file "$tmp/root/$binary")"
    file "$tmp/root/$binary" | grep -q 'not stripped' && fail "$binary is not stripped"
    id=$(file "$tmp/root/$binary" | sed -n 's/.*BuildID\[sha1\]=\([0-9a-f]*\).*/\1/p')
    grep -qF "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" <<<"$debug_files" ||
        fail "no debug symbols for $binary (build id $id)"
done

# Each dependency by its package name, without versions.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/^ *//; s/ *$//' | grep .)
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libqt6multimedia6 qt6-qpa-plugins \
    libsndfile1 libx11-6 libxss1 libc6; do
    grep -qx "$pkg" <<<"$names" || fail "Depends lacks $pkg: $depends"
done
# Every dependency is a package this system knows (no file names or typos).
while read -r pkg; do
    dpkg-query -W "$pkg" >/dev/null 2>&1 || apt-cache show "$pkg" >/dev/null 2>&1 ||
        fail "Depends names an unknown package '$pkg'"
done <<<"$names"
echo "ok"
