/*
 * Keeps every map of the pipe table behind one lock, which each public method holds for its whole
 * body, so a caller sees each change as one step. JoinRoute and LeaveRoute grow and shrink the
 * (pipe, route) entries, and with the last route the sequence record; Bind marks pipes whose
 * routes must stay while they end here. NextSendSeq, AcceptFrame and RouteForWrite apply the
 * EPPipeRecords rules to the stored records. Relay reads these maps to choose neighbours and fills
 * the test buffer of channel-1 pipes.
 */
#include "NodeManger/EPPipeTable.h"

#include <algorithm>

#include "NodeManger/EPWire.h"
#include "netfactory/VYNetCodes.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"

namespace {

enum { LEVEL_RELIABLE = 0 };

}  // namespace

bool MakeFrameHead(const _VYPacketInfo& info, u32 id, size_t payload, _RTSHead& head) {
    // The head's 16-bit length must hold the payload and itself.
    if (payload > 0xFFFF - VY_RTS_HEAD_SIZE) return false;
    head.version = VY_PROTO_VERSION;
    // Out-of-range values are cut to the field width, not rejected: level 5 becomes 1 and type 17
    // becomes 1.
    head.level = info.nLevel & 0x3;
    head.type = info.nPacketType & 0xF;
    head.id = id;
    head.length = static_cast<u16>(payload + VY_RTS_HEAD_SIZE);
    return true;
}

// ---- routes ----

bool EPPipeTable::JoinRoute(u32 down, u32 up, u32 pipe, u32 route) {
    VYAutoLock lock(&m_lock);
    auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
    if (it != m_mediaRountMap.end()) {
        MediaRountID& entry = it->second;
        // The upstream of a known route is replaced by the latest caller's, even 0; the downstream
        // list only grows, and only with a nonzero node it lacks.
        entry.nPreVYID = up;
        if (down != 0 && std::find(entry.DstIDList.begin(), entry.DstIDList.end(), down) == entry.DstIDList.end())
            entry.DstIDList.push_back(down);
        // False means the route already existed, so the caller must not repeat the link and record
        // steps.
        return false;
    }
    MediaRountID entry;
    if (down != 0) entry.DstIDList.push_back(down);
    entry.nPreVYID = up;
    m_mediaRountMap[PipeRoute(pipe, route)] = entry;
    return true;
}

void EPPipeTable::AddRecord(u32 pipe) {
    VYAutoLock lock(&m_lock);
    m_pipeMangerMap.emplace(pipe, PIPEMangerStruct());
}

bool EPPipeTable::HasRecord(u32 pipe) {
    VYAutoLock lock(&m_lock);
    return m_pipeMangerMap.count(pipe) != 0;
}

void EPPipeTable::DropRecord(u32 pipe) {
    VYAutoLock lock(&m_lock);
    m_pipeMangerMap.erase(pipe);
}

PipeLeave EPPipeTable::LeaveRoute(u32 down, u32 pipe, u32 route) {
    VYAutoLock lock(&m_lock);
    PipeLeave out;
    if (down == 0) {
        // Only routes PIPE_ROUTE_FIRST..PIPE_ROUTE_LAST are looked at; in this branch the record
        // stays and recordGone stays false.
        for (u32 r = PIPE_ROUTE_FIRST; r <= PIPE_ROUTE_LAST; ++r) {
            auto it = m_mediaRountMap.find(PipeRoute(pipe, r));
            if (it == m_mediaRountMap.end()) continue;
            // Upstreams are collected in route order without merging, so a node feeding two routes
            // appears twice.
            if (it->second.nPreVYID != 0) out.release.push_back(it->second.nPreVYID);
            m_mediaRountMap.erase(it);
        }
        return out;
    }
    auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
    if (it == m_mediaRountMap.end()) return out;
    std::vector<u32>& downstream = it->second.DstIDList;
    auto found = std::find(downstream.begin(), downstream.end(), down);
    if (found != downstream.end()) downstream.erase(found);
    // Runs even when `down` was not listed, so a route whose list is already empty goes too. A
    // pipe that ends here keeps its route with nothing downstream.
    if (!downstream.empty() || m_pipeBindMap.count(pipe) != 0) return out;
    if (it->second.nPreVYID != 0) out.release.push_back(it->second.nPreVYID);
    m_mediaRountMap.erase(it);
    // Example: with routes 1 and 3 present, leaving route 1 returns here and the record stays;
    // only when route 3 goes as well is the record erased.
    for (u32 r = PIPE_ROUTE_FIRST; r <= PIPE_ROUTE_LAST; ++r)
        if (m_mediaRountMap.count(PipeRoute(pipe, r)) != 0) return out;
    m_pipeMangerMap.erase(pipe);
    out.recordGone = true;
    return out;
}

bool EPPipeTable::DropDownstream(u32 pipe, u32 route, u32 node) {
    VYAutoLock lock(&m_lock);
    auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
    if (it == m_mediaRountMap.end()) return false;
    std::vector<u32>& downstream = it->second.DstIDList;
    auto found = std::find(downstream.begin(), downstream.end(), node);
    // True whenever the route exists, whether or not the node was listed; an emptied route is
    // kept, unlike in LeaveRoute.
    if (found != downstream.end()) downstream.erase(found);
    return true;
}

void EPPipeTable::AddNextHop(u32 pipe, u32 dst, u32 route, u32 next) {
    VYAutoLock lock(&m_lock);
    std::vector<RountIDNextID>& hops = m_nextHopMap[PipeDst(pipe, dst)];
    for (RountIDNextID& hop : hops) {
        // At most one hop per route for each (pipe, destination): a second AddNextHop for the
        // route replaces its neighbour.
        if (hop.nRountID == route) {
            hop.nNextID = next;
            return;
        }
    }
    RountIDNextID hop;
    hop.nRountID = route;
    hop.nNextID = next;
    hops.push_back(hop);
}

void EPPipeTable::DelNextHop(u32 pipe, u32 dst, u32 route, u32 next) {
    VYAutoLock lock(&m_lock);
    auto it = m_nextHopMap.find(PipeDst(pipe, dst));
    if (it == m_nextHopMap.end()) return;
    std::vector<RountIDNextID>& hops = it->second;
    // Both route and neighbour must match, so a stale delete does not remove a hop that AddNextHop
    // has since replaced.
    auto found = std::find_if(hops.begin(), hops.end(), [&](const RountIDNextID& hop) {
        return hop.nRountID == route && hop.nNextID == next;
    });
    if (found != hops.end()) hops.erase(found);
    if (hops.empty()) m_nextHopMap.erase(it);
}

std::vector<u32> EPPipeTable::Downstream(u32 pipe, u32 route) {
    VYAutoLock lock(&m_lock);
    auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
    return it == m_mediaRountMap.end() ? std::vector<u32>() : it->second.DstIDList;
}

// ---- pipes that end here ----

void EPPipeTable::Bind(u32 pipe, u32 source) {
    VYAutoLock lock(&m_lock);
    // A second Bind replaces the source. While the pipe is bound, LeaveRoute keeps its routes even
    // with nothing downstream.
    m_pipeBindMap[pipe] = source;
}

void EPPipeTable::Unbind(u32 pipe) {
    VYAutoLock lock(&m_lock);
    m_pipeBindMap.erase(pipe);
}

bool EPPipeTable::IsBound(u32 pipe) {
    VYAutoLock lock(&m_lock);
    return m_pipeBindMap.count(pipe) != 0;
}

void EPPipeTable::ClearBinds() {
    VYAutoLock lock(&m_lock);
    m_pipeBindMap.clear();
}

// ---- sequence numbers ----

bool EPPipeTable::NextSendSeq(u32 pipe, u16& seq) {
    VYAutoLock lock(&m_lock);
    auto it = m_pipeMangerMap.find(pipe);
    if (it == m_pipeMangerMap.end()) return false;
    // Example: the first call after AddRecord turns 0 into 1; after 4000 comes 1 again, so 0 is
    // never handed out.
    it->second.nSendSeq = NextPipeSendSeq(it->second.nSendSeq);
    seq = it->second.nSendSeq;
    return true;
}

bool EPPipeTable::AcceptFrame(u32 pipe, u16 seq, u16 route, u32 level, u32 type) {
    // Checked before locking: 0 is the record's "nothing yet" value and never a sequence a sender
    // gives out.
    if (seq == 0) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "SetPipeMangerReceiveData err nSendData = 0 \n");
        return false;
    }
    VYAutoLock lock(&m_lock);
    auto it = m_pipeMangerMap.find(pipe);
    // A pipe without a record rejects every frame; the record changes only through
    // AcceptPipeFrame.
    if (it == m_pipeMangerMap.end() || !AcceptPipeFrame(it->second, seq, route, level, type)) {
        LOG_Print(LOG_LEVEL_DEBUG, __FILE__, __func__, __LINE__,
                  "OnReceivaData fail nPipeID = %d, nSendData = %d, nFlag = %d \n", pipe, seq, level);
        return false;
    }
    return true;
}

// ---- the run route ----

void EPPipeTable::StartRunRoute(u32 pipe, u32 route) {
    VYAutoLock lock(&m_lock);
    RunRountIDStruct run;
    run.nRountID = route;
    run.bRestart = true;
    m_runRountMap.emplace(pipe, run);
}

bool EPPipeTable::SetRunRoute(u32 pipe, u32 route) {
    VYAutoLock lock(&m_lock);
    if (route == 0) {
        m_runRountMap.erase(pipe);
        // Dropping the test buffer means the next run route starts aggregating from an empty
        // queue.
        m_testBufMap.erase(pipe);
        return false;
    }
    auto it = m_runRountMap.find(pipe);
    if (it != m_runRountMap.end() && it->second.nRountID == route) return false;
    // operator[] creates the entry when it is missing, so true is also returned for a pipe that
    // had no run route.
    RunRountIDStruct& run = m_runRountMap[pipe];
    run.nRountID = route;
    run.bRestart = true;
    return true;
}

bool EPPipeTable::HasRunRoute(u32 pipe) {
    VYAutoLock lock(&m_lock);
    return m_runRountMap.count(pipe) != 0;
}

u32 EPPipeTable::RouteForWrite(u32 pipe, u32 level, u32 type) {
    VYAutoLock lock(&m_lock);
    auto it = m_runRountMap.find(pipe);
    if (it == m_runRountMap.end()) return 0;
    u32 route = RunRouteForWrite(it->second, level, type);
    if (route == 0)
        LOG_Print(LOG_LEVEL_DEBUG, __FILE__, __func__, __LINE__, "GetRoutIDFromPipeID nPipeID = %d, Lost P \n", pipe);
    return route;
}

// ---- the relay ----

// Frames going up travel to the route's upstream node. A level-0 frame's
// delivery head names the one destination a resend is meant for (0: all).
// Storing a channel-1 frame, building the aggregate and dropping the oldest
// are one step: relayed frames and writers' frames of a pipe meet here.
PipeRelay EPPipeTable::Relay(u16 channel, const _RTSHead& head, const char* payload, u16 len) {
    VYAutoLock lock(&m_lock);
    PipeRelay out;
    const u32 pipe = head.id;
    const u32 route = head.route;
    auto downstream = [&]() {
        auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
        if (it != m_mediaRountMap.end()) out.to = it->second.DstIDList;
    };
    if (!head.forward) {
        auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
        // Upward frames go to one node at most; at the source (upstream 0) they go nowhere.
        if (it != m_mediaRountMap.end() && it->second.nPreVYID != 0) out.to.push_back(it->second.nPreVYID);
        return out;
    }
    if (head.level == LEVEL_RELIABLE) {
        if (!payload || len < EP_NOLOST_HEAD_SIZE) return out;
        // Bytes 4..7 of the payload, after the u32 data id, name the destination.
        u32 dst = EPReadU32(payload + 4);
        if (dst == 0) {
            downstream();
            return out;
        }
        auto it = m_nextHopMap.find(PipeDst(pipe, dst));
        if (it == m_nextHopMap.end()) return out;
        // Only the first hop for this route counts; a hop whose neighbour is 0, or no hop for the
        // route, leaves out.to empty.
        for (const RountIDNextID& hop : it->second) {
            if (hop.nRountID != route) continue;
            if (hop.nNextID != 0) out.to.push_back(hop.nNextID);
            break;
        }
        return out;
    }
    // Only a node that has a run route for the pipe aggregates; other nodes pass channel-1 frames
    // on as they are. operator[] creates the pipe's buffer on first use.
    if (channel == PIPE_TEST_CHANNEL && m_runRountMap.count(pipe) != 0) {
        if (!m_testBufMap[pipe].Add(head, payload, len, out.aggregate)) {
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "AddTestBufPipeID error \n ");
            // A rejected first frame would leave an empty buffer behind, so that buffer is
            // removed; the frame is then not sent at all.
            if (m_testBufMap[pipe].Size() == 0) m_testBufMap.erase(pipe);
            return out;
        }
        out.aggregated = true;
    }
    downstream();
    return out;
}
