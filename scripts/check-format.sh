#!/usr/bin/env bash
# Fails when clang-format would change a C++ file of the project (tests/data holds fixtures as found).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git ls-files -z '*.cpp' '*.h' ':!:tests/data/*' | xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror
