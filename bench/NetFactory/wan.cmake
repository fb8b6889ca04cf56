vy_bench(netfactory_wan_bench SOURCES wan_bench.cpp DEPS NetFactory)
