# Shared compile settings for every target of the project.

add_library(townlet_options INTERFACE)
target_compile_options(townlet_options INTERFACE -Wall -Wextra)

# Debug information is written compressed: a debug build's test programs each carry the whole
# game, and uncompressed they fill gigabytes.
target_compile_options(townlet_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
target_link_options(townlet_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)

if(TOWNLET_SANITIZE)
  list(JOIN TOWNLET_SANITIZE "," _san)
  target_compile_options(townlet_options INTERFACE
    -fsanitize=${_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(townlet_options INTERFACE -fsanitize=${_san})
endif()

# The fuzz preset: every library carries libFuzzer's coverage hooks; the fuzz targets link the
# fuzzer itself (tests/fuzz).
option(TOWNLET_FUZZ "Build the libFuzzer targets of the loaders (clang only)" OFF)
if(TOWNLET_FUZZ)
  target_compile_options(townlet_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# townlet_module(NAME SOURCES... DEPS ...): a platform library whose public headers live in its
# folder and are included as "platform/<module>/<Header>.h".
function(townlet_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp)
  if(NOT _sources)
    # Header-only so far.
    add_library(engine_${name} INTERFACE)
    target_include_directories(engine_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(engine_${name} INTERFACE townlet_options ${ARG_DEPS})
    return()
  endif()
  add_library(engine_${name} STATIC ${_sources})
  target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(engine_${name} PUBLIC townlet_options ${ARG_DEPS})
endfunction()

# townlet_tests(NAME DEPS ...): one test executable from the .cpp files of the current folder.
function(townlet_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TOWNLET_ASSETS=${PROJECT_SOURCE_DIR}/assets" LABELS "${ARG_LABELS}")
endfunction()
