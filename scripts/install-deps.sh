#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the tools need.
#   scripts/install-deps.sh              the packages of the default build
#   scripts/install-deps.sh --realtime   also clang-22 and its sanitizer runtimes
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

packages=(
    cmake ninja-build g++ pkg-config ccache
    juce-modules-source fst-dev
    libgtest-dev libbenchmark-dev
    zlib1g-dev libpng-dev libjpeg-dev libflac-dev libogg-dev libvorbis-dev
    libfreetype-dev libfontconfig1-dev
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev
    libxtst-dev libxdamage-dev xvfb xauth
    libasound2-dev libcurl4-openssl-dev
)

if [ "${1:-}" = "--realtime" ] || [ "${1:-}" = "--tsan" ]; then
    packages+=(clang-22 libclang-rt-22-dev)
fi

# A boot-time update may hold the package manager's lock for a while: wait for it.
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
