#!/usr/bin/env bash
# Warm start of the application: from process start to the window's first paint, to the home list drawn
# with its deck rows, and to the rows' figures shown, with a session token stored, as the medians of
# several runs (after one run that warms the caches). Each run waits for the start's backup to end, and
# the script counts the copies each start wrote: after the first, a start with no change in between
# writes none. Then starts straight into a deck's study screen: to the window's first paint and to the
# first card shown, once with the card viewer's bundle to unpack (a new version) and then as the
# medians of several runs. Uses its own MORVANE_HOME; runs on the current DISPLAY, or offscreen without
# one. Each start's peak memory (MiB) is read before it stops. Beside them, the floor of the deck reading:
# the decks and options documents read with bare SQLite and each parsed once (deck-documents-floor).
#   bench/warm_start.sh [BUILD_DIR] [--cards N | --collection FILE] [--runs R] [--home-only]
# --collection copies FILE (a generated collection, say build/bench/cache/...) instead of generating one;
# --home-only leaves out the starts into the study screen.
set -euo pipefail
BUILD_DIR="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}"
shift || true
CARDS=150000
RUNS=7
COLLECTION=""
HOME_ONLY=0
while [[ $# -gt 0 ]]; do
    case "$1" in
        --cards) CARDS="$2"; shift 2 ;;
        --runs) RUNS="$2"; shift 2 ;;
        --collection) COLLECTION="$2"; shift 2 ;;
        --home-only) HOME_ONLY=1; shift ;;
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

# The first line of the log that matches the sed expression, or nothing.
log_time() { sed -n "$1" "$2" | head -1; }

# The peak resident memory of process $1 so far, in MiB (0 when it cannot be read).
peak_mib() { awk '/^VmHWM:/ { printf "%d", $2 / 1024; found = 1 } END { if (!found) printf "0" }' "/proc/$1/status" 2>/dev/null || echo 0; }

# The CPU time of process $1 so far (user and system, every thread), in milliseconds.
cpu_ms() { awk -v tick="$(getconf CLK_TCK)" '{ printf "%d", ($14 + $15) * 1000 / tick }' "/proc/$1/stat" 2>/dev/null || echo 0; }

# One run: milliseconds from the launch to the window's first paint, the drawn rows and the shown
# figures, then the CPU milliseconds and the peak memory in MiB once the figures are shown, as
# "WINDOW LIST FIGURES CPU PEAK".
# Stops the application only once its start's backup has ended, so that a copy is never cut short.
run_once() {
    local log="$HOME_DIR/run.log" start window="" drawn="" painted="" shown="" backed="" pid peak=0 cpu=0
    start=$(date +%s%3N)
    "$BUILD_DIR/morvane" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 1 1200); do
        [[ -z "$window" ]] && window=$(log_time 's/.*window first painted at \([0-9]*\).*/\1/p' "$log")
        [[ -z "$drawn" ]] && drawn=$(sed -n 's/.*deck list drawn:.* at \([0-9]*\).*/\1/p' "$log" | head -1)
        [[ -z "$painted" ]] && painted=$(sed -n 's/.*shell first painted at \([0-9]*\).*/\1/p' "$log" | head -1)
        [[ -z "$shown" ]] && shown=$(sed -n 's/.*deck figures shown:.* at \([0-9]*\).*/\1/p' "$log" | head -1)
        backed=$(grep -c "backUpresultFile" "$log" || true)
        if [[ -n "$shown" && "$peak" == 0 ]]; then
            cpu=$(cpu_ms "$pid")
            peak=$(peak_mib "$pid")
        fi
        [[ -n "$window" && -n "$drawn" && -n "$painted" && -n "$shown" && "$backed" -gt 0 ]] && break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$window" && -n "$drawn" && -n "$painted" && -n "$shown" ]] || { echo "the home list was never drawn" >&2; cat "$log" >&2; exit 1; }
    # The rows are on screen with the window's first paint after they were made.
    ((painted > drawn)) && drawn=$painted
    echo "$((window - start)) $((drawn - start)) $((shown - start)) $cpu $peak"
}

# One start into the study screen of deck $1: milliseconds to the window's first paint and to the first
# card shown, as "WINDOW CARD".
study_once() {
    local log="$HOME_DIR/study.log" start window="" card="" pid
    start=$(date +%s%3N)
    "$BUILD_DIR/morvane" --study-deck "$1" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 1 1200); do
        [[ -z "$window" ]] && window=$(log_time 's/.*window first painted at \([0-9]*\).*/\1/p' "$log")
        [[ -z "$card" ]] && card=$(log_time 's/.*first card shown at \([0-9]*\).*/\1/p' "$log")
        [[ -n "$window" && -n "$card" ]] && break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$window" && -n "$card" ]] || { echo "the first card was never shown" >&2; cat "$log" >&2; exit 1; }
    echo "$((window - start)) $((card - start))"
}

run_once >/dev/null
copies=$(start_copies)
echo "start-up copies after the first start: $copies"
windows=()
lists=()
figures=()
peaks=()
cpus=()
for _ in $(seq 1 "$RUNS"); do
    read -r window list figure cpu peak < <(run_once)
    cpus+=("$cpu")
    windows+=("$window")
    lists+=("$list")
    figures+=("$figure")
    peaks+=("$peak")
    now=$(start_copies)
    echo "start-up copies written by this start: $((now - copies))"
    copies=$now
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# / 2) + 1))p"; }
echo "window painted, runs (ms): ${windows[*]}"
echo "window painted, median (ms): $(median "${windows[@]}")"
echo "list drawn, runs (ms): ${lists[*]}"
echo "list drawn, median (ms): $(median "${lists[@]}")"
echo "figures shown, runs (ms): ${figures[*]}"
echo "figures shown, median (ms): $(median "${figures[@]}")"
echo "CPU at the figures, median (ms): $(median "${cpus[@]}")"
echo "peak memory at the figures, runs (MiB): ${peaks[*]}"
echo "peak memory at the figures, median (MiB): $(median "${peaks[@]}")"

FLOOR="$BUILD_DIR/bench/deck-documents-floor"
if [[ -x "$FLOOR" ]]; then
    floor_walls=()
    floor_cpus=()
    floor_peaks=()
    for _ in $(seq 1 "$RUNS"); do
        read -r wall cpu fpeak < <("$FLOOR" "$HOME_DIR/documents/collection.anki2")
        floor_walls+=("$wall")
        floor_cpus+=("$cpu")
        floor_peaks+=("$fpeak")
    done
    echo "floor (both documents read and parsed once), wall median (ms): $(median "${floor_walls[@]}")"
    echo "floor, CPU median (ms): $(median "${floor_cpus[@]}")"
    echo "floor, peak memory median (MiB): $(median "${floor_peaks[@]}")"
fi
[[ "$HOME_ONLY" == 1 ]] && exit 0

# The study screen of the deck with the most cards due today or new; the viewer's entry page removed, as
# a new version leaves it to unpack.
DECK=$(sqlite3 "$HOME_DIR/documents/collection.anki2" \
    "SELECT did FROM cards WHERE queue IN (0, 2) GROUP BY did ORDER BY count(*) DESC LIMIT 1")
rm -f "$HOME_DIR/support/card_template.html"
read -r window card < <(study_once "$DECK")
echo "study screen with the viewer bundle to unpack: window painted $window ms, first card $card ms"
study_windows=()
cards=()
for _ in $(seq 1 "$RUNS"); do
    read -r window card < <(study_once "$DECK")
    study_windows+=("$window")
    cards+=("$card")
done
echo "study screen, window painted, runs (ms): ${study_windows[*]}"
echo "study screen, window painted, median (ms): $(median "${study_windows[@]}")"
echo "first card shown, runs (ms): ${cards[*]}"
echo "first card shown, median (ms): $(median "${cards[@]}")"
