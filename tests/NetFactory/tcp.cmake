# The TCP transport: poll reactor, framed sessions, client and server.
vy_gtest(netfactory_tcp_reactor_test SOURCES tcp_reactor_test.cpp DEPS NetFactory TSAN TIMEOUT 60)
