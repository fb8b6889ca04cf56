# The camera settings dialogs against the recording client API.
vy_qtest(gui_camset_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/camset_test.cpp DEPS gui)
if(TARGET clientapi AND TARGET vy_camsim AND NOT VY_SANITIZE STREQUAL "thread")
  # The same dialogs over the real client API against the simulated camera,
  # in a private network namespace (skipped where none can be made).
  add_executable(gui_camset_e2e ${CMAKE_CURRENT_LIST_DIR}/camset_e2e.cpp)
  target_compile_options(gui_camset_e2e PRIVATE ${VY_WARNINGS})
  target_link_libraries(gui_camset_e2e PRIVATE gui clientapi Qt5::Widgets)
  add_test(NAME gui_camset_e2e
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/camset_check.py $<TARGET_FILE:vy_camsim> $<TARGET_FILE:gui_camset_e2e>)
  set_tests_properties(gui_camset_e2e PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 LABELS gui
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/gui/lsan.supp")
endif()
vy_fuzzer(gui_camset_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/camset_fuzz.cpp DEPS gui clientapi_fake
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/camset_seeds)
if(TEST gui_camset_fuzz)
  set_property(TEST gui_camset_fuzz APPEND PROPERTY ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()
