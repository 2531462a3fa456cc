#!/usr/bin/env bash
# One version everywhere: the newest release of the AppStream file is the program's version
# and the upstream part of the Debian changelog's newest entry, on that entry's day.
set -euo pipefail
src=${1:?usage: test_release.sh <source folder> <metainfo file> <program version>}
metainfo=$2
program=$3
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

changelog=$src/debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
upstream=${version%-*}
upstream=${upstream#*:}
day=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)

# The first <release> is the newest (AppStream lists them newest first).
release=$(grep -o '<release [^>]*>' "$metainfo" | head -n1)
[ -n "$release" ] || fail "$metainfo has no release"
sed -n 's/.* version="\([^"]*\)".*/\1/p' <<<"$release" | grep -qxF "$upstream" ||
    fail "the newest release is '$release', the changelog's version $version"
sed -n 's/.* date="\([^"]*\)".*/\1/p' <<<"$release" | grep -qxF "$day" ||
    fail "the newest release is '$release', the changelog's day $day"
[ "$program" = "$upstream" ] || fail "the program is version $program, the changelog's $version"
echo "ok"
