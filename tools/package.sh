#!/usr/bin/env bash
# Installs what is missing, builds the Debian package from debian/ with debhelper, checks it
# with lintian (an error, a warning or a hardening tag fails) and says where the .deb is.
# The package and its build files go to build-deb/ (or the folder given as the argument).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
hv_install_missing $HV_BUILD_PACKAGES $HV_PACKAGE_PACKAGES

out=$(realpath -m "${1:-build-deb}")
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
src=$out/hourvane-${version%-*}

# dpkg-buildpackage works inside the source folder and writes the packages beside it: it gets
# a copy of the sources (without build folders) inside the output folder.
rm -rf "$src"
mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$src"
else
    tar --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$src"
fi
rm -f "$out"/hourvane*_"$version"_*

# The project's own test command runs the tests; here only the program is built. CMake takes
# a compiler launcher from the environment: a second package build reuses ccache's objects.
command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
(cd "$src" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -us -uc -b)

changes=$out/hourvane_${version}_$arch.changes
lintian --info --display-info --fail-on error,warning "$changes" | tee "$out/lintian.log"
if grep -E '^[EWI]: [^ ]+: hardening-' "$out/lintian.log"; then
    echo "lintian: the binaries lack hardening" >&2
    exit 1
fi
echo "The package: $out/hourvane_${version}_$arch.deb"
