# Shared part of the MinGW-w64 cross toolchains; the per-architecture files set NQ_MINGW_TRIPLE.
# The *-posix compilers carry the winpthreads threading model that std::thread needs.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER   ${NQ_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NQ_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${NQ_MINGW_TRIPLE}-windres)
set(CMAKE_AR           ${NQ_MINGW_TRIPLE}-gcc-ar-posix)
set(CMAKE_RANLIB       ${NQ_MINGW_TRIPLE}-gcc-ranlib-posix)

# Libraries and headers come from the MinGW sysroot and from the cross-built image libraries
# (NQ_WINDOWS_DEPS_DIR); host programs such as juceaide come from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${NQ_MINGW_TRIPLE} ${NQ_WINDOWS_DEPS_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Link the compiler runtimes and winpthreads in, so the binaries import only Windows system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT    "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# try_compile projects re-read this file; they need the image library folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NQ_WINDOWS_DEPS_DIR)

# Release binaries ship without their symbol tables (half the size).
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_RELEASE_INIT "-s")
endforeach()
