#!/usr/bin/env bash
# run_peer_bench.sh <cross build folder> [peer_bench arguments...]
# Builds peer_bench's load natively and runs the Windows build of the bench
# under Wine with that load: its clients then cost the Wine server nothing,
# as peers on machines of their own. Prints figures only. With
# QUILL_PEER_LOAD=wine the load is a Wine process, as without the script.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
shift
# The prefix scripts/wine-run falls back to: winepath must not make or use
# another one.
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
load=()
if [ "${QUILL_PEER_LOAD:-native}" != wine ]; then
    native=$build/peer-native
    cmake -S "$here/native" -B "$native" >/dev/null
    cmake --build "$native" -j2 >/dev/null
    load=(--load "$(winepath -w "$native/peer_load")")
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
bash "$here/../../../../../scripts/wine-run" "$build/bin/peer_bench.exe" "${load[@]}" "$@"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
