# JUCE's module headers take about half of each source file's compile time. The targets with many
# sources parse them once into a precompiled header of their own (their flags differ, so they
# cannot share one).
set(NQ_JUCE_PRECOMPILED_HEADERS
    <juce_audio_processors/juce_audio_processors.h>
    <juce_dsp/juce_dsp.h>)

# GCC only (Linux and MinGW): clang 22 reads libstdc++ 12's headers back from a precompiled header
# wrongly (it takes `__is_pointer<...>` for its own built-in), which the sanitizer builds would hit.
function(nq_precompile_headers target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# ccache can only cache compiles that use a precompiled header with these exceptions.
if(CCACHE_PROGRAM)
    set(NQ_CCACHE_LAUNCHER "${CMAKE_COMMAND}" -E env CCACHE_SLOPPINESS=pch_defines,time_macros
        "${CCACHE_PROGRAM}")
    set(CMAKE_C_COMPILER_LAUNCHER ${NQ_CCACHE_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${NQ_CCACHE_LAUNCHER})
endif()
