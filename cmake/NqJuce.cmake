# JUCE's modules, compiled into static libraries that the plug-in, the tools and the tests link, so
# no module compiles twice for one purpose: `nq_juce` without plug-in hosting (the plug-ins, our own
# code and its tests) and `nq_juce_hosting` with VST3 and VST2 hosting (the test host only), so the
# deliverables carry no hosting code. Module sources only compile into the target that links the
# module privately, so the include paths and definitions are re-exported by hand.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    include(cmake/NqJuceWindows.cmake)
else()
    find_package(JUCE CONFIG REQUIRED)
endif()
include(cmake/NqJuceMends.cmake)

function(nq_add_juce_library target hosting)
    add_library(${target} STATIC)
    target_link_libraries(${target}
        PRIVATE
            juce::juce_audio_basics
            juce::juce_audio_formats
            juce::juce_audio_processors
            juce::juce_core
            juce::juce_data_structures
            juce::juce_dsp
            juce::juce_events
            juce::juce_graphics
            juce::juce_gui_basics
        PUBLIC
            juce::juce_recommended_config_flags)

    # Debian's JUCE uses the system image libraries; the modules do not name them for the linker.
    if(TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
        target_link_libraries(${target} PUBLIC juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    endif()

    # JUCE copies empty memory blocks with memcpy (null, null, 0), which the undefined-behaviour
    # sanitizer stops on as soon as an editor copies a URL: not checked inside JUCE's own code.
    if(NQ_SANITIZE)
        target_compile_options(${target} PRIVATE -fno-sanitize=nonnull-attribute)
    endif()

    if(TARGET nq_juce_windows_deps)
        target_link_libraries(${target} PUBLIC nq_juce_windows_deps)
        # JUCE has no DirectWrite support under MinGW: text is drawn with GDI.
        target_compile_definitions(${target} PUBLIC JUCE_USE_DIRECTWRITE=0)
    endif()

    target_compile_definitions(${target}
        PUBLIC
            JUCE_WEB_BROWSER=0
            JUCE_USE_CURL=0
            JUCE_VST3_CAN_REPLACE_VST2=0
            JUCE_PLUGINHOST_VST3=${hosting}
            JUCE_PLUGINHOST_VST=${hosting}
            JUCE_PLUGINHOST_LADSPA=0
            JUCE_PLUGINHOST_LV2=0
            JUCE_DISPLAY_SPLASH_SCREEN=0
            JUCE_MODAL_LOOPS_PERMITTED=1
            JUCE_SILENCE_XCODE_15_LINKER_WARNING=1
            # Nothing here reads audio files; the codecs would need libraries the build does not link.
            JUCE_USE_FLAC=0
            JUCE_USE_OGGVORBIS=0)

    # The free VST2 headers declare some structs smaller than JUCE fills them; our layer gives them
    # the room JUCE expects and must be found before the system copy.
    target_include_directories(${target} BEFORE PUBLIC "${CMAKE_SOURCE_DIR}/plugin/vst2")

    target_include_directories(${target} INTERFACE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} INTERFACE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)

    # JUCE's own sources are not ours to keep warning-free.
    target_compile_options(${target} PRIVATE -w)
endfunction()

nq_add_juce_library(nq_juce 0)
nq_add_juce_library(nq_juce_hosting 1)

# Only juce_audio_processors differs between the two: the other modules preprocess the same, so
# compiled after nq_juce's, ccache hands them over instead of compiling them a second time.
add_dependencies(nq_juce_hosting nq_juce)
