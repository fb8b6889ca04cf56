# Qt for the GUI folders: the packages, and vy_qtest for widget tests.
# Included by gui/ and tests/gui/ (imported targets are per directory).

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Multimedia Test LinguistTools)
find_package(Qt5Keychain REQUIRED)
find_package(SQLite3 REQUIRED)

# vy_qtest(<name> SOURCES ... [DEPS ...] [TSAN] [LABELS ...] [TIMEOUT s])
# A QtTest program, offscreen, linked with the GUI test support (warning
# guard, temporary folders, scripted modal runner) and the recording fake of
# the client API.
function(vy_qtest name)
  cmake_parse_arguments(A "TSAN" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  if(VY_SANITIZE STREQUAL "thread" AND NOT A_TSAN)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  target_compile_options(${name} PRIVATE ${VY_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} gui_test_support Qt5::Test Threads::Threads)
  if(TARGET clientapi_fake)
    target_link_libraries(${name} PRIVATE clientapi_fake)
  endif()
  vy_test_pch(${name} vy_pch_qtest "gui_test_support;Qt5::Test;Threads::Threads" "<QtTest>;<QtWidgets>")
  set(labels gui ${A_LABELS})
  vy_register_test(${name} "${labels}" "${A_TIMEOUT}"
    ";LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/gui/lsan.supp")
endfunction()
