#!/usr/bin/env bash
# Sets up the machine if needed, builds, and runs the whole test suite. Extra arguments go to ctest
# (for example: scripts/test.sh -L core).
# scripts/test.sh --sanitize builds into build-sanitize with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the core, platform, ui and server labels; any finding fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$ROOT/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
if [[ "${1:-}" == "--sanitize" ]]; then
    shift
    BUILD_DIR="$ROOT/build-sanitize"
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_SANITIZE=ON \
        -DMORVANE_BUILD_BENCH=OFF
    cmake --build "$BUILD_DIR" -j"$JOBS"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
    exec ctest --test-dir "$BUILD_DIR" -j"$JOBS" --output-on-failure -L 'core|platform|ui|server' "$@"
fi
"$ROOT/scripts/check-format.sh"
configure_and_build
# A parameterised test whose rows print as bytes or by number fails the run before the suite.
"$ROOT/scripts/check-test-names.py" "$BUILD_DIR"
# A test of a group that runs alone, or that needs its environment, fails the run if ctest would not give it so.
"$ROOT/scripts/check-test-properties.py" "$BUILD_DIR"
ctest --test-dir "$BUILD_DIR" -j"$JOBS" --output-on-failure "$@"
