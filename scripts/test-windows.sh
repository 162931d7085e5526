#!/usr/bin/env bash
# Checks the Windows deliverables in build-windows/ (scripts/build-windows.sh) against the Linux
# build in build/ (scripts/test.sh):
#   - exports of each binary and imports limited to Windows system DLLs (objdump);
#   - under wine, through the Windows test host: identity, the 17 parameters, and the MIDI events
#     of the default pattern (4 bars at 120 BPM) at the same sample positions as on Linux.
#
#   scripts/test-windows.sh [x64|x86|all]     (default: x64)
#
# x86 needs scripts/windows/install-packages.sh --x86-runtime. Where the machine cannot run
# 32-bit code (or NQ_X86_QEMU=1), wine's i386 loader runs under qemu-i386, which takes minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"
export LC_ALL=C

which="${1:-x64}"
case "$which" in
    x64|x86) arches=("$which") ;;
    all) arches=(x64 x86) ;;
    *) echo "usage: $0 [x64|x86|all]" >&2; exit 2 ;;
esac

deliverables="$repo/build-windows"
linux_host="$repo/build/tools/nq_testhost"
linux_artefacts="$repo/build/plugin/NqKelvoFree_artefacts/Release"
work="$repo/build-windows/check"

for needed in "$linux_host" "$linux_artefacts/VST3/NQ-KELVO_free(x64).vst3" "$linux_artefacts/VST/NQ-KELVO_free(x64).so"; do
    if [ ! -e "$needed" ]; then
        echo "missing $needed: run scripts/test.sh (or scripts/build.sh) first" >&2
        exit 1
    fi
done

passed=0
failed=0

pass() { echo "PASS $*"; passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

# Windows system DLLs a deliverable may import; anything else (a MinGW runtime DLL, zlib1.dll...)
# would have to ship beside it.
system_dlls=" advapi32 comctl32 comdlg32 crypt32 d2d1 d3d11 dwmapi dwrite dxgi gdi32 imm32 kernel32 "
system_dlls+="msvcrt ole32 oleaut32 opengl32 rpcrt4 setupapi shell32 shlwapi user32 uxtheme version "
system_dlls+="winhttp wininet winmm ws2_32 wsock32 "

check_binary() {
    local objdump="$1" file="$2" expected_exports="$3"
    local name
    name="$(basename "$file")"

    local exports
    exports="$("$objdump" -p "$file" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' \
        | sed -n 's/^\s*\[ *[0-9]*\] //p' | sort | tr '\n' ' ' | sed 's/ $//')"
    if [ "$exports" = "$expected_exports" ]; then
        pass "$name exports: $exports"
    else
        fail "$name exports '$exports', expected '$expected_exports'"
    fi

    local imports foreign=""
    imports="$("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sed 's/\.dll$//')"
    for dll in $imports; do
        case "$system_dlls" in
            *" $dll "*) ;;
            *) foreign="$foreign $dll.dll" ;;
        esac
    done
    if [ -z "$foreign" ]; then
        pass "$name imports only system DLLs"
    else
        fail "$name imports non-system DLLs:$foreign"
    fi
}

# Runs a Windows program (a path or a wine built-in such as wineboot) of an architecture under
# wine; prints its standard output.
wine_program() {
    local arch="$1"
    shift
    # A run that hangs fails instead of holding up the checks (NQ_WINE_TIMEOUT seconds).
    local limit="${NQ_WINE_TIMEOUT:-300}"
    if [ "$arch" = x64 ]; then
        WINEPREFIX="$work/wine-x64" WINEARCH=win64 timeout -k 10 "$limit" /usr/lib/wine/wine64 "$@"
    elif [ "${NQ_X86_QEMU:-0}" = 1 ] || ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
        # The loader must not re-execute itself: qemu-user would not follow it.
        WINEPREFIX="$work/wine-x86" WINEARCH=win32 WINELOADERNOEXEC=1 QEMU_RESERVED_VA=0xffff0000 \
            timeout -k 10 "${NQ_WINE_TIMEOUT:-1200}" qemu-i386 -R 0xffff0000 /usr/lib/wine/wine "$@"
    else
        WINEPREFIX="$work/wine-x86" WINEARCH=win32 timeout -k 10 "$limit" /usr/lib/wine/wine "$@"
    fi | tr -d '\r'
}

run_wine() {
    local arch="$1"
    shift
    wine_program "$arch" "$deliverables/testhost/nq_testhost-$arch.exe" "$@"
}

# Creates the architecture's wine prefix, then keeps one wine server running for all the runs: a
# run that starts while the previous run's server is shutting down can fail, which qemu's slow
# start-up makes likely.
start_wine() {
    local arch="$1" prefix="$work/wine-$arch"
    wine_program "$arch" wineboot --init > /dev/null 2> "$work/wine-$arch-init.err"
    WINEPREFIX="$prefix" wineserver -w
    WINEPREFIX="$prefix" wineserver -p
    started_prefixes+=("$prefix")
}

# Identity and parameters: the whole "info" report must match the Linux build's, and the
# plug-in's own parameters (without the VST3 layer's bypass and MIDI CC parameters) must be 17.
check_info() {
    local arch="$1" label="$2" windows_plugin="$3" linux_plugin="$4"
    local linux_info="$work/$arch-$label-linux.info" windows_info="$work/$arch-$label-windows.info"

    "$linux_host" info "$linux_plugin" > "$linux_info" 2>/dev/null
    if ! run_wine "$arch" info "$windows_plugin" > "$windows_info" 2> "$work/$arch-$label-info-windows.err"; then
        fail "$arch $label: the Windows test host could not load $(basename "$windows_plugin") (see $work/$arch-$label-info-windows.err)"
        return
    fi

    local own
    own="$(grep '^parameter ' "$windows_info" | grep -cv ': Bypass = \|: MIDI CC ' || true)"
    if [ "$own" = 17 ]; then
        pass "$arch $label: 17 parameters"
    else
        fail "$arch $label: $own parameters, expected 17"
    fi

    if diff -u "$linux_info" "$windows_info" > "$work/$arch-$label-info.diff"; then
        pass "$arch $label: identity and parameters match the Linux build ($(sed -n 's/^name: //p' "$windows_info"), $(sed -n 's/^format: //p' "$windows_info"))"
    else
        fail "$arch $label: identity or parameters differ from the Linux build:"
        head -n 20 "$work/$arch-$label-info.diff"
    fi
}

# The default pattern, 4 bars at 120 BPM: the same events at the same sample positions.
check_render() {
    local arch="$1" label="$2" windows_plugin="$3" linux_plugin="$4"
    local linux_events="$work/$arch-$label-linux.events" windows_events="$work/$arch-$label-windows.events"
    local options=(--bpm 120 --bars 4 --rate 48000 --block 512 --list)

    "$linux_host" render "$linux_plugin" "$work/$arch-$label-linux.mid" "${options[@]}" 2>/dev/null \
        | grep '^event ' > "$linux_events" || true
    if ! run_wine "$arch" render "$windows_plugin" "$work/$arch-$label-windows.mid" "${options[@]}" \
            > "$work/$arch-$label-windows.out" 2> "$work/$arch-$label-render-windows.err"; then
        fail "$arch $label: the Windows test host could not render through $(basename "$windows_plugin") (see $work/$arch-$label-render-windows.err)"
        return
    fi
    grep '^event ' "$work/$arch-$label-windows.out" > "$windows_events" || true

    if diff -u "$linux_events" "$windows_events" > "$work/$arch-$label-events.diff"; then
        pass "$arch $label: default pattern gives the same $(wc -l < "$windows_events") MIDI events as the Linux build"
    else
        fail "$arch $label: MIDI events differ from the Linux build:"
        head -n 20 "$work/$arch-$label-events.diff"
    fi
}

check_arch() {
    local arch="$1" product objdump folder exports_vst2
    case "$arch" in
        x64) product="NQ-KELVO_free(x64)"; objdump=x86_64-w64-mingw32-objdump; folder=x86_64-win
             exports_vst2="VSTPluginMain" ;;
        x86) product="NQ-KELVO_free"; objdump=i686-w64-mingw32-objdump; folder=x86-win
             exports_vst2="VSTPluginMain main" ;;
    esac
    local vst3="$deliverables/$product.vst3" vst2="$deliverables/$product.dll"
    local vst3_module="$vst3/Contents/$folder/$product.vst3"

    for file in "$vst3_module" "$vst2" "$deliverables/testhost/nq_testhost-$arch.exe"; do
        if [ ! -f "$file" ]; then
            fail "$arch: missing $file (run scripts/build-windows.sh $arch)"
            return
        fi
    done

    check_binary "$objdump" "$vst3_module" "ExitDll GetPluginFactory InitDll"
    check_binary "$objdump" "$vst2" "$exports_vst2"

    start_wine "$arch"

    check_info "$arch" vst3 "$vst3" "$linux_artefacts/VST3/NQ-KELVO_free(x64).vst3"
    check_info "$arch" vst2 "$vst2" "$linux_artefacts/VST/NQ-KELVO_free(x64).so"
    check_render "$arch" vst3 "$vst3" "$linux_artefacts/VST3/NQ-KELVO_free(x64).vst3"
    check_render "$arch" vst2 "$vst2" "$linux_artefacts/VST/NQ-KELVO_free(x64).so"
}

started_prefixes=()
stop_wineservers() {
    for prefix in "${started_prefixes[@]}"; do
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    done
}

# No display: wine must not try to open windows on one, nor offer to install Mono or Gecko.
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$work"
trap stop_wineservers EXIT

for arch in "${arches[@]}"; do
    check_arch "$arch"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
