# Sourced by every script: goes to the top of the checkout and points Wine at the checkout's own prefix.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"

export WINEPREFIX=$root/build/wine WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
# Without these a crash or a missing help file waits for ever on a message box.
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winhlp32.exe,winebrowser.exe,winemenubuilder.exe=d'

fail() {
    echo "$0: $*" >&2
    exit 1
}

# Some virtual machines' kernels refuse 32-bit programs. There Wine runs in an emulator, several times slower.
needs_emulator() {
    [ -x /lib/ld-linux.so.2 ] && ! /lib/ld-linux.so.2 --version >/dev/null 2>&1
}

use_emulator_if_needed() {
    if needs_emulator; then PATH=$root/script/lib/emulated:$PATH; fi
}

# Wine takes the ANSI code page and the user's locale from LC_ALL; the locale need not be installed.
in_english() {
    env LC_ALL=en_US.UTF-8 "$@"
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

stop_everything() {
    stop_wine
    [ -z "${virtual_screen:-}" ] || kill "$virtual_screen"
}

# Gives the script a screen of its own until it ends.
start_virtual_screen() {
    local number
    trap stop_everything EXIT
    coproc screen { exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null; }
    virtual_screen=$!
    read -r number <&"${screen[0]}" || fail "Xvfb did not start"
    export DISPLAY=:$number
}

# Keeps Wine running until the script ends, which makes each program start ten times faster.
start_wine() {
    use_emulator_if_needed
    stop_wine
    trap stop_everything EXIT
    wineserver -p
    in_english wine cmd /c exit </dev/null >/dev/null 2>&1
}

register_release() {
    in_english wine regsvr32 /s "Z:$root/build/release/lingotrove.ocx" || fail "the library could not be registered"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
    cmake --build "build/$preset" --target "${@:-all}"
}
