# JUCE for the MinGW cross build. Debian's JUCE package cannot be used through find_package here:
# it rejects 32-bit targets and adds its modules from a fixed folder. So its helper scripts are
# included directly, its prebuilt native juceaide is imported (it only generates sources), and
# the modules are added from a patched copy in the build folder.

file(GLOB nq_juce_cmake_dir_default LIST_DIRECTORIES TRUE "/usr/lib/*/cmake/JUCE-7.*")
set(NQ_JUCE_CMAKE_DIR "${nq_juce_cmake_dir_default}" CACHE PATH "Folder of JUCE's CMake helper scripts")
file(GLOB nq_juceaide_default "/usr/lib/*/juce/juceaide")
set(NQ_JUCEAIDE "${nq_juceaide_default}" CACHE FILEPATH "JUCE's juceaide built for the build machine")
set(NQ_JUCE_MODULES_SOURCE "/usr/share/juce/modules" CACHE PATH "Folder of the JUCE modules")

foreach(required NQ_JUCE_CMAKE_DIR NQ_JUCEAIDE NQ_JUCE_MODULES_SOURCE)
    if(NOT EXISTS "${${required}}")
        message(FATAL_ERROR "${required} not found (${${required}}): install juce-modules-source")
    endif()
endforeach()

# JUCE forces its own __uuidof emulation for every 32-bit MinGW build, and that emulation does
# not compile with GCC 12. mingw-w64 provides __uuidof on i686 just as on x86-64, so the copy
# uses the emulation only where the compiler lacks __uuidof.
# The copy is renewed when the modules' folder or version changes.
set(nq_juce_modules_dir "${CMAKE_BINARY_DIR}/juce-modules")
set(nq_juce_modules_stamp "${CMAKE_BINARY_DIR}/juce-modules.stamp")
file(STRINGS "${NQ_JUCE_MODULES_SOURCE}/juce_core/juce_core.h" nq_juce_version REGEX "^ *version:")
set(nq_juce_modules_origin "${NQ_JUCE_MODULES_SOURCE} ${nq_juce_version}")

if(EXISTS "${nq_juce_modules_stamp}")
    file(READ "${nq_juce_modules_stamp}" nq_juce_modules_copied)
endif()

if(NOT nq_juce_modules_copied STREQUAL nq_juce_modules_origin)
    set(nq_com_header "${nq_juce_modules_dir}/juce_core/native/juce_win32_ComSmartPtr.h")
    file(REMOVE_RECURSE "${nq_juce_modules_dir}")
    file(COPY "${NQ_JUCE_MODULES_SOURCE}/" DESTINATION "${nq_juce_modules_dir}")
    file(READ "${nq_com_header}" nq_com_text)
    string(REPLACE "#if (JUCE_MINGW && JUCE_32BIT) || (! defined (_MSC_VER) && ! defined (__uuidof))"
                   "#if ! defined (_MSC_VER) && ! defined (__uuidof)" nq_com_patched "${nq_com_text}")
    if(nq_com_patched STREQUAL nq_com_text)
        message(FATAL_ERROR "Unexpected ${nq_com_header}: the __uuidof condition was not found")
    endif()
    file(WRITE "${nq_com_header}" "${nq_com_patched}")
    file(WRITE "${nq_juce_modules_stamp}" "${nq_juce_modules_origin}")
endif()

add_executable(juce::juceaide IMPORTED)
set_target_properties(juce::juceaide PROPERTIES IMPORTED_LOCATION "${NQ_JUCEAIDE}")

set(JUCE_MODULES_DIR "${nq_juce_modules_dir}" CACHE INTERNAL "The path to JUCE modules")
include("${NQ_JUCE_CMAKE_DIR}/JUCEModuleSupport.cmake")
include("${NQ_JUCE_CMAKE_DIR}/JUCEUtils.cmake")

foreach(module
        juce_audio_basics juce_audio_devices juce_audio_formats juce_audio_plugin_client
        juce_audio_processors juce_audio_utils juce_core juce_data_structures juce_dsp
        juce_events juce_graphics juce_gui_basics juce_gui_extra)
    juce_add_module("${nq_juce_modules_dir}/${module}" ALIAS_NAMESPACE juce)
endforeach()

# What the Linux build takes from the system, in nq_juce_windows_deps.
add_library(nq_juce_windows_deps INTERFACE)

# Debian's JUCE takes zlib, libpng and libjpeg from the system instead of its bundled copies: on
# Windows they are static libraries from the MinGW sysroot and the cross-built image libraries.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
target_link_libraries(nq_juce_windows_deps INTERFACE PNG::PNG JPEG::JPEG ZLIB::ZLIB)

# The fst headers live in the build machine's /usr/include, which the cross compiler must not
# search as a whole; a copy of just that folder goes into the build folder.
set(NQ_FST_HEADERS "/usr/include/pluginterfaces/fst" CACHE PATH "Folder of the fst headers (fst-dev)")
if(NOT EXISTS "${NQ_FST_HEADERS}/fst.h")
    message(FATAL_ERROR "fst.h not found in ${NQ_FST_HEADERS}: install fst-dev")
endif()
file(COPY "${NQ_FST_HEADERS}/" DESTINATION "${CMAKE_BINARY_DIR}/fst-include/pluginterfaces/fst")
target_include_directories(nq_juce_windows_deps INTERFACE "${CMAKE_BINARY_DIR}/fst-include")
