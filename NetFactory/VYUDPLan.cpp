/*
 * Implements the LAN UDP transport on top of the shared transport base and its control. Peers are
 * added and removed through net options. A link opens when a try is sent and recorded as a pending
 * request, and closes when its stream session and peer records are dropped. A link change
 * requested inside a stream session callback is deferred as a job on the control thread; elsewhere
 * the change takes the dispatch lock and runs at once. Statuses from the control are filtered and
 * passed to the listener, and frames from stream sessions go to the listener or to the transport's
 * own event handling.
 */
#include "NetFactory/VYUDPLan.h"

#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "Utils/VYRandom.h"
#include "netfactory/VYCmdWriter.h"
#include "netfactory/VYTransportPacket.h"

#define LAN_LOG(level, ...) LOG_Print(level, "VYUDPLan", __func__, __LINE__, __VA_ARGS__)

namespace {

enum : u32 {
    kIndexHigh = 4095,
    kIndexRestart = 10,
    kTryTextBuffer = 128,  // the try's "MacIP" text and a NUL must fit
};

// A single mutex and counter serve every instance, so index draws are serialised across all LAN
// transports in the process.
std::mutex g_lanIndexLock;
VYLanIndexCounter g_lanIndex;

u16 TakeLanIndex() {
    std::lock_guard<std::mutex> lock(g_lanIndexLock);
    return g_lanIndex.Take();
}

}  // namespace

// The first call starts from a random index given by VYRandomRange(1, 4095), and later calls count
// up. Past 4095 the counter restarts at 10, which keeps it off 0, the value meaning no index. A
// start of 4094 yields 4094, 4095, 10, 11.
u16 VYLanIndexCounter::Take() {
    if (m_next == 0) m_next = static_cast<u16>(VYRandomRange(1, kIndexHigh));
    if (m_next > kIndexHigh) m_next = kIndexRestart;
    return m_next++;
}

VYUDPLan::VYUDPLan(VYUDPLanMessage* listener, u32 ownId, u32 endpointId)
    : VYUDPTransport("VYUDPLan", VYRECV_LAN, true, ownId, endpointId, VYUDPLanBH::kWaitMs), m_listener(listener) {
    SetSendOff(kSendOffMs);
}

VYUDPLan::~VYUDPLan() { Stop(); }

int VYUDPLan::GetClass() { return VYCLASS_UDPLAN; }

// ---------------------------------------------------------------- life

// The control runs before the bind, so that a packet the socket takes at
// once finds it.
bool VYUDPLan::Run(_VYHOSTInfo& host) { return Start(host, true); }

void VYUDPLan::OnDropped(const VYDatagram& d, const VYPeerAddr&) {
    if (d.reason == VYDROP_CONTROL_RTP) LAN_LOG(LOG_LEVEL_ERROR, "CMD rece RTP...");
}

void VYUDPLan::OnStrayStream(const VYPeerAddr& from) {
    LAN_LOG(LOG_LEVEL_WARNING, "error data <%s:%u>.", from.Ip().c_str(), from.Port());
}

// ---------------------------------------------------------------- links

int VYUDPLan::VYConnect(_VYHOSTInfo&, u32 id) {
    // Only the low 16 bits of the id name the LAN peer, so an id of 0x10000 has index 0 and is
    // refused.
    const u16 lanIndex = static_cast<u16>(id & 0xFFFF);
    if (lanIndex == 0) {
        LAN_LOG(LOG_LEVEL_WARNING, "invildate address.");
        return -1;
    }
    if (!m_bh) return -1;
    _LANEPInfo node;
    if (!m_bh->FindUDPLANode(lanIndex, node)) {
        LAN_LOG(LOG_LEVEL_WARNING, "Dst no exist [%u].", id);
        return -1;
    }
    // Inside a session callback the manager's lock is held, so nothing is opened here. A connected
    // peer returns 1 at once; otherwise the opening is queued as a job and 0 means it is under
    // way.
    if (Hosting::InSessionCallback()) {
        if (node.IsConnected()) return 1;
        m_bh->DoBHTask([this, lanIndex] { OpenLink(lanIndex); });
        return 0;
    }
    // Elsewhere the dispatch lock makes the opening wait for any handling in progress, so it runs
    // between two turns.
    VYAutoLock turn(m_bh->DispatchLock());
    return OpenLink(lanIndex);
}

// Returns 1 when connected, 0 when a try was sent, and -1 when there is no such peer.
int VYUDPLan::OpenLink(u16 lanIndex) {
    _LANEPInfo seen;
    if (!m_bh->FindUDPLANode(lanIndex, seen)) return -1;
    // A trying record without an index: its stream session is stale. Dropped
    // before the table lock, which is never held while a manager is waited for.
    if (seen.state >= LANNODE_TRYING && seen.index == 0) RemoveRTSession(seen.host, seen.port);

    VYAutoLock lock(m_bh->TableLock());
    // The lookup is repeated under the lock because the peer may have gone while the stale session
    // was being dropped.
    _LANEPInfo* node = m_bh->FindUDPLANode(lanIndex);
    if (!node) return -1;
    LAN_LOG(LOG_LEVEL_INFO, " Connect [%u]<%s:%u>.", lanIndex, node->host.c_str(), node->port);
    // A try already under way keeps its index and pending request; only another copy is sent.
    if (node->state >= LANNODE_TRYING && node->index != 0) {
        if (node->IsConnected()) return 1;
        VYSendCmdPacketA(*this, m_ownId, node->host, node->port, node->index, VYTP_TRY);
        return 0;
    }
    // A fresh try takes a new index, records the pending try and sends the first copy itself.
    node->state = LANNODE_TRYING;
    node->index = TakeLanIndex();
    m_bh->AddLeqUDPData(VYTP_TRY, node->host, node->port, true);
    SendTry(*node);
    return 0;
}

// With the own tag as the compact text {"MacIP"}, when it fits.
void VYUDPLan::SendTry(const _LANEPInfo& node) {
    VYControlPayload payload;
    const std::string tag = OwnTag();
    if (!tag.empty()) {
        VYCmdPacket text;
        text.SetParam("MacIP", tag);
        const std::string compact = text.PacketToCompactString();
        // The text is dropped rather than cut when it does not fit: 127 bytes leave room for the
        // NUL and are sent, while 128 bytes send the try without text.
        if (!compact.empty() && compact.size() < kTryTextBuffer)
            payload = VYControlPayload::Bytes(compact.data(), compact.size());
    }
    VYSendCmdPacketA(*this, m_ownId, node.host, node.port, node.index, VYTP_TRY, payload);
}

int VYUDPLan::VYTestConnect(_VYHOSTInfo&, VYCmdPacket&, u32) { return 0; }

void VYUDPLan::VYDisConnect(u32 id) {
    const u16 lanIndex = static_cast<u16>(id & 0xFFFF);
    // Closing runs in its own turn, so any reports it causes are flushed after the locks are
    // released.
    InTurn([this, lanIndex] { CloseLink(lanIndex); });
}

void VYUDPLan::CloseLink(u16 lanIndex) {
    _LANEPInfo node;
    // The stream session goes first, while the record still gives its address.
    if (m_bh->FindUDPLANode(lanIndex, node)) RemoveRTSession(node.host, node.port);
    m_bh->RemoveUDPLANode(lanIndex);
}

// ---------------------------------------------------------------- options

int VYUDPLan::SetNetBaseOption(u16 code, VYCmdPacket& packet) {
    // An unknown code returns -1 here, while GetNetBaseOption returns 0.
    switch (code) {
    case VYNetOption::DelLANInfoGroup: return DelLANInfoGroup(packet);
    case VYNetOption::DoLANInitMacIP: {
        const std::string tag = packet.GetParam("MacIP");
        {
            // SendTry reads the tag from other threads, which is why it is replaced under
            // m_tagLock.
            std::lock_guard<std::mutex> lock(m_tagLock);
            m_tag = tag;
        }
        LAN_LOG(LOG_LEVEL_INFO, "Slef Mac(%s)", tag.c_str());
        return 0;
    }
    default: return -1;
    }
}

int VYUDPLan::GetNetBaseOption(u16 code, VYCmdPacket& packet) {
    switch (code) {
    case VYNetOption::GetEPListenPort: packet.SetParam("Prot", static_cast<int>(GetListenPort())); return 0;
    case VYNetOption::AddLANInfoGroup: return AddLANInfoGroup(packet);
    case VYNetOption::StreamsUnsent: packet.SetParam("Unsent", m_hosting.HasUnsentData() ? 1 : 0); return 0;
    case VYNetOption::StreamSettled: {
        const u16 lanIndex = packet.GetParam("VYID");
        const u32 quiet = packet.GetParam("Quiet");
        // Since is read as a signed int and converted, so -1 becomes 0xFFFFFFFF.
        const u32 since = static_cast<u32>(static_cast<int>(packet.GetParam("Since")));
        u32 gen = 0;
        // A zero VYID gives Settled -1 and leaves Gen unset.
        packet.SetParam("Settled", lanIndex == 0 ? -1 : m_hosting.InboundSettled(lanIndex, quiet, since, &gen));
        if (lanIndex != 0) packet.SetParam("Gen", gen);
        return 0;
    }
    default: return 0;
    }
}

int VYUDPLan::AddLANInfoGroup(VYCmdPacket& packet) {
    _LANEPInfo node;
    node.port = packet.GetParam("Prot");
    node.host = static_cast<std::string>(packet.GetParam("Ip"));
    node.tag = static_cast<std::string>(packet.GetParam("MacIP"));
    if (node.port == 0 || node.host.empty() || !m_bh) {
        LAN_LOG(LOG_LEVEL_ERROR, "AddEP ip and port error.");
        return -1;
    }
    LAN_LOG(LOG_LEVEL_INFO, "Add LanEP <%s:%u>(%s)", node.host.c_str(), node.port, node.tag.c_str());
    // The index AddUDPLANode assigns is written back as VYID, for later connects.
    packet.SetParam("VYID", static_cast<int>(m_bh->AddUDPLANode(node)));
    return 0;
}

// By "VYID", or by "Ip" and "Prot" (the removed peer's index is then
// written back as "VYID").
int VYUDPLan::DelLANInfoGroup(VYCmdPacket& packet) {
    const u16 lanIndex = packet.GetParam("VYID");
    _LANEPInfo node;
    // A nonzero VYID decides; Ip and Prot are read only when VYID is 0.
    const bool found = m_bh && (lanIndex != 0 ? m_bh->FindUDPLANode(lanIndex, node)
                                              : m_bh->FindUDPLANode(static_cast<std::string>(packet.GetParam("Ip")),
                                                                    static_cast<u16>(packet.GetParam("Prot")), node));
    if (!found) {
        LAN_LOG(LOG_LEVEL_INFO, "Rem EP no exist [%u].", lanIndex);
        return -1;
    }
    const bool byIndex = lanIndex != 0;
    // The found copy and the mode are captured by value. ForgetPeer runs in its own turn and looks
    // the peer up again there, since it may have changed in the meantime.
    InTurn([this, node, byIndex] { ForgetPeer(node, byIndex); });
    if (!byIndex) packet.SetParam("VYID", static_cast<unsigned int>(node.lanIndex));
    return 0;
}

void VYUDPLan::ForgetPeer(const _LANEPInfo& seen, bool byIndex) {
    _LANEPInfo node;
    if (!(byIndex ? m_bh->FindUDPLANode(seen.lanIndex, node) : m_bh->FindUDPLANode(seen.host, seen.port, node)))
        return;
    // Only a connected peer is told to quit; a peer that is still trying just loses its records.
    if (node.IsConnected()) VYSendCmdPacketA(*this, m_ownId, node.host, node.port, node.index, VYTP_QUIT);
    LAN_LOG(LOG_LEVEL_INFO, "Rem Lan EP [%u]<%s:%u>", node.lanIndex, node.host.c_str(), node.port);
    RemoveRTSession(node.host, node.port);
    m_bh->RemoveUDPLanIndex(node.host, node.port);
    if (byIndex) {
        m_bh->RemoveUDPLANode(node.lanIndex);
    } else {
        m_bh->RemoveUDPLANode(node.host, node.port);
    }
}

std::string VYUDPLan::OwnTag() {
    std::lock_guard<std::mutex> lock(m_tagLock);
    return m_tag;
}

// ---------------------------------------------------------------- statuses

// A failed try (6) goes up too: whatever waits for that link gives up now.
void VYUDPLan::StatusUpdate(u32, u32 peerId, u16 status, const std::string& ip, u16 port, u32 version) {
    // Only statuses that ApplyStatus lets through reach the listener.
    if (!ApplyStatus(peerId, status, ip, port, version)) return;
    const u16 lanIndex = static_cast<u16>(peerId & 0xFFFF);
    // A known status goes straight up. Any other is logged and still forwarded, but inside a
    // session callback scope, so link changes the listener asks for are deferred.
    if (IsKnownStatus(status)) {
        if (m_listener) m_listener->UpdateUDPLanStatus(lanIndex, m_endpointId, status);
        return;
    }
    LAN_LOG(LOG_LEVEL_WARNING, "not validate msg = %u", status);
    // Only a stream session reports these, from inside its manager.
    Hosting::SessionCallbackScope inside;
    if (m_listener) m_listener->UpdateUDPLanStatus(lanIndex, m_endpointId, status);
}

// ---------------------------------------------------------------- upward

// A whole frame from a stream session, tagged with the peer's LAN index.
void VYUDPLan::ReachOnePacket(u16 tag, _RTSHead& head, char* data, u16 length, const char* ip, u16 port) {
    // A null or empty frame is dropped before the callback scope is opened.
    if (!data || length == 0) return;
    // This runs on a manager's thread inside its lock: link changes the
    // listener asks for from here wait for the control thread.
    Hosting::SessionCallbackScope inside;
    // VYTP_IBCMD, VYTP_OCMD and VYTP_TEST frames go to DoSelfMsg with the peer's tag; VYTP_RTP and
    // VYTP_INBAND go straight to the listener.
    switch (head.type) {
    case VYTP_IBCMD:
    case VYTP_OCMD:
    case VYTP_TEST: DoSelfMsg(head, data, length, ip, port, tag); break;
    case VYTP_RTP:
    case VYTP_INBAND:
        if (m_listener) m_listener->OnUDPLanReceiveDataBuf(tag, head, data, length);
        break;
    default: LAN_LOG(LOG_LEVEL_ERROR, "so wrong Dst."); break;
    }
}

void VYUDPLan::DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) {
    // The owner's entry carries no LAN index, so it forwards with tag 0.
    DoSelfMsg(head, data, count, ip, port, 0);
}

void VYUDPLan::DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port, u16 tag) {
    if (!data) return;
    // An event packet is consumed by the stream session handling and never reaches the listener.
    if (head.type == VYTP_EVENT) {
        DoEventRTSession(head, ip, port, data, count);
        return;
    }
    if (m_listener) m_listener->OnUDPLanReceiveDataBuf(tag, head, data, count);
}
