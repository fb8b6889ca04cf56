# The WAN UDP transport: its connection control, stream hosting and the
# transport itself.
vy_gtest(netfactory_wan_control_test SOURCES wan_control_test.cpp DEPS NetFactory TSAN TIMEOUT 900)
vy_gtest(netfactory_rts_hosting_test SOURCES wan_hosting_test.cpp DEPS NetFactory TSAN TIMEOUT 900)
vy_gtest(netfactory_wan_transport_test SOURCES wan_transport_test.cpp DEPS NetFactory TSAN TIMEOUT 900)
# Once a service name falls back, lookups stop for the whole process.
vy_gtest(netfactory_wan_resolve_test SOURCES wan_resolve_test.cpp DEPS NetFactory TIMEOUT 900)
vy_gtest(netfactory_wan_load_test SOURCES wan_load_test.cpp DEPS NetFactory TIMEOUT 900)
if(NOT VY_SANITIZE STREQUAL "thread")
  vy_gtest(netfactory_wan_process_test SOURCES wan_process_test.cpp DEPS NetFactory TIMEOUT 900)
  add_dependencies(netfactory_wan_process_test vy_wanpeer)
endif()
vy_fuzzer(netfactory_wan_control_fuzz SOURCES wan_control_fuzz.cpp DEPS NetFactory
          SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/wan_control_seeds)
