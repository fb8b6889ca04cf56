/*
 * One network endpoint wrapped around a transport that the factory creates from the host's
 * protocol. RunNetEP creates and starts that transport once. Queries and settings travel to it as
 * command packets through its option calls. Every transport report comes back through Deliver or
 * Report to the single listener, tagged with this endpoint's id. Without a transport, each call
 * does nothing and answers -1, 0 or false.
 */
#include "NodeManger/EPNode.h"

#include "Utils/VYLog.h"

// A null factory means the process-wide default factory, which is never destroyed and so outlives
// every endpoint.
EPNode::EPNode(EPNodeMessage* listener, u32 ownId, u32 EPID, EPTransportFactory* factory)
    : m_ownId(ownId),
      m_EPID(EPID),
      m_proto(0),
      m_listener(listener),
      m_transport(nullptr),
      m_factory(factory ? factory : DefaultTransportFactory()) {}

// The transport goes first: its destructor stops its threads, so no report
// can reach this endpoint afterwards.
EPNode::~EPNode() {
    delete m_transport;
    m_transport = nullptr;
}

bool EPNode::RunNetEP(_VYHOSTInfo& host) {
    // A second run is refused while a transport exists.
    if (m_transport) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "!!!!");
        return false;
    }
    m_proto = host.protocol;
    VYTransportKind kind = VYTransportForProto(m_proto);
    // A protocol with no transport kind, or a factory that makes none, still counts as success but
    // leaves no transport, so later calls answer as if the endpoint were not running.
    if (kind == VYTK_NONE) return true;
    m_transport = m_factory->CreateTransport(kind, *this, m_ownId, m_EPID);
    if (!m_transport) return true;
    if (!m_transport->Run(host)) {
        // A transport that fails to run is deleted, so RunNetEP may be tried again.
        delete m_transport;
        m_transport = nullptr;
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "Run EP error!");
        return false;
    }
    return true;
}

u16 EPNode::GetEPListenPort() {
    if (!m_transport) return 0;
    VYCmdPacket query;
    m_transport->GetNetBaseOption(VYNetOption::GetEPListenPort, query);
    // The port is read back from the "Prot" parameter that the transport fills in.
    return query.GetParam("Prot");
}

bool EPNode::HasUnsentData() {
    if (!m_transport) return false;
    VYCmdPacket query;
    m_transport->GetNetBaseOption(VYNetOption::StreamsUnsent, query);
    // Only a value of exactly 1 means some stream still holds data; any other value, including an
    // unset one, gives false.
    return static_cast<int>(query.GetParam("Unsent")) == 1;
}

int EPNode::StreamSettled(u16 peer, u32 quietMs, u32 since, u32* gen) {
    if (!m_transport) return -1;
    VYCmdPacket query;
    query.SetParam("VYID", static_cast<int>(peer));
    query.SetParam("Quiet", static_cast<int>(quietMs));
    query.SetParam("Since", since);
    // Settled is preset to -1, so a transport that leaves it alone yields -1.
    query.SetParam("Settled", -1);
    m_transport->GetNetBaseOption(VYNetOption::StreamSettled, query);
    // The caller's generation is written only when the transport put a non-empty "Gen" into the
    // packet; otherwise *gen keeps its value.
    if (gen && !static_cast<std::string>(query.GetParam("Gen")).empty())
        *gen = static_cast<u32>(static_cast<int>(query.GetParam("Gen")));
    return static_cast<int>(query.GetParam("Settled"));
}

int EPNode::EPConnect(_VYHOSTInfo& host, u32 dst) {
    return m_transport ? m_transport->VYConnect(host, dst) : -1;
}

void EPNode::EPReConnect(u32 dst) {
    if (m_transport) m_transport->VYReConnect(dst);
}

void EPNode::EPDisConnect(u32 dst) {
    if (m_transport) m_transport->VYDisConnect(dst);
}

int EPNode::TestConnect(_VYHOSTInfo& host, VYCmdPacket& text, u32 dst) {
    return m_transport ? m_transport->VYTestConnect(host, text, dst) : -1;
}

int EPNode::SendNetData(u32 dst, u16 channel, _RTSHead& head, char* payload, u16 len, bool block) {
    // A null or empty payload is refused with -1 before the transport sees it.
    if (!m_transport || !payload || len == 0) return -1;
    return m_transport->SendNetData(dst, channel, head, payload, len, block);
}

int EPNode::SendNetData(u32 dst, u16 channel, char* data, u16 len, bool block) {
    if (!m_transport || !data || len == 0) return -1;
    return m_transport->SendNetData(dst, channel, data, len, block);
}

int EPNode::SetOption(u16 code, VYCmdPacket& packet) {
    return m_transport ? m_transport->SetNetBaseOption(code, packet) : -1;
}

// The id goes into the packet as "VYID". The transport's answer is ignored, so true only says that
// a transport exists.
bool EPNode::UpdateVYID(u32 id, VYCmdPacket& packet) {
    if (!m_transport) return false;
    packet.SetParam("VYID", id);
    m_transport->SetNetBaseOption(VYNetOption::UpdateVYID, packet);
    return true;
}

// These settings all go through SetOption, and their results are dropped.
void EPNode::SetStunSrv(VYCmdPacket& packet) { SetOption(VYNetOption::SetStunSrv, packet); }
void EPNode::ReleaseEP(VYCmdPacket& packet) { SetOption(VYNetOption::ReleaseEP, packet); }
void EPNode::DoTryNAT(VYCmdPacket& packet) { SetOption(VYNetOption::DoTryNAT, packet); }
void EPNode::DelLANInfoGroup(VYCmdPacket& packet) { SetOption(VYNetOption::DelLANInfoGroup, packet); }
void EPNode::DoAddPipe(VYCmdPacket& packet) { SetOption(VYNetOption::DoAddPipe, packet); }
void EPNode::DoRemPipe(VYCmdPacket& packet) { SetOption(VYNetOption::DoRemPipe, packet); }
void EPNode::DoLANInitMacIP(VYCmdPacket& packet) { SetOption(VYNetOption::DoLANInitMacIP, packet); }
void EPNode::SetSelVYID(VYCmdPacket& packet) { SetOption(VYNetOption::SetSelVYID, packet); }
void EPNode::SetMULNetInfo(VYCmdPacket& packet) { SetOption(VYNetOption::SetMULNetInfo, packet); }

// This uses the get-option call, so the transport may write into the caller's packet.
void EPNode::AddLANInfoGroup(VYCmdPacket& packet) {
    if (m_transport) m_transport->GetNetBaseOption(VYNetOption::AddLANInfoGroup, packet);
}

void EPNode::Report(u32 nodeId, u32 EPID, u16 status) {
    // Without a listener, statuses are dropped silently.
    if (m_listener) m_listener->OnUpdateEPStatus(nodeId, EPID, status);
}

// Lengths come as int from the UDP transports; one that a 16-bit length
// cannot carry is dropped rather than cut to a wrong size.
void EPNode::Deliver(u16 tag, _RTSHead& head, char* packet, int len) {
    // A null packet or a missing listener drops the data as well. For example, a length of 70000
    // or -1 never reaches the listener.
    if (!m_listener || !packet || len < 0 || len > 0xFFFF) return;
    m_listener->OnReceiveData(m_EPID, tag, head, packet, static_cast<u16>(len));
}

void EPNode::OnTCPReceiveDataBuf(u16 tag, _RTSHead& head, char* packet, u16 len) {
    Deliver(tag, head, packet, len);
}
void EPNode::OnTCPConnectFail(u32 id) { Report(id, m_EPID, VYNETS_FAIL); }
void EPNode::OnTCPConnectSuccess(u32 id) { Report(id, m_EPID, VYNETS_SUCCESS); }
void EPNode::OnTCPDisconnect(u32 id) { Report(id, m_EPID, VYNETS_DISCONNECT); }
void EPNode::OnUDPReceiveDataBuf(u16 tag, _RTSHead& head, char* packet, int len) {
    Deliver(tag, head, packet, len);
}
void EPNode::UpdateUDPStatus(u32 peer, u32 epid, u16 status) { Report(peer, epid, status); }
void EPNode::OnUDPSrvReceiveBuf(u16 tag, _RTSHead& head, char* packet, int len) {
    Deliver(tag, head, packet, len);
}
void EPNode::UpdateUDPSrvStatus(u32 peer, u32 epid, u16 status) { Report(peer, epid, status); }
void EPNode::OnTCPSrvReceiveBuf(u16 tag, _RTSHead& head, char* packet, u16 len) {
    Deliver(tag, head, packet, len);
}
// A TCP server status carries this endpoint's own EPID, while the UDP reports pass along the EPID
// given by the transport.
void EPNode::UpdateTCPSrvStatus(u32 peer, u16 status) { Report(peer, m_EPID, status); }
void EPNode::OnBDReceiveDataBuf(u16 tag, _RTSHead& head, char* packet, int len) {
    Deliver(tag, head, packet, len);
}
void EPNode::OnUDPLanReceiveDataBuf(u16 tag, _RTSHead& head, char* packet, int len) {
    Deliver(tag, head, packet, len);
}
// The 16-bit LAN peer id is widened to the 32-bit node id of Report.
void EPNode::UpdateUDPLanStatus(u16 peer, u32 epid, u16 status) { Report(peer, epid, status); }
void EPNode::OnMULReceiveDataBuf(u16 tag, _RTSHead& head, char* packet, int len) {
    Deliver(tag, head, packet, len);
}
