#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the tools need.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
    cmake ninja-build g++ pkg-config ccache \
    juce-modules-source fst-dev \
    libgtest-dev libbenchmark-dev \
    zlib1g-dev libpng-dev libjpeg-dev libflac-dev libogg-dev libvorbis-dev \
    libfreetype-dev libfontconfig1-dev \
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev \
    libasound2-dev libcurl4-openssl-dev >/dev/null
