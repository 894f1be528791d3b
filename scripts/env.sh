# Sourced by the other scripts: the build's own state stays inside the clone.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# A developer may point several checkouts at one cache; paths under the checkout are hashed relative
# to it, so another checkout of the same tree hits the same entries.
export CCACHE_DIR="${CCACHE_DIR:-$ROOT/.ccache}"
export CCACHE_BASEDIR="$ROOT"
# Debug builds would otherwise hash the checkout's own directory and never share entries.
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
BUILD_DIR="$ROOT/build"
JOBS="${JOBS:-$(nproc)}"

configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build "$BUILD_DIR" -j"$JOBS"
}
