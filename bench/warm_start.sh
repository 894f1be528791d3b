#!/usr/bin/env bash
# Warm start of the application: from process start to the home list drawn with its deck rows, and to
# the rows' figures shown, with a session token stored, as the medians of several runs (after one run that warms the caches). Each run
# waits for the start's backup to end, and the script counts the copies each start wrote: after the
# first, a start with no change in between writes none. Uses its own MORVANE_HOME; runs on the current
# DISPLAY, or offscreen without one.
#   bench/warm_start.sh [BUILD_DIR] [--cards N | --collection FILE] [--runs R]
# --collection copies FILE (a generated collection, say build/bench/cache/...) instead of generating one.
set -euo pipefail
BUILD_DIR="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}"
shift || true
CARDS=150000
RUNS=7
COLLECTION=""
while [[ $# -gt 0 ]]; do
    case "$1" in
        --cards) CARDS="$2"; shift 2 ;;
        --runs) RUNS="$2"; shift 2 ;;
        --collection) COLLECTION="$2"; shift 2 ;;
        *) echo "unknown argument $1" >&2; exit 2 ;;
    esac
done

HOME_DIR="$(mktemp -d /tmp/morvane-warm-start.XXXXXX)"
trap '[[ -n "${KEEP_HOME:-}" ]] || rm -rf "$HOME_DIR"' EXIT
export MORVANE_HOME="$HOME_DIR"
export MORVANE_LOCAL_SERVICE=0
export QTWEBENGINE_DISABLE_SANDBOX=1
[[ -n "${DISPLAY:-}" ]] || export QT_QPA_PLATFORM=offscreen

mkdir -p "$HOME_DIR/documents" "$HOME_DIR/config"
if [[ -n "$COLLECTION" ]]; then
    cp "$COLLECTION" "$HOME_DIR/documents/collection.anki2"
else
    "$BUILD_DIR/bench/make-collection" "$HOME_DIR/documents/collection.anki2" --cards "$CARDS" >/dev/null
fi
cat > "$HOME_DIR/config/preferences.json" <<'JSON'
{"hasShowLuanch": {"type": "bool", "value": true},
 "authToken": {"type": "string", "value": "warm-start"},
 "userId": {"type": "int", "value": 1}}
JSON

# The start-up copies in the backup folder (the user's own and the safety copies are named apart).
start_copies() {
    { find "$HOME_DIR/support/backup" -maxdepth 1 -regex '.*/[0-9]+\.anki2' 2>/dev/null || true; } | wc -l
}

# One run: milliseconds from the launch to the drawn rows and to the shown figures, as "LIST FIGURES".
# Stops the application only once its start's backup has ended, so that a copy is never cut short.
run_once() {
    local log="$HOME_DIR/run.log" start drawn="" painted="" shown="" backed="" pid
    start=$(date +%s%3N)
    "$BUILD_DIR/morvane" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 1 1200); do
        [[ -z "$drawn" ]] && drawn=$(sed -n 's/.*deck list drawn:.* at \([0-9]*\).*/\1/p' "$log" | head -1)
        [[ -z "$painted" ]] && painted=$(sed -n 's/.*shell first painted at \([0-9]*\).*/\1/p' "$log" | head -1)
        [[ -z "$shown" ]] && shown=$(sed -n 's/.*deck figures shown:.* at \([0-9]*\).*/\1/p' "$log" | head -1)
        backed=$(grep -c "backUpresultFile" "$log" || true)
        [[ -n "$drawn" && -n "$painted" && -n "$shown" && "$backed" -gt 0 ]] && break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$drawn" && -n "$painted" && -n "$shown" ]] || { echo "the home list was never drawn" >&2; cat "$log" >&2; exit 1; }
    # The rows are on screen with the window's first paint after they were made.
    ((painted > drawn)) && drawn=$painted
    echo "$((drawn - start)) $((shown - start))"
}

run_once >/dev/null
copies=$(start_copies)
echo "start-up copies after the first start: $copies"
lists=()
figures=()
for _ in $(seq 1 "$RUNS"); do
    read -r list figure < <(run_once)
    lists+=("$list")
    figures+=("$figure")
    now=$(start_copies)
    echo "start-up copies written by this start: $((now - copies))"
    copies=$now
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# / 2) + 1))p"; }
echo "list drawn, runs (ms): ${lists[*]}"
echo "list drawn, median (ms): $(median "${lists[@]}")"
echo "figures shown, runs (ms): ${figures[*]}"
echo "figures shown, median (ms): $(median "${figures[@]}")"
