#!/usr/bin/env bash
# run_parse_bench.sh <cross build folder> [benchmark arguments...]
# Builds the RDF library and its parse benchmark natively beside expat, runs
# it, then runs the Windows build of the benchmark under Wine against the
# native figures of the same run. Prints figures only; the exit status says
# whether both runs read every record.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
shift
native=$build/rdf-native
cmake -S "$here/native" -B "$native" >/dev/null
cmake --build "$native" -j2 >/dev/null
figures=$native/figures.txt
echo "== native (Linux), against expat on the same bytes"
"$native/rdf_parse_bench" --save "$figures" "$@"
echo "== Windows build under Wine, against the native run"
# The prefix scripts/wine-run falls back to: winepath must not make or use
# another one.
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
bash "$here/../../../scripts/wine-run" "$build/bin/rdf_parse_bench.exe" --native "$(winepath -w "$figures")" "$@"
