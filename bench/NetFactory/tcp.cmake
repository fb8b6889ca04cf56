vy_bench(netfactory_tcp_bench SOURCES tcp_bench.cpp DEPS NetFactory)
