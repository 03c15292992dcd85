#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test Quill, and
# cross-builds NSPR and libjpeg-turbo from Debian's source packages into a
# cache outside the clone. A second run with everything present takes seconds.
set -euo pipefail

NSPR_VERSION=4.35
JPEG_VERSION=2.1.5
DEPS_ROOT=${QUILL_DEPS_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/quill-deps}
DEPS_DIR=$DEPS_ROOT/nspr-$NSPR_VERSION-jpeg-$JPEG_VERSION
PACKAGES=(cmake make g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth fonts-nanum fonts-wine
          imagemagick dpkg-dev googletest python3 clang libclang-rt-14-dev
          g++ libnspr4-dev libexpat1-dev locales)

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
    local p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

apt_updated=0
apt_update_once() {
    if [ $apt_updated = 0 ]; then
        as_root apt-get update -qq
        apt_updated=1
    fi
}

install_packages() {
    local missing
    missing=$(missing_packages)
    [ -z "$missing" ] && return 0
    echo "setup: installing $(echo $missing)"
    apt_update_once
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# deb-src entries mirror the machine's own enabled deb entries for its release.
SRC_FILE=/etc/apt/sources.list.d/quill-deb-src.sources
ensure_deb_src() {
    [ -f "$SRC_FILE" ] && return 0
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    local tmp
    tmp=$(mktemp)
    python3 - "$codename" > "$tmp" <<'PY'
import glob, sys
codename = sys.argv[1]
stanzas = []
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        lines = open(path).read().splitlines()
    except OSError:
        continue
    for line in lines:
        parts = line.split("#", 1)[0].split()
        if len(parts) >= 3 and parts[0] == "deb":
            opts = []
            rest = parts[1:]
            if rest[0].startswith("["):
                while not rest[0].endswith("]"):
                    opts.append(rest.pop(0))
                opts.append(rest.pop(0))
            uri, suite, comps = rest[0], rest[1], rest[2:]
            if codename and not suite.startswith(codename):
                continue
            stanzas.append({"Types": "deb-src", "URIs": uri, "Suites": suite,
                            "Components": " ".join(comps)})
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    if path.endswith("quill-deb-src.sources"):
        continue
    block = {}
    def flush():
        if block.get("Types", "").split() and "deb" in block["Types"].split():
            suites = block.get("Suites", "").split()
            if not codename or any(s.startswith(codename) for s in suites):
                if block.get("Enabled", "yes") != "no":
                    s = dict(block); s["Types"] = "deb-src"; stanzas.append(s)
    for line in open(path).read().splitlines() + [""]:
        if not line.strip():
            flush(); block = {}; continue
        if line.startswith("#") or line.startswith(" "):
            continue
        if ":" in line:
            k, v = line.split(":", 1)
            block[k.strip()] = v.strip()
for s in stanzas:
    for k, v in s.items():
        print(f"{k}: {v}")
    print()
PY
    if [ ! -s "$tmp" ]; then
        echo "setup: no Debian apt source found to derive deb-src entries from" >&2
        rm -f "$tmp"; return 1
    fi
    as_root install -m 644 "$tmp" "$SRC_FILE"
    rm -f "$tmp"
    apt_updated=0
}

build_nspr() {
    local work=$1
    (cd "$work" && apt-get source -qq "nspr=$(apt-cache showsrc nspr | awk '/^Version:/{print $2; exit}')" >/dev/null 2>&1 || apt-get source -qq nspr >/dev/null)
    local src
    src=$(find "$work" -maxdepth 1 -type d -name "nspr-$NSPR_VERSION*" | head -n 1)
    [ -n "$src" ] || { echo "setup: Debian's nspr source is not $NSPR_VERSION" >&2; return 1; }
    mkdir -p "$work/tools"
    gcc -DXP_UNIX -o "$work/tools/nsinstall" "$src/nspr/config/nsinstall.c"
    mkdir -p "$work/nspr-obj"
    (
        cd "$work/nspr-obj"
        export PATH="$work/tools:$PATH"
        HOST_CC=gcc CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix \
            "$src/nspr/configure" --build=x86_64-pc-linux-gnu --host=x86_64-w64-mingw32 \
            --target=x86_64-w64-mingw32 --enable-64bit --disable-debug --enable-optimize \
            --prefix="$DEPS_DIR.tmp" >/dev/null
        make -s -j"$(nproc)" RC=x86_64-w64-mingw32-windres >/dev/null 2>&1 || make RC=x86_64-w64-mingw32-windres
        make -s install RC=x86_64-w64-mingw32-windres >/dev/null
    )
}

build_jpeg() {
    local work=$1
    (cd "$work" && apt-get source -qq libjpeg-turbo >/dev/null)
    local src
    src=$(find "$work" -maxdepth 1 -type d -name "libjpeg-turbo-$JPEG_VERSION*" | head -n 1)
    [ -n "$src" ] || { echo "setup: Debian's libjpeg-turbo source is not $JPEG_VERSION" >&2; return 1; }
    cmake -S "$src" -B "$work/jpeg-obj" -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=AMD64 \
        -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
        -DCMAKE_BUILD_TYPE=Release -DWITH_SIMD=0 -DENABLE_SHARED=0 -DWITH_TURBOJPEG=0 \
        -DCMAKE_INSTALL_PREFIX="$DEPS_DIR.tmp" >/dev/null
    cmake --build "$work/jpeg-obj" -j"$(nproc)" >/dev/null
    cmake --install "$work/jpeg-obj" >/dev/null
}

build_deps() {
    [ -f "$DEPS_DIR/.complete" ] && return 0
    echo "setup: cross-building NSPR $NSPR_VERSION and libjpeg-turbo $JPEG_VERSION into $DEPS_DIR"
    ensure_deb_src
    apt_update_once
    local work
    work=$(mktemp -d)
    rm -rf "$DEPS_DIR.tmp"
    build_nspr "$work"
    build_jpeg "$work"
    touch "$DEPS_DIR.tmp/.complete"
    rm -rf "$DEPS_DIR"
    mv "$DEPS_DIR.tmp" "$DEPS_DIR"
    rm -rf "$work"
}

# Wine names files on disk in the character set of the Unix locale it runs
# in; without an installed ko_KR.UTF-8 that is ASCII, and Korean names cannot
# be made. The locale is compiled beside the dependencies (scripts/wine-env.sh
# points Wine there), so the machine's own locales stay as they are.
LOCALE_DIR=$DEPS_ROOT/locale
build_locale() {
    [ -f "$LOCALE_DIR/ko_KR.UTF-8/LC_CTYPE" ] && return 0
    rm -rf "$LOCALE_DIR.tmp"
    mkdir -p "$LOCALE_DIR.tmp"
    # Warnings about the source give exit code 1 with the locale made.
    localedef -i ko_KR -f UTF-8 "$LOCALE_DIR.tmp/ko_KR.UTF-8" >/dev/null 2>&1 || true
    [ -f "$LOCALE_DIR.tmp/ko_KR.UTF-8/LC_CTYPE" ] || { echo "setup: cannot compile ko_KR.UTF-8" >&2; return 1; }
    rm -rf "$LOCALE_DIR"
    mv "$LOCALE_DIR.tmp" "$LOCALE_DIR"
}

# Commands started side by side set up one at a time (apt and the cache).
mkdir -p "$DEPS_ROOT"
exec 9>"$DEPS_ROOT/.setup-lock"
flock 9
install_packages
build_deps
build_locale
echo "$DEPS_DIR"
