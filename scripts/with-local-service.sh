#!/usr/bin/env bash
# with-local-service.sh COMMAND [ARGS...]
# Runs COMMAND with the local service (morvane-service) beside it, and owns the service's lifetime:
# a service already running on the data folder is used and left running; one started here is stopped
# when COMMAND ends or this script is stopped. With MORVANE_SERVICE_URL set, the preference serviceBaseUrl
# set, or MORVANE_LOCAL_SERVICE=0, COMMAND runs alone.
set -uo pipefail

if [[ $# -eq 0 ]]; then
    echo "usage: $0 COMMAND [ARGS...]" >&2
    exit 2
fi

# The application's own preference for another service's address, or nothing.
preferred_service_url() {
    local file
    if [[ -n "${MORVANE_HOME:-}" ]]; then
        file="$MORVANE_HOME/config/preferences.json"
    else
        file="${XDG_CONFIG_HOME:-$HOME/.config}/Morvane/Morvane/preferences.json"
    fi
    [[ -r "$file" ]] && command -v python3 >/dev/null || return 0
    python3 - "$file" <<'PY' 2>/dev/null || true
import json, sys
entry = json.load(open(sys.argv[1], encoding="utf-8")).get("serviceBaseUrl")
if isinstance(entry, dict) and entry.get("type") == "String" and isinstance(entry.get("value"), str):
    print(entry["value"].strip())
PY
}

if [[ -n "${MORVANE_SERVICE_URL:-}" || "${MORVANE_LOCAL_SERVICE:-1}" == "0" || -n "$(preferred_service_url)" ]]; then
    exec "$@"
fi

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ -n "${MORVANE_HOME:-}" ]]; then
    DATA="$MORVANE_HOME/service"
else
    DATA="${XDG_DATA_HOME:-$HOME/.local/share}/Morvane/service"
fi
BIN="${MORVANE_SERVICE_BIN:-$ROOT/build/morvane-service}"
PORT_FILE="$DATA/port"
LOG="$DATA/service.log"
mkdir -p "$DATA"

service_pid=""
command_pid=""

# Alive and not merely waiting to be reaped.
alive() {
    local stat
    stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
    stat="${stat##*) }"
    [[ "${stat%% *}" != "Z" ]]
}

# SIGTERM, then SIGKILL after 5 s; only a child of ours that has not been waited for yet, so that a
# pid the system has handed to another process is never signalled.
stop_child() {
    local pid="$1"
    [[ -n "$pid" ]] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    local i
    for ((i = 0; i < 50; i++)); do
        alive "$pid" || break
        sleep 0.1
    done
    alive "$pid" && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

cleanup() {
    trap - EXIT INT TERM HUP
    local pid
    pid="$command_pid"
    command_pid=""
    stop_child "$pid"
    pid="$service_pid"
    service_pid=""
    stop_child "$pid"
}
trap cleanup EXIT
trap 'cleanup; exit 130' INT
trap 'cleanup; exit 143' TERM
trap 'cleanup; exit 129' HUP

lock_held() {
    ! flock -n "$DATA/service.lock" true 2>/dev/null
}

# Waits up to 10 s for the port file; "$1" is the pid that must stay alive meanwhile (or empty).
wait_for_port() {
    local i
    for ((i = 0; i < 100; i++)); do
        if [[ -s "$PORT_FILE" ]]; then
            PORT="$(tr -dc '0-9' <"$PORT_FILE")"
            [[ -n "$PORT" ]] && return 0
        fi
        if [[ -n "${1:-}" ]] && ! alive "$1"; then return 1; fi
        sleep 0.1
    done
    return 1
}

PORT=""
if lock_held; then
    if ! wait_for_port ""; then
        echo "with-local-service: a service holds $DATA but wrote no port file" >&2
        exit 1
    fi
else
    if [[ ! -x "$BIN" ]]; then
        echo "with-local-service: $BIN is not built (run scripts/run.sh or build the morvane-service target)" >&2
        exit 1
    fi
    # A port file left by a killed run says nothing about the service about to start.
    rm -f "$PORT_FILE"
    "$BIN" --data "$DATA" --port 0 --port-file "$PORT_FILE" --log "$LOG" --exit-with $$ &
    service_pid=$!
    if ! wait_for_port "$service_pid"; then
        status=0
        if ! alive "$service_pid"; then
            wait "$service_pid"
            status=$?
        fi
        if [[ $status -eq 3 ]]; then
            # Another start took the folder first: use that one.
            service_pid=""
            if ! wait_for_port ""; then
                echo "with-local-service: the running service wrote no port file" >&2
                exit 1
            fi
        else
            [[ $status -ne 0 ]] && service_pid=""
            echo "with-local-service: morvane-service did not start (status $status); the end of $LOG:" >&2
            tail -n 20 "$LOG" >&2 2>/dev/null
            exit 1
        fi
    fi
fi

export MORVANE_LOCAL_SERVICE_URL="http://127.0.0.1:$PORT/"
export MORVANE_LOCAL_SERVICE_LOG="$LOG"
# The service also reads aloud: the application speaks through it unless a speech host is set.
if [[ -r "$DATA/speech_token" ]]; then
    MORVANE_LOCAL_TTS_TOKEN="$(head -n 1 "$DATA/speech_token")"
    export MORVANE_LOCAL_TTS_TOKEN
fi
echo "with-local-service: local service at $MORVANE_LOCAL_SERVICE_URL (sign-in codes appear in $LOG)" >&2

"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
exit "$status"
