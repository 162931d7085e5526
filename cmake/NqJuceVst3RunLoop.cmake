# JUCE 7.0.5's Linux VST3 wrapper keeps the host run loops of all its open editors in one multiset
# and, when one editor closes, erases every entry of that run loop instead of one. Two instances
# in one host share the host's run loop, so closing one editor left the other without events,
# repaints or timers. The VST3 wrapper is compiled from a copy of the module that erases one entry.
get_target_property(nq_vst3_sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
set(nq_vst3_client_sources ${nq_vst3_sources})
list(FILTER nq_vst3_client_sources INCLUDE REGEX "/juce_audio_plugin_client_VST3\\.cpp$")
list(LENGTH nq_vst3_client_sources nq_vst3_client_count)
if(NOT nq_vst3_client_count EQUAL 1)
    message(FATAL_ERROR "Unexpected sources of juce_audio_plugin_client_VST3: ${nq_vst3_sources}")
endif()
get_filename_component(nq_plugin_client_source "${nq_vst3_client_sources}" DIRECTORY)

set(nq_plugin_client_copy "${CMAKE_BINARY_DIR}/juce-vst3-wrapper/juce_audio_plugin_client")
set(nq_vst3_wrapper_path "VST3/juce_VST3_Wrapper.cpp")

# Copied unchanged files keep their times and the patched one is rewritten only when it differs,
# so configuring again does not rebuild the wrapper.
file(COPY "${nq_plugin_client_source}/" DESTINATION "${nq_plugin_client_copy}"
     PATTERN "juce_VST3_Wrapper.cpp" EXCLUDE)
file(READ "${nq_plugin_client_source}/${nq_vst3_wrapper_path}" nq_wrapper_text)
string(REPLACE "[this, runLoop] { hostRunLoops.erase (runLoop); }"
               "[this, runLoop] { const auto entry = hostRunLoops.find (runLoop); if (entry != hostRunLoops.end()) hostRunLoops.erase (entry); }"
               nq_wrapper_patched "${nq_wrapper_text}")
if(nq_wrapper_patched STREQUAL nq_wrapper_text)
    message(FATAL_ERROR "Unexpected ${nq_plugin_client_source}/${nq_vst3_wrapper_path}: the run-loop erase was not found")
endif()
file(WRITE "${CMAKE_BINARY_DIR}/juce-vst3-wrapper/patched.cpp" "${nq_wrapper_patched}")
configure_file("${CMAKE_BINARY_DIR}/juce-vst3-wrapper/patched.cpp" "${nq_plugin_client_copy}/${nq_vst3_wrapper_path}" COPYONLY)

list(TRANSFORM nq_vst3_sources REPLACE ".*/juce_audio_plugin_client_VST3\\.cpp$"
     "${nq_plugin_client_copy}/juce_audio_plugin_client_VST3.cpp")
set_property(TARGET juce_audio_plugin_client_VST3 PROPERTY INTERFACE_SOURCES "${nq_vst3_sources}")
