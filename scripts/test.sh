#!/usr/bin/env bash
# The test command: installs what is missing, builds Quill for Windows and
# runs every test program under Wine, in parallel, with one Xvfb display and
# one persistent wineserver for the whole run.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILL_BUILD_DIR:-$here/build}

deps=$(bash "$here/scripts/setup.sh" | tail -n 1) || { echo "test: setup failed" >&2; exit 1; }
bash "$here/scripts/build.sh" "$deps" "$build" || { echo "test: build failed" >&2; exit 1; }

. "$here/scripts/wine-env.sh"
wine_env_start "$build" test || { echo "test: Wine could not start" >&2; exit 1; }
trap wine_env_stop EXIT

# A test program that Wine ends before it starts is started once more.
export QUILL_RETRY_SILENT_START=1
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure --no-tests=error "$@"
