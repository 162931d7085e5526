# JUCE's modules, compiled once into one static library that the plug-in, the tools and the tests
# all link. Module sources only compile into the target that links the module privately, so the
# include paths and definitions are re-exported by hand.
find_package(JUCE CONFIG REQUIRED)

add_library(nq_juce STATIC)
target_link_libraries(nq_juce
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
    target_link_libraries(nq_juce PUBLIC juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
endif()

target_compile_definitions(nq_juce
    PUBLIC
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_PLUGINHOST_VST3=1
        JUCE_PLUGINHOST_VST=1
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
target_include_directories(nq_juce BEFORE PUBLIC "${CMAKE_SOURCE_DIR}/plugin/vst2")

target_include_directories(nq_juce INTERFACE $<TARGET_PROPERTY:nq_juce,INCLUDE_DIRECTORIES>)
target_compile_definitions(nq_juce INTERFACE $<TARGET_PROPERTY:nq_juce,COMPILE_DEFINITIONS>)

# JUCE's own sources are not ours to keep warning-free.
target_compile_options(nq_juce PRIVATE -w)
