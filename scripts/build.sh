#!/usr/bin/env bash
# build.sh <deps-dir> <build-dir>: configures (once) and builds the cross build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deps=$1
build=$2
only=${QUILL_ONLY:-}
# Commands started side by side on one build folder build one at a time.
mkdir -p "$build"
exec 9>"$build/.quill-build-lock"
flock 9
# A build folder configured for other folders is configured again.
cached=$(sed -n 's/^QUILL_ONLY:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [ ! -f "$build/CMakeCache.txt" ] || [ "$cached" != "$only" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
        -DQUILL_DEPS_DIR="$deps" -DQUILL_ONLY="$only"
fi
cmake --build "$build" -j"$(nproc)"
