#!/usr/bin/env bash
# Installs what is missing, builds Hourvane with its tests and benchmarks (warnings are
# errors), and runs every test and every benchmark's smoke run; among them, the Debian package
# is built, checked with lintian and, as root, installed, run and removed.
#   --quick  only the core, forms and platform tests: no end-to-end tests, no package, no
#            benchmarks
# The core, forms and platform tests also run a second time, built with AddressSanitizer and
# UBSan (in build-sanitize); HV_SANITIZE_PASS=0 leaves that pass out.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
case "${1:-}" in
--quick) quick=true ;;
"") ;;
*)
    echo "Usage: $0 [--quick]" >&2
    exit 2
    ;;
esac
. tools/packages.sh
jobs=$(nproc)
labels='^(core|forms|platform)$'

# build_unit_tests FOLDER [cmake options]: configures FOLDER and builds only the executables
# of the core, forms and platform tests, with what they depend on.
build_unit_tests() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DHV_BUILD_BENCH=OFF "$@"
    local targets
    targets=$(ctest --test-dir "$folder" -N -L "$labels" |
        sed -n 's|^ *Test *#[0-9]*: \([a-z]*\)/\(tst_[a-z0-9_]*\)$|\1_\2|p')
    if [ -z "$targets" ]; then
        echo "No core, forms or platform test found in $folder" >&2
        exit 1
    fi
    # shellcheck disable=SC2086
    cmake --build "$folder" -j"$jobs" --target $targets
}

if $quick; then
    # shellcheck disable=SC2086
    hv_install_missing $HV_BUILD_PACKAGES
    build_unit_tests build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHV_WERROR=ON
    ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 300 -L "$labels"
    exit 0
fi

# shellcheck disable=SC2086
hv_install_missing $HV_BUILD_PACKAGES $HV_E2E_PACKAGES $HV_PACKAGE_PACKAGES
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHV_WERROR=ON
cmake --build build-test -j"$jobs"

# The sanitizer build runs niced beside the first test run, whose end-to-end tests mostly wait
# on timers and leave the processors idle; it is built for speed of building: -O1 with line
# tables only, enough for reports with file and line. Warnings are the first build's business.
sanitize=false
[ "${HV_SANITIZE_PASS:-1}" = 0 ] || sanitize=true
if $sanitize; then
    mkdir -p build-sanitize
    (
        renice -n 15 -p "$BASHPID" >/dev/null
        build_unit_tests build-sanitize -DHV_SANITIZE=address,undefined \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
    ) >build-sanitize/build.log 2>&1 </dev/null &
    sanitizeBuild=$!
fi

failed=0
ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 300 || failed=1
$sanitize || exit $failed

if ! wait "$sanitizeBuild"; then
    tail -n 60 build-sanitize/build.log
    echo "The sanitizer build failed (build-sanitize/build.log)" >&2
    exit 1
fi
# Leak checks are off: Qt, fontconfig and the GL stack keep memory to the end of the process
# on purpose.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0 \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --timeout 600 -L "$labels" ||
    failed=1
exit $failed
