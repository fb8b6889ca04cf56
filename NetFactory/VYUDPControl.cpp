/*
 * Runs a connection control on its own thread. Transports push received control packets, internal
 * commands and jobs into a bounded queue and set an event; the thread runs the derived class's due
 * checks, then drains the queue. Each packet, command or pass goes through InTurn: it holds the
 * dispatch lock, runs the handling under the table lock, and only afterwards flushes the queued
 * reports (statuses, passed-up packets, session drops) to the owner. Pending requests are kept per
 * address and resent by a periodic pass until they are answered or run out of resends, at which
 * point their peer is removed.
 */
#include "NetFactory/VYUDPControl.h"

#include <arpa/inet.h>

#include <memory>

#include "Utils/VYLog.h"
#include "netfactory/VYCmdWriter.h"
#include "netfactory/VYNetCodes.h"

bool VYIsLanIP(const std::string& host) {
    in_addr a;
    if (inet_pton(AF_INET, host.c_str(), &a) != 1) return false;
    const u32 ip = ntohl(a.s_addr);
    return (ip & 0xFF000000u) == 0x0A000000u || (ip & 0xFFFF0000u) == 0xAC100000u ||
           (ip & 0xFFFF0000u) == 0xC0A80000u;
}

#define CTL_LOG(level, ...) LOG_Print(level, "VYUDPControl", __func__, __LINE__, __VA_ARGS__)

// index keeps only the low 16 bits of sessionIndex. state starts at 0, below kConnected, so a new
// record never counts as connected.
VYUDPPeerInfo::VYUDPPeerInfo(u32 sessionIndex, bool acceptedFlag, const std::string& peerHost, u16 peerPort)
    : host(peerHost),
      port(peerPort),
      idle(0),
      accepted(acceptedFlag),
      index(static_cast<u16>(sessionIndex)),
      privateAddress(false),
      state(0),
      created(0) {}

VYUDPControl::VYUDPControl(VYUDPControlOwner* owner) : m_owner(owner), m_running(false) {}

VYUDPControl::~VYUDPControl() {}

// ---------------------------------------------------------------- life

bool VYUDPControl::StartControl(const char* already) {
    // A second start only logs the caller's text and fails; no second thread is started.
    if (m_running) {
        CTL_LOG(LOG_LEVEL_INFO, "%s", already);
        return false;
    }
    // The flag is set before the thread starts, so the loop in ThreadMain finds it true on its
    // first check.
    m_running = true;
    return StartVYThread();
}

// Each round runs the due checks once, then handles items until the queue is empty or the control
// stops. The unique_ptr deletes each item after its handling, since a pop hands ownership to the
// caller.
void VYUDPControl::ThreadMain() {
    OnControlStart();
    while (m_running) {
        RunDueChecks();
        while (m_running) {
            std::unique_ptr<VYUDPData> item(m_queue.PopUDPData());
            if (!item) break;
            RunQueued(*item);
        }
        // The thread waits only when nothing is queued. A push sets m_work to end the wait, and a
        // nonzero IdleWaitMs bounds it so that the due checks still run.
        if (m_running && m_queue.GetPoolSize() == 0) m_work.WaitVYEvent(IdleWaitMs());
    }
}

// m_joined makes repeated calls return at once. Clearing m_running and setting the event wakes a
// waiting thread so it leaves both loops; WaitForVYThread then blocks until it has done so.
void VYUDPControl::JoinBH() {
    if (m_joined) return;
    m_running = false;
    m_work.SetVYEvent();
    WaitForVYThread();
    m_joined = true;
}

void VYUDPControl::PushUDPDataBH(const char* data, u16 length, const std::string& host, u16 port) {
    // A packet refused by a full queue is deleted by the pool and needs no wake-up, so the event
    // is set only after a successful push.
    if (m_queue.PushUDPData(new VYUDPData(data, length, host, port, VYUDPCMD_PACKET))) m_work.SetVYEvent();
}

void VYUDPControl::DoBHCmd(u16 command, const std::string& host, u16 port) {
    // The pool caps only packets, so a command is queued even during a flood.
    m_queue.PushUDPData(new VYUDPData(nullptr, 0, host, port, command));
    m_work.SetVYEvent();
}

void VYUDPControl::DoBHTask(std::function<void()> task) {
    m_queue.PushUDPData(new VYUDPData(std::move(task)));
    m_work.SetVYEvent();
}

// A job holds only the dispatch lock. It is not run under the table lock, and no flush follows it,
// so any report it queues waits for the next InTurn.
void VYUDPControl::RunQueued(VYUDPData& item) {
    if (item.GetCmd() == VYUDPCMD_PACKET) {
        DowithUDPData(&item);
    } else if (item.GetCmd() == VYUDPCMD_TASK) {
        VYAutoLock dispatch(&m_dispatch);
        item.RunTask();
    } else {
        DowithUDPCmd(&item);
    }
}

void VYUDPControl::DowithUDPData(VYUDPData* item) {
    // The lambda may capture by reference because InTurn runs it before returning.
    if (item) InTurn([&] { HandlePacket(*item); });
}

void VYUDPControl::DowithUDPCmd(VYUDPData* item) {
    if (item) InTurn([&] { HandleCommand(*item); });
}

// Runs under the table lock via InTurn; an unknown code is only logged.
void VYUDPControl::HandleCommand(const VYUDPData& item) {
    switch (item.GetCmd()) {
    case VYNETS_KEEPLIVE: OnKeepLive(item.GetIP(), item.GetPort()); break;
    case VYNETS_WARN: OnLinkBroken(item.GetIP(), item.GetPort()); break;
    default: CTL_LOG(LOG_LEVEL_INFO, "--- Inviatede nCmd = %u", item.GetCmd()); break;
    }
}

// The counter grows inside the locked turn, after RunAlivePass returns, so a reader who sees it
// change knows a whole pass has finished. Starting from 1, the first finished pass makes it 2.
void VYUDPControl::CheckChildren(u16) {
    InTurn([&] {
        RunAlivePass();
        m_alivePasses.fetch_add(1);
    });
}

// ---------------------------------------------------------------- pending requests

_LeqPacket VYUDPControl::MakeLeq(u16 type, const std::string& host, u16 port, bool nodeBound, bool withText) const {
    // A new request has no sends and an empty payload. The derived LeqLimit sets the number of
    // resends the type allows; withText says whether text is attached.
    _LeqPacket request;
    request.type = type;
    request.host = host;
    request.port = port;
    request.sends = 0;
    request.limit = LeqLimit(type, withText);
    request.nodeBound = nodeBound;
    return request;
}

void VYUDPControl::StoreLeq(_LeqPacket request) {
    VYAutoLock lock(&m_table);
    CTL_LOG(LOG_LEVEL_INFO, "AddLeqUDPData Cmd:(%u)<%s:%u>{%d}.", request.type, request.host.c_str(), request.port,
            request.nodeBound ? 1 : 0);
    // Assignment replaces any request pending at the same host and port and resets its send count
    // to 0.
    const Address key(request.host, request.port);
    m_leqs[key] = std::move(request);
}

void VYUDPControl::AddLeqUDPData(u16 type, const std::string& host, u16 port, bool nodeBound) {
    StoreLeq(MakeLeq(type, host, port, nodeBound, false));
}

// Takes no lock. The pointer points into the map and stays valid only until that entry is erased
// or replaced.
_LeqPacket* VYUDPControl::FindLeqUDPData(const std::string& host, u16 port) {
    auto it = m_leqs.find(Address(host, port));
    return it == m_leqs.end() ? nullptr : &it->second;
}

void VYUDPControl::ClearLeqMap() {
    VYAutoLock lock(&m_table);
    m_leqs.clear();
}

void VYUDPControl::CheckLeqPacket() {
    InTurn([&] { RunLeqPass(); });
}

// Resends what is pending, through the peer's session index when the
// request is node-bound; a request that ran out is reported and its peer
// removed. One whose peer is gone is dropped.
void VYUDPControl::RunLeqPass() {
    // Each branch advances the iterator exactly once, either by the iterator that erase returns or
    // by ++it.
    for (auto it = m_leqs.begin(); it != m_leqs.end();) {
        _LeqPacket& request = it->second;
        u16 index = 0;
        if (!PeerIndexAt(request.host, request.port, index)) {
            CTL_LOG(LOG_LEVEL_INFO, "Out Leq <%s:%u>", request.host.c_str(), request.port);
            it = m_leqs.erase(it);
            continue;
        }
        // The caller's first copy is not counted. With limit 3, three passes resend (sends 1, 2,
        // 3); on the fourth pass sends equals limit and the request expires.
        if (request.sends < request.limit) {
            ++request.sends;
            CTL_LOG(LOG_LEVEL_INFO, "leq ( %s:%u,leqcnt = %u,maxCnt = %u) CMD = %u. ", request.host.c_str(),
                    request.port, request.sends, request.limit, request.type);
            const VYControlPayload payload = VYControlPayload::Bytes(request.payload.data(), request.payload.size());
            // Form A uses the index PeerIndexAt has just returned, so each resend carries the
            // peer's current session index.
            if (request.nodeBound) {
                SendFormA(request.host, request.port, index, static_cast<u8>(request.type), payload);
            } else {
                SendFormB(request.host, request.port, static_cast<u8>(request.type), payload);
            }
            ++it;
            continue;
        }
        if (request.nodeBound) OnLeqExpired(request);
        // OnLeqExpired runs before the erase because request refers into the entry. The key is
        // copied for the same reason, since the entry is gone once it is erased.
        const Address key = it->first;
        it = m_leqs.erase(it);
        CTL_LOG(LOG_LEVEL_INFO, "RemoveUDPNode");
        // The loop iterator would not survive a change to m_leqs, which is why RemovePeerEX must
        // leave that table alone.
        RemovePeerEX(key.first, key.second);
    }
}

// ---------------------------------------------------------------- peers

void VYUDPControl::AnswerTry(const VYUDPPeerInfo& node) {
    // The OK is node-bound, so each resend goes as form A with the peer's session index.
    AddLeqUDPData(VYTP_OK, node.host, node.port, true);
    SendA(node, VYTP_OK);
}

void VYUDPControl::SendA(const VYUDPPeerInfo& node, u8 type, const VYControlPayload& payload) {
    SendFormA(node.host, node.port, node.index, type, payload);
}

void VYUDPControl::ReportLost(const VYUDPPeerInfo& node, u32 peerId) {
    // fallbackId is 1 and version 0; the status only reaches the owner when the reports are next
    // flushed.
    Report(1, peerId, node.accepted ? VYNETS_CONOUT : VYNETS_DISCONNECT, node.host, node.port, 0);
}

bool VYUDPControl::Matches(const VYUDPPeerInfo* node, const Packet& p) {
    if (!node) {
        CTL_LOG(LOG_LEVEL_INFO, "some wrong.[%s:%u]", p.host.c_str(), p.port);
        return false;
    }
    if (node->index != p.index) {
        CTL_LOG(LOG_LEVEL_INFO, "not validate data.from[%u]<%s:%u>", p.sender, p.host.c_str(), p.port);
        return false;
    }
    return true;
}

bool VYUDPControl::Decode(const VYUDPData& item, Packet& p) {
    // The check asks for a whole head plus one byte. Every queued buffer ends in its added NUL, so
    // a packet made of a head alone has size VY_RTS_HEAD_SIZE + 1 and passes.
    if (item.GetBuf() == nullptr || item.GetBufSize() < VY_RTS_HEAD_SIZE + 1) {
        LOG_Print(LOG_LEVEL_INFO, "VYUDPControl", __func__, __LINE__, "Some thing wrong!.");
        return false;
    }
    p.head.Unpack(item.GetBuf());
    p.type = p.head.type;
    p.index = p.head.seq;
    p.sender = p.head.id;
    p.version = p.head.version;
    p.host = item.GetIP();
    p.port = item.GetPort();
    // bytes points into the item's buffer, so p is valid only while the item lives.
    p.bytes = item.GetBuf();
    p.count = item.GetBufSize();
    return true;
}

void VYUDPControl::SendFormA(const std::string& host, u16 port, u16 index, u8 type, const VYControlPayload& payload) {
    // The owner both sends the packet and supplies its own id for the head.
    VYSendCmdPacketA(*m_owner, m_owner->GetOwnVYID(), host, port, index, type, payload);
}

void VYUDPControl::SendFormB(const std::string& host, u16 port, u8 type, const VYControlPayload& payload) {
    VYSendCmdPacketB(*m_owner, m_owner->GetOwnVYID(), host, port, type, payload);
}

void VYUDPControl::Report(u32 fallbackId, u32 peerId, u16 status, const std::string& host, u16 port,
                          u32 version) {
    Upcall call;
    call.kind = Upcall::STATUS;
    call.fallbackId = fallbackId;
    call.peerId = peerId;
    call.status = status;
    call.version = version;
    call.host = host;
    call.port = port;
    // The upcall is built before the lock is taken, so only the push is guarded.
    VYAutoLock lock(&m_table);
    m_upcalls.push_back(std::move(call));
}

void VYUDPControl::PassUp(const _RTSHead& head, const char* bytes, size_t count, const std::string& host,
                          u16 port) {
    Upcall call;
    call.kind = Upcall::PASSUP;
    call.host = host;
    call.port = port;
    call.head = head;
    // The bytes are copied, so the upcall no longer depends on the queued item's buffer.
    call.bytes.assign(bytes, bytes + count);
    VYAutoLock lock(&m_table);
    m_upcalls.push_back(std::move(call));
}

void VYUDPControl::DropSession(const std::string& host, u16 port) {
    Upcall call;
    call.kind = Upcall::DROP_SESSION;
    call.host = host;
    call.port = port;
    VYAutoLock lock(&m_table);
    m_upcalls.push_back(std::move(call));
}

// The list is swapped out under the lock and the owner is called without it. The owner's handlers
// can therefore call back into this control, and new reports land in the emptied m_upcalls for a
// later flush.
void VYUDPControl::Flush() {
    std::vector<Upcall> calls;
    {
        VYAutoLock lock(&m_table);
        calls.swap(m_upcalls);
    }
    for (Upcall& call : calls) {
        switch (call.kind) {
        case Upcall::STATUS:
            m_owner->StatusUpdate(call.fallbackId, call.peerId, call.status, call.host, call.port, call.version);
            break;
        case Upcall::PASSUP:
            // The size narrows to u16; a received packet fits, since its buffer size is itself a
            // u16.
            m_owner->DoSelfMsg(call.head, call.bytes.data(), static_cast<u16>(call.bytes.size()), call.host,
                               call.port);
            break;
        case Upcall::DROP_SESSION: m_owner->RemoveRTSession(call.host, call.port); break;
        }
    }
}
