#!/usr/bin/env bash
# Installs the packages, builds, installs the plug-ins into ~/.vst3 and ~/.vst and renders the
# default pattern (4 bars at 120 BPM) through the installed VST3 into a MIDI file.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
BUILD_DIR=build scripts/build.sh

artefacts="build/plugin/NqKelvoFree_artefacts/Release"
mkdir -p "$HOME/.vst3" "$HOME/.vst"
rm -rf "$HOME/.vst3/NQ-KELVO_free(x64).vst3"
cp -r "$artefacts/VST3/NQ-KELVO_free(x64).vst3" "$HOME/.vst3/"
cp "$artefacts/VST/NQ-KELVO_free(x64).so" "$HOME/.vst/"
echo "Installed into $HOME/.vst3 and $HOME/.vst"

out="$PWD/demo.mid"
build/tools/nq_testhost render "$HOME/.vst3/NQ-KELVO_free(x64).vst3" "$out" --bpm 120 --bars 4
echo "Demo rendered to $out"
