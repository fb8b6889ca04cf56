# The camera network dialog, the area selector and the motion-detection
# dialog against the recording fake; the scan-list reader under the fuzzer.
vy_qtest(gui_network_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/network_test.cpp DEPS gui_mainwindow)
vy_fuzzer(gui_ssidlist_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/ssidlist_fuzz.cpp
          ${PROJECT_SOURCE_DIR}/gui/dialogs/ssidlist.cpp DEPS gui_base SEEDS ${CMAKE_CURRENT_LIST_DIR}/ssidlist_seeds)

# The dialogs over the real client API against a simulated camera, in a
# private network namespace.
if(TARGET vy_camsim AND TARGET clientapi AND NOT VY_SANITIZE STREQUAL "thread")
  add_executable(gui_network_e2e ${CMAKE_CURRENT_LIST_DIR}/network_e2e.cpp)
  set_target_properties(gui_network_e2e PROPERTIES AUTOMOC ON)
  target_compile_options(gui_network_e2e PRIVATE ${VY_WARNINGS})
  target_include_directories(gui_network_e2e PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(gui_network_e2e PRIVATE gui clientapi gui_test_support Qt5::Test)
  add_test(NAME gui_network_e2e
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/network_e2e.py $<TARGET_FILE:vy_camsim> $<TARGET_FILE:gui_network_e2e>)
  set_tests_properties(gui_network_e2e PROPERTIES TIMEOUT 900 LABELS "gui;net" SKIP_RETURN_CODE 77
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/gui/lsan.supp")
endif()
