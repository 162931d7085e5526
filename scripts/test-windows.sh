#!/usr/bin/env bash
# Checks the Windows deliverables in build-windows/ (scripts/build-windows.sh) against the Linux
# build in build/ (scripts/test.sh):
#   - exports of each binary and imports limited to Windows system DLLs (objdump);
#   - under wine, through the Windows test host: identity, the 17 parameters, and the MIDI events
#     of the default pattern (4 bars at 120 BPM) at the same sample positions as on Linux;
#   - the editors under wine on a private X server (Xvfb): the size at the default scale and at a
#     stored scale of 1.5, a click on MUTE, closing and unloading, the screenshots against the
#     Linux editor's on the same server (ShotComparison.h), two editors in one process,
#     settings that cannot be used, and "Save As": its dialog inside the editor saving a typed name.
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

# The settings file of the Windows plug-in under wine (in the application-data folder of wine's
# user) and of the Linux plug-in (under the private home folder of the Linux runs).
windows_appdata() {
    echo "$work/wine-$1/drive_c/users/$(id -un)/AppData/Roaming"
}
linux_home="$work/linux-home"
settings_files() {
    echo "$(windows_appdata "$1")/Norquill/NQ-KELVO free.ini"
    echo "$linux_home/.config/Norquill/NQ-KELVO free.ini"
}

# Writes the stored window scale into both settings files, as a user's earlier session would have
# left it; no scale removes them (the plug-in's defaults).
store_scale() {
    local arch="$1" scale="$2" file
    while IFS= read -r file; do
        rm -f "$file"
        if [ -n "$scale" ]; then
            mkdir -p "$(dirname "$file")"
            printf '<?xml version="1.0" encoding="UTF-8"?>\n<PROPERTIES>\n  <VALUE name="window_scalefactor" val="%s"/>\n</PROPERTIES>\n' \
                "$scale" > "$file"
        fi
    done < <(settings_files "$arch")
}

# Runs the editor mode on both builds with the same script, in $work (where the shots land); "%os%"
# in a word becomes "linux" or "windows", and the reports are NAME-linux.out and NAME-windows.out.
# Fails (and says why) when the Windows run does not end well.
run_editors() {
    local arch="$1" name="$2" windows_plugin="$3" linux_plugin="$4"
    shift 4
    (cd "$work" && env -u XDG_CONFIG_HOME HOME="$linux_home" "$linux_host" editor "$linux_plugin" "${@//%os%/linux}" \
        > "$name-linux.out" 2> "$name-linux.err") || true
    if (cd "$work" && run_wine "$arch" editor "$windows_plugin" "${@//%os%/windows}" \
            > "$name-windows.out" 2> "$name-windows.err") && grep -q '^done ' "$work/$name-windows.out"; then
        return 0
    fi
    fail "$name: the Windows editor run failed or hung: $(grep '^error ' "$work/$name-windows.out" | head -n 1) (see $work/$name-windows.out)"
    return 1
}

# The width and height of the first line of a kind ("open", "size") in a report.
reported_size() {
    sed -n "s/^$1 .* width=\\([0-9]*\\) height=\\([0-9]*\\).*/\\1x\\2/p" "$2" | head -n 1
}

compare_shot() {
    local name="$1" shot="$2" scale="$3"
    if "$linux_host" compare-shots "$work/$shot-linux.png" "$work/$shot-windows.png" --scale "$scale" \
            > "$work/$shot.compare" 2>&1; then
        pass "$name: $shot.png matches the Linux editor's ($(tail -n 1 "$work/$shot.compare"))"
    else
        fail "$name: $shot.png differs from the Linux editor's:"
        head -n 10 "$work/$shot.compare"
    fi
}

# All runs share the X server's pointer: each run's first and last step park it where no editor
# is, so that no run starts with an editor under it.
park=(1600 900)

# The editor at a stored scale: its size, a click on MUTE (16,15 at scale 1) switching "Midi
# Mute" on, the MIDI written before and after, the shots before and after against Linux, and a
# clean close and unload.
check_editor() {
    local arch="$1" label="$2" windows_plugin="$3" linux_plugin="$4" scale="$5" expected_size="$6"
    local name="$arch-$label-editor-$scale" mute_x mute_y
    mute_x="$(awk -v s="$scale" 'BEGIN { printf "%d", 16 * s }')"
    mute_y="$(awk -v s="$scale" 'BEGIN { printf "%d", 15 * s }')"

    store_scale "$arch" "$([ "$scale" = 1 ] || echo "$scale")"
    # The recorder's rec button hides while the transport runs and shows again once the plug-in
    # has seen it stop: a stopped bar follows the muted one, and the shot waits for the button.
    if ! run_editors "$arch" "$name" "$windows_plugin" "$linux_plugin" \
            move "${park[@]}" wait 300 settle shot "$name-%os%.png" play 1 click "$mute_x" "$mute_y" \
            until-param "Midi Mute" 1 settle params play 1 play 1 stopped wait 1500 settle shot "$name-mute-%os%.png" move "${park[@]}" \
            close; then
        return
    fi
    pass "$name: the editor opened, closed and the plug-in unloaded without a crash or a hang"

    local size
    size="$(reported_size open "$work/$name-windows.out")"
    if [ "$size" = "$expected_size" ]; then
        pass "$name: the editor opens at $size"
    else
        fail "$name: the editor opens at $size, expected $expected_size"
    fi

    if grep -q '^param .*name="Midi Mute" value=1\.0' "$work/$name-windows.out"; then
        pass "$name: a click on MUTE at $mute_x,$mute_y sets Midi Mute"
    else
        fail "$name: a click on MUTE at $mute_x,$mute_y left Midi Mute at $(sed -n 's/^param .*name="Midi Mute" value=\([^ ]*\).*/\1/p' "$work/$name-windows.out")"
    fi

    # A bar of the default pattern before the click, none in the (running) bar after it.
    local events
    events="$(grep -c '^event ' "$work/$name-windows.out" || true)"
    if diff <(grep '^event \|^play ' "$work/$name-linux.out") <(grep '^event \|^play ' "$work/$name-windows.out") \
            > "$work/$name-events.diff" && [ "$events" -gt 0 ] \
            && grep '^play ' "$work/$name-windows.out" | tail -n 2 | head -n 1 | grep -q ' events=0 '; then
        pass "$name: with the editor open the plug-in writes the Linux build's $events MIDI events, and none once muted"
    else
        fail "$name: the MIDI written with the editor open differs from the Linux build's or goes on after MUTE:"
        head -n 10 "$work/$name-events.diff"
    fi

    compare_shot "$name" "$name" "$scale"
    compare_shot "$name" "$name-mute" "$scale"
}

# Two editors of two instances (the VST3 and the VST2) in one Windows host process, closed in the
# order they opened and then in the other order; after each first close the editor left open still
# draws and takes a click on MUTE.
check_two_editors() {
    local arch="$1" vst3="$2" vst2="$3" name="$1-two-editors"
    store_scale "$arch" ""
    if ! (cd "$work" && run_wine "$arch" editor "$vst3" wait 200 settle use 2 "$vst2" settle \
            use 1 close use 2 settle click 16 15 until-param "Midi Mute" 1 params close \
            use 1 open settle use 2 open settle use 2 close use 1 settle click 16 15 until-param "Midi Mute" 1 params close \
            > "$name.out" 2> "$name.err") || ! grep -q '^done ' "$work/$name.out"; then
        fail "$name: two editors in one process failed or hung: $(grep '^error ' "$work/$name.out" | head -n 1) (see $work/$name.out)"
    elif [ "$(grep -c '^settle ' "$work/$name.out")" = 6 ] && [ "$(grep -c '^close ' "$work/$name.out")" = 4 ] \
            && grep -q '^param instance=1 .*name="Midi Mute" value=1\.0' "$work/$name.out" \
            && grep -q '^param instance=2 .*name="Midi Mute" value=1\.0' "$work/$name.out"; then
        pass "$name: the VST3's and the VST2's editors in one process closed in either order; the one left open drew and took a click"
    else
        fail "$name: not every editor drew, took its click and closed (see $work/$name.out)"
    fi
}

# Whether two sizes WIDTHxHEIGHT are the same; a VST3 host fits the height to the editor's fixed
# ratio and may round it either way.
same_size() {
    local label="$1" a="$2" b="$3"
    [ "$label" = vst3 ] || { [ "$a" = "$b" ]; return; }
    [ "${a%x*}" = "${b%x*}" ] && [ $(( ${a#*x} - ${b#*x} )) -ge -1 ] && [ $(( ${a#*x} - ${b#*x} )) -le 1 ]
}

# Settings the plug-in cannot use: a scale that is no number, and an application-data folder that
# cannot be made (a file stands in its place). The editor opens as the Linux one does with the
# same file (the default size when there is no folder) and closes cleanly.
check_unusable_settings() {
    local arch="$1" label="$2" windows_plugin="$3" linux_plugin="$4"
    local name="$arch-$label-garbage-scale" linux_size windows_size

    store_scale "$arch" "garbage"
    # The size once the plug-in has applied its limits (a VST3 host may report the stored size
    # at the opening, before its size negotiation).
    if run_editors "$arch" "$name" "$windows_plugin" "$linux_plugin" wait 200 settle size close; then
        linux_size="$(reported_size size "$work/$name-linux.out")"
        windows_size="$(reported_size size "$work/$name-windows.out")"
        if [ -n "$windows_size" ] && same_size "$label" "$windows_size" "$linux_size"; then
            pass "$name: a settings file with a garbage scale shows the editor at $windows_size, as on Linux"
        else
            fail "$name: a settings file with a garbage scale shows the editor at $windows_size, on Linux at $linux_size"
        fi
    fi

    name="$arch-$label-no-appdata"
    local appdata
    appdata="$(windows_appdata "$arch")"
    store_scale "$arch" ""
    mv "$appdata" "$appdata.kept"
    touch "$appdata"
    if (cd "$work" && run_wine "$arch" editor "$windows_plugin" wait 200 settle close > "$name.out" 2> "$name.err") \
            && grep -q '^done ' "$work/$name.out" && [ "$(reported_size open "$work/$name.out")" = 1000x398 ]; then
        pass "$name: without an application-data folder the editor opens at 1000x398 and closes cleanly"
    else
        fail "$name: without an application-data folder the editor did not open at 1000x398 and close cleanly (see $work/$name.out)"
    fi
    rm -f "$appdata"
    mv "$appdata.kept" "$appdata"
}

# "Save As" in the editor at 100 %: the dialog is drawn inside the editor (a shot of it open), a
# name typed at once goes into its name field, and a real click on its Save button (the dialog is
# centred in the editor, its button at 746,362) saves the preset into the preset folder's "User"
# sub-folder under wine's Documents folder.
check_save_dialog() {
    local arch="$1" label="$2" plugin="$3" name="$1-$2-save-dialog" preset
    store_scale "$arch" ""
    if ! (cd "$work" && run_wine "$arch" editor "$plugin" move "${park[@]}" wait 300 settle click 715 12 settle \
            shot "$name.png" key w key i key n key d key o key w key s key f key i key r key s key t \
            click 746 362 settle move "${park[@]}" > "$name.out" 2> "$name.err") || ! grep -q '^done ' "$work/$name.out"; then
        fail "$name: the save dialog run failed or hung: $(grep '^error ' "$work/$name.out" | head -n 1) (see $work/$name.out)"
        return
    fi
    preset="$(find -L "$work/wine-$arch/drive_c/users" -path '*/KELVO free Preset/User/windowsfirst.zip' 2>/dev/null | head -n 1)"
    if [ -n "$preset" ] && python3 -c 'import sys, zipfile; z = zipfile.ZipFile (sys.argv[1]); sys.exit (z.namelist() != ["windowsfirst.nqkelvo"] or z.testzip() is not None)' "$preset"; then
        pass "$name: the dialog opened inside the editor ($name.png), took the typed name and its Save button saved $(basename "$preset")"
    else
        fail "$name: no valid windowsfirst.zip in the preset folder's User sub-folder after a click on the dialog's Save button (see $work/$name.out and $name.png)"
    fi
    rm -f "$preset"
}

check_editors() {
    local arch="$1" vst3="$2" vst2="$3" label plugin linux_plugin
    for label in vst3 vst2; do
        if [ "$label" = vst3 ]; then
            plugin="$vst3"; linux_plugin="$linux_artefacts/VST3/NQ-KELVO_free(x64).vst3"
        else
            plugin="$vst2"; linux_plugin="$linux_artefacts/VST/NQ-KELVO_free(x64).so"
        fi
        check_editor "$arch" "$label" "$plugin" "$linux_plugin" 1 1000x398
        check_editor "$arch" "$label" "$plugin" "$linux_plugin" 1.5 1500x597
        check_unusable_settings "$arch" "$label" "$plugin" "$linux_plugin"
        check_save_dialog "$arch" "$label" "$plugin"
    done
    check_two_editors "$arch" "$vst3" "$vst2"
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

    # The 32-bit editors are checked by hand (README): under qemu they would take many minutes.
    if [ "$arch" = x64 ]; then
        check_editors "$arch" "$vst3" "$vst2"
    fi
}

started_prefixes=()
xvfb_pid=""
stop_servers() {
    for prefix in "${started_prefixes[@]}"; do
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    done
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
}

# A private X server for every wine run and the Linux editor runs: wine draws the editors on it,
# and wine's desktop process, which the first run starts, must find the same display each time.
# Its number is taken from a high range: JUCE programs without $DISPLAY connect to :0, and they
# must not find (and lose) this one.
start_xvfb() {
    local attempt number tries
    for attempt in $(seq 0 49); do
        number=$(( 100 + ($$ + attempt) % 900 ))
        rm -f "$work/xvfb.display"
        # The server writes its number once it takes connections, or ends when the number is taken.
        Xvfb ":$number" -displayfd 5 -screen 0 2048x1024x24 -nolisten tcp -noreset \
            5> "$work/xvfb.display" > "$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for tries in $(seq 100); do
            if [ -s "$work/xvfb.display" ]; then
                export DISPLAY=":$number"
                return
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    echo "Xvfb did not start (scripts/install-deps.sh installs it): $(cat "$work/xvfb.log")" >&2
    exit 1
}

# Wine must not offer to install Mono or Gecko.
unset WAYLAND_DISPLAY
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$work"
trap stop_servers EXIT
start_xvfb

for arch in "${arches[@]}"; do
    check_arch "$arch"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
