# The LAN transports: the LAN UDP transport with its connection control, and
# the broadcast and multicast transports.
vy_gtest(netfactory_lan_control_test SOURCES lan_control_test.cpp DEPS NetFactory TSAN TIMEOUT 900)
vy_gtest(netfactory_lan_transport_test SOURCES lan_transport_test.cpp DEPS NetFactory TSAN TIMEOUT 900)
vy_gtest(netfactory_lan_broadcast_test SOURCES lan_broadcast_test.cpp DEPS NetFactory TSAN TIMEOUT 900)
# Real broadcast and multicast between two network namespaces made by the test.
vy_gtest(netfactory_lan_netns_test SOURCES lan_netns_test.cpp DEPS NetFactory TIMEOUT 900)
vy_fuzzer(netfactory_lan_control_fuzz SOURCES lan_control_fuzz.cpp DEPS NetFactory
          SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/lan_control_seeds)
