// Pipes: joining and leaving a route, letting a pipe through a link, the
// frames this node writes into a pipe, the frames it receives, and the
// router commands that start, stop and steer a pipe.
#include <algorithm>

#include "NodeManger/EPNodeManger.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYAutoRWLock.h"
#include "Utils/VYLog.h"

namespace {

enum { READ_LOCK = 1 };
enum { LEVEL_RELIABLE = 0 };

}  // namespace

// ---- route membership and the links' pipe admission ----

bool EPNodeManger::AddEPToPIPE(u32 down, u32 up, u32 pipe, u32 route) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
    if (it != m_mediaRountMap.end()) {
        MediaRountID& entry = it->second;
        entry.nPreVYID = up;
        if (down != 0 && std::find(entry.DstIDList.begin(), entry.DstIDList.end(), down) == entry.DstIDList.end())
            entry.DstIDList.push_back(down);
        return true;
    }
    MediaRountID entry;
    if (down != 0) entry.DstIDList.push_back(down);
    entry.nPreVYID = up;
    m_mediaRountMap[PipeRoute(pipe, route)] = entry;
    if (up != 0 && !EPDoAddPipe(pipe, up)) return false;
    AddPipeManger(pipe);
    return true;
}

bool EPNodeManger::EPDoAddPipe(u32 pipe, u32 neighbour) {
    VYAutoLock lock(&m_nodeLock);
    return SetPipeOption(VYNetOption::DoAddPipe, pipe, neighbour);
}

bool EPNodeManger::EPDoRemPipe(u32 pipe, u32 neighbour) { return SetPipeOption(VYNetOption::DoRemPipe, pipe, neighbour); }

// The link's transport admits (23) or forgets (24) the pipe; false when no
// endpoint carries a link to the neighbour.
bool EPNodeManger::SetPipeOption(u16 code, u32 pipe, u32 neighbour) {
    VYCmdPacket packet;
    packet.SetParam("PIPEID", pipe);
    packet.SetParam("VYID", neighbour);
    auto link = m_DstEPMap.find(neighbour);
    if (link == m_DstEPMap.end()) return false;
    VYAutoRWLock read(&m_epLock, READ_LOCK);
    if (EPNode* node = FindEPNodeMap(link->second)) {
        if (code == VYNetOption::DoAddPipe)
            node->DoAddPipe(packet);
        else
            node->DoRemPipe(packet);
    }
    return true;
}

void EPNodeManger::AddPipeManger(u32 pipe) {
    VYAutoLock lock(&m_nodeLock);
    m_pipeMangerMap.emplace(pipe, PIPEMangerStruct());
}

bool EPNodeManger::RemoveEPFromPIPE(u32 down, u32 pipe, u32 route) {
    if (down == 0) {
        for (u32 r = PIPE_ROUTE_FIRST; r <= PIPE_ROUTE_LAST; ++r) {
            auto it = m_mediaRountMap.find(PipeRoute(pipe, r));
            if (it == m_mediaRountMap.end()) continue;
            if (it->second.nPreVYID != 0) EPDoRemPipe(pipe, it->second.nPreVYID);
            m_mediaRountMap.erase(it);
        }
        return true;
    }
    auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
    if (it == m_mediaRountMap.end()) return true;
    std::vector<u32>& downstream = it->second.DstIDList;
    auto found = std::find(downstream.begin(), downstream.end(), down);
    if (found != downstream.end()) downstream.erase(found);
    if (!downstream.empty() || m_pipeBindMap.count(pipe) != 0) return true;
    if (it->second.nPreVYID != 0) EPDoRemPipe(pipe, it->second.nPreVYID);
    m_mediaRountMap.erase(it);
    for (u32 r = PIPE_ROUTE_FIRST; r <= PIPE_ROUTE_LAST; ++r)
        if (m_mediaRountMap.count(PipeRoute(pipe, r)) != 0) return true;
    DelPipeManger(pipe);
    return true;
}

void EPNodeManger::DelPipeManger(u32 pipe) {
    m_pipeMangerMap.erase(pipe);
    m_noLost.Forget(pipe);
}

bool EPNodeManger::HasPipeManger(u32 pipe) {
    VYAutoLock lock(&m_nodeLock);
    return m_pipeMangerMap.count(pipe) != 0;
}

bool EPNodeManger::IsBind(u32 pipe) {
    VYAutoLock lock(&m_nodeLock);
    return m_pipeBindMap.count(pipe) != 0;
}

// ---- sending ----

bool EPNodeManger::SetAndGetPipeMangerSendData(u32 pipe, u16& seq) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_pipeMangerMap.find(pipe);
    if (it == m_pipeMangerMap.end()) return false;
    it->second.nSendSeq = NextPipeSendSeq(it->second.nSendSeq);
    seq = it->second.nSendSeq;
    return true;
}

// Levels 1-3 leave from the caller's buffer; a level-0 frame leaves from
// the reliable buffer's copy, which begins with its delivery head.
int EPNodeManger::WritePipeFrame(const _VYPacketInfo& info, char* data, u16 len) {
    if (!data || len == 0) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "Write Pipe Data Err .................\n");
        return -1;
    }
    _RTSHead head;
    head.type = info.nPacketType & 0xF;
    head.level = info.nLevel & 0x3;
    head.id = info.nVYID;
    const bool reliable = head.level == LEVEL_RELIABLE;
    const size_t payload = len + (reliable ? EP_NOLOST_HEAD_SIZE : 0);
    if (payload + VY_RTS_HEAD_SIZE > 0xFFFF) return -1;
    // Held until the send below has returned, whatever happens to the store.
    NoLostData stored;
    if (reliable) {
        stored = NoLostDataBufProcess(info.nBoatType, head, data, len);
        if (!stored) {
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "Write Pipe Data Err .................\n");
            return -1;
        }
        data = stored->data();
    }
    head.length = static_cast<u16>(payload + VY_RTS_HEAD_SIZE);
    u32 route = GetRoutIDFromPipeID(head.id, head.level, head.type);
    if (route == 0) return 0;
    if (!reliable) {
        u16 seq = 0;
        if (!SetAndGetPipeMangerSendData(head.id, seq)) {
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__,
                      "GetPipeMangerSendData nPipeID = %d fail ....\n ", head.id);
            return -1;
        }
        head.seq = seq;
    }
    head.route = route & 0x7;
    head.forward = 1;
    ProxyMedia(info.nBoatType, head, data, static_cast<u16>(payload));
    return 0;
}

// ---- receiving ----

void EPNodeManger::DoMediaData(u32 EPID, u16 tag, _RTSHead& head, char* frame, u16 len) {
    if (!frame || len < VY_RTS_HEAD_SIZE) return;
    ProxyMedia(tag, head, frame + VY_RTS_HEAD_SIZE, static_cast<u16>(len - VY_RTS_HEAD_SIZE));
    OnReceiveMediaData(EPID, tag, head, frame, len);
}

void EPNodeManger::OnReceiveMediaData(u32 EPID, u16 tag, _RTSHead& head, char* frame, u16 len) {
    (void)EPID;
    if (!head.forward) {
        // Acknowledgements of reliable delivery travel back up; other
        // frames going up were only relayed.
        if (head.level != LEVEL_RELIABLE || len < VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE) return;
        const char* ack = frame + VY_RTS_HEAD_SIZE;
        m_noLost.Ack(head.id, static_cast<u8>(EPReadU32(ack) & 0xFF), EPReadU32(ack + 4));
        return;
    }
    if (!IsBind(head.id)) return;  // this node only relays the pipe
    if (head.level == LEVEL_RELIABLE) {
        OnReceiveNoLostData(tag, head, frame, len);
        return;
    }
    if (tag == PIPE_TEST_CHANNEL) {
        OnReceiveTestBufMediaData(frame + VY_RTS_HEAD_SIZE, static_cast<u16>(len - VY_RTS_HEAD_SIZE));
        return;
    }
    if (!SetPipeMangerReceiveData(head.id, head.seq, head.route, head.level, head.type)) return;
    if (m_listener) m_listener->OnReceivePipeData(head, frame, len);
}

bool EPNodeManger::SetPipeMangerReceiveData(u32 pipe, u16 seq, u16 route, u32 level, u32 type) {
    if (seq == 0) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "SetPipeMangerReceiveData err nSendData = 0 \n");
        return false;
    }
    VYAutoLock lock(&m_nodeLock);
    auto it = m_pipeMangerMap.find(pipe);
    if (it == m_pipeMangerMap.end() || !AcceptPipeFrame(it->second, seq, route, level, type)) {
        LOG_Print(LOG_LEVEL_DEBUG, __FILE__, __func__, __LINE__,
                  "OnReceivaData fail nPipeID = %d, nSendData = %d, nFlag = %d \n", pipe, seq, level);
        return false;
    }
    return true;
}

// ---- router commands: run, stop, run route ----

void EPNodeManger::RunPIPE(VYCmdPacket& command) {
    u32 pipe = command.GetParam("PIPEID");
    Report(pipe, VYNETS_PIPERUN);
}

void EPNodeManger::StopPIPE(VYCmdPacket& command) {
    if (!RouterRemPipe(command)) return;
    u32 pipe = command.GetParam("PIPEID");
    Report(pipe, VYNETS_PIPESTOP);
}

void EPNodeManger::SetPipeRunRountID(VYCmdPacket& command) {
    u32 route = command.GetParam("ROUNTID");
    u32 pipe = command.GetParam("PIPEID");
    {
        VYAutoLock lock(&m_nodeLock);
        if (route == 0) {
            m_runRountMap.erase(pipe);
            DelectPipeTestBuf(pipe);
            return;
        }
        auto it = m_runRountMap.find(pipe);
        if (it != m_runRountMap.end() && it->second.nRountID == route) return;
        RunRountIDStruct& run = m_runRountMap[pipe];
        run.nRountID = route;
        run.bRestart = true;
    }
    ReSendNoLostDataBufProess(pipe, route);
}

void EPNodeManger::SetPipeStartRunRountID(u32 pipe, u32 route) {
    VYAutoLock lock(&m_nodeLock);
    RunRountIDStruct run;
    run.nRountID = route;
    run.bRestart = true;
    m_runRountMap.emplace(pipe, run);
}

bool EPNodeManger::FindPipeRunRountID(u32 pipe) {
    VYAutoLock lock(&m_nodeLock);
    return m_runRountMap.count(pipe) != 0;
}

u32 EPNodeManger::GetRoutIDFromPipeID(u32 pipe, u32 level, u32 type) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_runRountMap.find(pipe);
    if (it == m_runRountMap.end()) return 0;
    u32 route = RunRouteForWrite(it->second, level, type);
    if (route == 0)
        LOG_Print(LOG_LEVEL_DEBUG, __FILE__, __func__, __LINE__, "GetRoutIDFromPipeID nPipeID = %d, Lost P \n", pipe);
    return route;
}
