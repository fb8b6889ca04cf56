/*
 * Keeps the WAN peer table, keyed by address with a side index from id to address, and the pending
 * requests, at most one per address. The control thread decodes each control packet in
 * HandlePacket and routes it by type to a handler that runs the try/OK/ACK handshake, status/live
 * probes, reachability tests, quits and NAT queries. A separate timer thread periodically calls
 * CheckLeqPacket and CheckChildren, which arrive back here as OnLeqExpired and RunAlivePass.
 * Nodes, ids and the STUN address are shared under m_table; an answer completes a pending request
 * only when Completes pairs its type with the pending one.
 */
#include "NetFactory/VYUDPCenterBH.h"

#include <string.h>

#include <limits>

#include "NetFactory/VYWanResolve.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "netfactory/VYNetCodes.h"

// Tags every log line with this component's name plus the calling function and line.
#define BH_LOG(level, ...) LOG_Print(level, "VYUDPCenterBH", __func__, __LINE__, __VA_ARGS__)

namespace {

// The timer's two periods in ms, and the age in ms below which a repeated try from a connected
// node is dropped as a duplicate.
enum : u32 {
    kRetryAfterMs = 120000,  // a connected peer's retried try counts after this long
    kLeqPeriodMs = 1000,
    kKeepAlivePeriodMs = 5000,
};

// Resend limits returned by LeqLimit, idle-pass thresholds for RunAlivePass, the session index a
// testing node must carry, and the value sent as HPOTO in NAT answers.
enum : u16 {
    kLimitDefault = 8,
    kLimitLong = 30,
    kLimitPlainTest = 10,
    kProbePendingOpened = 20,    // idle passes before a link opened here gets a pending probe
    kProbeStartAccepted = 8,     // idle passes before an accepted link is probed
    kProbePendingAccepted = 24,  // idle passes before an accepted link gets a pending probe
    kTestIndex = 1,
    kHpoto = 14,
};

// The text of a stored request, up to its NUL.
std::string StoredText(const std::vector<char>& payload) {
    // An empty vector may have no buffer, so it is handled before data() is used; strnlen stops at
    // the end of the vector even when no NUL is stored.
    if (payload.empty()) return std::string();
    return std::string(payload.data(), strnlen(payload.data(), payload.size()));
}

}  // namespace

// How many sends a pending request of this type may reach. STATUS, TRY and OK get 30. TEST gets 30
// when it carries text and 10 without. Any other type gets 8.
u16 VYUDPCenterBH::LeqLimit(u16 type, bool withText) const {
    switch (type) {
    case VYTP_STATUS:
    case VYTP_TRY:
    case VYTP_OK: return kLimitLong;
    case VYTP_TEST: return withText ? kLimitLong : kLimitPlainTest;
    default: return kLimitDefault;
    }
}

namespace {

// Whether a packet of answerType completes a pending request of type pending.
bool Completes(u16 answerType, u16 pending) {
    // Answer type 0 completes whatever is pending, so removals pass it to drop a request
    // unconditionally. Example: a LIVE arriving while a TRY is pending does not complete it, so
    // the request stays and the mismatch is logged.
    switch (answerType) {
    case 0: return true;
    case VYTP_STATUS:
    case VYTP_LIVE: return pending == VYTP_STATUS;
    case VYTP_TRY:
    case VYTP_TEST: return pending == VYTP_TEST;
    case VYTP_OK: return pending == VYTP_TRY;
    case VYTP_ACK: return pending == VYTP_OK;
    default: return false;
    }
}

}  // namespace

// ---------------------------------------------------------------- timer

VYUDPCenterBHTime::VYUDPCenterBHTime(VYUDPCenterBH& control, VYClock& clock, u32 tickMs)
    : m_control(control), m_clock(clock), m_tickMs(tickMs), m_running(true) {
    // m_running is already true here, so the loop runs at once; a start failure is only logged.
    if (!StartVYThread()) BH_LOG(LOG_LEVEL_ERROR, "UDPCenter Timer Run Fail.");
}

// The flag is cleared first, then the event wakes a sleeping loop early, and only then is the
// thread joined, so destruction waits at most one pass rather than a full tick.
VYUDPCenterBHTime::~VYUDPCenterBHTime() {
    m_running = false;
    m_wake.SetVYEvent();
    WaitForVYThread();
}

void VYUDPCenterBHTime::ThreadMain() {
    u32 leqStart = static_cast<u32>(m_clock.NowMs());
    u32 keepAliveStart = leqStart;
    while (m_running) {
        const u32 now = static_cast<u32>(m_clock.NowMs());
        // The u32 difference is read as signed so that a wrap still counts correctly. Example:
        // start 4294967000, now 300 gives 596, which is not yet a full period.
        if (static_cast<i32>(now - leqStart) >= static_cast<i32>(kLeqPeriodMs)) {
            leqStart = now;
            m_control.CheckLeqPacket();
        }
        if (static_cast<i32>(now - keepAliveStart) >= static_cast<i32>(kKeepAlivePeriodMs)) {
            keepAliveStart = now;
            m_control.CheckChildren(2);
        }
        // Periods are only checked on wake-up, so a pass may run up to one tick after its period
        // ends.
        m_wake.WaitVYEvent(m_tickMs);
    }
}

// ---------------------------------------------------------------- life

VYUDPCenterBH::VYUDPCenterBH(VYUDPCenterBHOwner* owner, VYClock* clock, u32 tickMs)
    : VYUDPControl(owner),
      m_wanOwner(owner),
      m_clock(clock ? *clock : VYClock::Monotonic()),
      m_tickMs(tickMs),
      m_stunPort(0) {}

// Connected peers are sent QUIT while clearing, before the timer thread and then the control
// thread are joined.
VYUDPCenterBH::~VYUDPCenterBH() {
    m_running = false;
    ClearNodeMap();
    ClearLeqMap();
    m_timer.reset();
    JoinBH();
}

// The timer is created only once; StartControl decides whether a second start is refused.
bool VYUDPCenterBH::StartBH() {
    if (!m_timer) m_timer.reset(new VYUDPCenterBHTime(*this, m_clock, m_tickMs));
    return StartControl("Wan BH  Already Start !");
}

// The timer is joined first so that no further pass runs. The queue is emptied and the work event
// set so the control thread wakes and sees m_running cleared. Then every node and request is
// dropped, with QUIT sent to connected nodes.
void VYUDPCenterBH::StopBH() {
    m_running = false;
    m_timer.reset();
    m_queue.ClearPool();
    m_work.SetVYEvent();
    ClearNodeMap();
    ClearLeqMap();
}

// ---------------------------------------------------------------- tables

_WANEPInfo* VYUDPCenterBH::FindUDPNode(u32 id) {
    // Id 0 means unknown and never matches. Otherwise the id is resolved to an address through
    // m_ids, and the predicate accepts any node stored there.
    if (id == 0) return nullptr;
    // A node that replaced another at its address answers for the old id too.
    return FindThrough(m_ids, id, m_nodes, [](const _WANEPInfo&) { return true; });
}

// AddUDPNode refuses port 0, so no node can sit at such an address.
_WANEPInfo* VYUDPCenterBH::FindUDPNode(const std::string& host, u16 port) {
    if (port == 0) return nullptr;
    auto node = m_nodes.find(Address(host, port));
    return node == m_nodes.end() ? nullptr : &node->second;
}

// The copying finders take the table lock themselves and return a snapshot that stays valid after
// the lock is released.
bool VYUDPCenterBH::FindUDPNode(u32 id, _WANEPInfo& out) {
    VYAutoLock lock(&m_table);
    if (CopyOut(FindUDPNode(id), out)) return true;
    BH_LOG(LOG_LEVEL_INFO, "Find UDP Node Null<%u>", id);
    return false;
}

bool VYUDPCenterBH::FindUDPNode(const std::string& host, u16 port, _WANEPInfo& out) {
    VYAutoLock lock(&m_table);
    if (CopyOut(FindUDPNode(host, port), out)) return true;
    BH_LOG(LOG_LEVEL_INFO, "Find UDP Node Null<%s:%u>", host.c_str(), port);
    return false;
}

// When no node sits at the address, index is left untouched and false is returned.
bool VYUDPCenterBH::PeerIndexAt(const std::string& host, u16 port, u16& index) {
    const _WANEPInfo* node = FindUDPNode(host, port);
    if (node) index = node->index;
    return node != nullptr;
}

// A node at the same address is overwritten. The copy records whether its host is a LAN address
// and stamps its creation time for Age. An id of 0 is never indexed.
int VYUDPCenterBH::AddUDPNode(const _WANEPInfo& node) {
    VYAutoLock lock(&m_table);
    if (node.port == 0) {
        BH_LOG(LOG_LEVEL_INFO, "Port = 0");
        return -1;
    }
    const Address key(node.host, node.port);
    // A duplicate id is only logged; the index is repointed to the new address, while the node at
    // the old address stays in the table.
    if (m_ids.count(node.vyid)) BH_LOG(LOG_LEVEL_INFO, "so crzy!!!.");
    if (node.vyid != 0) m_ids[node.vyid] = key;
    _WANEPInfo copy = node;
    copy.privateAddress = VYIsLanIP(node.host);
    copy.created = static_cast<u32>(m_clock.NowMs());
    m_nodes[key] = copy;
    return static_cast<int>(node.vyid);
}

void VYUDPCenterBH::RemoveUDPNodeEX(const std::string& host, u16 port) {
    VYAutoLock lock(&m_table);
    auto it = m_nodes.find(Address(host, port));
    if (it == m_nodes.end()) {
        BH_LOG(LOG_LEVEL_INFO, "no use <%s:%u>.", host.c_str(), port);
        return;
    }
    // The node is copied before it is erased so that SendA still has its data afterwards.
    const _WANEPInfo node = it->second;
    m_nodes.erase(it);
    if (node.IsConnected()) SendA(node, VYTP_QUIT);
}

void VYUDPCenterBH::RemoveUDPNode(const std::string& host, u16 port) {
    VYAutoLock lock(&m_table);
    // Answer type 0 drops any request pending at the address, but only when a node is kept there.
    if (m_nodes.count(Address(host, port))) RemoveLepUDPData(host, port, 0);
    RemoveUDPNodeEX(host, port);
}

// The id entry is erased before the node's own removal, even when no node remains at its address.
void VYUDPCenterBH::RemoveUDPNode(u32 id) {
    VYAutoLock lock(&m_table);
    auto byId = m_ids.find(id);
    if (byId == m_ids.end()) {
        BH_LOG(LOG_LEVEL_INFO, "find [%u] fail.", id);
        return;
    }
    const Address key = byId->second;
    m_ids.erase(byId);
    if (!m_nodes.count(key)) {
        BH_LOG(LOG_LEVEL_INFO, "find [%u] fail.", id);
        return;
    }
    RemoveUDPNode(key.first, key.second);
}

// The node's old id entry is erased first. For an unconnected node the new id is stored on the
// node but not indexed, so false is returned and FindUDPNode(id) will not find it until it
// connects.
bool VYUDPCenterBH::ModifyEPInfo(u32 id, const std::string& host, u16 port) {
    VYAutoLock lock(&m_table);
    _WANEPInfo* node = FindUDPNode(host, port);
    if (!node) {
        BH_LOG(LOG_LEVEL_INFO, "no cur!!!.");
        return false;
    }
    m_ids.erase(node->vyid);
    node->vyid = id;
    if (!node->IsConnected()) {
        BH_LOG(LOG_LEVEL_INFO, "no login!!!.");
        return false;
    }
    m_ids[id] = Address(host, port);
    return true;
}

// Each connected node gets QUIT before both maps are emptied.
void VYUDPCenterBH::ClearNodeMap() {
    VYAutoLock lock(&m_table);
    for (const auto& entry : m_nodes) {
        BH_LOG(LOG_LEVEL_INFO, "release <%s:%u>.", entry.first.first.c_str(), entry.first.second);
        if (entry.second.IsConnected()) SendA(entry.second, VYTP_QUIT);
    }
    m_nodes.clear();
    m_ids.clear();
}

// The trailing NUL lets StoredText find the end of the text and travels with a TEST request, so
// the peer's echo carries it too.
void VYUDPCenterBH::AddLeqUDPData(u16 type, const std::string& host, u16 port, const VYCmdPacket& packet,
                                  bool nodeBound) {
    const std::string text = packet.PacketToString();
    _LeqPacket request = MakeLeq(type, host, port, nodeBound, true);
    request.payload.assign(text.begin(), text.end());
    request.payload.push_back('\0');
    StoreLeq(std::move(request));
}

// Completion depends only on the type pairing in Completes; a non-matching answer leaves the
// request running until its limit.
void VYUDPCenterBH::RemoveLepUDPData(const std::string& host, u16 port, u16 answerType) {
    VYAutoLock lock(&m_table);
    auto it = m_leqs.find(Address(host, port));
    if (it == m_leqs.end()) return;
    if (Completes(answerType, it->second.type)) {
        m_leqs.erase(it);
    } else {
        BH_LOG(LOG_LEVEL_INFO, "Invalidate Leq <%s:%u>[%u]", host.c_str(), port, answerType);
    }
}

// The name is resolved before the lock is taken. An empty result keeps any earlier server. A
// successful one is queried with NATREQ at once.
void VYUDPCenterBH::SetStunAddr(const std::string& host, u16 port) {
    if (host.empty() || port == 0) {
        BH_LOG(LOG_LEVEL_INFO, "STUN srv empty,port = %u", port);
        return;
    }
    const std::string address = VYWanResolve(host, false);
    if (address.empty()) return;
    VYAutoLock lock(&m_table);
    m_stunHost = address;
    m_stunPort = port;
    SendB(m_stunHost, m_stunPort, VYTP_NATREQ);
}

// A stored port of 0 means no server is set, so nothing matches.
bool VYUDPCenterBH::IsStunAddr(const std::string& host, u16 port) {
    VYAutoLock lock(&m_table);
    return m_stunPort != 0 && port == m_stunPort && host == m_stunHost;
}

// ---------------------------------------------------------------- sends and upcalls

void VYUDPCenterBH::SendB(const std::string& host, u16 port, u8 type, const VYControlPayload& payload) {
    SendFormB(host, port, type, payload);
}

// The result of a reachability test: a type-11 head with index 0 and id 0,
// then the test's text; handed up as if it came from 0.0.0.0:0.
void VYUDPCenterBH::PassUpTestResult(VYCmdPacket& text) {
    // Head and body must fit in one control payload. Example: a 40-byte body gives a length of
    // VY_RTS_HEAD_SIZE plus 40 in the head.
    const std::string body = text.PacketToString();
    if (body.size() > VY_CTRL_MAX_PAYLOAD) {
        BH_LOG(LOG_LEVEL_ERROR, "error 1265593.");
        return;
    }
    _RTSHead head;
    head.version = VY_PROTO_VERSION;
    head.level = 0;
    head.type = VYTP_TEST;
    head.seq = 0;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + body.size());
    head.id = 0;
    std::vector<char> bytes(VY_RTS_HEAD_SIZE + body.size());
    head.Pack(bytes.data());
    memcpy(bytes.data() + VY_RTS_HEAD_SIZE, body.data(), body.size());
    PassUp(head, bytes.data(), bytes.size(), "0.0.0.0", 0);
}

// ---------------------------------------------------------------- control packets

void VYUDPCenterBH::HandlePacket(const VYUDPData& item) {
    // Packets that fail to decode are dropped without a log.
    Packet p;
    if (!Decode(item, p)) return;

    switch (p.type) {
    case VYTP_EVENT:
    case VYTP_IBCMD:
    case VYTP_NATRSP: OnTouch(p); break;
    case VYTP_OCMD: OnCommand(p); break;
    case VYTP_RTP:
        // The dispatch above ignores this type; nothing goes up.
        BH_LOG(LOG_LEVEL_INFO, "Session Disconnect! <%s:%u>", p.host.c_str(), p.port);
        break;
    case VYTP_STATUS: OnStatus(p); break;
    case VYTP_LIVE: OnLive(p); break;
    case VYTP_TRY:
        // A TRY with index 0 is a peer answering our reachability test; any other index opens a
        // handshake.
        if (p.index == 0) {
            OnTestAnswer(p);
        } else {
            OnTry(p);
        }
        break;
    case VYTP_OK: OnOk(p); break;
    case VYTP_ACK: OnAck(p); break;
    case VYTP_TEST: OnTest(p); break;
    case VYTP_QUIT: OnQuit(p); break;
    case VYTP_NATREQ: OnNatReq(p); break;
    default: OnInband(p); break;  // 5, and 0 and 15 which no node sends
    }
}

// The sender is looked up by id only. The packet is passed up even when no node is known for it.
void VYUDPCenterBH::OnTouch(const Packet& p) {
    _WANEPInfo* node = FindUDPNode(p.sender);
    if (node && node->IsConnected()) node->idle = 0;
    PassUp(p);
}

// A command must come from the node's own address with its index, on a connected link; otherwise
// it is dropped.
void VYUDPCenterBH::OnCommand(const Packet& p) {
    _WANEPInfo* node = FindUDPNode(p.host, p.port);
    if (!node || node->index != p.index || !node->IsConnected()) {
        BH_LOG(LOG_LEVEL_INFO, "some wrong.[%s:%u]", p.host.c_str(), p.port);
        return;
    }
    node->idle = 0;
    PassUp(p);
}

// Nothing above handles these types; only the keep-alive is refreshed.
void VYUDPCenterBH::OnInband(const Packet& p) {
    // Falls back to the packet's address when the sender id finds nothing.
    _WANEPInfo* node = FindUDPNode(p.sender);
    if (!node) node = FindUDPNode(p.host, p.port);
    if (!Matches(node, p)) return;
    if (node->IsConnected()) node->idle = 0;
}

// A probe counts only from the link's own address with its index: a probe
// from elsewhere neither answers nor tears the link down.
void VYUDPCenterBH::OnStatus(const Packet& p) {
    // A sender id of 0 is refused because the node is looked up by id.
    if (p.sender == 0) {
        BH_LOG(LOG_LEVEL_INFO, "No Status <%s:%u>.", p.host.c_str(), p.port);
        return;
    }
    _WANEPInfo* node = FindUDPNode(p.sender);
    if (!node || node->index != p.index || !node->IsConnected() || node->host != p.host || node->port != p.port) {
        BH_LOG(LOG_LEVEL_INFO, "some wrong.[%s:%u]", p.host.c_str(), p.port);
        return;
    }
    // The peer's probe also shows the link is alive, so our own pending STATUS there is completed
    // before LIVE is returned.
    RemoveLepUDPData(p.host, p.port, VYTP_STATUS);
    node->idle = 0;
    SendA(*node, VYTP_LIVE);
}

void VYUDPCenterBH::OnLive(const Packet& p) {
    // With a known sender the node is found by id; otherwise it is found by the packet's address.
    _WANEPInfo* node = p.sender != 0 ? FindUDPNode(p.sender) : FindUDPNode(p.host, p.port);
    if (!node) {
        BH_LOG(LOG_LEVEL_INFO, "some wrong.[%s:%u]", p.host.c_str(), p.port);
        return;
    }
    if (node->index != p.index || !node->IsConnected()) {
        BH_LOG(LOG_LEVEL_INFO, "some wrong.[%u]", p.sender);
        return;
    }
    node->idle = 0;
    RemoveLepUDPData(node->host, node->port, VYTP_LIVE);
}

// A try with index 0 from a tested peer: the answer to our reachability test.
void VYUDPCenterBH::OnTestAnswer(const Packet& p) {
    // The pending request is looked up at the node's stored address, not the packet's, because the
    // answer may come from elsewhere.
    if (p.sender == 0) {
        BH_LOG(LOG_LEVEL_INFO, "in error try ...[%u]<%s:%u>", p.sender, p.host.c_str(), p.port);
        return;
    }
    const _WANEPInfo* node = FindUDPNode(p.sender);
    if (!node) return;
    const Address key(node->host, node->port);
    auto pending = m_leqs.find(key);
    if (pending == m_leqs.end()) {
        BH_LOG(LOG_LEVEL_INFO, "in try .no exist..[%u]<%s:%u>", p.sender, p.host.c_str(), p.port);
        return;
    }
    if (!pending->second.payload.empty()) {
        VYCmdPacket text(StoredText(pending->second.payload));
        // On a DSTVYID mismatch the request is left pending, so it keeps resending until it
        // expires.
        if (static_cast<u32>(text.GetParam("DSTVYID")) != p.sender) {
            BH_LOG(LOG_LEVEL_INFO, "not validate in try (%u) [%u]<%s:%u>", static_cast<u32>(text.GetParam("DSTVYID")),
                   p.sender, p.host.c_str(), p.port);
            return;
        }
        // A matching answer reports success with the address the answer actually came from.
        text.SetParam("Status", 0);
        text.SetParam("Ip", p.host);
        text.SetParam("Prot", static_cast<int>(p.port));
        PassUpTestResult(text);
    }
    // TRY as the answer type completes only a pending TEST; with no stored text the request is
    // just removed.
    RemoveLepUDPData(key.first, key.second, VYTP_TRY);
}

// Unsigned subtraction keeps the age right across a clock wrap. Example: created 4294967000, now
// 500 gives 796.
u32 VYUDPCenterBH::Age(const _WANEPInfo& node) { return static_cast<u32>(m_clock.NowMs()) - node.created; }

// Steps 1 and 2 may each remove a stale node and fall through, so step 3 always adds a fresh
// accepted node unless an early return answered or dropped the try.
void VYUDPCenterBH::OnTry(const Packet& p) {
    // 1. A node already kept for the sender's id.
    if (_WANEPInfo* node = FindUDPNode(p.sender)) {
        const _WANEPInfo old = *node;
        if (old.index == p.index) {
            if (!old.IsConnected()) {
                AnswerTry(old);  // our OK was lost: answer again
                return;
            }
            // Example: a node created at 10000 that receives a try at 100000 has age 90000 and the
            // try is ignored. A try at 140000 gives age 130000, so the node is reported lost and
            // replaced.
            if (Age(old) <= kRetryAfterMs) {
                BH_LOG(LOG_LEVEL_INFO, "no use packet.<%u>.", p.sender);
                return;
            }
            BH_LOG(LOG_LEVEL_INFO, "time out useful live .[%u]<%s:%u>.", p.sender, old.host.c_str(), old.port);
            ReportLost(old, p.sender);
            RemoveLepUDPData(old.host, old.port, 0);
            RemoveUDPNode(p.sender);
        } else {
            BH_LOG(LOG_LEVEL_INFO, "not normal try...");
            // QUIT goes to the old address only when the peer has moved; at the same address the
            // new try comes from that peer itself.
            if (old.host != p.host || old.port != p.port) SendA(old, VYTP_QUIT);
            if (old.IsConnected()) ReportLost(old, p.sender);
            // With TRY as the answer type, only a pending TEST at the old address is completed.
            RemoveLepUDPData(old.host, old.port, VYTP_TRY);
            if (!old.IsConnected()) DropSession(old.host, old.port);
            RemoveUDPNode(p.sender);
        }
    }
    // 2. A node at the sender's address.
    if (_WANEPInfo* node = FindUDPNode(p.host, p.port)) {
        const _WANEPInfo old = *node;
        if (old.index == p.index) {
            if (!old.IsConnected()) {
                AnswerTry(old);
                return;
            }
            if (Age(old) <= kRetryAfterMs) {
                BH_LOG(LOG_LEVEL_INFO, "no use packet.<%s:%u>.", p.host.c_str(), p.port);
                return;
            }
            // The link is reported lost, then removed below and re-added as a new accepted node.
            ReportLost(old, p.sender);
        } else {
            BH_LOG(LOG_LEVEL_INFO, "<%s:%u> other in.", p.host.c_str(), p.port);
            if (!old.IsConnected()) {
                DropSession(p.host, p.port);
            } else if (old.vyid != 0) {
                Report(1, old.vyid, VYNETS_CONOUT, old.host, old.port, 0);
            } else {
                BH_LOG(LOG_LEVEL_INFO, "<%s:%u>pls check wrong.", p.host.c_str(), p.port);
                DropSession(p.host, p.port);
            }
        }
        RemoveUDPNode(p.host, p.port);
    }
    // 3. A new accepted node.
    _WANEPInfo node(p.index, true, p.host, p.port);
    node.vyid = p.sender;
    node.state = WANNODE_ACCEPTED;
    // Nothing is added or answered for port 0.
    if (p.port == 0) return;
    AddUDPNode(node);
    AnswerTry(node);
    BH_LOG(LOG_LEVEL_INFO, "Add Udp Node [%u]<%s:%u>.", p.sender, p.host.c_str(), p.port);
}

// Re-keys a node to the address its answer came from, so that lookups by
// address find it there.
_WANEPInfo* VYUDPCenterBH::MoveNode(const Address& from, const Address& to) {
    // The node's own address is passed as from, so the lookup finds the existing entry. When the
    // address changes, the id index is repointed to the new key.
    if (from == to) return &m_nodes[from];
    _WANEPInfo& node = Rekey(m_nodes, from, to);
    if (node.vyid != 0) m_ids[node.vyid] = to;
    return &node;
}

// Only a try of ours (state 5) is completed by an OK: a peer that tried us
// cannot turn its link into one opened here.
void VYUDPCenterBH::OnOk(const Packet& p) {
    if (p.sender == 0) {
        BH_LOG(LOG_LEVEL_INFO, "OK ERR.<%s:%u>", p.host.c_str(), p.port);
        return;
    }
    // Whether the node was found by id is decided once, so both lookups and the branch below
    // agree.
    const bool byId = FindUDPNode(p.sender) != nullptr;
    _WANEPInfo* node = byId ? FindUDPNode(p.sender) : FindUDPNode(p.host, p.port);
    if (!node || node->index != p.index || (!node->IsConnected() && node->state != WANNODE_TRYING)) {
        BH_LOG(LOG_LEVEL_INFO, "some wrong!!!!");
        return;
    }
    // OK completes a pending TRY at the node's address.
    RemoveLepUDPData(node->host, node->port, VYTP_OK);
    // Already connected means our earlier ACK was lost, so only the ACK is repeated.
    if (node->IsConnected()) {
        SendA(*node, VYTP_ACK);
        return;
    }
    if (byId) {
        // The node is moved to the address the OK came from. The state is set to OPENED before
        // ModifyEPInfo, which indexes the id only for a connected node.
        node = MoveNode(Address(node->host, node->port), Address(p.host, p.port));
        node->state = WANNODE_OPENED;
        SendA(*node, VYTP_ACK);
        ModifyEPInfo(p.sender, p.host, p.port);
        Report(1, node->vyid, VYNETS_SUCCESS, p.host, p.port, p.version);
        PassUp(p);
    } else {
        // Opened before the peer's id was known, as the server link is.
        node->state = WANNODE_OPENED;
        SendA(*node, VYTP_ACK);
        PassUp(p);
        // The node still has its old id in this report, because ModifyEPInfo runs afterwards.
        Report(p.sender, node->vyid, VYNETS_SUCCESS, p.host, p.port, p.version);
        ModifyEPInfo(p.sender, p.host, p.port);
    }
}

// ACK completes a pending OK. A node that is not yet connected becomes accepted and CONNECTED,
// whatever its earlier state, as long as the index matches.
void VYUDPCenterBH::OnAck(const Packet& p) {
    const bool byId = FindUDPNode(p.sender) != nullptr;
    _WANEPInfo* node = byId ? FindUDPNode(p.sender) : FindUDPNode(p.host, p.port);
    if (!node || node->index != p.index) {
        BH_LOG(LOG_LEVEL_INFO, "some wrong!!!!");
        return;
    }
    RemoveLepUDPData(node->host, node->port, VYTP_ACK);
    if (node->IsConnected()) {
        if (!byId) BH_LOG(LOG_LEVEL_INFO, "ACK Stutas VYNETS_SUCCESS[%u]<%s:%u>", p.sender, p.host.c_str(), p.port);
        return;
    }
    node->accepted = true;
    node->state = WANNODE_CONNECTED;
    Report(1, node->vyid, VYNETS_CONNECTED, node->host, node->port, p.version);
}

// A request is echoed raw to its source. An answer, with index 0, completes the pending TEST,
// drops a testing node on session index 1, and is passed up.
void VYUDPCenterBH::OnTest(const Packet& p) {
    if (p.index != 0) {
        // A request: echoed to whoever sent it, with the NUL the queue added.
        SendB(p.host, p.port, VYTP_TEST,
              VYControlPayload::Bytes(p.bytes + VY_RTS_HEAD_SIZE, p.count - VY_RTS_HEAD_SIZE));
        return;
    }
    RemoveLepUDPData(p.host, p.port, VYTP_TEST);
    const _WANEPInfo* node = FindUDPNode(p.host, p.port);
    if (node && node->state == WANNODE_TESTING && node->index == kTestIndex) {
        BH_LOG(LOG_LEVEL_INFO, "RemoveUDPNode<%s:%u>", p.host.c_str(), p.port);
        RemoveUDPNode(p.host, p.port);
    }
    PassUp(p);
}

// A quit counts only from the link's own address with its index.
void VYUDPCenterBH::OnQuit(const Packet& p) {
    const _WANEPInfo* found = FindUDPNode(p.host, p.port);
    if (!found || found->index != p.index) {
        BH_LOG(LOG_LEVEL_INFO, "some wrong!!!!");
        return;
    }
    const _WANEPInfo node = *found;
    if (!node.IsConnected()) {
        BH_LOG(LOG_LEVEL_INFO, "Out ..<%s:%u>", p.host.c_str(), p.port);
        DropSession(node.host, node.port);
    } else {
        ReportLost(node, node.vyid);
        BH_LOG(LOG_LEVEL_INFO, "Quit [%u]<%s:%u>.", node.vyid, p.host.c_str(), p.port);
    }
    RemoveUDPNode(p.host, p.port);
}

// The answer carries the address this side sees for the requester. A connected node with a
// matching index gets it over its link with idle reset; any other sender gets it by address.
void VYUDPCenterBH::OnNatReq(const Packet& p) {
    VYCmdPacket answer;
    answer.SetParam("NATIP", p.host);
    answer.SetParam("NATPORT", static_cast<int>(p.port));
    answer.SetParam("HPOTO", static_cast<int>(kHpoto));
    _WANEPInfo* node = FindUDPNode(p.host, p.port);
    if (node && node->index == p.index && node->IsConnected()) {
        node->idle = 0;
        SendA(*node, VYTP_NATRSP, VYControlPayload::Text(answer));
    } else {
        SendB(p.host, p.port, VYTP_NATRSP, VYControlPayload::Text(answer));
    }
}

// ---------------------------------------------------------------- timer passes

void VYUDPCenterBH::OnLeqExpired(const _LeqPacket& request) {
    // A request whose node is already gone expires silently.
    const _WANEPInfo* node = FindUDPNode(request.host, request.port);
    if (!node) return;
    switch (request.type) {
    case VYTP_STATUS:
        if (node->IsConnected()) {
            ReportLost(*node, node->vyid);
        } else {
            Report(1, node->vyid, VYNETS_FAIL, node->host, node->port, 0);
        }
        break;
    case VYTP_TRY: Report(1, node->vyid, VYNETS_FAIL, node->host, node->port, 0); break;
    case VYTP_TEST:
        // A test that ran out is reported up with Status -1, carrying its stored text.
        if (!request.payload.empty()) {
            VYCmdPacket text(StoredText(request.payload));
            text.SetParam("Status", -1);
            PassUpTestResult(text);
        }
        break;
    default: break;
    }
}

// Nodes below TRYING, that is accepted-but-unacknowledged and testing nodes, are skipped. A node
// opened here is probed on every pass in which it was silent and gets a pending STATUS at idle 20.
// An accepted node is probed from idle 8 on and gets a pending STATUS at idle 24, with no probe
// sent in that pass. Example: an accepted node silent since idle 0 is first probed on the ninth
// pass.
void VYUDPCenterBH::RunAlivePass() {
    bool stunServed = false;
    for (auto& entry : m_nodes) {
        _WANEPInfo& node = entry.second;
        if (node.state < WANNODE_TRYING) continue;
        if (!node.accepted) {
            // Any node opened here that was heard from since the last pass counts as serving STUN,
            // which suppresses the direct NATREQ below.
            if (node.idle == 0) {
                stunServed = true;
            } else {
                const bool isStun = m_stunPort != 0 && node.host == m_stunHost && node.port == m_stunPort;
                if (!isStun) {
                    SendA(node, VYTP_STATUS);
                } else {
                    stunServed = true;
                    // The STUN node is asked for our NAT port for as long as the owner still
                    // reports 0.
                    SendA(node, m_wanOwner->GetMyNatPort() == 0 ? VYTP_NATREQ : VYTP_STATUS);
                }
                if (node.idle == kProbePendingOpened) {
                    BH_LOG(LOG_LEVEL_INFO, "CLI Add Leq BH TimeOut Check[%u]<%s:%u>", node.vyid, node.host.c_str(),
                           node.port);
                    AddLeqUDPData(VYTP_STATUS, node.host, node.port, true);
                }
            }
        } else if (node.idle == kProbePendingAccepted) {
            BH_LOG(LOG_LEVEL_INFO, "SRV Add Leq BH TimeOut Check[%u]<%s:%u>", node.vyid, node.host.c_str(), node.port);
            AddLeqUDPData(VYTP_STATUS, node.host, node.port, true);
        } else if (node.idle >= kProbeStartAccepted) {
            SendA(node, VYTP_STATUS);
        }
        // Idle stops at 32767 instead of overflowing.
        if (node.idle < std::numeric_limits<i16>::max()) ++node.idle;
    }
    // When no opened link served the purpose, the STUN server is queried directly on every pass.
    if (!stunServed && m_stunPort != 0) SendB(m_stunHost, m_stunPort, VYTP_NATREQ);
}

// ---------------------------------------------------------------- commands

void VYUDPCenterBH::OnKeepLive(const std::string& host, u16 port) {
    // Only a connected node is refreshed, and its pending STATUS probe is completed.
    _WANEPInfo* node = FindUDPNode(host, port);
    if (!node || !node->IsConnected()) return;
    node->idle = 0;
    RemoveLepUDPData(host, port, VYTP_STATUS);
    BH_LOG(LOG_LEVEL_INFO, "Keep Live [%u].", node->vyid);
}

// A connected node is reported lost and a trying node failed. A testing node with a pending
// request is kept, and its request is pushed past its limit so that expiry reports the test. Every
// other node is removed at once.
void VYUDPCenterBH::OnLinkBroken(const std::string& host, u16 port) {
    _WANEPInfo* node = FindUDPNode(host, port);
    if (!node) return;
    if (node->IsConnected()) {
        ReportLost(*node, node->vyid);
    } else if (node->state == WANNODE_TRYING) {
        Report(1, node->vyid, VYNETS_FAIL, host, port, 0);
    } else if (node->state == WANNODE_TESTING) {
        if (_LeqPacket* pending = FindLeqUDPData(host, port)) {
            // The next pending pass ends the test and reports it.
            pending->sends = static_cast<u16>(pending->limit + 1);
            return;
        }
    }
    BH_LOG(LOG_LEVEL_INFO, "Quit [%u]<%s:%u>.", node->vyid, host.c_str(), port);
    RemoveUDPNode(host, port);
}
