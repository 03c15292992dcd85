# Sourced by the test, run and shots commands: a Wine prefix of the command's
# own in the build tree, one Xvfb display and one persistent wineserver,
# ended by their process ids. Each command keeps its own prefix, so that one
# command never ends another's programs; a second run of the same command on
# the same build folder is refused while the first is alive.

quill_xvfb_pid=
quill_wineserver_pid=
quill_prefix_owned=

# wine_env_prefix <build> <command>: the prefix of the command. The tests'
# is the one scripts/wine-run falls back to for a program of the build.
wine_env_prefix() {
    if [ "$2" = test ]; then echo "$1/wineprefix"; else echo "$1/wineprefix-$2"; fi
}

# The process's start time tells a live owner from a later process that got
# the same number.
wine_env_process_tag() {
    [ -r "/proc/$1/stat" ] || return 1
    echo "$1 $(sed 's/^.*) //' "/proc/$1/stat" | cut -d' ' -f20)"
}

# Claims the prefix for this shell's process: fails while another live
# command holds it.
wine_env_claim() {
    local owner_file=$WINEPREFIX/.quill-owner me
    mkdir -p "$WINEPREFIX"
    me=$(wine_env_process_tag $$)
    (
        flock 9
        local owner
        owner=$(cat "$owner_file" 2>/dev/null)
        if [ -n "$owner" ] && [ "$owner" != "$me" ] &&
            [ "$(wine_env_process_tag "${owner%% *}" 2>/dev/null)" = "$owner" ]; then
            exit 1
        fi
        echo "$me" > "$owner_file"
    ) 9>"$WINEPREFIX/.quill-lock" || {
        echo "wine-env: $WINEPREFIX is in use by process $(cut -d' ' -f1 "$owner_file") of another" \
            "command; it is left alone (stop that one first, or use another QUILL_BUILD_DIR)" >&2
        return 1
    }
    quill_prefix_owned=1
}

wine_env_start() {
    local build=$1
    WINEPREFIX=$(wine_env_prefix "$build" "${2:-test}")
    export WINEPREFIX
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    # Korean ANSI code page for Wine; set per command so that the shell itself
    # need not have the locale.
    export QUILL_LC_ALL=ko_KR.UTF-8
    # That locale as scripts/setup.sh compiled it: Wine stores Korean file
    # names only under an installed UTF-8 locale.
    local locales=${QUILL_DEPS_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/quill-deps}/locale
    [ -d "$locales" ] && export LOCPATH=$locales

    wine_env_claim || return 1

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

    # A wineserver left from an ended command would keep its display.
    wineserver -k >/dev/null 2>&1 || true
    if [ ! -f "$WINEPREFIX/.quill-ready" ]; then
        # A set-up that was cut off leaves a prefix Wine refuses to finish:
        # it starts afresh, keeping only this command's claim.
        find "$WINEPREFIX" -mindepth 1 -maxdepth 1 ! -name .quill-owner ! -name .quill-lock -exec rm -rf {} +
        env LC_ALL=$QUILL_LC_ALL wineboot -i >/dev/null 2>&1 || return 1
        wineserver -w
        touch "$WINEPREFIX/.quill-ready"
    fi
    # Wine draws the caption buttons of its own windows (message boxes) with
    # glyphs of the Marlett symbol font, which its prefix lacks here; without
    # it they show letters ("r" for the close cross).
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    if [ ! -f "$fonts/marlett.ttf" ]; then
        mkdir -p "$fonts"
        cp /usr/share/wine/fonts/marlett.ttf "$fonts/" || return 1
    fi
    # The prefix's settings (the fonts' registration among them) are
    # imported again whenever they change.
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
    # Only the prefix this command claimed: a refused start leaves the
    # other command's programs running.
    if [ -n "$quill_prefix_owned" ]; then
        wineserver -k >/dev/null 2>&1 || true
        rm -f "$WINEPREFIX/.quill-owner"
    fi
    [ -n "$quill_wineserver_pid" ] && kill "$quill_wineserver_pid" >/dev/null 2>&1
    [ -n "$quill_xvfb_pid" ] && kill "$quill_xvfb_pid" >/dev/null 2>&1
    wait >/dev/null 2>&1
    return 0
}
