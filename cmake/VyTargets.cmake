# Helpers shared by every folder: libraries, GoogleTest tests, libFuzzer
# targets and benchmarks, with the sanitizer set chosen at configure time.

set(VY_WARNINGS -Wall -Wextra)

if(VY_SANITIZE STREQUAL "address")
  set(VY_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
elseif(VY_SANITIZE STREQUAL "thread")
  set(VY_SAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
else()
  set(VY_SAN_FLAGS "")
endif()
if(VY_SAN_FLAGS)
  add_compile_options(${VY_SAN_FLAGS})
  add_link_options(${VY_SAN_FLAGS})
endif()

# Sanitizer builds are test builds: line tables are all a report needs, and
# full debug info doubles compile and link time. lld links them faster still.
option(VY_FULL_DEBUG_INFO "Full debug info in sanitizer builds" OFF)
if(VY_SAN_FLAGS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  if(NOT VY_FULL_DEBUG_INFO)
    add_compile_options($<$<CONFIG:Debug>:-gline-tables-only>)
  endif()
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" VY_HAVE_LLD)
  if(VY_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

set(VY_CAN_FUZZ OFF)
if(VY_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND VY_SANITIZE STREQUAL "address")
  set(VY_CAN_FUZZ ON)
endif()

find_package(Threads REQUIRED)

# ASan options of the tests that run Qt on a real X server: every check on,
# strict string checks too, with suppressions for what libraries we do not
# build trip over (tests/gui/asan.supp).
set(VY_ASAN_X11_OPTIONS
    "detect_leaks=1:abort_on_error=0:strict_string_checks=1:suppressions=${PROJECT_SOURCE_DIR}/tests/gui/asan.supp")

# All tsan-labelled test executables hang off this target, so the TSan
# build compiles only what those tests need.
if(NOT TARGET tsan_tests)
  add_custom_target(tsan_tests)
endif()

# Test programs of one kind share a precompiled header: GoogleTest's and Qt's
# headers were half of a test's compile time. `anchor` is a tiny program
# built with the same flags as the tests that reuse its header; `deps` give
# it those flags.
option(VY_TEST_PCH "Precompiled headers for test programs" ON)
function(vy_test_pch name anchor deps headers)
  if(NOT VY_TEST_PCH)
    return()
  endif()
  if(NOT TARGET ${anchor})
    set(source ${PROJECT_BINARY_DIR}/${anchor}.cpp)
    file(WRITE ${source} "int main() { return 0; }\n")
    add_executable(${anchor} EXCLUDE_FROM_ALL ${source})
    target_compile_options(${anchor} PRIVATE ${VY_WARNINGS})
    target_link_libraries(${anchor} PRIVATE ${deps})
    target_precompile_headers(${anchor} PRIVATE ${headers})
  endif()
  target_precompile_headers(${name} REUSE_FROM ${anchor})
endfunction()

# Libraries whose every file includes the same heavy headers (Qt's widgets)
# precompile them once: parsing them was most of each file's compile time.
# `reuse_from`, if given, is a library built with the same flags whose header
# serves this one too.
option(VY_LIB_PCH "Precompiled headers for the GUI libraries" ON)
function(vy_library_pch name reuse_from headers)
  if(NOT VY_LIB_PCH)
    return()
  endif()
  if(reuse_from)
    target_precompile_headers(${name} REUSE_FROM ${reuse_from})
  else()
    target_precompile_headers(${name} PRIVATE ${headers})
  endif()
endfunction()

# vy_library(<name> SOURCES ... [DEPS ...])
function(vy_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)
  target_compile_options(${name} PRIVATE ${VY_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS} Threads::Threads)
  # Coverage feedback for the fuzzers that link this library.
  if(VY_CAN_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# vy_gtest(<name> SOURCES ... [DEPS ...] [TSAN] [LABELS ...] [TIMEOUT s])
# TSAN: also built and run by the ThreadSanitizer build under label "tsan".
function(vy_gtest name)
  cmake_parse_arguments(A "TSAN" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  if(VY_SANITIZE STREQUAL "thread" AND NOT A_TSAN)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VY_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  # Tests of the GUI's core carry Qt's definitions: they build without it.
  if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/gui$")
    vy_test_pch(${name} vy_pch_gtest "GTest::gtest;GTest::gmock;Threads::Threads"
      "<gtest/gtest.h>;<atomic>;<chrono>;<functional>;<map>;<memory>;<mutex>;<string>;<thread>;<vector>")
  endif()
  vy_register_test(${name} "${A_LABELS}" "${A_TIMEOUT}" "")
endfunction()

# Registers a built test program with ctest: labels (tsan added in the TSan
# build, where the program joins tsan_tests), a time-out of at least 900 s,
# the source and build folders in its environment plus `env`. The time-out
# only catches hangs: on two starved cores a test was seen to take 20 times
# its usual time.
function(vy_register_test name labels timeout env)
  add_test(NAME ${name} COMMAND ${name})
  if(VY_SANITIZE STREQUAL "thread")
    list(APPEND labels tsan)
    add_dependencies(tsan_tests ${name})
  endif()
  if(NOT timeout OR timeout LESS 900)
    set(timeout 900)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout}
    ENVIRONMENT "VY_SOURCE_DIR=${PROJECT_SOURCE_DIR};VY_BINARY_DIR=${PROJECT_BINARY_DIR};VY_TEST_TIMEOUT=${timeout};QT_QPA_PLATFORM=offscreen${env}")
  if(labels)
    set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  endif()
endfunction()

# vy_fuzzer(<name> SOURCES ... [DEPS ...] [SEEDS dir] [RUNS n])
# Runs briefly under ctest: new inputs go to the build tree, seeds are read only.
# One input may take up to 60 s: on a loaded machine a stall of over 10 s was
# seen on inputs that run in under 0.1 s.
function(vy_fuzzer name)
  cmake_parse_arguments(A "" "SEEDS;RUNS" "SOURCES;DEPS" ${ARGN})
  if(NOT VY_CAN_FUZZ)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VY_WARNINGS} -fsanitize=fuzzer)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  if(NOT A_RUNS)
    set(A_RUNS 200000)
  endif()
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  set(dirs ${work})
  if(A_SEEDS)
    list(APPEND dirs ${A_SEEDS})
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
            $<TARGET_FILE:${name}> -runs=${A_RUNS} -max_total_time=8 -rss_limit_mb=2048
            -timeout=60 ${dirs})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300
    FIXTURES_REQUIRED ${name}_dir)
  add_test(NAME ${name}_mkdir COMMAND ${CMAKE_COMMAND} -E make_directory ${work})
  set_tests_properties(${name}_mkdir PROPERTIES FIXTURES_SETUP ${name}_dir)
endfunction()

# vy_bench(<name> SOURCES ... [DEPS ...])
function(vy_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${VY_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark Threads::Threads)
endfunction()

# vy_headers_check(<name> <include root> <glob> <library>)
# Compiles every header matched on its own, included twice, so each stays
# self-contained and guarded.
function(vy_headers_check name root pattern lib)
  if(VY_SANITIZE STREQUAL "thread")
    return()
  endif()
  file(GLOB headers RELATIVE ${root} ${root}/${pattern})
  set(sources)
  foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER ${header} id)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/headers/${id}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n#include \"${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(${name} OBJECT ${sources})
  target_compile_options(${name} PRIVATE ${VY_WARNINGS})
  target_link_libraries(${name} PRIVATE ${lib})
endfunction()
