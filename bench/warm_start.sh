#!/usr/bin/env bash
# Warm start of the application: from process start to the first paint of the tab shell, with a
# session token stored and a generated collection, as the median of several runs (after one run that
# warms the caches). Uses its own MORVANE_HOME; runs on the current DISPLAY, or offscreen without one.
#   bench/warm_start.sh [BUILD_DIR] [--cards N] [--runs R]
set -euo pipefail
BUILD_DIR="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}"
shift || true
CARDS=150000
RUNS=5
while [[ $# -gt 0 ]]; do
    case "$1" in
        --cards) CARDS="$2"; shift 2 ;;
        --runs) RUNS="$2"; shift 2 ;;
        *) echo "unknown argument $1" >&2; exit 2 ;;
    esac
done

HOME_DIR="$(mktemp -d /tmp/morvane-warm-start.XXXXXX)"
trap 'rm -rf "$HOME_DIR"' EXIT
export MORVANE_HOME="$HOME_DIR"
export QTWEBENGINE_DISABLE_SANDBOX=1
[[ -n "${DISPLAY:-}" ]] || export QT_QPA_PLATFORM=offscreen

mkdir -p "$HOME_DIR/documents" "$HOME_DIR/config"
"$BUILD_DIR/bench/make-collection" "$HOME_DIR/documents/collection.anki2" --cards "$CARDS" >/dev/null
cat > "$HOME_DIR/config/preferences.json" <<'JSON'
{"hasShowLuanch": {"type": "bool", "value": true},
 "authToken": {"type": "string", "value": "warm-start"},
 "userId": {"type": "int", "value": 1}}
JSON

# One run: milliseconds from the launch to the shell's first paint.
run_once() {
    local log="$HOME_DIR/run.log" start painted pid
    start=$(date +%s%3N)
    "$BUILD_DIR/morvane" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 1 600); do
        painted=$(sed -n 's/.*shell first painted at \([0-9]*\).*/\1/p' "$log" | head -1)
        [[ -n "$painted" ]] && break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$painted" ]] || { echo "the shell was never painted" >&2; cat "$log" >&2; exit 1; }
    echo $((painted - start))
}

run_once >/dev/null
times=()
for _ in $(seq 1 "$RUNS"); do times+=("$(run_once)"); done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs (ms): ${times[*]}"
echo "median (ms): ${sorted[$((RUNS / 2))]}"
