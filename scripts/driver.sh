#!/usr/bin/env bash
# quill_driver.exe on the windows of the messenger that scripts/run.sh runs:
# with that run's display and Wine prefix, so that it works the same with or
# without a DISPLAY. Takes the driver's arguments; a -file path given as a
# Linux path is handed over as Wine's.
#
#   bash scripts/driver.sh list -visible
#   bash scripts/driver.sh shot -class Quill -file /tmp/main.png
#
# With -second as its first argument it works the run's second messenger.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILL_BUILD_DIR:-$here/build}
env_file=$build/run/driver.env
if [ "${1:-}" = -second ]; then
    env_file=$build/run/driver2.env
    shift
fi
if [ ! -f "$env_file" ]; then
    echo "driver: no run of scripts/run.sh is going in $build" >&2
    exit 1
fi
# shellcheck disable=SC1090
. "$env_file"
export DISPLAY WINEPREFIX

arguments=()
while [ $# -gt 0 ]; do
    if [ "$1" = -file ] && [ $# -ge 2 ] && [ "${2#/}" != "$2" ]; then
        arguments+=(-file "$(winepath -w "$2" 2>/dev/null)")
        shift 2
        continue
    fi
    arguments+=("$1")
    shift
done
exec "$here/scripts/wine-run" "$build/bin/quill_driver.exe" "${arguments[@]}"
