# The TCP transport: poll reactor, framed sessions, client and server.
vy_gtest(netfactory_tcp_reactor_test SOURCES tcp_reactor_test.cpp DEPS NetFactory TSAN TIMEOUT 900)
vy_gtest(netfactory_tcp_session_test SOURCES tcp_session_test.cpp DEPS NetFactory TSAN TIMEOUT 900)
vy_gtest(netfactory_tcp_transport_test SOURCES tcp_transport_test.cpp DEPS NetFactory TSAN TIMEOUT 900)
vy_gtest(netfactory_tcp_proxy_test SOURCES tcp_proxy_test.cpp DEPS NetFactory TIMEOUT 900)
vy_fuzzer(netfactory_tcp_session_fuzz SOURCES tcp_session_fuzz.cpp DEPS NetFactory
          SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/tcp_seeds)
