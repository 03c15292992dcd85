#!/usr/bin/env bash
# build.sh <deps-dir> <build-dir>: configures (once) and builds the cross build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deps=$1
build=$2
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
        -DQUILL_DEPS_DIR="$deps" -DQUILL_ONLY="${QUILL_ONLY:-}"
fi
cmake --build "$build" -j"$(nproc)"
