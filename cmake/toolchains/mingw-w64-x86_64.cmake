# Cross build for 64-bit Windows:
#   cmake -S . -B build-win-x64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#         -DNQ_WINDOWS_DEPS_DIR=<cross-built image libraries>
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(NQ_MINGW_TRIPLE x86_64-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake")
