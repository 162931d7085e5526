#!/usr/bin/env bash
# Cross-builds static libpng and libjpeg-turbo for one Windows architecture from Debian's source
# packages (Debian's JUCE has its bundled copies removed; zlib comes from libz-mingw-w64-dev).
#   scripts/windows/build-image-libs.sh x64|x86 DEPS_DIR
# Installs into DEPS_DIR/ARCH and skips the work when that is already complete, so one run of
# the build reuses them for every configuration.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo="$PWD"

arch="$1"
deps="$(realpath -m "$2")"
case "$arch" in
    x64) toolchain="$repo/cmake/toolchains/mingw-w64-x86_64.cmake" ;;
    x86) toolchain="$repo/cmake/toolchains/mingw-w64-i686.cmake" ;;
    *) echo "unknown architecture: $arch" >&2; exit 2 ;;
esac

prefix="$deps/$arch"
stamp="$prefix/.complete"
packages=(libpng1.6 libjpeg-turbo)

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "${packages[*]}" ]; then
    exit 0
fi

# A source index can list a version (often a security update) whose files the archive does not
# serve yet, so each listed version is tried, newest first.
fetch_source() {
    local package="$1" version
    for version in $(apt-cache madison "$package" | awk -F'|' '/Sources/ { gsub(/ /, "", $2); print $2 }' | sort -rV); do
        if apt-get source -qq "$package=$version" >/dev/null 2>&1; then
            return 0
        fi
    done
    apt-get source "$package"
}

fetch_sources() {
    mkdir -p "$deps/src"
    cd "$deps/src"
    for package in "${packages[@]}"; do
        if ! ls -d "$package"-*/ >/dev/null 2>&1; then
            fetch_source "$package"
        fi
    done
    cd "$repo"
}

source_dir() { ls -d "$deps/src/$1"-*/ | head -n 1; }

# cmake_build NAME SOURCE_DIR CMAKE_ARGS...
cmake_build() {
    local name="$1" source="$2"
    shift 2
    local build="$deps/build-$arch/$name"
    rm -rf "$build"
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_POSITION_INDEPENDENT_CODE=ON -Wno-dev "$@" >/dev/null
    cmake --build "$build" -j "${JOBS:-4}" >/dev/null
    cmake --install "$build" >/dev/null
}

fetch_sources
rm -rf "$prefix"

cmake_build libpng "$(source_dir libpng1.6)" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF

jpeg_source="$(source_dir libjpeg-turbo)"
cmake_build libjpeg "$jpeg_source" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF

# JUCE includes jpeglib.h with JPEG_INTERNALS, so the internal header must be there too; and it
# includes it inside a namespace after <windows.h>, where rpcndr.h's global `boolean` would
# otherwise suppress jpeglib's own typedef in that namespace. The type is the same either way.
cp "$jpeg_source/jpegint.h" "$prefix/include/"
sed -i '/#ifndef __RPCNDR_H__/{N;N;s/#ifndef __RPCNDR_H__[^\n]*\n\(typedef unsigned char boolean;\)\n#endif/\1/}' \
    "$prefix/include/jconfig.h"
grep -q '^typedef unsigned char boolean;' "$prefix/include/jconfig.h"
! grep -q '__RPCNDR_H__' "$prefix/include/jconfig.h"

rm -rf "$deps/build-$arch"
echo "${packages[*]}" > "$stamp"
