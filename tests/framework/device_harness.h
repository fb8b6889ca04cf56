// The framework over the fake net with LAN and WAN sending on, a LAN write
// that fails for chosen peers, and helpers that run tree work on the
// command-queue thread and wait for it.
#pragma once

#include <gtest/gtest.h>

#include <string.h>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "framework/device.h"
#include "framework/device_fakes.h"
#include "framework/fake_net.h"
#include "framework/init.h"

namespace harness {

inline std::mutex g_fail_mutex;
inline std::set<u16> g_failing;               // peers whose LAN writes fail
inline std::vector<std::string> g_failed;     // what was sent to them
inline fw_net g_net;

inline int FailingLanWrite(u16 dst, const _VYPacketInfo* info, char* data, u16 len) {
    {
        std::lock_guard<std::mutex> lock(g_fail_mutex);
        if (g_failing.count(dst)) {
            g_failed.emplace_back(data, len);
            return -1;
        }
    }
    return g_net.LANNetWrite(dst, info, data, len);
}

class Framework : public ::testing::Environment {
public:
    void SetUp() override {
        fake_net::Install();
        g_net = *fwnet();
        fw_net mine = g_net;
        mine.LANNetWrite = FailingLanWrite;
        static fw_net installed;
        installed = mine;
        fwnet_set(&installed);
        ASSERT_EQ(SysInit(nullptr), 0);
        ASSERT_GE(LanNetworking(1), 0);
        SysLogin("u", "p", "", "", 0, nullptr);  // WAN sending on, no server
    }
    void TearDown() override { SysExit(); }
};

// Runs fn as a job and waits for it.
inline void OnQueue(std::function<void()> fn) {
    std::promise<void> done;
    struct Call {
        std::function<void()>* fn;
        std::promise<void>* done;
    } call{&fn, &done};
    auto run = [](void*, char* data, u32) {
        Call c;
        memcpy(&c, data, sizeof c);
        (*c.fn)();
        c.done->set_value();
    };
    ASSERT_NE(cmdq_push("test", run, nullptr, &call, sizeof call), nullptr);
    done.get_future().wait();
}

inline MNodeInfo Info(DevClass* cls, const char* name, int fd = 0, const char* args = nullptr) {
    return MNodeInfo{cls, const_cast<char*>(name), const_cast<char*>(args), fd};
}

inline MTreeRoot* RootOf(MTreeNode* node) { return reinterpret_cast<MTreeRoot*>(get_parent(node, nullptr)); }

// Builds (or reuses) a branch and indexes it under sid; the leaf or null.
inline MTreeNode* Branch(const char* sid, u32 key, std::vector<MNodeInfo> chain, u32 uid = 7, u32 as_code = 100,
                         int exclusive = 0, bool index = true) {
    MTreeNode* leaf = nullptr;
    OnQueue([&] {
        leaf = tree_new_branch(key, sid, exclusive, chain.data(), static_cast<int>(chain.size()));
        if (!leaf || !index) return;
        MTreeRoot* root = RootOf(leaf);
        std::lock_guard<std::mutex> lock(root->mutex);
        forest_index_leaf(uid, as_code, sid, leaf);
    });
    return leaf;
}

// The owner's part up to its pipe node; the per-peer nodes below it are the
// indexed leaves.
inline MTreeNode* Pipe(const char* sid, std::vector<MNodeInfo> chain) {
    return Branch(sid, 0, std::move(chain), 0, 100, 0, false);
}

// A per-peer node below a LAN or WAN pipe node, indexed under sid; active
// when asked.
inline MTreeNode* PeerNode(MTreeNode* pipe, u32 peer, const char* sid, bool active, u32 as_code = 100) {
    MTreeNode* node = nullptr;
    OnQueue([&] {
        MTreeRoot* root = RootOf(pipe);
        std::lock_guard<std::mutex> lock(root->mutex);
        MNodeInfo info = Info(pipe->device, pipe->name, static_cast<int>(peer));
        node = create_node(pipe, &info);
        if (!node) return;
        forest_index_leaf(peer, as_code, sid, node);
        if (active) active_branch(root, node, 1);
    });
    return node;
}

inline void Inflate(u32 key, DevClass* cls, int xfd, const std::string& payload, u64 flags = 0) {
    std::vector<char> job(sizeof(PipeDataJob) + payload.size());
    pipe_data_job(job.data(), static_cast<u32>(job.size()), key, cls, xfd, flags, payload.data(),
                  static_cast<u32>(payload.size()));
    cmdq_push("Tree_inflate", Tree_inflate, nullptr, job.data(), static_cast<u32>(job.size()));
}

inline void Inband(u32 key, DevClass* cls, int xfd, const std::string& text) {
    std::vector<char> job(sizeof(PipeDataJob) + text.size());
    pipe_data_job(job.data(), static_cast<u32>(job.size()), key, cls, xfd, 0, text.data(),
                  static_cast<u32>(text.size()));
    cmdq_push("Tree_inband", Tree_inband, nullptr, job.data(), static_cast<u32>(job.size()));
}

inline void Destroy(const char* sid, const char* reason) {
    cmdq_push("Tree_destroy_branch", Tree_destroy_branch, const_cast<char*>(reason), sid,
              static_cast<u32>(strlen(sid) + 1));
}

inline void Sync() {
    OnQueue([] {});
}

}  // namespace harness
