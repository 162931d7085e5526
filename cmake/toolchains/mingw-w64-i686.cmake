# Cross build for 32-bit x86 Windows:
#   cmake -S . -B build-win-x86 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-i686.cmake \
#         -DNQ_WINDOWS_DEPS_DIR=<cross-built image libraries>
set(CMAKE_SYSTEM_PROCESSOR x86)
set(NQ_MINGW_TRIPLE i686-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake")

# Exports keep their plain names (GetPluginFactory, not GetPluginFactory@0).
string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " -Wl,--kill-at")
string(APPEND CMAKE_MODULE_LINKER_FLAGS_INIT " -Wl,--kill-at")

# Floating point in SSE2 registers, as 32-bit MSVC builds do by default: the same rounding as the
# 64-bit build instead of the x87 unit's extended precision, so both play the same notes.
set(CMAKE_C_FLAGS_INIT   "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
