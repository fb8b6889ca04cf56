#include "NetFactory/VYUDPLan.h"

#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "Utils/VYRandom.h"
#include "netfactory/VYCmdWriter.h"
#include "netfactory/VYTransportPacket.h"

#define LAN_LOG(level, ...) LOG_Print(level, "VYUDPLan", __func__, __LINE__, __VA_ARGS__)

namespace {

enum : u32 {
    kReceiveBuffer = 65535,
    kIndexHigh = 4095,
    kIndexRestart = 10,
    kTryTextBuffer = 128,  // the try's "MacIP" text and a NUL must fit
};

std::mutex g_lanIndexLock;
VYLanIndexCounter g_lanIndex;

u16 TakeLanIndex() {
    std::lock_guard<std::mutex> lock(g_lanIndexLock);
    return g_lanIndex.Take();
}

}  // namespace

u16 VYLanIndexCounter::Take() {
    if (m_next == 0) m_next = static_cast<u16>(VYRandomRange(1, kIndexHigh));
    if (m_next > kIndexHigh) m_next = kIndexRestart;
    return m_next++;
}

VYUDPLan::VYUDPLan(VYUDPLanMessage* listener, u32 ownId, u32 endpointId)
    : m_listener(listener),
      m_ownId(ownId),
      m_endpointId(endpointId),
      m_running(false),
      m_clock(nullptr),
      m_waitMs(VYUDPLanBH::kWaitMs),
      m_hosting([this](u16 slot) { return new RTSManger(this, m_ownId, slot, true); },
                [this](std::function<void()> job) {
                    if (m_bh) m_bh->DoBHTask(std::move(job));
                },
                true) {}

VYUDPLan::~VYUDPLan() {
    m_running = false;
    if (m_bh) m_bh->StopBH();  // QUIT goes out while the socket is open
    m_hosting.Shutdown();      // a packet still in hand can add no session now
    Close();                   // wakes the receive thread
    WaitForVYThread();
    // A job on the control thread may still read m_bh: join it first.
    if (m_bh) m_bh->JoinBH();
    m_bh.reset();
}

void VYUDPLan::SetClock(VYClock* clock, u32 waitMs) {
    m_clock = clock;
    m_waitMs = waitMs;
}

int VYUDPLan::GetClass() { return VYCLASS_UDPLAN; }

// ---------------------------------------------------------------- life

bool VYUDPLan::Run(_VYHOSTInfo& host) {
    if (m_buffer.empty()) m_buffer.resize(kReceiveBuffer);
    if (m_running) return false;
    if (!m_bh) {
        m_bh.reset(new VYUDPLanBH(this, m_clock, m_waitMs));
        m_bh->StartBH();
    }
    if (!Create(host.host, host.port)) {
        LAN_LOG(LOG_LEVEL_ERROR, "Create UDP Fail Port = %u.", host.port);
        return false;
    }
    m_running = true;
    StartVYThread();
    return true;
}

void VYUDPLan::ThreadMain() {
    while (m_running) {
        VYPeerAddr from;
        const int received = ReceiveFrom(from, m_buffer.data(), static_cast<int>(m_buffer.size()));
        if (received <= 0 || !m_running) continue;  // a failed read, or the socket closing
        const VYDatagram d = VYClassifyDatagram(m_buffer.data(), static_cast<size_t>(received), VYRECV_LAN);
        switch (d.kind) {
        case VYDG_CONTROL: m_bh->PushUDPDataBH(d.data, d.length, from.Ip(), from.Port()); break;
        case VYDG_STREAM: ReceiveData(d.data, d.length, from); break;
        case VYDG_DROP:
            if (d.reason == VYDROP_CONTROL_RTP) LAN_LOG(LOG_LEVEL_ERROR, "CMD rece RTP...");
            break;
        }
    }
}

void VYUDPLan::ReceiveData(const char* packet, u16 length, const VYPeerAddr& from) {
    if (packet == nullptr || length == 0 || from.Port() == 0) return;
    if (!m_hosting.PushInRTSData(from, RTSData::kStream, packet, length))
        LAN_LOG(LOG_LEVEL_WARNING, "error data <%s:%u>.", from.Ip().c_str(), from.Port());
}

// ---------------------------------------------------------------- links

// Link changes the endpoint asks for run in turn with the control thread's
// handling of packets and checks, so a peer's packets never fall between
// their steps. Asked for from inside a session callback, where waiting for
// the control thread could deadlock, they become its jobs.
void VYUDPLan::InTurn(std::function<void()> change) {
    if (!m_bh) return;
    if (Hosting::InSessionCallback()) {
        m_bh->DoBHTask(std::move(change));
        return;
    }
    VYAutoLock turn(m_bh->DispatchLock());
    change();
}

int VYUDPLan::VYConnect(_VYHOSTInfo&, u32 id) {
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
    if (Hosting::InSessionCallback()) {
        if (node.IsConnected()) return 1;
        m_bh->DoBHTask([this, lanIndex] { OpenLink(lanIndex); });
        return 0;
    }
    VYAutoLock turn(m_bh->DispatchLock());
    return OpenLink(lanIndex);
}

int VYUDPLan::OpenLink(u16 lanIndex) {
    _LANEPInfo seen;
    if (!m_bh->FindUDPLANode(lanIndex, seen)) return -1;
    // A trying record without an index: its stream session is stale. Dropped
    // before the table lock, which is never held while a manager is waited for.
    if (seen.state >= LANNODE_TRYING && seen.index == 0) RemoveRTSession(seen.host, seen.port);

    VYAutoLock lock(m_bh->TableLock());
    _LANEPInfo* node = m_bh->FindUDPLANode(lanIndex);
    if (!node) return -1;
    LAN_LOG(LOG_LEVEL_INFO, " Connect [%u]<%s:%u>.", lanIndex, node->host.c_str(), node->port);
    if (node->state >= LANNODE_TRYING && node->index != 0) {
        if (node->IsConnected()) return 1;
        VYSendCmdPacketA(*this, m_ownId, node->host, node->port, node->index, VYTP_TRY);
        return 0;
    }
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
        if (!compact.empty() && compact.size() < kTryTextBuffer)
            payload = VYControlPayload::Bytes(compact.data(), compact.size());
    }
    VYSendCmdPacketA(*this, m_ownId, node.host, node.port, node.index, VYTP_TRY, payload);
}

int VYUDPLan::VYTestConnect(_VYHOSTInfo&, VYCmdPacket&, u32) { return 0; }

void VYUDPLan::VYReConnect(u32) {}

void VYUDPLan::VYDisConnect(u32 id) {
    const u16 lanIndex = static_cast<u16>(id & 0xFFFF);
    InTurn([this, lanIndex] { CloseLink(lanIndex); });
}

void VYUDPLan::CloseLink(u16 lanIndex) {
    _LANEPInfo node;
    if (m_bh->FindUDPLANode(lanIndex, node)) RemoveRTSession(node.host, node.port);
    m_bh->RemoveUDPLANode(lanIndex);
}

// ---------------------------------------------------------------- options

int VYUDPLan::SetNetBaseOption(u16 code, VYCmdPacket& packet) {
    switch (code) {
    case VYNetOption::DelLANInfoGroup: return DelLANInfoGroup(packet);
    case VYNetOption::DoLANInitMacIP: {
        const std::string tag = packet.GetParam("MacIP");
        {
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
    packet.SetParam("VYID", static_cast<int>(m_bh->AddUDPLANode(node)));
    return 0;
}

// By "VYID", or by "Ip" and "Prot" (the removed peer's index is then
// written back as "VYID").
int VYUDPLan::DelLANInfoGroup(VYCmdPacket& packet) {
    const u16 lanIndex = packet.GetParam("VYID");
    _LANEPInfo node;
    const bool found = m_bh && (lanIndex != 0 ? m_bh->FindUDPLANode(lanIndex, node)
                                              : m_bh->FindUDPLANode(static_cast<std::string>(packet.GetParam("Ip")),
                                                                    static_cast<u16>(packet.GetParam("Prot")), node));
    if (!found) {
        LAN_LOG(LOG_LEVEL_INFO, "Rem EP no exist [%u].", lanIndex);
        return -1;
    }
    const bool byIndex = lanIndex != 0;
    InTurn([this, node, byIndex] { ForgetPeer(node, byIndex); });
    if (!byIndex) packet.SetParam("VYID", static_cast<unsigned int>(node.lanIndex));
    return 0;
}

void VYUDPLan::ForgetPeer(const _LANEPInfo& seen, bool byIndex) {
    _LANEPInfo node;
    if (!(byIndex ? m_bh->FindUDPLANode(seen.lanIndex, node) : m_bh->FindUDPLANode(seen.host, seen.port, node)))
        return;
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

// ---------------------------------------------------------------- stream hosting

int VYUDPLan::AddRTSession(u32 peerId, const std::string& ip, u16 port, u16 version) {
    return m_hosting.AddRTSession(peerId, ip, port, version);
}

void VYUDPLan::RemoveRTSession(const std::string& ip, u16 port) { m_hosting.RemoveRTSession(ip, port); }

void VYUDPLan::ClearRTSManger() { m_hosting.ClearRTSManger(); }

void VYUDPLan::StatusUpdate(u32, u32 peerId, u16 status, const std::string& ip, u16 port, u32 version) {
    switch (status) {
    case VYNETS_FAIL: return;
    case VYNETS_DISCONNECT:
    case VYNETS_CONOUT: RemoveRTSession(ip, port); break;
    case VYNETS_SUCCESS:
    case VYNETS_CONNECTED: AddRTSession(peerId, ip, port, static_cast<u16>(version)); break;
    case VYNETS_WARN:
    case VYNETS_KEEPLIVE:
        // From a stream session's thread: the control thread acts on it.
        if (m_bh) m_bh->DoBHCmd(status, ip, port);
        return;
    default: {
        LAN_LOG(LOG_LEVEL_WARNING, "not validate msg = %u", status);
        // Only a stream session reports these, from inside its manager.
        Hosting::SessionCallbackScope inside;
        if (m_listener) m_listener->UpdateUDPLanStatus(static_cast<u16>(peerId & 0xFFFF), m_endpointId, status);
        return;
    }
    }
    if (m_listener) m_listener->UpdateUDPLanStatus(static_cast<u16>(peerId & 0xFFFF), m_endpointId, status);
}

u32 VYUDPLan::KeepAlivePass() { return m_bh ? m_bh->AlivePasses() : 0; }

void VYUDPLan::TranslateData(const char* ip, u16 port, const char* data, u16 length) {
    if (SendTo(ip, port, data, length) >= 0) return;
    LAN_LOG(LOG_LEVEL_ERROR, "Net Error.<%s:%u>.len = %u", ip, port, length);
    if (m_bh) m_bh->DoBHCmd(VYNETS_WARN, ip, port);
}

int VYUDPLan::SendNetData(u32 lanIndex, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) {
    return m_hosting.SendNetData(lanIndex, channel, head, data, length, block);
}

int VYUDPLan::SendNetData(u32 lanIndex, u16 channel, const char* data, u16 length, bool block) {
    return m_hosting.SendNetData(lanIndex, channel, data, length, block);
}

// ---------------------------------------------------------------- upward

// A whole frame from a stream session, tagged with the peer's LAN index.
void VYUDPLan::ReachOnePacket(u16 tag, _RTSHead& head, char* data, u16 length, const char* ip, u16 port) {
    if (!data || length == 0) return;
    // This runs on a manager's thread inside its lock: link changes the
    // listener asks for from here wait for the control thread.
    Hosting::SessionCallbackScope inside;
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
    DoSelfMsg(head, data, count, ip, port, 0);
}

void VYUDPLan::DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port, u16 tag) {
    if (!data) return;
    if (head.type == VYTP_EVENT) {
        DoEventRTSession(head, ip, port, data, count);
        return;
    }
    if (m_listener) m_listener->OnUDPLanReceiveDataBuf(tag, head, data, count);
}

void VYUDPLan::DoEventRTSession(_RTSHead&, const std::string& ip, u16 port, char* data, u16 count) {
    if (count < VY_RTS_HEAD_SIZE) return;
    if (!m_hosting.PushInRTSData(ip, port, RTSData::kControl, data + VY_RTS_HEAD_SIZE,
                                 static_cast<u16>(count - VY_RTS_HEAD_SIZE)))
        LAN_LOG(LOG_LEVEL_WARNING, "DoEvent ,no found RTS<%s:%u>", ip.c_str(), port);
}
