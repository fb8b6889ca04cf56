// The pipes at this node, apart from the node around it: which pipes end
// here, each pipe's sequence record, the routes with their upstream and
// downstream neighbours, the hop towards each destination, the route this
// node runs a pipe on as its source, and the newest channel-1 frames of
// such a pipe. It sends nothing: callers get the neighbours a frame goes
// to and the neighbours whose links must admit or forget a pipe. Its lock
// is taken after the link lock and before the reliable-delivery engine's.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "NodeManger/EPPipeRecords.h"
#include "NodeManger/EPPipeTestBuf.h"
#include "NodeManger/VYPacketInfo.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

// The head of a frame written through a send descriptor: its level, type and
// id, and a length for `payload` bytes behind it. False when the length
// cannot hold them.
bool MakeFrameHead(const _VYPacketInfo& info, u32 id, size_t payload, _RTSHead& head);

// Where one pipe frame goes on from this node.
struct PipeRelay {
    std::vector<u32> to;  // neighbours, in order
    // Channel-1 frames of a pipe this node runs go as an aggregate of its
    // newest frames, behind the frame's head with the aggregate's length.
    bool aggregated = false;
    std::vector<char> aggregate;
};

// What leaving a route or a pipe left behind.
struct PipeLeave {
    std::vector<u32> release;  // upstream neighbours whose links forget the pipe, in order
    bool recordGone = false;   // no route of the pipe is left: its record went
};

class EPPipeTable {
public:
    EPPipeTable() = default;
    EPPipeTable(const EPPipeTable&) = delete;
    EPPipeTable& operator=(const EPPipeTable&) = delete;

    // ---- routes ----
    // Enters `down` (0: none) and `up` on the route; true when the route is
    // new here, so the caller lets the pipe through the link to `up` and
    // then adds the pipe's record.
    bool JoinRoute(u32 down, u32 up, u32 pipe, u32 route);
    void AddRecord(u32 pipe);
    bool HasRecord(u32 pipe);
    void DropRecord(u32 pipe);
    // `down` 0: every route of the pipe goes. Otherwise `down` leaves the
    // route; the route goes when nothing is left downstream of it and the
    // pipe does not end here, and the record with the pipe's last route.
    PipeLeave LeaveRoute(u32 down, u32 pipe, u32 route);
    // A node the route fed is fed another way now; false without the route.
    bool DropDownstream(u32 pipe, u32 route, u32 node);
    void AddNextHop(u32 pipe, u32 dst, u32 route, u32 next);
    void DelNextHop(u32 pipe, u32 dst, u32 route, u32 next);
    std::vector<u32> Downstream(u32 pipe, u32 route);

    // ---- pipes that end here ----
    void Bind(u32 pipe, u32 source);
    void Unbind(u32 pipe);
    bool IsBound(u32 pipe);
    void ClearBinds();

    // ---- sequence numbers ----
    bool NextSendSeq(u32 pipe, u16& seq);  // false without a record
    bool AcceptFrame(u32 pipe, u16 seq, u16 route, u32 level, u32 type);

    // ---- the run route of a pipe this node is the source of ----
    void StartRunRoute(u32 pipe, u32 route);  // kept when there is one
    // Route 0 stops the pipe's writes here (its test buffer goes too); true
    // when the run route changed to another one (the caller resends).
    bool SetRunRoute(u32 pipe, u32 route);
    bool HasRunRoute(u32 pipe);
    u32 RouteForWrite(u32 pipe, u32 level, u32 type);  // 0: not sent

    // ---- the relay ----
    PipeRelay Relay(u16 channel, const _RTSHead& head, const char* payload, u16 len);

private:
    using PipeRoute = std::pair<u32, u32>;  // (pipe, route)
    using PipeDst = std::pair<u32, u32>;    // (pipe, destination)

    VYCritSection m_lock;
    std::map<u32, u32> m_pipeBindMap;  // pipes that end here -> their source
    std::map<u32, PIPEMangerStruct> m_pipeMangerMap;
    std::map<PipeRoute, MediaRountID> m_mediaRountMap;
    std::map<u32, RunRountIDStruct> m_runRountMap;
    std::map<PipeDst, std::vector<RountIDNextID>> m_nextHopMap;
    std::map<u32, PipeTestBufQueue> m_testBufMap;
};
