#!/usr/bin/env bash
# Installs the packages, builds, and runs every test (the soak of each format included).
#   scripts/test.sh              Release build in build/
#   scripts/test.sh --sanitize   ASan + UBSan build in build-asan/
#   scripts/test.sh --tsan       ThreadSanitizer build (clang-22) in build-tsan/: the tests where host
#                                threads save and load state while the editor edits the trees, and
#                                the unit preset loads that edit them under the tree lock
#   scripts/test.sh --realtime   clang-22 real-time sanitizer build in build-rtsan/: any allocation,
#                                lock, system call or I/O in the block processing fails the run
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
    --tsan)
        scripts/install-deps.sh --tsan
        # Only the unit tests: the plug-in libraries would need the sanitizer's runtime from their host.
        cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-22 \
            -DCMAKE_CXX_COMPILER=clang++-22 -DNQ_SANITIZE_THREAD=ON -DNQ_BUILD_BENCHMARKS=OFF
        cmake --build build-tsan -j "${JOBS:-$(nproc)}" --target nq_unit_tests
        export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
        exec build-tsan/tests/nq_unit_tests --gtest_filter='EditorTrees.*:WidgetBindings.*:UnbuiltUnitPresets.*'
        ;;
    --sanitize)
        scripts/install-deps.sh
        export BUILD_DIR=build-asan BUILD_TYPE=RelWithDebInfo
        scripts/build.sh -DNQ_SANITIZE=ON -DNQ_BUILD_BENCHMARKS=OFF
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp"
        ;;
    --realtime)
        scripts/install-deps.sh --realtime
        export BUILD_DIR=build-rtsan BUILD_TYPE=RelWithDebInfo
        scripts/build.sh -DCMAKE_C_COMPILER=clang-22 -DCMAKE_CXX_COMPILER=clang++-22 \
            -DNQ_REALTIME_SANITIZER=ON -DNQ_BUILD_BENCHMARKS=OFF
        export RTSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
        ;;
    *)
        scripts/install-deps.sh
        export BUILD_DIR=build
        scripts/build.sh
        ;;
esac

cd "$BUILD_DIR"
ctest --output-on-failure -j "${JOBS:-$(nproc)}"
