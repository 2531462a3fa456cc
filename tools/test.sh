#!/usr/bin/env bash
# Installs what is missing, builds Hourvane with its tests and benchmarks (warnings are
# errors), and runs every test and every benchmark's smoke run; among them, the Debian package
# is built, checked with lintian and, as root, installed, run and removed.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
hv_install_missing $HV_BUILD_PACKAGES $HV_E2E_PACKAGES $HV_PACKAGE_PACKAGES
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHV_WERROR=ON
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)" --timeout 300
