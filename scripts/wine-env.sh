# Sourced by the test and run commands: one Wine prefix in the build tree,
# one Xvfb display and one persistent wineserver, ended by their process ids.

quill_xvfb_pid=
quill_wineserver_pid=

wine_env_start() {
    local build=$1
    export WINEPREFIX="$build/wineprefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    # Korean ANSI code page for Wine; set per command so that the shell itself
    # need not have the locale.
    export QUILL_LC_ALL=ko_KR.UTF-8

    if [ -z "${DISPLAY:-}" ] || [ "${QUILL_OWN_DISPLAY:-1}" = 1 ]; then
        local fdfile
        fdfile=$(mktemp)
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
        quill_xvfb_pid=$!
        local i
        for i in $(seq 1 100); do
            [ -s "$fdfile" ] && break
            sleep 0.1
        done
        [ -s "$fdfile" ] || { echo "wine-env: Xvfb did not start" >&2; rm -f "$fdfile"; return 1; }
        export DISPLAY=":$(head -n 1 "$fdfile")"
        rm -f "$fdfile"
    fi

    # A wineserver left from another display would keep it.
    wineserver -k >/dev/null 2>&1 || true
    if [ ! -f "$WINEPREFIX/.quill-ready" ]; then
        mkdir -p "$WINEPREFIX"
        env LC_ALL=$QUILL_LC_ALL wineboot -i >/dev/null 2>&1 || return 1
        wineserver -w
        touch "$WINEPREFIX/.quill-ready"
    fi
    # The prefix's settings are imported again whenever they change.
    local reg stamp
    reg="$(dirname "${BASH_SOURCE[0]}")/wine-prefix.reg"
    stamp=$(md5sum < "$reg")
    if [ "$(cat "$WINEPREFIX/.quill-settings" 2>/dev/null)" != "$stamp" ]; then
        env LC_ALL=$QUILL_LC_ALL wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1 || return 1
        wineserver -w
        echo "$stamp" > "$WINEPREFIX/.quill-settings"
    fi
    wineserver -f -p >/dev/null 2>&1 &
    quill_wineserver_pid=$!
    # Start Wine's own services now, detached from every output pipe: started
    # by a test they would hold its pipes open and CTest would wait for them.
    env LC_ALL=$QUILL_LC_ALL wineboot >/dev/null 2>&1 </dev/null
    wine_env_register "$build/bin"
}

# The antivirus engine is found through its registry key and the partner
# login component through COM, as on a user's machine.
wine_env_register() {
    local bin=$1
    if [ -f "$bin/V3Register.exe" ]; then
        env LC_ALL=$QUILL_LC_ALL wine "$bin/V3Register.exe" >/dev/null 2>&1 </dev/null
    fi
    if [ -f "$bin/xecureweb.dll" ]; then
        env LC_ALL=$QUILL_LC_ALL wine regsvr32 /s "$(winepath -w "$bin/xecureweb.dll")" >/dev/null 2>&1 </dev/null
    fi
    return 0
}

wine_env_stop() {
    wineserver -k >/dev/null 2>&1 || true
    [ -n "$quill_wineserver_pid" ] && kill "$quill_wineserver_pid" >/dev/null 2>&1
    [ -n "$quill_xvfb_pid" ] && kill "$quill_xvfb_pid" >/dev/null 2>&1
    wait >/dev/null 2>&1
    return 0
}
