# Shared compile settings and the one-library-per-folder helper.

add_library(fig_warnings INTERFACE)
target_compile_options(fig_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 at -O3 reports overlapping copies inside libstdc++'s own `"text" + std::string(...)`
  # (a false positive, GCC bugs 105329 and 105651); the warning stays on for every other compiler.
  target_compile_options(fig_warnings INTERFACE -Wno-restrict)
endif()
if(FIGURINE_WERROR)
  target_compile_options(fig_warnings INTERFACE -Werror)
endif()

if(FIGURINE_FUZZ)
  # Instrument everything for coverage; only the fuzz targets link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(FIGURINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# fig_module(NAME FOLDER [DEPS targets...] [EXCLUDE files or subfolders...])
# Builds every .cpp of FOLDER (recursively) into a static library, or an interface library for a
# header-only folder. Include paths are relative to the repository root: #include "platform/math/Vector3.h".
# An excluded subfolder (one that is a library of its own) leaves out every file under it.
function(fig_module name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    set(excludedPath "${PROJECT_SOURCE_DIR}/${folder}/${excluded}")
    list(REMOVE_ITEM sources "${excludedPath}")
    foreach(source IN LISTS sources)
      string(FIND "${source}" "${excludedPath}/" at)
      if(at EQUAL 0)
        list(REMOVE_ITEM sources "${source}")
      endif()
    endforeach()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE fig_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# fig_test(NAME FOLDER [DEPS targets...]): one GoogleTest binary from the .cpp files of tests/FOLDER.
function(fig_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} fig_test_support GTest::gtest GTest::gmock fig_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# fig_bench(NAME FOLDER [DEPS targets...]): one Google Benchmark binary from bench/FOLDER.
function(fig_bench name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/bench/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main fig_warnings)
endfunction()
