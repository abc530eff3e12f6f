# Shared build settings for every target of our own.

# Every library instrumented for the fuzzer's coverage; only the targets link its main.
if(SLAMVIK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(SLAMVIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Position-dependent test executables: the sanitizers' data would otherwise carry a relocation
  # table nearly as large as itself, and a dozen such executables crowd the disk.
  add_link_options(-fsanitize=address,undefined -no-pie)
endif()

# Warnings as errors on our own code only; imported targets are system includes.
function(slamvik_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # Another compiler's new warnings do not stop the fuzz build; the other builds hold them.
  if(NOT SLAMVIK_FUZZ)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 at -O3 reports a false overlap in "literal" + std::string (its bug 105651).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# slamvik_library(name SOURCES ... DEPENDS ...): one library of ours, headers found from the repository root.
function(slamvik_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  target_compile_definitions(${name} PUBLIC $<$<BOOL:${SLAMVIK_DEVELOPMENT}>:SLAMVIK_DEVELOPMENT=1>)
  slamvik_warnings(${name})
endfunction()

# slamvik_test(name SOURCES ... DEPENDS ...): one GoogleTest executable, its cases registered with CTest.
function(slamvik_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # slamvik_test_main sets the SDL dummy drivers before any test runs.
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} slamvik_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE SLAMVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  slamvik_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# slamvik_bench(name SOURCES ... DEPENDS ...): one Google Benchmark executable.
function(slamvik_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE SLAMVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  slamvik_warnings(${name})
endfunction()
