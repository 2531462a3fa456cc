#!/usr/bin/env bash
# Installs what is missing, builds Hourvane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
hv_install_missing $HV_BUILD_PACKAGES
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHV_BUILD_TESTS=OFF -DHV_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"
exec build/app/hourvane
