# The WAN UDP transport: its connection control, stream hosting and the
# transport itself.
vy_gtest(netfactory_wan_control_test SOURCES wan_control_test.cpp DEPS NetFactory TSAN TIMEOUT 120)
