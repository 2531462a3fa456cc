#!/usr/bin/env bash
# Installs what is missing, builds Hourvane for /usr and makes its Debian package in build-deb/.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
hv_install_missing $HV_BUILD_PACKAGES
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DHV_BUILD_TESTS=OFF -DHV_BUILD_BENCH=OFF
cmake --build build-deb -j"$(nproc)"
(cd build-deb && cpack -G DEB)
ls build-deb/*.deb
