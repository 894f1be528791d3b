#!/usr/bin/env bash
# Sets up the machine if needed, builds into build/, and starts the application beside the local
# service (see scripts/with-local-service.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$ROOT/scripts/setup.sh"
configure_and_build
exec "$ROOT/scripts/with-local-service.sh" "$BUILD_DIR/morvane" "$@"
