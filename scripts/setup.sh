#!/usr/bin/env bash
# Installs every Debian 12 package that the build, the tests and the benchmarks need.
# Idempotent: when everything is present it only asks dpkg and returns.
set -euo pipefail

PACKAGES=(
    # toolchain
    g++ cmake ninja-build pkg-config ccache clang-format
    # the test build runs python3 scripts; the format check asks git for the tracked files
    python3 git
    # Qt 6
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev qt6-pdf-dev
    qt6-multimedia-dev qt6-charts-dev qt6-svg-dev qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
    qt6-declarative-dev qt6-positioning-dev
    # Qt's own dialogs and menus in the interface language
    qt6-translations-l10n
    # Qt Multimedia's playback on Linux: without these its player cannot even be created
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    # its recorder's AAC encoders (MPEG-4 audio files)
    gstreamer1.0-plugins-bad gstreamer1.0-libav
    # data and archives
    libsqlite3-dev sqlite3 libzip-dev libzstd-dev nlohmann-json3-dev
    # platform layers
    libsdl2-dev librlottie-dev libgraphviz-dev libqrencode-dev
    # the local service's speech: synthesizer (with its voices) and MP3 encoder
    libespeak-ng-dev espeak-ng-data libmp3lame-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev googletest libbenchmark-dev libcpp-httplib-dev
    # an independent writer of the workbooks that the spreadsheet import's tests and benchmark read
    libxlsxwriter-dev
    # headless runs, with fonts for every offered language (Arabic comes with DejaVu, which a card test
    # also serves as a deck's font)
    xvfb xauth tzdata fonts-noto-cjk fonts-tlwg-garuda-ttf fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
