#!/usr/bin/env bash
# Sets up the machine if needed, builds into build/, and starts the application beside the local
# service (see scripts/with-local-service.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
# The two programs a start needs; scripts/test.sh builds the tests and benchmarks.
cmake --build "$BUILD_DIR" -j"$JOBS" --target morvane morvane-service
exec "$ROOT/scripts/with-local-service.sh" "$BUILD_DIR/morvane" "$@"
