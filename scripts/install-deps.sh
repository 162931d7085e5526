#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the tools need.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Other builds on the machine may hold the dpkg lock: wait for it rather than fail.
APT="$SUDO apt-get -o DPkg::Lock::Timeout=600"

export DEBIAN_FRONTEND=noninteractive
$APT update -qq
$APT install -y -qq --no-install-recommends \
    cmake ninja-build g++ pkg-config ccache \
    juce-modules-source fst-dev \
    libgtest-dev libbenchmark-dev \
    zlib1g-dev libpng-dev libjpeg-dev libflac-dev libogg-dev libvorbis-dev \
    libfreetype-dev libfontconfig1-dev \
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev \
    libxtst-dev libxdamage-dev xvfb xauth \
    libasound2-dev libcurl4-openssl-dev >/dev/null
