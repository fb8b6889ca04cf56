# The stream path in two topologies; the fan-in senders run as child
# processes of the same program.
vy_bench(netfactory_stream_path_bench SOURCES stream_path_bench.cpp stream_fanin.cpp DEPS NetFactory)
