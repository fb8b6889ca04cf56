/*
 * Runs the connection control of the LAN transport. Peer records live in three maps under the
 * table lock: LAN index to address, address to record, and address to a remembered index that
 * outlives its record, so a peer that returns gets its old LAN index back. HandlePacket decodes
 * each control packet and sends it to a handler that moves the record through try, OK and ACK and
 * reports the outcome through the owner. On the same thread, RunDueChecks runs the pending-request
 * check and the peer check. RunAlivePass counts each record's silence and sends probes.
 */
#include "NetFactory/VYUDPLanBH.h"

#include <limits>
#include <memory>

#include "NetFactory/VYInband.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYCmdPacket.h"
#include "Utils/VYLog.h"
#include "netfactory/VYNetCodes.h"

#define LANBH_LOG(level, ...) LOG_Print(level, "VYUDPLanBH", __func__, __LINE__, __VA_ARGS__)

namespace {

enum : u16 {
    kFirstCounter = 10,     // the counter's start; the first index handed out is 11
    kCounterHigh = 40000,   // a counter this high starts again at 10 once it meets an index in use
    kLimitDefault = 8,
    kLimitRequest = 5,      // resends of a try, an OK or a probe
    kLimitTest = 4,
    // Values of a record's idle count, which RunAlivePass raises on each pass. The opening side
    // sends a bare STATUS at 1 and at 2, and queues one with resends at 3. The accepting side
    // waits until 6 before it queues its own.
    kProbeOpenedFirst = 1,  // peer checks of silence before the opening side probes
    kProbeOpenedLast = 2,
    kProbeOpenedPending = 3,
    kProbeAcceptedPending = 6,
};

// Compares the difference as signed 32-bit, so the millisecond clock can wrap. For example, since
// = 0xFFFFFFF0 and now = 5 gives 21, which has not passed 2000. A gap of exactly the period does
// not count as passed.
bool Passed(u32 now, u32 since, u32 period) { return static_cast<i32>(now - since) > static_cast<i32>(period); }

}  // namespace

// ---------------------------------------------------------------- life

VYUDPLanBH::VYUDPLanBH(VYUDPControlOwner* owner, VYClock* clock, u32 waitMs)
    : VYUDPControl(owner),
      m_clock(clock ? *clock : VYClock::Monotonic()),
      m_waitMs(waitMs),
      m_lastLeq(0),
      m_lastPeer(0),
      m_counter(kFirstCounter) {}

// Clears the running flag and the remembered indexes before JoinBH waits for the control thread.
VYUDPLanBH::~VYUDPLanBH() {
    m_running = false;
    {
        VYAutoLock lock(&m_table);
        m_remembered.clear();
    }
    JoinBH();
}

bool VYUDPLanBH::StartBH() { return StartControl("Lan BH  Already Start !"); }

// Empties the queue first, so a queued packet cannot act on records that are about to go. QUIT
// goes out from ClearLANodeMap while the records still exist.
void VYUDPLanBH::StopBH() {
    m_queue.ClearPool();
    ClearLeqMap();
    ClearLANodeMap();
}

// Both timers start at the thread's start, so the first checks come one full period later, not at
// once.
void VYUDPLanBH::OnControlStart() {
    m_lastLeq = static_cast<u32>(m_clock.NowMs());
    m_lastPeer = m_lastLeq;
}

// Each timer restarts at the moment its check runs. The gap between two checks is therefore the
// period plus however long the loop took to come round.
void VYUDPLanBH::RunDueChecks() {
    const u32 now = static_cast<u32>(m_clock.NowMs());
    if (Passed(now, m_lastLeq, kLeqPeriodMs)) {
        m_lastLeq = now;
        CheckLeqPacket();
    }
    if (Passed(now, m_lastPeer, kPeerPeriodMs)) {
        m_lastPeer = now;
        CheckChildren(2);
    }
}

// ---------------------------------------------------------------- tables

_LANEPInfo* VYUDPLanBH::FindUDPLANode(u16 lanIndex) {
    // Index 0 means "no record", so it is refused before the lock is taken.
    if (lanIndex == 0) {
        LANBH_LOG(LOG_LEVEL_INFO, "node = 0.");
        return nullptr;
    }
    VYAutoLock lock(&m_table);
    // Goes from the index map to the address and then to the record there. The lambda accepts only
    // a record that still carries the index asked for.
    _LANEPInfo* node =
        FindThrough(m_indexes, lanIndex, m_nodes, [lanIndex](const _LANEPInfo& n) { return n.lanIndex == lanIndex; });
    if (!node) LANBH_LOG(LOG_LEVEL_INFO, "find [%u] fail.", lanIndex);
    return node;
}

// A raw finder that takes no lock. Port 0 never matches a record.
_LANEPInfo* VYUDPLanBH::FindUDPLANode(const std::string& host, u16 port) {
    if (port == 0) return nullptr;
    auto node = m_nodes.find(Address(host, port));
    if (node == m_nodes.end()) {
        LANBH_LOG(LOG_LEVEL_INFO, "find [%s:%u] fail.", host.c_str(), port);
        return nullptr;
    }
    return &node->second;
}

// Scans every record. An empty tag is refused, so untagged records are never taken for one
// another.
_LANEPInfo* VYUDPLanBH::FindUDPLANodeByTag(const std::string& tag) {
    if (tag.empty()) return nullptr;
    for (auto& entry : m_nodes)
        if (entry.second.tag == tag) return &entry.second;
    return nullptr;
}

bool VYUDPLanBH::FindUDPLANode(u16 lanIndex, _LANEPInfo& out) {
    VYAutoLock lock(&m_table);
    // The record is copied while the lock is held, so the copy stays valid after the lock is
    // released.
    return CopyOut(FindUDPLANode(lanIndex), out);
}

bool VYUDPLanBH::FindUDPLANode(const std::string& host, u16 port, _LANEPInfo& out) {
    if (port == 0) {
        LANBH_LOG(LOG_LEVEL_INFO, "nPort = 0.");
        return false;
    }
    VYAutoLock lock(&m_table);
    return CopyOut(FindUDPLANode(host, port), out);
}

bool VYUDPLanBH::PeerIndexAt(const std::string& host, u16 port, u16& index) {
    const _LANEPInfo* node = FindUDPLANode(host, port);
    // Gives the peer's session index, not the LAN index.
    if (node) index = node->index;
    return node != nullptr;
}

u16 VYUDPLanBH::FindUDPLanIndex(const std::string& host, u16 port) {
    VYAutoLock lock(&m_table);
    auto it = m_remembered.find(Address(host, port));
    return it == m_remembered.end() ? 0 : it->second;
}

// A fresh index: never 0 (no record) and never one a record holds. 0 when
// a whole round of draws found none free.
u16 VYUDPLanBH::DrawIndex() {
    // At most 65536 draws. The counter moves up by one each time and is returned if it is non-zero
    // and free. When it hits an index in use at 40000 or above, or wraps to 0, it starts again at
    // 10. For example, counter 39999 with 40000 taken gives 40000 (taken, reset to 10), then 11.
    for (u32 draws = 0; draws <= 0xFFFF; ++draws) {
        ++m_counter;
        if (m_counter != 0 && m_indexes.count(m_counter) == 0) return m_counter;
        if (m_counter == 0 || m_counter >= kCounterHigh) m_counter = kFirstCounter;
    }
    return 0;
}

u16 VYUDPLanBH::AddUDPLANode(_LANEPInfo& node) {
    // A record that already has a LAN index, or has no port, enters nothing; its current lanIndex
    // is returned, which is 0 for a fresh record without a port.
    if (node.port == 0 || node.lanIndex != 0) {
        LANBH_LOG(LOG_LEVEL_INFO, "Port = 0");
        return node.lanIndex;
    }
    VYAutoLock lock(&m_table);
    const Address key(node.host, node.port);
    auto sitting = m_nodes.find(key);
    u16 index = FindUDPLanIndex(node.host, node.port);
    // The address remembers an index. It is reused without a draw unless a record already sits at
    // the address or the tag names one elsewhere. For example, a peer that got 11, was removed and
    // is added again gets 11 back.
    if (index != 0) {
        if (sitting != m_nodes.end()) return index;
        if (FindUDPLANodeByTag(node.tag)) return index;
    } else {
        // Every record keeps its address's index remembered; should one ever
        // lack it, it stays as it is.
        if (sitting != m_nodes.end()) return sitting->second.lanIndex;
        // The tagged node came back at this address: its old record goes.
        if (const _LANEPInfo* old = FindUDPLANodeByTag(node.tag)) RemoveUDPLANode(old->lanIndex);
        index = DrawIndex();
        if (index == 0) {
            LANBH_LOG(LOG_LEVEL_ERROR, "no free index <%s:%u>", node.host.c_str(), node.port);
            return 0;
        }
    }
    // Only the caller's record receives lanIndex. privateAddress and created are set on the stored
    // copy alone.
    node.lanIndex = index;
    m_indexes[index] = key;
    _LANEPInfo copy = node;
    copy.privateAddress = VYIsLanIP(node.host);
    copy.created = static_cast<u32>(m_clock.NowMs());
    m_nodes[key] = copy;
    m_remembered[key] = index;
    LANBH_LOG(LOG_LEVEL_INFO, "AddUDPLANode -[%u]<%s:%u>-", index, node.host.c_str(), node.port);
    return index;
}

// The index entry goes first. The record goes only if it still carries this index, since the
// address may hold a record under another index.
void VYUDPLanBH::RemoveUDPLANode(u16 lanIndex) {
    if (lanIndex == 0) {
        LANBH_LOG(LOG_LEVEL_INFO, "Node = 0.");
        return;
    }
    VYAutoLock lock(&m_table);
    auto byIndex = m_indexes.find(lanIndex);
    if (byIndex == m_indexes.end()) return;
    const Address key = byIndex->second;
    m_indexes.erase(byIndex);
    auto node = m_nodes.find(key);
    if (node == m_nodes.end() || node->second.lanIndex != lanIndex) return;
    m_nodes.erase(node);
    // The request pending at the address ends with the record, so no resend follows a removed
    // peer.
    RemoveLepUDPData(key.first, key.second);
}

void VYUDPLanBH::RemoveUDPLANodeEX(const std::string& host, u16 port) {
    VYAutoLock lock(&m_table);
    auto node = m_nodes.find(Address(host, port));
    if (node == m_nodes.end()) return;
    auto byIndex = m_indexes.find(node->second.lanIndex);
    // The index entry is erased only if it points back at this address, so an index that now
    // belongs to another address stays.
    if (byIndex != m_indexes.end() && byIndex->second == node->first) m_indexes.erase(byIndex);
    m_nodes.erase(node);
}

void VYUDPLanBH::RemoveUDPLANode(const std::string& host, u16 port) {
    VYAutoLock lock(&m_table);
    // Checks for the record first, so a pending request at an address without a record is left
    // alone.
    if (m_nodes.count(Address(host, port)) == 0) return;
    RemoveUDPLANodeEX(host, port);
    RemoveLepUDPData(host, port);
}

void VYUDPLanBH::RemoveUDPLanIndex(const std::string& host, u16 port) {
    VYAutoLock lock(&m_table);
    m_remembered.erase(Address(host, port));
}

void VYUDPLanBH::ClearLANodeMap() {
    VYAutoLock lock(&m_table);
    m_indexes.clear();
    for (const auto& entry : m_nodes)
        if (entry.second.IsConnected()) SendA(entry.second, VYTP_QUIT);
    m_nodes.clear();
}

// Re-keys a record that turned up at another address, with its index and
// its pending request; false when another record sits there.
bool VYUDPLanBH::MoveNode(const Address& from, const Address& to) {
    // Rekey moves the record to the new key. The index map follows it. The old address loses its
    // remembered index only if it was this record's.
    if (m_nodes.count(to)) {
        LANBH_LOG(LOG_LEVEL_INFO, "<%s:%u> taken.", to.first.c_str(), to.second);
        return false;
    }
    const _LANEPInfo& node = Rekey(m_nodes, from, to);
    m_indexes[node.lanIndex] = to;
    auto remembered = m_remembered.find(from);
    if (remembered != m_remembered.end() && remembered->second == node.lanIndex) m_remembered.erase(remembered);
    m_remembered[to] = node.lanIndex;
    // The pending request moves too, and its host and port are rewritten so that its resends go to
    // the new address.
    auto pending = m_leqs.find(from);
    if (pending != m_leqs.end()) {
        LANBH_LOG(LOG_LEVEL_INFO, "modeif data.<%s:%u><%s:%u>", from.first.c_str(), from.second, to.first.c_str(),
                  to.second);
        _LeqPacket request = pending->second;
        m_leqs.erase(pending);
        request.host = to.first;
        request.port = to.second;
        m_leqs[to] = request;
    }
    return true;
}

// ---------------------------------------------------------------- pending requests

u16 VYUDPLanBH::LeqLimit(u16 type, bool) const {
    // The number of sends allowed for a pending request, by packet type; the text flag plays no
    // part.
    switch (type) {
    case VYTP_STATUS:
    case VYTP_TRY:
    case VYTP_OK: return kLimitRequest;
    case VYTP_TEST: return kLimitTest;
    default: return kLimitDefault;
    }
}

void VYUDPLanBH::RemoveLepUDPData(const std::string& host, u16 port) {
    VYAutoLock lock(&m_table);
    m_leqs.erase(Address(host, port));
}

// Runs when a pending request has used up its resends. The record stays; only the report depends
// on its side and state.
void VYUDPLanBH::OnLeqExpired(const _LeqPacket& request) {
    const _LANEPInfo* node = FindUDPLANode(request.host, request.port);
    if (!node) return;
    // An expired STATUS on the accepting side reports CONOUT, and only for a connected record. On
    // the opening side it reports DISCONNECT when connected and FAIL otherwise. An expired TRY
    // always reports FAIL.
    switch (request.type) {
    case VYTP_STATUS:
        if (node->accepted) {
            if (node->IsConnected()) ReportNode(*node, VYNETS_CONOUT);
        } else {
            ReportNode(*node, node->IsConnected() ? VYNETS_DISCONNECT : VYNETS_FAIL);
        }
        break;
    case VYTP_TRY: ReportNode(*node, VYNETS_FAIL); break;
    default: break;
    }
}

void VYUDPLanBH::RunAlivePass() {
    for (auto& entry : m_nodes) {
        _LANEPInfo& node = entry.second;
        // Stops at the i16 maximum, so a long silence never wraps back to the small values that
        // send probes.
        if (node.idle < std::numeric_limits<i16>::max()) ++node.idle;
        // Records still in LANNODE_KNOWN only count their silence. Trying records are probed as
        // well as connected ones.
        if (node.state < LANNODE_TRYING) continue;
        if (node.accepted) {
            if (node.idle == kProbeAcceptedPending) AddLeqUDPData(VYTP_STATUS, node.host, node.port, true);
        } else if (node.idle == kProbeOpenedFirst || node.idle == kProbeOpenedLast) {
            SendA(node, VYTP_STATUS);
        } else if (node.idle == kProbeOpenedPending) {
            LANBH_LOG(LOG_LEVEL_INFO, "--->Add Leq[%u]<%s:%u>", node.lanIndex, node.host.c_str(), node.port);
            AddLeqUDPData(VYTP_STATUS, node.host, node.port, true);
        }
    }
}

// ---------------------------------------------------------------- commands

void VYUDPLanBH::OnKeepLive(const std::string& host, u16 port) {
    // Only a connected record is refreshed; a keep-alive for any other record does nothing.
    _LANEPInfo* node = FindUDPLANode(host, port);
    if (node && node->IsConnected()) Refresh(*node);
}

// Nothing is sent to the peer.
void VYUDPLanBH::OnLinkBroken(const std::string& host, u16 port) {
    const _LANEPInfo* node = FindUDPLANode(host, port);
    if (!node) return;
    // Connected peers are reported lost before removal. Either way the record goes and its
    // remembered index stays.
    if (node->IsConnected()) {
        ReportLost(*node);
        LANBH_LOG(LOG_LEVEL_INFO, "Quit [%u]<%s:%u>.", node->lanIndex, host.c_str(), port);
    } else {
        LANBH_LOG(LOG_LEVEL_INFO, "Out ..<%s:%u>", host.c_str(), port);
    }
    RemoveUDPLANode(host, port);
}

// ---------------------------------------------------------------- control packets

void VYUDPLanBH::ReportNode(const _LANEPInfo& node, u16 status, u32 version) {
    Report(1, node.lanIndex, status, node.host, node.port, version);
}

// Any sign of life resets the silence count and cancels the probe pending at the address.
void VYUDPLanBH::Refresh(_LANEPInfo& node) {
    node.idle = 0;
    RemoveLepUDPData(node.host, node.port);
    LANBH_LOG(LOG_LEVEL_INFO, "Keep Live [%u].", node.lanIndex);
}

void VYUDPLanBH::HandlePacket(const VYUDPData& item) {
    Packet p;
    // A packet that does not decode is dropped without a trace.
    if (!Decode(item, p)) return;
    switch (p.type) {
    case VYTP_EVENT:
    case VYTP_IBCMD: OnEvent(p); break;
    case VYTP_RTP:
        LANBH_LOG(LOG_LEVEL_INFO, "Session Disconnect! <%s:%u>", p.host.c_str(), p.port);
        PassUp(p);
        break;
    case VYTP_STATUS: OnStatus(p); break;
    case VYTP_LIVE: OnLive(p); break;
    case VYTP_TRY: {
        const std::string tag = VYCmdPacket(VYTextAt(p.bytes, p.count, VY_RTS_HEAD_SIZE)).GetParam("MacIP");
        // A TRY with session index 0 only announces an address. Any other index opens a link. The
        // "MacIP" tag is read from the text after the head.
        if (p.index == 0) {
            OnAddressNotice(p, tag);
        } else {
            OnTry(p, tag);
        }
        break;
    }
    case VYTP_OK: OnOk(p); break;
    case VYTP_ACK: OnAck(p); break;
    case VYTP_TEST: OnTest(p); break;
    case VYTP_QUIT: OnQuit(p); break;
    default: OnData(p); break;  // 3, 5, 13, 14, and 0 and 15 which no node sends
    }
}

void VYUDPLanBH::OnEvent(const Packet& p) {
    _LANEPInfo* node = FindUDPLANode(p.host, p.port);
    // Events and inband commands count only from connected peers. Each one also refreshes the
    // record.
    if (!node || !node->IsConnected()) {
        LANBH_LOG(LOG_LEVEL_INFO, "some wrong.[%s:%u]", p.host.c_str(), p.port);
        return;
    }
    Refresh(*node);
    PassUp(p);
}

void VYUDPLanBH::OnData(const Packet& p) {
    _LANEPInfo* node = FindUDPLANode(p.host, p.port);
    if (!Matches(node, p)) return;
    // Unconnected records still pass their data up; they are just not refreshed.
    if (node->IsConnected()) Refresh(*node);
    PassUp(p);
}

void VYUDPLanBH::OnStatus(const Packet& p) {
    _LANEPInfo* node = FindUDPLANode(p.host, p.port);
    // Both checks need the record's session index to equal the packet's, so packets from an
    // earlier session of the same address are ignored.
    if (!node || node->index != p.index) {
        LANBH_LOG(LOG_LEVEL_INFO, "some wrong.[%u]", p.sender);
        return;
    }
    // The pending request is cleared even when the record is not connected. A LIVE reply goes out
    // only when it is.
    RemoveLepUDPData(p.host, p.port);
    if (!node->IsConnected()) {
        LANBH_LOG(LOG_LEVEL_INFO, "Not connected.[%u]", node->lanIndex);
        return;
    }
    node->idle = 0;
    SendA(*node, VYTP_LIVE);
}

void VYUDPLanBH::OnLive(const Packet& p) {
    _LANEPInfo* node = FindUDPLANode(p.host, p.port);
    // A LIVE from an address without a record is passed up unchanged.
    if (!node) {
        PassUp(p);
        return;
    }
    if (node->index != p.index) {
        LANBH_LOG(LOG_LEVEL_INFO, "some wrong.[%u]", p.sender);
        return;
    }
    if (node->IsConnected()) {
        Refresh(*node);
    } else {
        LANBH_LOG(LOG_LEVEL_INFO, "Not connected.[%u]", node->lanIndex);
    }
}

// A try with index 0: a known peer that is not connected says where it is now.
void VYUDPLanBH::OnAddressNotice(const Packet& p, const std::string& tag) {
    LANBH_LOG(LOG_LEVEL_INFO, "Some EP Come In <%s:%u>(%s)", p.host.c_str(), p.port, tag.c_str());
    // The tag is tried first, so a peer that changed address is still found.
    _LANEPInfo* node = FindUDPLANodeByTag(tag);
    if (!node) node = FindUDPLANode(p.host, p.port);
    if (!node) return;
    if (node->IsConnected()) {
        LANBH_LOG(LOG_LEVEL_INFO, "no use packet.<%s:%u>.", p.host.c_str(), p.port);
        return;
    }
    const u16 lanIndex = node->lanIndex;
    // Only a record that is not connected moves. If another record holds the new address, nothing
    // changes and nothing is sent back.
    if ((node->host != p.host || node->port != p.port) &&
        !MoveNode(Address(node->host, node->port), Address(p.host, p.port)))
        return;
    LANBH_LOG(LOG_LEVEL_INFO, "Update IPInfo <%u><%s:%u>", lanIndex, p.host.c_str(), p.port);
}

void VYUDPLanBH::OnTry(const Packet& p, const std::string& tag) {
    if (p.port == 0) return;
    _LANEPInfo* node = FindUDPLANodeByTag(tag);
    if (!node) node = FindUDPLANode(p.host, p.port);
    // A record with the same session index means the try was resent, and it is answered again
    // unless the record is connected. A different index means the peer started over. The old
    // record is then removed, reported CONOUT first if it was connected.
    if (node && node->index != 0) {
        if (node->index == p.index) {
            if (node->IsConnected()) {
                LANBH_LOG(LOG_LEVEL_INFO, "no use packet.<%s:%u>.", p.host.c_str(), p.port);
            } else {
                AnswerTry(*node);  // our OK was lost
            }
            return;
        }
        LANBH_LOG(LOG_LEVEL_INFO, "<%s:%u> other in.", p.host.c_str(), p.port);
        const _LANEPInfo old = *node;
        node = nullptr;
        if (old.IsConnected() && old.lanIndex == 0) {
            LANBH_LOG(LOG_LEVEL_INFO, "<%s:%u>pls check wrong.", p.host.c_str(), p.port);
            RemoveUDPLANode(old.host, old.port);
        } else if (old.IsConnected()) {
            ReportNode(old, VYNETS_CONOUT);
            RemoveLepUDPData(old.host, old.port);
            RemoveUDPLANode(old.lanIndex);
        } else {
            RemoveUDPLANode(old.host, old.port);
        }
    }
    // A record the overlay entered at this address takes the try's index,
    // so that the peer's ACK completes it.
    if (node && node->index == 0 && node->host == p.host && node->port == p.port) {
        node->index = p.index;
        node->accepted = true;
        if (!tag.empty()) node->tag = tag;
        AnswerTry(*node);
        LANBH_LOG(LOG_LEVEL_INFO, "Add Udp Node [%u]<%s:%u>.", node->lanIndex, p.host.c_str(), p.port);
        return;
    }
    // The fresh record is accepted, so this side waits for the ACK. AddUDPLANode gives it a LAN
    // index before AnswerTry replies.
    _LANEPInfo fresh(p.index, true, p.host, p.port);
    fresh.tag = tag;
    AddUDPLANode(fresh);
    AnswerTry(fresh);
    LANBH_LOG(LOG_LEVEL_INFO, "Add Udp Node [%u]<%s:%u>.", fresh.lanIndex, p.host.c_str(), p.port);
}

void VYUDPLanBH::OnOk(const Packet& p) {
    // An OK from an unknown address cancels its pending request and drops any session there.
    _LANEPInfo* node = FindUDPLANode(p.host, p.port);
    if (!node) {
        RemoveLepUDPData(p.host, p.port);
        DropSession(p.host, p.port);
        LANBH_LOG(LOG_LEVEL_INFO, "some wrong!!!! OK<%s:%u>", p.host.c_str(), p.port);
        return;
    }
    // An OK from an earlier session of a connected peer ends the link. For a peer that is not
    // connected, only its pending request goes.
    if (node->index != p.index) {
        if (node->IsConnected()) {
            ReportLost(*node);
            LANBH_LOG(LOG_LEVEL_INFO, "Quit [%u]<%s:%u>.", node->lanIndex, p.host.c_str(), p.port);
            RemoveUDPLANode(p.host, p.port);
        } else {
            LANBH_LOG(LOG_LEVEL_INFO, "some wrong!!!!");
            RemoveLepUDPData(node->host, node->port);
        }
        return;
    }
    RemoveLepUDPData(node->host, node->port);
    // A second OK means our ACK was lost, so the ACK is sent again without another report.
    if (node->IsConnected()) {
        SendA(*node, VYTP_ACK);
        return;
    }
    // The state must change before the report and the pass-up, so anything they trigger sees the
    // link as open.
    node->state = LANNODE_OPENED;
    SendA(*node, VYTP_ACK);
    ReportNode(*node, VYNETS_SUCCESS, p.version);
    PassUp(p);
}

void VYUDPLanBH::OnAck(const Packet& p) {
    _LANEPInfo* node = FindUDPLANode(p.host, p.port);
    if (!node || node->index != p.index) {
        LANBH_LOG(LOG_LEVEL_INFO, "some wrong!!!!");
        return;
    }
    RemoveLepUDPData(node->host, node->port);
    // A repeated ACK clears the pending request and changes nothing else.
    if (node->IsConnected()) return;
    node->state = LANNODE_CONNECTED;
    ReportNode(*node, VYNETS_CONNECTED, p.version);
}

// Requests are echoed to whoever sent them, with the NUL the queue added.
// This node asks nothing, so an echo is unsolicited and changes nothing.
void VYUDPLanBH::OnTest(const Packet& p) {
    if (p.index == 0) {
        LANBH_LOG(LOG_LEVEL_INFO, "unasked echo <%s:%u>", p.host.c_str(), p.port);
        return;
    }
    // Echoes the bytes after the head back to the address they came from.
    SendFormB(p.host, p.port, VYTP_TEST,
              VYControlPayload::Bytes(p.bytes + VY_RTS_HEAD_SIZE, p.count - VY_RTS_HEAD_SIZE));
}

void VYUDPLanBH::OnQuit(const Packet& p) {
    const _LANEPInfo* node = FindUDPLANode(p.host, p.port);
    // A QUIT counts only with the current session index. The record is removed but its remembered
    // index stays, so the peer gets the same LAN index when it comes back.
    if (!node || node->index != p.index) {
        LANBH_LOG(LOG_LEVEL_INFO, "some wrong!!!!");
        return;
    }
    if (node->IsConnected()) {
        ReportLost(*node);
        LANBH_LOG(LOG_LEVEL_INFO, "Quit [%u]<%s:%u>.", node->lanIndex, p.host.c_str(), p.port);
    } else {
        LANBH_LOG(LOG_LEVEL_INFO, "Out ..<%s:%u>", p.host.c_str(), p.port);
    }
    RemoveUDPLANode(p.host, p.port);
}
