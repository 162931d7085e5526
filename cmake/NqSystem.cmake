# All of the system's own code in one static library: the plug-in, the tools and the tests link it.
set(NQ_SOURCE_DIRS core engine state gui resources)
set(NQ_SOURCES)
foreach(dir IN LISTS NQ_SOURCE_DIRS)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS
        "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    list(APPEND NQ_SOURCES ${dir_sources})
endforeach()

add_library(nq_system STATIC ${NQ_SOURCES})
target_include_directories(nq_system PUBLIC "${CMAKE_SOURCE_DIR}")
target_link_libraries(nq_system PUBLIC nq_juce)
target_compile_options(nq_system PRIVATE -Wall -Wextra -Wshadow -Wno-unused-parameter)
nq_precompile_headers(nq_system ${NQ_JUCE_PRECOMPILED_HEADERS})

# The vendor's pages that the main menu's link items open (http or https only).
set(NQ_URL_HOME "https://www.norquill.com/" CACHE STRING "Vendor home page opened by \"Visit Norquill\"")
set(NQ_URL_MANUAL "https://www.norquill.com/manual/nq-kelvo-free/" CACHE STRING "Manual page")
set(NQ_URL_BUG_REPORT "https://www.norquill.com/contact/" CACHE STRING "Bug report (contact) page")
target_compile_definitions(nq_system PRIVATE
    NQ_URL_HOME="${NQ_URL_HOME}"
    NQ_URL_MANUAL="${NQ_URL_MANUAL}"
    NQ_URL_BUG_REPORT="${NQ_URL_BUG_REPORT}")

# Identity shared by the processor and the plug-in wrappers.
target_compile_definitions(nq_system PUBLIC
    NQ_PRODUCT_NAME="NQ-KELVO free"
    NQ_VENDOR_NAME="Norquill"
    NQ_VERSION_STRING="1.1.81")

# The editor's fonts travel inside the binary, so it looks the same on every machine and the build
# needs nothing from outside the repository.
file(GLOB NQ_FONT_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/resources/fonts/*.ttf")
juce_add_binary_data(nq_font_data
    HEADER_NAME NqFontData.h
    NAMESPACE NqFontData
    SOURCES ${NQ_FONT_FILES})
target_link_libraries(nq_system PRIVATE nq_font_data)
