#!/usr/bin/env bash
# Installs the packages, builds, and runs every test.
#   scripts/test.sh              Release build in build/
#   scripts/test.sh --sanitize   ASan + UBSan build in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

if [ "${1:-}" = "--sanitize" ]; then
    export BUILD_DIR=build-asan BUILD_TYPE=RelWithDebInfo
    scripts/build.sh -DNQ_SANITIZE=ON -DNQ_BUILD_BENCHMARKS=OFF
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    export BUILD_DIR=build
    scripts/build.sh
fi

cd "$BUILD_DIR"
ctest --output-on-failure -j "${JOBS:-$(nproc)}"
