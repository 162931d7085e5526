#!/usr/bin/env bash
# Writes PNGs of the whole editor at 50 %, 100 % and 200 % into OUTDIR (default build/screenshots):
#   xvfb-vst3-050.png, xvfb-vst3-100.png, xvfb-vst3-200.png, and xvfb-vst3-*-page2.png after the
#   transport played a bar and the page button was clicked,
# through the built VST3 in the test host's editor mode under a private Xvfb, each with a private
# home folder whose settings file stores the scale, and render-050.png, render-100.png,
# render-200.png rendered in-process with no display. Builds first when the build is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${BUILD_DIR:-build}"
OUTDIR="$(mkdir -p "${1:-$BUILD_DIR/screenshots}" && cd "${1:-$BUILD_DIR/screenshots}" && pwd)"
TESTHOST="$BUILD_DIR/tools/nq_testhost"
VST3="$BUILD_DIR/plugin/NqKelvoFree_artefacts/Release/VST3/NQ-KELVO_free(x64).vst3"

if [ ! -x "$TESTHOST" ] || [ ! -d "$VST3" ] || [ ! -x "$BUILD_DIR/tools/nq_editor_shots" ]; then
    BUILD_DIR="$BUILD_DIR" scripts/build.sh
fi

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# A display number from 100 up that no other server holds (a server refuses a number in use and
# ends at once); Xvfb writes the number once it accepts connections.
display=""
for attempt in $(seq 0 49); do
    number=$((100 + ($$ + attempt) % 900))
    : >"$work/display"
    Xvfb ":$number" -displayfd 3 -screen 0 4200x1700x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    while kill -0 "$xvfb_pid" 2>/dev/null && ! grep -q . "$work/display"; do sleep 0.05; done
    if grep -qx "$number" "$work/display"; then display=":$number"; break; fi
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
done
[ -n "$display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

# The stored scale, the file name and the width the editor ends at over 1000 (50 % is held at its
# smallest width, 550).
for set in 0.5:050:0.55 1.0:100:1.0 2.0:200:2.0; do
    IFS=: read -r scale name factor <<<"$set"
    home="$work/home-$name"
    mkdir -p "$home/.config/Norquill"
    cat >"$home/.config/Norquill/NQ-KELVO free.ini" <<INI
<?xml version="1.0" encoding="UTF-8"?>

<PROPERTIES>
  <VALUE name="window_scalefactor" val="$scale"/>
</PROPERTIES>
INI
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" DISPLAY="$display" \
        "$TESTHOST" editor "$VST3" wait 300 settle size shot "$OUTDIR/xvfb-vst3-$name.png" | grep -E '^(size|shot|error)'
    # The transport played a bar (the last step's LED stays lit), then the page button shows 17..32.
    page_button="$(awk -v f="$factor" 'BEGIN { printf "%d %d", 551 * f, 216 * f }')"
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" DISPLAY="$display" \
        "$TESTHOST" editor "$VST3" wait 300 play 1 click $page_button wait 200 settle \
        shot "$OUTDIR/xvfb-vst3-$name-page2.png" | grep -E '^(shot|error)'
done

# The same editor rendered in-process with no display (render-050.png, render-100.png,
# render-200.png).
"$BUILD_DIR/tools/nq_editor_shots" "$OUTDIR"

echo "screenshots in $OUTDIR"
