# Faults of JUCE 7.0.5 mended in our build. A module's source is compiled from a copy of the
# module in the build folder in which a line is replaced; the configure step stops when that line
# is not found (for example after a JUCE update, which may have fixed it). The installed JUCE is
# not changed.
#
# nq_mend_juce_module (<module target> <module source> <file> <old text> <new text> [<file> <old text> <new text> ...])
#   <module source>: the file name of the module's source that the target compiles
#   <file>: a path inside the module in which <old text> is replaced by <new text>
function(nq_mend_juce_module target module_source)
    get_target_property(sources ${target} INTERFACE_SOURCES)
    string(REPLACE "." "\\." escaped_source "${module_source}")
    set(source_regex ".*/${escaped_source}$")
    set(matching ${sources})
    list(FILTER matching INCLUDE REGEX "${source_regex}")
    list(LENGTH matching matching_count)
    if(NOT matching_count EQUAL 1)
        message(FATAL_ERROR "Unexpected sources of ${target}: ${sources}")
    endif()
    get_filename_component(module_dir "${matching}" DIRECTORY)
    get_filename_component(module_name "${module_dir}" NAME)
    set(copy "${CMAKE_BINARY_DIR}/juce-mended/${target}/${module_name}")
    set(staging "${CMAKE_BINARY_DIR}/juce-mended/staging/${target}/${module_name}")

    # The texts are read one argument at a time: they may hold semicolons.
    math(EXPR last_argument "${ARGC} - 1")
    set(excluded)
    foreach(index RANGE 2 ${last_argument} 3)
        get_filename_component(file_name "${ARGV${index}}" NAME)
        list(APPEND excluded PATTERN "${file_name}" EXCLUDE)
    endforeach()

    # Copied unchanged files keep their times and a mended one is rewritten only when it differs,
    # so configuring again does not rebuild the module.
    file(COPY "${module_dir}/" DESTINATION "${copy}" ${excluded})

    # A file named more than once takes its replacements one after another.
    set(mended_files)
    foreach(index RANGE 2 ${last_argument} 3)
        math(EXPR old_index "${index} + 1")
        math(EXPR new_index "${index} + 2")
        set(file "${ARGV${index}}")
        if(file IN_LIST mended_files)
            file(READ "${staging}/${file}" text)
        else()
            file(READ "${module_dir}/${file}" text)
            list(APPEND mended_files "${file}")
        endif()
        string(REPLACE "${ARGV${old_index}}" "${ARGV${new_index}}" mended "${text}")
        if(mended STREQUAL text)
            message(FATAL_ERROR "Unexpected ${module_dir}/${file}: \"${ARGV${old_index}}\" was not found")
        endif()
        file(WRITE "${staging}/${file}" "${mended}")
    endforeach()
    foreach(file IN LISTS mended_files)
        configure_file("${staging}/${file}" "${copy}/${file}" COPYONLY)
    endforeach()

    list(TRANSFORM sources REPLACE "${source_regex}" "${copy}/${module_source}")
    set_property(TARGET ${target} PROPERTY INTERFACE_SOURCES "${sources}")
endfunction()

# An edge table intersected with another copies the rest of a line into the scratch line behind
# the table; for a full last line the copied range reaches one value into the scratch line, and
# memcpy of overlapping ranges is undefined (AddressSanitizer stops on it when the editor draws).
# memmove copies overlapping ranges.
# Every GIF decode reads two bytes before its buffer when it fetches the first data block (the
# standard dragging and copying cursors on Linux are GIFs, taken for an external drag). The bytes
# kept from a previous block are skipped for the first one, so it starts as if two were there.
nq_mend_juce_module(juce_graphics juce_graphics.cpp
    geometry/juce_EdgeTable.cpp
    "memcpy (temp, src1, (size_t) srcNum1 * 2 * sizeof (int));"
    "memmove (temp, src1, (size_t) srcNum1 * 2 * sizeof (int));"
    image_formats/juce_GIFLoader.cpp
    "currentBit (0), lastBit (0), lastByteIndex (0),"
    "currentBit (0), lastBit (0), lastByteIndex (2),")

# JUCE's Linux VST3 wrapper keeps the host run loops of all its open editors in one multiset and,
# when one editor closes, erases every entry of that run loop instead of one. Two instances in one
# host share the host's run loop, so closing one editor left the other without events, repaints or
# timers. Closing an editor erases one entry.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
    nq_mend_juce_module(juce_audio_plugin_client_VST3 juce_audio_plugin_client_VST3.cpp
        VST3/juce_VST3_Wrapper.cpp
        "[this, runLoop] { hostRunLoops.erase (runLoop); }"
        "[this, runLoop] { const auto entry = hostRunLoops.find (runLoop); if (entry != hostRunLoops.end()) hostRunLoops.erase (entry); }")
endif()

# JUCE's Linux VST2 wrapper resizes the X window it holds the editor in when the editor changes
# size, but leaves the component of that window at its old size until the X server reports the
# change back. Whenever it draws again with no image kept (the first paint after three idle
# seconds), JUCE sets the X window to its component's size, so after a zoom from the editor's own
# menu the window snapped back to the old size; Ardour follows the plug-in's window, so its
# window went back too (or stayed, with the editor cut off). The component takes the new size
# with the window, as on the other systems.
# A host that sizes the window on its own (Ardour, while it sets up its window, from an event of its
# own window) set the editor to that size, though the editor does not let the host resize it; the
# editor keeps its size and the window is given that size back.
# The wrapper reads X events only when the X connection has data waiting, but events that an
# earlier request already fetched into Xlib's queue leave nothing waiting: an expose of the part
# of a grown editor that the host's window uncovered later was never drawn. The host's idle call
# also hands out the events already queued.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    nq_mend_juce_module(juce_audio_plugin_client_VST juce_audio_plugin_client_VST2.cpp
        VST/juce_VST_Wrapper.cpp
        "                    // setSize() on linux causes renoise and energyxt to fail.
                    // We'll resize our peer during resizeHostWindow() instead.
                   #if ! (JUCE_LINUX || JUCE_BSD)
                    setSize (editorBounds.getWidth(), editorBounds.getHeight());
                   #endif"
        "                    setSize (editorBounds.getWidth(), editorBounds.getHeight());"
        VST/juce_VST_Wrapper.cpp
        "                if (! resizingParent)
                {
                    auto newBounds = getLocalBounds();"
        "                if (! resizingParent && pluginEditor->isResizable())
                {
                    auto newBounds = getLocalBounds();"
        VST/juce_VST_Wrapper.cpp
        "#include \"../utility/juce_LinuxMessageThread.h\""
        "#include \"../utility/juce_LinuxMessageThread.h\"
#include \"juce_events/native/juce_linux_EventLoopInternal.h\""
        VST/juce_VST_Wrapper.cpp
        "        hostDrivenEventLoop->processPendingEvents();"
        "        hostDrivenEventLoop->processPendingEvents();
        if (auto* display = XWindowSystem::getInstance()->getDisplay())
            LinuxEventLoopInternal::invokeEventLoopCallbackForFd (X11Symbols::getInstance()->xConnectionNumber (display));")
endif()
