#!/usr/bin/env bash
# run_relay_bench.sh <cross build folder> <relay_bench|chat_fanout_bench> [native|wine] [bench arguments...]
# Builds the member load natively and runs the benchmark under Wine against
# it: the members' socket calls then stay out of the Wine server that the
# relay's own calls go through, as when every member is on its own machine.
# With "wine" the members run as Windows processes under Wine instead.
# Prints figures only, with the load average beside them. Runs in a Wine
# prefix, display and wineserver of its own (scripts/wine-env.sh), so that
# no other command's programs share the relay's Wine server.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
bench=$2
load=${3:-native}
shift $(($# < 3 ? $# : 3))
. "$here/../../scripts/wine-env.sh"
wine_env_start "$build" bench || { echo "run_relay_bench: Wine could not start" >&2; exit 1; }
trap wine_env_stop EXIT
args=()
if [ "$load" != wine ]; then
    native=$build/member-load-native
    cmake -S "$here/native" -B "$native" >/dev/null
    cmake --build "$native" -j2 >/dev/null
    args=(--native-load "$(winepath -w "$native/member_load")")
fi
echo "== $bench, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
bash "$here/../../scripts/wine-run" "$build/bin/$bench.exe" "${args[@]}" "$@"
echo "== load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
