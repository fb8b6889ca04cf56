/*
 * Runs the WAN side of the transport: commands from above arrive through VYConnect, VYTestConnect,
 * VYDisConnect and SetNetBaseOption, and several are deferred with InTurn so they change links and
 * sessions in one place. Received packets reach Dispatch from two sides, ReachOnePacket for
 * packets from stream sessions and DoSelfMsg for the connection control's handshake, and are
 * sorted by head type before going up to the listener, often rebuilt with the sender's address
 * added. Two small states are shared across threads: the server link address under m_linkLock and
 * the learned public address under m_natLock.
 */
#include "NetFactory/VYUDPCenter.h"

#include <string.h>

#include "NetFactory/VYInband.h"
#include "NetFactory/VYWanResolve.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "Utils/VYRandom.h"
#include "netfactory/VYCmdWriter.h"
#include "netfactory/VYTransportPacket.h"

#define WAN_LOG(level, ...) LOG_Print(level, "VYUDPCenter", __func__, __LINE__, __VA_ARGS__)

namespace {

// kIndexHigh bounds the random link index drawn in OpenLink; kIbcmdTextOffset is where the text
// starts in inband and registration packets.
enum : u32 {
    kTickMs = 1000,  // the timer's look at the clock
    kServerIdLow = 1,
    kServerIdHigh = 65534,  // ids up to here are the service's servers
    kIndexHigh = 4095,
    kIbcmdTextOffset = 11,  // head and sub-code
};

}  // namespace

// kTickMs is handed to the transport as its timer period.
VYUDPCenter::VYUDPCenter(VYUDPCenterMessage* listener, u32 ownVYID, u32 endpointId, u16 reserved)
    : VYUDPTransport("VYUDPCenter", VYRECV_WAN, false, ownVYID, endpointId, kTickMs),
      m_listener(listener),
      m_natPort(0),
      m_serverLinked(false),
      m_serverPort(0) {
    (void)reserved;  // the endpoint passes 0; nothing reads it
    SetSendOff(kSendOffMs);
}

VYUDPCenter::~VYUDPCenter() { Stop(); }

int VYUDPCenter::GetClass() { return VYCLASS_UDPCENTER; }

// ---------------------------------------------------------------- life

bool VYUDPCenter::Run(_VYHOSTInfo& host) { return Start(host, false); }

void VYUDPCenter::OnDropped(const VYDatagram&, const VYPeerAddr& from) {
    WAN_LOG(LOG_LEVEL_ERROR, "Some woring Data...<%s:%u>", from.Ip().c_str(), from.Port());
}

void VYUDPCenter::OnStrayStream(const VYPeerAddr& from) {
    WAN_LOG(LOG_LEVEL_ERROR, "------Check..<%s:%u>", from.Ip().c_str(), from.Port());
}

// ---------------------------------------------------------------- connect

int VYUDPCenter::VYConnect(_VYHOSTInfo& host, u32 peerId) {
    const std::string name = host.host;
    const u16 port = host.port;
    // Resolution runs on the caller's thread before the work is queued; the second argument tells
    // the resolver whether the server link is up.
    const std::string ip = VYWanResolve(name, IsServerLinked());
    WAN_LOG(LOG_LEVEL_INFO, "VYConnect %s:%u", ip.c_str(), port);
    // Captures by value, since host is a reference the deferred call must not depend on.
    InTurn([=] { OpenLink(name, ip, port, peerId); });
    return -1;
}

void VYUDPCenter::OpenLink(const std::string& name, const std::string& ip, u16 port, u32 peerId) {
    _WANEPInfo node;
    node.state = WANNODE_TRYING;
    node.host = ip;
    node.port = port;
    node.vyid = peerId;
    // Example: a draw of 37 tags every packet of this link with index 37; 0 is never drawn.
    node.index = static_cast<u16>(VYRandomRange(1, kIndexHigh));
    // Reconnecting a known peer first drops its old session and node, so the new attempt starts
    // from a clean entry.
    if (peerId != 0) {
        WAN_LOG(LOG_LEVEL_INFO, "RemoveUDPNode");
        RemoveRTSession(name, port);
        m_bh->RemoveUDPNode(peerId);
    }
    // A zero port stops here after any removal above, with no node added and nothing sent.
    if (node.port == 0) {
        WAN_LOG(LOG_LEVEL_ERROR, "Conect already exist.");
        return;
    }
    // The node and the expected TRY are recorded before the packet leaves, so an answer arriving
    // at once already has them.
    m_bh->AddUDPNode(node);
    m_bh->AddLeqUDPData(VYTP_TRY, node.host, node.port, true);
    VYSendCmdPacketA(*this, m_ownId, node.host, node.port, node.index, VYTP_TRY);
}

int VYUDPCenter::VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& text, u32 peerId) {
    if (!m_bh) return -1;
    // Runs at once on the caller's thread, unlike VYConnect, and is refused while the server link
    // is up.
    if (IsServerLinked()) {
        WAN_LOG(LOG_LEVEL_INFO, "Protected SysCon ");
        return -1;
    }
    const std::string ip = VYWanResolve(host.host, false);
    WAN_LOG(LOG_LEVEL_INFO, "VYTestConnect %s:%u", ip.c_str(), host.port);
    _WANEPInfo node;
    node.state = WANNODE_TESTING;
    node.host = ip;
    node.port = host.port;
    node.vyid = peerId;
    // A test link always uses index 1 instead of a random one.
    node.index = 1;
    m_bh->AddLeqUDPData(VYTP_TEST, ip, host.port, text, true);
    m_bh->AddUDPNode(node);
    // The caller gets the send result directly.
    return VYSendCmdPacketA(*this, m_ownId, ip, host.port, node.index, VYTP_TEST, VYControlPayload::Text(text));
}

void VYUDPCenter::VYDisConnect(u32 peerId) {
    InTurn([=] { CloseLink(peerId); });
}

void VYUDPCenter::CloseLink(u32 peerId) {
    _WANEPInfo node;
    if (!m_bh->FindUDPNode(peerId, node)) {
        WAN_LOG(LOG_LEVEL_WARNING, "Connect no exist.");
        return;
    }
    // Only a connected peer is told QUIT; a link still trying is just removed.
    if (node.IsConnected()) VYSendCmdPacketA(*this, m_ownId, node.host, node.port, node.index, VYTP_QUIT);
    WAN_LOG(LOG_LEVEL_INFO, "RemoveUDPNode");
    RemoveRTSession(node.host, node.port);
    m_bh->RemoveUDPNode(peerId);
}

// ---------------------------------------------------------------- options

int VYUDPCenter::SetNetBaseOption(u16 code, VYCmdPacket& packet) {
    if (!m_bh) return -1;
    switch (code) {
    // The lambda is mutable because the copied packet must be passed by non-const reference to
    // UpdateVYID and DoSYSFail.
    case VYNetOption::UpdateVYID: InTurn([this, packet]() mutable { UpdateVYID(packet); }); break;
    // Options without InTurn run immediately on the caller's thread.
    case VYNetOption::SetStunSrv: SetStunSrv(packet); break;
    case VYNetOption::ReleaseEP: InTurn([this, packet]() mutable { DoSYSFail(packet); }); break;
    case VYNetOption::DoTryNAT: DoTryNat(packet); break;
    case VYNetOption::DoAddPipe: ChangePipe(packet, true); break;
    case VYNetOption::DoRemPipe: ChangePipe(packet, false); break;
    case VYNetOption::SetSelVYID:
        m_ownId = static_cast<u32>(packet.GetParam("VYID"));
        WAN_LOG(LOG_LEVEL_INFO, "Init My ID = <%u,%u>", static_cast<u32>(m_ownId), m_endpointId);
        break;
    default: break;
    }
    return -1;
}

int VYUDPCenter::GetNetBaseOption(u16 code, VYCmdPacket& packet) {
    // The port goes back under the key "Prot", the spelling every reader of these packets uses.
    if (code == VYNetOption::GetEPListenPort) packet.SetParam("Prot", static_cast<int>(GetListenPort()));
    return 0;
}

void VYUDPCenter::UpdateVYID(VYCmdPacket& p) {
    const u32 id = p.GetParam("VYID");
    const u16 port = p.GetParam("Prot");
    const std::string ip = p.GetParam("Ip");
    // Both an id and a port are required; an update for an entry ModifyEPInfo cannot change is
    // dropped.
    if (id == 0 || port == 0) {
        WAN_LOG(LOG_LEVEL_WARNING, "vyid =  %u,nport = %u.", id, port);
        return;
    }
    if (!m_bh->ModifyEPInfo(id, ip, port)) {
        WAN_LOG(LOG_LEVEL_ERROR, "[%u]<%s:%u> not connected.", id, ip.c_str(), port);
        return;
    }
    std::string oldIp;
    u16 oldPort = 0;
    if (m_hosting.GetSessionAddress(id, oldIp, oldPort) && !oldIp.empty() && oldIp != ip && oldPort != 0 &&
        oldPort != port) {
        WAN_LOG(LOG_LEVEL_INFO, "-----UpdateVYID Dele Old RTSSession.");
        RemoveRTSession(oldIp, oldPort);
    }
    m_hosting.BindID(id, ip, port);
}

void VYUDPCenter::SetStunSrv(VYCmdPacket& p) {
    if (IsServerLinked()) {
        WAN_LOG(LOG_LEVEL_WARNING, "SysCon no Stun!");
        return;
    }
    const std::string ip = p.GetParam("ServerIP");
    const u16 port = p.GetParam("ServerPort");
    WAN_LOG(LOG_LEVEL_INFO, "SetStunSrv ------- [%s:%u]", ip.c_str(), port);
    m_bh->SetStunAddr(ip, port);
}

void VYUDPCenter::DoSYSFail(VYCmdPacket& p) {
    const u32 id = p.GetParam("VYID");
    const std::string ip = p.GetParam("Ip");
    const u16 port = p.GetParam("Prot");
    _WANEPInfo node;
    // Id 0 falls back to a lookup by address.
    const bool found = id != 0 ? m_bh->FindUDPNode(id, node) : m_bh->FindUDPNode(ip, port, node);
    if (!found) {
        WAN_LOG(LOG_LEVEL_WARNING, " VY_SYS_REG_FAIL vyid no have %u", id);
        return;
    }
    // The failure notice is sent while the session still exists, then session and node are removed
    // by the same key used for the lookup.
    VYSendCmdPacketA(*this, m_ownId, node.host, node.port, node.index, VYTP_OCMD,
                     VYControlPayload::SubCode(VY_SYS_REG_FAIL, p));
    WAN_LOG(LOG_LEVEL_INFO, "RemoveUDPNode");
    RemoveRTSession(node.host, node.port);
    if (id != 0) {
        m_bh->RemoveUDPNode(id);
    } else {
        m_bh->RemoveUDPNode(ip, port);
    }
}

void VYUDPCenter::DoTryNat(VYCmdPacket& p) {
    if (IsServerLinked()) {
        WAN_LOG(LOG_LEVEL_WARNING, "SysCon no trynat!");
        return;
    }
    const std::string ip = p.GetParam("NATIP");
    const u16 port = p.GetParam("NATPORT");
    // No node is added here: only the expected TRY is recorded and a form-B packet, which carries
    // no link index, is sent to the public address.
    m_bh->AddLeqUDPData(VYTP_TRY, ip, port, false);
    VYSendCmdPacketB(*this, m_ownId, ip, port, VYTP_TRY);
}

// Options 23 and 24: let a pipe through the peer's stream session, or stop it.
void VYUDPCenter::ChangePipe(VYCmdPacket& p, bool add) {
    const u32 id = p.GetParam("VYID");
    const u32 pipe = p.GetParam("PIPEID");
    // Both ids are required; a pipe the session does not know is only logged.
    if (id == 0 || pipe == 0) {
        WAN_LOG(LOG_LEVEL_ERROR, "%s nVYID = %u,nPipeID = %u.", add ? "DoAddPipe" : "DoRemPipe", id, pipe);
        return;
    }
    if (!(add ? m_hosting.AddPipe(id, pipe) : m_hosting.RemPipe(id, pipe)))
        WAN_LOG(LOG_LEVEL_ERROR, "DoAddPipe RTS NOT FOUND.");
}

// ---------------------------------------------------------------- statuses

void VYUDPCenter::StatusUpdate(u32 fallbackId, u32 peerId, u16 status, const std::string& ip, u16 port,
                               u32 version) {
    WAN_LOG(LOG_LEVEL_INFO, "StatusUpdate ------ > msg(%u) nDstID(%u),<%s:%u>", status, peerId, ip.c_str(), port);
    // Unknown codes are dropped before any state changes.
    if (!IsKnownStatus(status)) {
        WAN_LOG(LOG_LEVEL_WARNING, "not validate msg = %u", status);
        return;
    }
    // A disconnect or time-out from the server's own address clears the server link before the
    // status is applied.
    if ((status == VYNETS_DISCONNECT || status == VYNETS_CONOUT) && IsServerLink(ip, port)) ClearServerLink();
    // Example: peerId 0 with fallbackId 42 applies the status to 42, while the listener below
    // still receives peerId 0.
    if (!ApplyStatus(peerId != 0 ? peerId : fallbackId, status, ip, port, version)) return;
    // The listener hears only statuses that ApplyStatus accepted.
    if (m_listener) m_listener->UpdateUDPStatus(peerId, m_endpointId, status);
}

// ---------------------------------------------------------------- upward

void VYUDPCenter::ReachOnePacket(u16 channel, _RTSHead& head, char* data, u16 length, const char* ip,
                                 u16 port) {
    // Empty packets are dropped before any dispatch.
    if (!data || length == 0) return;
    // This runs on a manager's thread inside its lock: session changes the
    // listener asks for from here wait for the control thread.
    Hosting::SessionCallbackScope inside;
    // Media and inband data go up untouched, tagged with the session's channel.
    if (head.type == VYTP_RTP || head.type == VYTP_INBAND) {
        if (m_listener) m_listener->OnUDPReceiveDataBuf(channel, head, data, length);
        return;
    }
    // The length is u16, so 65535 plus a NUL would not fit the count handed on.
    if (length == 0xFFFF) return;  // no room for the NUL
    // Example: a 100-byte packet becomes 101 bytes, so text parsing in the handlers stops at the
    // NUL.
    std::vector<char> copy(data, data + length);
    copy.push_back('\0');
    // fromControl is false, so a stream packet can never set the server link.
    Dispatch(head, copy.data(), static_cast<u16>(copy.size()), ip, port, false);
}

void VYUDPCenter::DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) {
    Dispatch(head, data, count, ip, port, true);
}

// fromControl: handed up by the connection control (the handshake itself),
// not found inside a peer's stream.
void VYUDPCenter::Dispatch(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port,
                           bool fromControl) {
    // Anything shorter than a head is dropped here for both entry paths.
    if (!data || count < VY_RTS_HEAD_SIZE) return;
    switch (head.type) {
    case VYTP_EVENT: DoEventRTSession(head, ip, port, data, count); break;
    case VYTP_IBCMD: DoIBCmd(head, data, count, ip, port); break;
    case VYTP_OCMD: DoOCommand(head, data, count, ip, port); break;
    case VYTP_TRY: WAN_LOG(LOG_LEVEL_INFO, "TRY."); break;
    case VYTP_OK: PassUpOk(head, data, ip, port, fromControl); break;
    case VYTP_TEST:
        if (m_listener) m_listener->OnUDPReceiveDataBuf(Tag(), head, data, count);
        break;
    case VYTP_NATRSP: PassUpNatAnswer(head, data, count, ip, port); break;
    default: break;
    }
}

// Only the handshake of a link opened here makes a server link: an id in a
// head alone never does.
void VYUDPCenter::PassUpOk(_RTSHead& head, const char* data, const std::string& ip, u16 port, bool fromControl) {
    // Example: an OK with id 7 from the control marks its sender as the server link; id 0, an id
    // above 65534, or any OK from a stream does not.
    if (fromControl && head.id >= kServerIdLow && head.id <= kServerIdHigh) SetServerLink(ip, port);
    VYCmdPacket text;
    text.SetParam("Ip", ip);
    // Only the head is kept from the received bytes; the text carries the sender's address.
    PassUpRebuilt(Tag(), head, data, VY_RTS_HEAD_SIZE, text);
}

// Public-address answers count only from the server set by option 11.
void VYUDPCenter::PassUpNatAnswer(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) {
    // Answers from any other address are ignored, so a peer cannot set the public address.
    if (!m_bh || !m_bh->IsStunAddr(ip, port)) {
        WAN_LOG(LOG_LEVEL_WARNING, "NATRSP not from the address server <%s:%u>", ip.c_str(), port);
        return;
    }
    const VYCmdPacket answer(VYTextAt(data, count, VY_RTS_HEAD_SIZE));
    const std::string natIp = answer.GetParam("NATIP");
    const u16 natPort = answer.GetParam("NATPORT");
    {
        std::lock_guard<std::mutex> lock(m_natLock);
        // A repeated answer with the same address stops here, so the listener hears only changes.
        if (natPort == m_natPort && natIp == m_natIp) return;
        m_natIp = natIp;
        m_natPort = natPort;
    }
    WAN_LOG(LOG_LEVEL_INFO, "My Nat Addr = [%s:%u]", natIp.c_str(), natPort);
    if (m_listener) m_listener->OnUDPReceiveDataBuf(Tag(), head, data, count);
}

void VYUDPCenter::DoIBCmd(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) {
    // At least one byte must follow the sub-code, so a packet of exactly head and sub-code is
    // dropped.
    if (count <= kIbcmdTextOffset) return;  // no room for the sub-code and a text
    VYCmdPacket answer, up;
    switch (VYInbandCommand(VYTextAt(data, count, kIbcmdTextOffset), m_ownId, answer, up)) {
    case VYIB_IGNORE: return;
    // An answer goes back to the sender with VY_SRV_ROUTER as its sub-code, and the command is
    // still passed up.
    case VYIB_ANSWER_PASS_UP: SendCmdPacketB(ip, port, VYTP_IBCMD, VY_SRV_ROUTER, answer); break;
    case VYIB_PASS_UP: break;
    }
    PassUpRebuilt(0, head, data, kIbcmdTextOffset, up);
}

void VYUDPCenter::DoOCommand(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) {
    // count holds the head, the payload and the NUL received packets carry.
    if (count < VY_RTS_HEAD_SIZE + 2 + 1) return;
    const u16 subCode = VYGetU16(data + VY_RTS_HEAD_SIZE);
    switch (subCode) {
    case VY_SYS_REG_FAIL:
        // Registration failures are obeyed only from the server link's address.
        if (!IsServerLink(ip, port)) {
            WAN_LOG(LOG_LEVEL_WARNING, "VY_SYS_REG_FAIL not from the server link <%s:%u>", ip.c_str(), port);
            return;
        }
        RemoveRTSession(ip, port);
        // Losing registration clears the own id and the server link before the node is removed.
        m_ownId = 0;
        ClearServerLink();
        WAN_LOG(LOG_LEVEL_INFO, "RemoveUDPNode");
        if (m_bh) m_bh->RemoveUDPNode(ip, port);
        break;
    case VY_SYS_REG_OK: {
        // The new own id needs four more bytes after the sub-code.
        if (count < VY_RTS_HEAD_SIZE + 2 + 4 + 1) return;
        if (!IsServerLink(ip, port)) {
            WAN_LOG(LOG_LEVEL_WARNING, "VY_SYS_REG_OK not from the server link <%s:%u>", ip.c_str(), port);
            return;
        }
        const u32 id = VYGetU32(data + VY_RTS_HEAD_SIZE + 2);
        m_ownId = id;
        ResetRTSSelfID(id);
        break;
    }
    case VY_SYS_REG: {
        // Only a sender without an id may register.
        if (head.id != 0) {
            WAN_LOG(LOG_LEVEL_ERROR, "vyid != 0.");
            return;
        }
        VYCmdPacket text(VYTextAt(data, count, kIbcmdTextOffset));
        text.SetParam("Ip", ip);
        text.SetParam("Prot", static_cast<int>(port));
        text.SetParam("EPID", static_cast<unsigned int>(m_endpointId));
        _RTSHead up = head;
        // The head handed up carries this endpoint's own id in place of the sender's 0.
        up.id = m_ownId;
        PassUpRebuilt(0, up, data, kIbcmdTextOffset, text);
        // Returns so the raw packet is not passed up a second time below.
        return;
    }
    default: break;
    }
    // Failure, success and unknown sub-codes all reach the listener raw.
    if (m_listener) m_listener->OnUDPReceiveDataBuf(Tag(), head, data, count);
}

// The received prefix unchanged, then the text in bencode form.
void VYUDPCenter::PassUpRebuilt(u16 tag, _RTSHead& head, const char* prefix, size_t prefixLength,
                                const VYCmdPacket& text) {
    if (!m_listener) return;
    std::vector<char> run = VYPrefixedText(prefix, prefixLength, text.PacketToString());
    // Rebuilt runs over 65535 bytes are dropped rather than passed up.
    if (run.size() > 0xFFFF) {
        WAN_LOG(LOG_LEVEL_ERROR, "malloc buf fail.!");
        return;
    }
    m_listener->OnUDPReceiveDataBuf(tag, head, run.data(), static_cast<int>(run.size()));
}

void VYUDPCenter::ResetRTSSelfID(u32 id) {
    // Id 0 is refused, so the hosting's own id never goes back to 0 from here.
    if (id == 0) {
        WAN_LOG(LOG_LEVEL_ERROR, "rEST self ID fAil nvyid =0 ");
        return;
    }
    m_hosting.SetSelfID(id);
}

int VYUDPCenter::SendCmdPacketB(const std::string& ip, u16 port, u16 type, u16 subCode, VYCmdPacket& text) {
    return VYSendCmdPacketB(*this, m_ownId, ip, port, static_cast<u8>(type), VYControlPayload::SubCode(subCode, text));
}

// ---------------------------------------------------------------- server link

bool VYUDPCenter::IsServerLinked() {
    std::lock_guard<std::mutex> lock(m_linkLock);
    return m_serverLinked;
}

bool VYUDPCenter::IsServerLink(const std::string& ip, u16 port) {
    std::lock_guard<std::mutex> lock(m_linkLock);
    // A match needs the link up and both port and address equal.
    return m_serverLinked && port == m_serverPort && ip == m_serverHost;
}

void VYUDPCenter::SetServerLink(const std::string& ip, u16 port) {
    std::lock_guard<std::mutex> lock(m_linkLock);
    m_serverLinked = true;
    m_serverHost = ip;
    m_serverPort = port;
}

void VYUDPCenter::ClearServerLink() {
    std::lock_guard<std::mutex> lock(m_linkLock);
    // Host and port are kept, but IsServerLink is false until the next SetServerLink.
    m_serverLinked = false;
}
