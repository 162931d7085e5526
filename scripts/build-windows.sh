#!/usr/bin/env bash
# Cross-builds the Windows deliverables with MinGW-w64 and collects them in build-windows/:
#   NQ-KELVO_free(x64).vst3/Contents/x86_64-win/NQ-KELVO_free(x64).vst3   VST3, 64-bit
#   NQ-KELVO_free(x64).dll                                                 VST2, 64-bit
#   NQ-KELVO_free.vst3/Contents/x86-win/NQ-KELVO_free.vst3                 VST3, 32-bit x86
#   NQ-KELVO_free.dll                                                      VST2, 32-bit x86
# plus the Windows test host in build-windows/testhost/.
#
#   scripts/build-windows.sh [x64|x86|all]     (default: all)
#
# Installs the packages it needs (NQ_SKIP_INSTALL=1 skips that). Build folders: build-win-x64/,
# build-win-x86/; the cross-built image libraries are kept in build-win-deps/ and reused.
set -euo pipefail
cd "$(dirname "$0")/.."

which="${1:-all}"
case "$which" in
    x64|x86) arches=("$which") ;;
    all) arches=(x64 x86) ;;
    *) echo "usage: $0 [x64|x86|all]" >&2; exit 2 ;;
esac

JOBS="${JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}"
export JOBS
deps="$PWD/build-win-deps"
out="$PWD/build-windows"

if [ "${NQ_SKIP_INSTALL:-0}" != 1 ]; then
    scripts/windows/install-packages.sh
fi

build_arch() {
    local arch="$1" toolchain product
    case "$arch" in
        x64) toolchain=mingw-w64-x86_64; product="NQ-KELVO_free(x64)" ;;
        x86) toolchain=mingw-w64-i686;   product="NQ-KELVO_free" ;;
    esac
    local build="build-win-$arch"
    local artefacts="$build/plugin/NqKelvoFree_artefacts/Release"

    scripts/windows/build-image-libs.sh "$arch" "$deps"

    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$toolchain.cmake" \
        -DNQ_WINDOWS_DEPS_DIR="$deps/$arch" \
        -DNQ_BUILD_TESTS=OFF -DNQ_BUILD_BENCHMARKS=OFF
    cmake --build "$build" -j "$JOBS" --target NqKelvoFree_VST3 NqKelvoFree_VST nq_testhost

    mkdir -p "$out/testhost"
    rm -rf "$out/$product.vst3" "$out/$product.dll"
    cp -r "$artefacts/VST3/$product.vst3" "$out/"
    cp "$artefacts/VST/$product.dll" "$out/"
    cp "$build/tools/nq_testhost.exe" "$out/testhost/nq_testhost-$arch.exe"
}

for arch in "${arches[@]}"; do
    build_arch "$arch"
done

echo "Windows deliverables in $out:"
ls -1 "$out"
