#!/usr/bin/env bash
# Checks the built plug-ins' windows in Ardour 7 (Debian's `ardour`) on an Xvfb display of its own
# with openbox as the window manager. For the VST3 and the VST2 in turn, on a MIDI track of a
# session prepared with `ardour7-lua` whose plug-in window Ardour opens when it loads it:
#   1. at a stored scale of 1.0: Resize > 200 % and then Resize > 50 % through the plug-in's own main
#      menu (real pointer clicks through XTest); after each, the window Ardour gave the plug-in,
#      read from the X server, must become 2000 x 796 and then 500 x 199;
#   2. at a stored scale of 0.5 (what 50 % leaves): the window Ardour gave must equal the plug-in's
#      own window (the size its editor draws at), 550 x 218.
# At every size the editor's drawing must cover the plug-in's window: none of its quarters may be
# one flat colour (a part the editor has not drawn keeps the background).
# Every wait polls until what it waits for holds, within a bound (ARDOUR_CHECK_TIMEOUT seconds,
# default 60). Prints one line per size read and leaves screenshots of the plug-in windows in OUTDIR.
#   scripts/ardour-check.sh [OUTDIR]     (BUILD_DIR: the build folder, default build)
# Exit code 0 when every check held, 1 when one did not, 2 when a tool or a plug-in is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_DIR="${BUILD_DIR:-build}"
OUT="$(mkdir -p "${1:-$BUILD_DIR/ardour-check}" && cd "${1:-$BUILD_DIR/ardour-check}" && pwd)"
TIMEOUT="${ARDOUR_CHECK_TIMEOUT:-60}"
ARTEFACTS="$BUILD_DIR/plugin/NqKelvoFree_artefacts/Release"
VST3_BUNDLE="$ARTEFACTS/VST3/NQ-KELVO_free(x64).vst3"
VST2_LIBRARY="$(find "$ARTEFACTS/VST" -maxdepth 1 -name '*.so' -print -quit 2>/dev/null || true)"

started=()   # processes this script started, stopped in reverse order at the end
failures=0

stop_process() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

cleanup() {
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        stop_process "${started[i]}"
    done
    rm -rf "$WORK"
}

fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# Runs "$@" every 100 ms until it succeeds; false after TIMEOUT seconds, or at once when "$@"
# returns 99 (what it waits for can no longer happen).
poll() {
    local deadline=$((SECONDS + TIMEOUT))
    until "$@"; do
        (($? != 99 && SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

#---------------------------------------------------------------------------------------------------
# The display, the window manager and a home folder of their own.
# The display number is taken from 50 up, never :0: programs started without DISPLAY (JUCE
# programs, for one) connect to :0 and would lose it when the check ends.
start_display() {
    local number
    for number in $(seq 50 99); do
        Xvfb ":$number" -displayfd 3 -screen 0 3000x1600x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
        local server=$!
        if poll display_ready "$server"; then
            started+=("$server")
            break
        fi
        stop_process "$server"
    done
    [[ -s "$WORK/display" ]] || { echo "ardour-check: Xvfb did not start" >&2; exit 2; }
    export DISPLAY=":$(head -n1 "$WORK/display")"

    openbox >"$WORK/openbox.log" 2>&1 &
    started+=($!)
    poll window_manager_runs || { echo "ardour-check: openbox did not start" >&2; exit 2; }
}

# True once the server wrote its number; false at once when it ended (the number was taken).
display_ready() {
    [[ -s "$WORK/display" ]] && return 0
    kill -0 "$1" 2>/dev/null || return 99
    return 1
}

window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Ardour: the dummy audio engine started at once, the VST2 folder, both formats listed.
prepare_home() {
    export HOME="$WORK/home"
    mkdir -p "$HOME/.vst3" "$HOME/vst" "$HOME/.config/ardour7"
    # Kept times: Ardour drops a cache entry older than the plug-in, and the cache file keeps whole
    # seconds only, so a copy made in the second of the scan would be listed as not scanned.
    cp -rp "$VST3_BUNDLE" "$HOME/.vst3/"
    cp -p "$VST2_LIBRARY" "$HOME/vst/"
    touch "$HOME/.config/ardour7/.a7"
    cat >"$HOME/.config/ardour7/config" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<Ardour>
  <Config>
    <Option name="hide-dummy-backend" value="0"/>
    <Option name="plugin-path-lxvst" value="$HOME/vst"/>
    <Option name="conceal-vst2-if-vst3-exists" value="0"/>
  </Config>
  <Extra>
    <AudioMIDISetup>
      <EngineStates>
        <State backend="None (Dummy)" driver="Normal Speed" device="Silence" input-device="" output-device="" sample-rate="48000" buffer-size="1024" n-periods="0" input-latency="0" output-latency="0" lm-input="" lm-output="" active="1" use-buffered-io="0" midi-option="1 in, 1 out, Silence" lru="1">
          <MIDIDevices/>
        </State>
      </EngineStates>
    </AudioMIDISetup>
  </Extra>
</Ardour>
EOF
    export ARDOUR_TRY_AUTOSTART_ENGINE=1

    # Ardour lists only plug-ins its scanners have indexed (Preferences > Plugins > Scan).
    local tools
    tools="$(dirname "$(find /usr/lib/ardour*/ -maxdepth 1 -name ardour-vst3-scanner -print -quit)")"
    LD_LIBRARY_PATH="$tools" "$tools/ardour-vst3-scanner" -f -q "$HOME/.vst3/$(basename "$VST3_BUNDLE")"
    LD_LIBRARY_PATH="$tools" "$tools/ardour-vst-scanner" -f -q "$HOME/vst/$(basename "$VST2_LIBRARY")"
}

# The plug-in's settings file with the given stored scale.
store_scale() {
    local folder="$HOME/.config/Norquill"
    mkdir -p "$folder"
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<PROPERTIES>\n  <VALUE name="window_scalefactor" val="%s"/>\n</PROPERTIES>\n' "$1" \
        >"$folder/NQ-KELVO free.ini"
}

# A session with one MIDI track holding the plug-in (VST3 or LXVST), saved so that Ardour opens
# the plug-in's own window when it loads the session. Prints the session file.
make_session() {
    local format="$1" name="$2" folder="$WORK/$2"
    cat >"$WORK/$name.lua" <<EOF
AudioEngine:set_backend ("None (Dummy)", "", "")
AudioEngine:start (false)
local s = create_session ("$folder", "$name", 48000)
assert (s, "no session")
local tracks = s:new_midi_track (ARDOUR.ChanCount (ARDOUR.DataType ("midi"), 1), ARDOUR.ChanCount (ARDOUR.DataType ("audio"), 2),
                                 true, ARDOUR.PluginInfo (), nil, nil, 1, "Kelvo", ARDOUR.PresentationInfo.max_order,
                                 ARDOUR.TrackMode.Normal, true, false)
local track = tracks:front ()
local plugin = ARDOUR.LuaAPI.new_plugin (s, "NQ-KELVO free", ARDOUR.PluginType.$format, "")
assert (not plugin:isnil (), "the plug-in was not found")
track:add_processor_by_index (plugin, 0, nil, true)
print ("window P-" .. track:to_stateful ():id ():to_s () .. "-" .. plugin:to_stateful ():id ():to_s ())
s:save_state ("")
close_session ()
EOF
    local output window
    output="$(ardour7-lua "$WORK/$name.lua" 2>&1)" || true
    window="$(sed -n 's/^window \(P-[0-9]*-[0-9]*\)$/\1/p' <<<"$output")"
    [[ -n "$window" ]] || { echo "ardour-check: no session with the $format plug-in:" >&2; echo "$output" | tail -n 20 >&2; exit 2; }

    # Ardour keeps the windows of a session in its "UI" node; a plug-in window marked visible
    # opens with the session.
    local ui="<Window name=\"$window\" visible=\"1\" x-off=\"0\" y-off=\"0\" x-size=\"-1\" y-size=\"-1\" custom-ui=\"1\"/>"
    local file="$folder/$name.ardour"
    if grep -q '<UI>' "$file"; then
        sed -i "s#<UI>#<UI>$ui#" "$file"
    elif grep -q '<Extra>' "$file"; then
        sed -i "s#<Extra>#<Extra><UI>$ui</UI>#" "$file"
    else
        sed -i "s#</Session>#<Extra><UI>$ui</UI></Extra></Session>#" "$file"
    fi
    echo "$file"
}

#---------------------------------------------------------------------------------------------------
# Windows on the X server.
window_size() {
    xwininfo -id "$1" 2>/dev/null | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { if (w) print w "x" h }'
}

window_origin() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }'
}

parent_window() {
    xwininfo -children -id "$1" 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}

is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# JUCE's windows (the plug-in's own, its menus) carry Motif hints; Ardour's GTK windows do not.
is_juce_window() {
    xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | grep -q ' = '
}

# The windows below `$1`, depth first.
windows_below() {
    xwininfo -tree -id "$1" 2>/dev/null | tail -n +6 | grep -o '0x[0-9a-f]\+' || true
}

find_plugin_toplevel() {
    toplevel="$(xdotool search --onlyvisible --name '^Kelvo: ' 2>/dev/null | head -n1)"
    [[ -n "$toplevel" ]]
}

find_plugin_window() {
    local w
    for w in $(windows_below "$toplevel"); do
        if is_juce_window "$w" && is_viewable "$w"; then
            plugin_window="$w"
            return 0
        fi
    done
    return 1
}

# The JUCE menus open on the screen: viewable top-level JUCE windows.
open_menus() {
    local w
    for w in $(xwininfo -root -children 2>/dev/null | tail -n +7 | grep -o '0x[0-9a-f]\+'); do
        is_juce_window "$w" && is_viewable "$w" && echo "$w"
    done
    return 0
}

menus_open() {
    menus=($(open_menus))
    ((${#menus[@]} >= $1))
}

menus_closed() {
    [[ -z "$(open_menus)" ]]
}

# True once the plug-in window has the size `$1` and the host window that size with the host's
# frame (`frame`: the rows Ardour's VST2 window adds below the plug-in's, read as it opened), both
# read twice 300 ms apart.
sizes_hold() {
    local host_size plugin_size
    host_size="$(window_size "$host_window")"
    plugin_size="$(window_size "$plugin_window")"
    [[ "$plugin_size" == "$1" && "$host_size" == "${1%x*}x$((${1#*x} + frame))" ]] || return 1
    sleep 0.3
    [[ "$(window_size "$host_window")" == "$host_size" && "$(window_size "$plugin_window")" == "$plugin_size" ]]
}

# True once both windows keep their sizes for 1 s, whatever they are.
sizes_settled() {
    local host_size plugin_size
    host_size="$(window_size "$host_window")"
    plugin_size="$(window_size "$plugin_window")"
    sleep 1
    [[ -n "$host_size" && "$(window_size "$host_window")" == "$host_size" && "$(window_size "$plugin_window")" == "$plugin_size" ]]
}

# True once window `$1` shows something other than the image `$2`.
window_differs() {
    local differing
    differing="$(import -window "$1" png:- 2>/dev/null | compare -metric AE - "$2" null: 2>&1)"
    [[ "${differing%% *}" =~ ^[0-9]+$ ]] && ((${differing%% *} > 0))
}

drawing_covers_window() {
    local deviations
    deviations="$(import -window "$plugin_window" png:- 2>/dev/null \
        | convert - -crop 50%x50% +repage -format '%[fx:standard_deviation] ' info: 2>/dev/null)" || return 1
    [[ -n "$deviations" ]] && awk '{ for (i = 1; i <= NF; i++) if ($i < 0.01) exit 1 }' <<<"$deviations"
}

report_sizes() {
    local label="$1"
    local host_size plugin_size
    host_size="$(window_size "$host_window")"
    plugin_size="$(window_size "$plugin_window")"
    echo "$label: host window $host_size, plug-in window $plugin_size"
    import -window "$toplevel" "$OUT/$label.png" 2>/dev/null || echo "($label: no screenshot)"
}

#---------------------------------------------------------------------------------------------------
# Ardour with a session, until its plug-in window shows.
open_ardour() {
    ardour -n -a "$1" >"$WORK/ardour-$2.log" 2>&1 &
    ardour_pid=$!
    started+=("$ardour_pid")

    if ! poll find_plugin_toplevel || ! poll find_plugin_window; then
        echo "ardour-check: Ardour showed no plug-in window ($2); its log:" >&2
        tail -n 30 "$WORK/ardour-$2.log" >&2
        exit 2
    fi

    host_window="$(parent_window "$plugin_window")"
    poll sizes_settled || true
    local host_size plugin_size
    host_size="$(window_size "$host_window")"
    plugin_size="$(window_size "$plugin_window")"
    frame=$((${host_size#*x} - ${plugin_size#*x}))
    echo "$2: Ardour's window adds $frame rows to the plug-in's"
}

close_ardour() {
    stop_process "$ardour_pid"
    poll menus_closed || true
}

# Resize > `$1` % through the plug-in's main menu, the editor being at `$2` %: the menu button at
# (344, 12) and its "Resize" item at (380, 81) of the editor at 100 %; the sub-menu lists 50 % to
# 200 % in sixteen rows of equal height.
zoom_from_menu() {
    local percent="$1" scale="$2" x y
    read -r x y < <(window_origin "$plugin_window")
    xdotool mousemove $((x + 344 * scale / 100)) $((y + 12 * scale / 100)) click 1
    poll menus_open 1 || { fail "the main menu did not open"; return 1; }
    xdotool mousemove $((x + 380 * scale / 100)) $((y + 81 * scale / 100))
    poll menus_open 2 || { fail "the Resize sub-menu did not open"; return 1; }

    local submenu="" w
    for w in "${menus[@]}"; do
        local mx my
        read -r mx my < <(window_origin "$w")
        ((mx > x + 380 * scale / 100)) && submenu="$w"
    done
    [[ -n "$submenu" ]] || { fail "no Resize sub-menu right of the menu"; return 1; }

    local sx sy size width height row=$(((percent - 50) / 10))
    read -r sx sy < <(window_origin "$submenu")
    size="$(window_size "$submenu")"
    width="${size%x*}" height="${size#*x}"
    import -window "$submenu" "$WORK/submenu.png" 2>/dev/null
    xdotool mousemove $((sx + width / 2)) $((sy + (2 * row + 1) * height / 32))
    poll window_differs "$submenu" "$WORK/submenu.png" || { fail "the row under the pointer did not light"; return 1; }
    xdotool click 1
    poll menus_closed || fail "the menu stayed open"
}

check_menu_zoom() {
    local format="$1" session
    store_scale 1.0
    session="$(make_session "$format" "zoom-$format")"
    open_ardour "$session" "zoom-$format"
    poll sizes_hold 1000x398 || fail "$format: the window did not open at 1000x398"
    poll drawing_covers_window || fail "$format: at 100 % the editor does not draw over its whole window"
    report_sizes "$format-100"

    local step from=100
    for step in 200:2000x796 50:500x199; do
        local percent="${step%%:*}" expected="${step#*:}"
        zoom_from_menu "$percent" "$from" || continue
        poll sizes_hold "$expected" || fail "$format: after Resize > $percent % the windows are not $expected"
        poll drawing_covers_window || fail "$format: after Resize > $percent % the editor does not draw over its whole window"
        report_sizes "$format-$percent"
        from="$percent"
    done

    close_ardour
}

check_stored_half_scale() {
    local format="$1" session
    store_scale 0.5
    session="$(make_session "$format" "stored-$format")"
    open_ardour "$session" "stored-$format"
    poll sizes_hold 550x218 || fail "$format: at a stored 0.5 the windows are not both 550x218"
    poll drawing_covers_window || fail "$format: at a stored 0.5 the editor does not draw over its whole window"
    report_sizes "$format-stored-50"
    close_ardour
}

main() {
    local tool
    for tool in ardour ardour7-lua Xvfb openbox xdotool xwininfo xprop import convert compare; do
        command -v "$tool" >/dev/null || { echo "ardour-check: $tool is missing (apt-get install ardour openbox xdotool x11-utils imagemagick xvfb)" >&2; exit 2; }
    done
    [[ -d "$VST3_BUNDLE" && -f "$VST2_LIBRARY" ]] || { echo "ardour-check: build the plug-ins first (scripts/build.sh)" >&2; exit 2; }

    WORK="$(mktemp -d)"
    trap cleanup EXIT
    start_display
    prepare_home

    local format
    for format in VST3 LXVST; do
        check_menu_zoom "$format"
        check_stored_half_scale "$format"
    done

    echo "screenshots: $OUT"
    if ((failures > 0)); then
        echo "ardour-check: $failures check(s) failed"
        exit 1
    fi
    echo "ardour-check: every check held"
}

# Sourced (to try the steps by hand), it only defines them.
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    main
fi
