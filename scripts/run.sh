#!/usr/bin/env bash
# The run command: installs what is missing, builds Quill, starts the
# stand-in service with its seed users and a messenger that logs in to it by
# itself as the first of them. With a DISPLAY the messenger shows there;
# without one it runs under its own Xvfb and a screenshot of its main window
# is saved. Ctrl-C logs out and stops everything.
#
#   run.sh [-user ID] [-by-hand] [-second ID | -single]
#
# -user logs in as another seed user; -by-hand leaves the login to the user:
# the login dialog waits with the user's id and password filled in.
# A second messenger logs in beside the first as another seed user (bob, or
# alice when the first is bob; -second names it), in a Wine prefix and an
# installation of its own, with its own peer port, on the same display, so
# that the two can message each other. -single starts only the first.
#
# QUILL_BUILD_DIR chooses the build folder (default build/); the stand-in's
# log, the installation and the screenshot go to its run/ folder, and
# scripts/driver.sh works the run's windows.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILL_BUILD_DIR:-$here/build}
run=$build/run

arguments=("$@")
user=
by_hand=0
second=
single=0
while [ $# -gt 0 ]; do
    case $1 in
    -user)
        [ $# -ge 2 ] || { echo "run: -user needs an id" >&2; exit 2; }
        user=$2
        shift 2
        ;;
    -by-hand)
        by_hand=1
        shift
        ;;
    -second)
        [ $# -ge 2 ] || { echo "run: -second needs an id" >&2; exit 2; }
        second=$2
        shift 2
        ;;
    -single)
        single=1
        shift
        ;;
    *)
        echo "usage: run.sh [-user ID] [-by-hand] [-second ID | -single]" >&2
        exit 2
        ;;
    esac
done

# Ctrl-C at the terminal reaches every process of its group, and Wine
# programs and Xvfb end at once on it. So after the build the run goes on in
# a session of its own, and this outer part only turns Ctrl-C into a request
# to stop, which logs out first.
if [ -z "${QUILL_RUN_SESSION:-}" ]; then
    deps=$(bash "$here/scripts/setup.sh" | tail -n 1) || { echo "run: setup failed" >&2; exit 1; }
    bash "$here/scripts/build.sh" "$deps" "$build" || { echo "run: build failed" >&2; exit 1; }
    QUILL_RUN_SESSION=1 setsid bash "$0" "${arguments[@]}" &
    session=$!
    trap 'kill -TERM "$session" 2>/dev/null' INT TERM
    while :; do
        wait "$session"
        status=$?
        kill -0 "$session" 2>/dev/null || exit "$status"
    done
fi
bin=$build/bin
for program in KeloMsgr.exe QuillStandin.exe quill_progfolder.exe quill_driver.exe; do
    [ -f "$bin/$program" ] || { echo "run: $program was not built" >&2; exit 1; }
done

headless=1
if [ -n "${DISPLAY:-}" ]; then
    headless=0
    export QUILL_OWN_DISPLAY=0
fi
. "$here/scripts/wine-env.sh"
wine_env_start "$build" run || { echo "run: Wine could not start" >&2; exit 1; }
echo "run: display $DISPLAY, Wine prefix $WINEPREFIX"

standin_pid=
messenger_pid=
second_pid=
wine_run() { "$here/scripts/wine-run" "$@"; }
driver() { wine_run "$bin/quill_driver.exe" "$@"; }

stop() {
    # Ignored, not reset: resetting the trap of the signal being handled
    # makes bash die of it before the logout.
    trap - EXIT
    trap '' INT TERM
    if [ -n "$second_pid" ] && kill -0 "$second_pid" 2>/dev/null; then
        kill -TERM "$second_pid" 2>/dev/null
        wait "$second_pid" 2>/dev/null
    fi
    if [ -n "$messenger_pid" ] && kill -0 "$messenger_pid" 2>/dev/null; then
        echo "run: logging out"
        # The logout itself, without the exit question the menu asks.
        driver post -class Quill -msg 0x2B1D -wparam 40006 >/dev/null 2>&1
        for _ in $(seq 1 150); do
            kill -0 "$messenger_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$messenger_pid" 2>/dev/null
    fi
    [ -n "$standin_pid" ] && kill "$standin_pid" 2>/dev/null
    rm -f "$run/driver.env" "$run/driver2.env"
    wine_env_stop
}
trap stop EXIT
trap 'exit 130' INT TERM

# The second messenger: a prefix, a wineserver and an installation of its
# own, the first one's display, and a peer port apart from the first's.
run_second() {
    local id=$1 folder=$run/Quill2 pid=
    quill_xvfb_pid= quill_wineserver_pid= quill_prefix_owned=
    QUILL_OWN_DISPLAY=0 wine_env_start "$build" run2 || { echo "run: the second Wine prefix could not start" >&2; return 1; }
    second_stop() {
        trap '' INT TERM
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            driver post -class Quill -msg 0x2B1D -wparam 40006 >/dev/null 2>&1
            for _ in $(seq 1 150); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill "$pid" 2>/dev/null
        fi
        wine_env_stop
        exit 0
    }
    trap second_stop TERM
    trap - EXIT
    printf 'DISPLAY=%q\nWINEPREFIX=%q\n' "$DISPLAY" "$WINEPREFIX" > "$run/driver2.env"
    wine_run "$bin/quill_progfolder.exe" -to "$(winepath -w "$folder")" -standin "$base" -user "$id" \
        -set OPTION WebServerPort 7980 </dev/null | tr -d '\r' | sed 's/^/run: second: /'
    wine_run "$folder/KeloMsgr.exe" </dev/null &
    pid=$!
    local main
    main=$(driver wait -class Quill -visible -timeout 60000)
    if [ -n "$main" ]; then
        echo "run: second messenger logged in as $id (Wine prefix $WINEPREFIX, peer port 7980)"
    else
        echo "run: the second messenger did not log in as $id" >&2
    fi
    wait "$pid"
    pid=
    wine_env_stop
}

rm -rf "$run"
mkdir -p "$run"
# What scripts/driver.sh needs to reach this run's windows.
printf 'DISPLAY=%q\nWINEPREFIX=%q\n' "$DISPLAY" "$WINEPREFIX" > "$run/driver.env"

wine_run "$bin/QuillStandin.exe" -port 0 -log "$(winepath -w "$run/served.log")" >"$run/standin.out" 2>&1 </dev/null &
standin_pid=$!
base=
for _ in $(seq 1 300); do
    base=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$run/standin.out" 2>/dev/null | head -n 1)
    [ -n "$base" ] && break
    kill -0 "$standin_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$base" ] || { echo "run: the stand-in did not start:" >&2; cat "$run/standin.out" >&2; exit 1; }
echo "run: stand-in service at $base (served requests in $run/served.log)"

folder_options=(-to "$(winepath -w "$run/Quill")" -standin "$base")
[ -n "$user" ] && folder_options+=(-user "$user")
[ "$by_hand" = 1 ] && folder_options+=(-set OPTION AutoLogin 0)
wine_run "$bin/quill_progfolder.exe" "${folder_options[@]}" </dev/null | tr -d '\r' | sed 's/^/run: /'
[ "${PIPESTATUS[0]}" = 0 ] || { echo "run: the program folder could not be made" >&2; exit 1; }

wine_run "$run/Quill/KeloMsgr.exe" </dev/null &
messenger_pid=$!
if [ "$by_hand" = 1 ]; then
    echo "run: log in with the login dialog (seed users in standin/standin-seed.txt)"
    if [ "$headless" = 1 ]; then
        echo "run: no DISPLAY, so work it with scripts/driver.sh (see README)"
    fi
fi
# A login by hand may take the user a while.
main=$(driver wait -class Quill -visible -timeout $([ "$by_hand" = 1 ] && echo 3600000 || echo 60000))
if [ -z "$main" ]; then
    echo "run: no main window after the login; the messenger's windows:" >&2
    driver list | grep -v ' hidden ' >&2
    exit 1
fi
echo "run: logged in, main window $main"
if [ "$headless" = 1 ]; then
    sleep 1
    if driver shot -hwnd "$main" -file "$(winepath -w "$run/main-window.png")"; then
        echo "run: screenshot in $run/main-window.png"
    fi
fi
if [ "$single" = 0 ]; then
    if [ -z "$second" ]; then
        second=bob
        [ "${user:-alice}" = bob ] && second=alice
    fi
    run_second "$second" &
    second_pid=$!
fi
echo "run: Ctrl-C logs out and stops"
wait "$messenger_pid"
messenger_pid=
echo "run: the messenger has ended"
