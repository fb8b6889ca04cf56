// Media fan-out: 8 KB blocks pushed as "Tree_inflate" jobs from one local
// root through a LAN pipe node to 1 or 4 per-peer nodes, sent through the
// fake net. Reports allocations per block next to the throughput.
#include <benchmark/benchmark.h>

#include <atomic>
#include <future>
#include <string>
#include <vector>

#include "framework/device.h"
#include "framework/device_fakes.h"
#include "framework/fake_net.h"
#include "framework/init.h"

// Glibc's allocator, so the malloc below can forward to it without calling itself.
extern "C" void* __libc_malloc(size_t);
// Process-wide count of malloc calls from every thread; the benchmark reads it before and after
// each batch.
static std::atomic<unsigned long> g_mallocs{0};
// Every malloc (and operator new, which calls it) of the process is counted.
extern "C" void* malloc(size_t size) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace {

// Total LAN writes over the whole run; it is read and zeroed once, after the timing loop.
std::atomic<long> g_sends{0};
// The fake's function table with the LAN write swapped; global, so the pointer given to fwnet_set
// outlives FanOut.
fw_net g_net;
// Counts the LAN sends without keeping them, so the fake's own copies stay
// out of the figures.
int CountingLanWrite(u16, const _VYPacketInfo*, char*, u16) {
    g_sends.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

// Waits until the queue has run a "sync" job. A cmdq_fn can't capture, so the promise's address
// travels as the payload bytes and is copied back out with memcpy.
void Sync() {
    std::promise<void> done;
    std::promise<void>* p = &done;
    cmdq_fn fn = [](void*, char* data, u32) {
        std::promise<void>* q;
        memcpy(&q, data, sizeof q);
        q->set_value();
    };
    cmdq_push("sync", fn, nullptr, &p, sizeof p);
    done.get_future().wait();
}

// Runs f on the queue thread and waits. The handler reaches f only through the static g, one per
// F, which points at this call's f until the wait returns.
template <class F>
void OnQueue(F f) {
    static F* g;
    g = &f;
    std::promise<void> done;
    std::promise<void>* p = &done;
    cmdq_fn fn = [](void*, char* data, u32) {
        std::promise<void>* q;
        memcpy(&q, data, sizeof q);
        (*g)();
        q->set_value();
    };
    cmdq_push("build", fn, nullptr, &p, sizeof p);
    done.get_future().wait();
}

void FanOut(benchmark::State& state) {
    const int peers = static_cast<int>(state.range(0));
    fake_net::Install();
    g_net = *fwnet();
    g_net.LANNetWrite = CountingLanWrite;
    fwnet_set(&g_net);
    SysInit(nullptr);
    LanNetworking(1);
    device_initialize();
    device_start();
    fakes::Reset();

    int root_xfd = 0;
    OnQueue([&] {
        MNodeInfo chain[] = {{fakes::Local(), const_cast<char*>("src.Bench"), nullptr, 0},
                             {get_lan_cdef(), const_cast<char*>("net.0"), nullptr, 0}};
        MTreeNode* pipe = tree_new_branch(0, "bench", 0, chain, 2);
        MTreeRoot* root = reinterpret_cast<MTreeRoot*>(get_parent(pipe, nullptr));
        std::lock_guard<std::mutex> lock(root->mutex);
        for (int i = 0; i < peers; ++i) {
            // Peer i gets id 100 + i and session "peer" + i, e.g. 102 and "peer2" for the third
            // peer.
            MNodeInfo info{get_lan_cdef(), pipe->name, nullptr, 100 + i};
            MTreeNode* node = create_node(pipe, &info);
            std::string sid = "peer" + std::to_string(i);
            forest_index_leaf(static_cast<u32>(100 + i), 100, sid.c_str(), node);
            active_branch(root, node, 1);
        }
        root_xfd = root->node.xfd;
    });

    const int kBatch = 64;
    std::string block(8192, 'v');
    // One job, header and 8192-byte block, built once and pushed as is for every block.
    std::vector<char> job(sizeof(PipeDataJob) + block.size());
    pipe_data_job(job.data(), static_cast<u32>(job.size()), 0, fakes::Local(), root_xfd, 0, block.data(),
                  static_cast<u32>(block.size()));
    unsigned long mallocs = 0;
    long blocks = 0;
    for (auto _ : state) {
        // The difference covers the pushes and all work done on any thread until Sync returns, the
        // sync job included.
        unsigned long before = g_mallocs.load();
        for (int i = 0; i < kBatch; ++i)
            cmdq_push("Tree_inflate", Tree_inflate, nullptr, job.data(), static_cast<u32>(job.size()));
        Sync();
        mallocs += g_mallocs.load() - before;
        blocks += kBatch;
    }
    state.SetBytesProcessed(blocks * static_cast<long>(block.size()));
    state.counters["allocs_per_block"] = static_cast<double>(mallocs) / static_cast<double>(blocks);
    state.counters["sends_per_block"] = static_cast<double>(g_sends.exchange(0)) / static_cast<double>(blocks);

    device_stop();
    SysExit();
}
// Arg is the peer count; 200 iterations of 64 blocks give 12,800 blocks, 104,857,600 bytes, per
// run.
BENCHMARK(FanOut)->Arg(1)->Arg(4)->UseRealTime()->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
