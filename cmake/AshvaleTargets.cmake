# One library per source folder (or group of folders). Sources are globbed so a new
# file needs no CMake edit; *_test.cpp files beside the code form the folder's test
# executable, which links the shared fixtures of src/engine/testing.

include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

# Build speed. A compiler cache where one is installed (its settings are the user's own).
find_program(ASHVALE_CCACHE ccache)
if(ASHVALE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER ${ASHVALE_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ASHVALE_CCACHE})
endif()
# Linking the test programs, each with hundreds of megabytes of debug information, dominated
# an edit's rebuild: lld links them several times faster than the default linker, and split
# debug information keeps most of those bytes out of the link. The sanitizer build keeps its
# debug information whole, so its reports name lines without looking for .dwo files.
check_linker_flag(CXX -fuse-ld=lld ASHVALE_HAS_LLD)
if(ASHVALE_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()
if(NOT ASHVALE_SANITIZE)
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
endif()
set(ASHVALE_TOOLCHAIN_WARNING_FLAGS)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # libstdc++ 12's stable_sort calls its own get_temporary_buffer, deprecated since C++17,
  # and newer clang reports that from inside the library's header at every use. Switched off
  # only for a library that has the fault.
  set(CMAKE_REQUIRED_FLAGS "-std=c++20 -Werror")
  check_cxx_source_compiles("#include <algorithm>
#include <vector>
int main() { std::vector<int> v; std::stable_sort(v.begin(), v.end()); }"
    ASHVALE_STABLE_SORT_WITHOUT_WARNINGS)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT ASHVALE_STABLE_SORT_WITHOUT_WARNINGS)
    list(APPEND ASHVALE_TOOLCHAIN_WARNING_FLAGS -Wno-deprecated-declarations)
  endif()
endif()

function(ashvale_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
    ${ASHVALE_TOOLCHAIN_WARNING_FLAGS})
  if(ASHVALE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(ASHVALE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ASHVALE_FUZZ needs clang (libFuzzer): set CMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage for the fuzzer in every library; only the harnesses link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(ASHVALE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# No test reaches the player's files: every test runs with HOME in the build folder and without
# XDG_DATA_HOME, so a write that falls back to the default data folder lands there, and
# TestHomeStaysEmpty, which CTest runs after every other test, fails naming what appeared.
set(ASHVALE_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)

# For tests made with add_test (the test programs' tests get the same at discovery).
function(ashvale_in_test_home)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT HOME=${ASHVALE_TEST_HOME})
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION XDG_DATA_HOME=unset:)
  set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED TestHome)
endfunction()

function(ashvale_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(sources)
  set(tests)
  set(testing)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    # Sub-folders that form a library of their own.
    foreach(excluded IN LISTS ARG_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${excluded}/")
    endforeach()
    foreach(f IN LISTS found)
      if(f MATCHES "_test\\.cpp$")
        list(APPEND tests ${f})
      elseif(f MATCHES "/testing/")
        list(APPEND testing ${f})
      else()
        list(APPEND sources ${f})
      endif()
    endforeach()
  endforeach()
  if(NOT sources)
    # A folder whose code has not landed yet still forms a linkable library.
    set(empty ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${empty} "// no sources yet\n")
    list(APPEND sources ${empty})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # The source folder reaches code through one generated header (generated/source_dir.h), not a
  # definition on every object: a definition that names the checkout makes each object differ
  # between checkouts.
  target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/generated)
  ashvale_warnings(${name})
  if(ASHVALE_TESTS AND testing)
    add_library(${name}_testing STATIC ${testing})
    target_link_libraries(${name}_testing PUBLIC ${name} GTest::gtest GTest::gmock)
    ashvale_warnings(${name}_testing)
  endif()
  if(ASHVALE_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ashvale_engine_testing GTest::gtest GTest::gmock)
    ashvale_warnings(${name}_tests)
    # One value per property: discovery splits a list value into separate arguments, so the
    # test programs choose their audio and video drivers themselves (test_main.cpp).
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT HOME=${ASHVALE_TEST_HOME}
                 ENVIRONMENT_MODIFICATION XDG_DATA_HOME=unset:
                 FIXTURES_REQUIRED TestHome
      DISCOVERY_TIMEOUT 60
      # Names come from each suite's name generator, never from a dump of the value.
      NO_PRETTY_VALUES)
  endif()
endfunction()
