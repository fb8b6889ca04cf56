// Reliable (level-0) delivery of every pipe at this node, without the node
// around it: the sources' stores with their destinations, the
// acknowledgements that release frames, the resend when a pipe's run route
// changes, and each destination's in-order intake. It sends nothing itself:
// each call returns the frames to send along the pipe's route and what to
// pass up. Its lock is taken last; no other lock is taken under it.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "NodeManger/NoLostDataBug.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

// One frame to send along its pipe's route: head and payload (delivery
// head first).
struct NoLostSend {
    u16 channel = 0;
    _RTSHead head;
    NoLostData payload;
    u16 len = 0;
};

// What a destination does with one frame taken or repeated: the packet to
// pass up (head and payload, delivery head removed) when `deliver`, and
// always the acknowledgement to send back up.
struct NoLostStep {
    bool deliver = false;
    _RTSHead up;
    std::vector<char> packet;
    NoLostSend ack;
};

class EPNoLostEngine {
public:
    // How long a writer waits for room in its pipe's store (0: not at all).
    explicit EPNoLostEngine(u32 waitMs);
    EPNoLostEngine(const EPNoLostEngine&) = delete;
    EPNoLostEngine& operator=(const EPNoLostEngine&) = delete;

    void SetWaitLimit(u32 ms) { m_waitMs = ms; }

    // ---- at a pipe's source ----
    // The route to `dst` is up: the pipe gets a store, `dst` a place in it.
    bool AddDst(u32 pipe, u32 dst);
    // On the writer's thread: stores the payload behind a delivery head and
    // returns the stored bytes, waiting for room as the store says. Null
    // without a store for the pipe, once closed, or on time-out.
    NoLostData Store(u16 channel, const _RTSHead& head, const char* payload, u16 len);
    void Ack(u32 pipe, u8 dataId, u32 acknowledger);
    // The frames to send again on the pipe's new route; the resend pass
    // stays open (acknowledgements of earlier sends are ignored) until
    // ResendDone.
    std::vector<NoLostSend> Resend(u32 pipe, u32 route);
    void ResendDone(u32 pipe);
    // The router dropped a destination; with the last one the store goes
    // and its writers give up.
    void DropDst(u32 pipe, u32 dst);
    int WaitingWriters(u32 pipe);
    // Every store goes and every writer gives up; Store fails from now on.
    void Close();

    // ---- at a destination ----
    // One level-0 frame (head, delivery head, payload) of a pipe that ends
    // here; `self` answers for a frame meant for all destinations.
    std::vector<NoLostStep> Receive(u32 self, u32 pipe, u16 tag, const char* frame, u16 len);
    // The pipe left this node: its intake starts again from nothing.
    void Forget(u32 pipe);

private:
    std::shared_ptr<CNoLostDataBug> Find(u32 pipe);

    VYCritSection m_lock;
    // Each pipe's store at its source, shared with the writers inside it.
    std::map<u32, std::shared_ptr<CNoLostDataBug>> m_stores;
    std::map<u32, CNoLostReceiver> m_receivers;
    bool m_closed = false;
    std::atomic<u32> m_waitMs;
};
