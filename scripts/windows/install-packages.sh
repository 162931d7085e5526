#!/usr/bin/env bash
# Installs what the Windows cross build and its wine checks need, on top of the Linux build's
# packages. With --x86-runtime also the 32-bit wine and qemu-user for the 32-bit x86 runs.
set -euo pipefail
cd "$(dirname "$0")/../.."

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# The image libraries are cross-built from Debian's source packages, which need deb-src entries.
# They mirror the configured binary sources, so no archive is named here.
add_source_entries() {
    if grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return
    fi
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            | $SUDO tee /etc/apt/sources.list.d/nq-deb-src.sources >/dev/null
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            | $SUDO tee /etc/apt/sources.list.d/nq-deb-src.list >/dev/null
    fi
}

scripts/install-deps.sh
add_source_entries

packages=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev dpkg-dev wine wine64)

if [ "${1:-}" = "--x86-runtime" ]; then
    $SUDO dpkg --add-architecture i386
    packages+=(wine32:i386 qemu-user)
fi

$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
