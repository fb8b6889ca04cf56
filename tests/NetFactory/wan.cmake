# The WAN UDP transport: its connection control, stream hosting and the
# transport itself.
vy_gtest(netfactory_wan_control_test SOURCES wan_control_test.cpp DEPS NetFactory TSAN TIMEOUT 120)
vy_gtest(netfactory_rts_hosting_test SOURCES wan_hosting_test.cpp DEPS NetFactory TSAN TIMEOUT 120)
