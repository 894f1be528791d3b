#!/usr/bin/env bash
# Sets up the machine if needed, builds, and runs the whole test suite. Extra arguments go to ctest
# (for example: scripts/test.sh -L core).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$ROOT/scripts/setup.sh"
configure_and_build
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir "$BUILD_DIR" -j"$JOBS" --output-on-failure "$@"
