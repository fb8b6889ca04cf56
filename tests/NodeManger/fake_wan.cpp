/*
 * Simulates the WAN side in memory: the FakeWan hub records each transport call as a WanCall and
 * maps running FakeWanTransports to their EPIDs. It can play a server that answers connects, tests
 * and login requests. It can also wire an endpoint and peer to another hub, which then gets the
 * sent frames after pipe admission, an optional shaper that holds or drops them and an optional
 * loss check. FakeWanTransport turns statuses and frames into the EPNode callbacks that match its
 * kind. WanLog and WanRecorder collect pipe events for waiting threads, and WaitUntil polls any
 * condition.
 */
#include "NodeManger/fake_wan.h"

#include <string.h>

#include <algorithm>

#include "NodeManger/EPWire.h"

// Writes the value with EPWriteU16, so its byte order is the one the overlay itself reads.
std::string U16(u16 value) {
    char bytes[2];
    EPWriteU16(bytes, value);
    return std::string(bytes, 2);
}

// Sets type, level and id, and makes the length count the head plus the payload.
std::string OverlayPacket(u8 type, u32 id, const std::string& payload, u8 level) {
    _RTSHead head;
    head.type = type;
    head.level = level;
    head.id = id;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + payload.size());
    char packed[VY_RTS_HEAD_SIZE];
    head.Pack(packed);
    return std::string(packed, VY_RTS_HEAD_SIZE) + payload;
}

// The answer is the code in two bytes, then the id low byte first, then the text; id 0x01020304
// becomes bytes 04 03 02 01.
std::string LoginAnswer(u32 id, const std::string& text, u16 code) {
    std::string idBytes;
    for (int shift = 0; shift < 32; shift += 8) idBytes += static_cast<char>((id >> shift) & 0xFF);
    return U16(code) + idBytes + text;
}

// ---- hub ----

std::vector<WanCall> FakeWan::Calls() {
    // Copies the calls under the lock, so the caller may read them while transports keep
    // recording.
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return std::vector<WanCall>(m_calls.begin(), m_calls.end());
}

std::vector<WanCall> FakeWan::Calls(WanCall::Kind kind) {
    std::vector<WanCall> some;
    // Filters a snapshot; Calls() takes the lock itself.
    for (const WanCall& call : Calls())
        if (call.kind == kind) some.push_back(call);
    return some;
}

std::vector<u32> FakeWan::Live() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    std::vector<u32> EPIDs;
    for (const auto& entry : m_live) EPIDs.push_back(entry.second);
    // Sorted because the live map is keyed by transport pointer, so tests can compare against a
    // fixed list such as {1, 3}.
    std::sort(EPIDs.begin(), EPIDs.end());
    return EPIDs;
}

u16 FakeWan::ListenPort(u32 EPID) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    FakeWanTransport* transport = Find(EPID);
    // 0 when no running transport has that EPID.
    return transport ? transport->m_port : 0;
}

void FakeWan::Clear() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_calls.clear();
}

void FakeWan::Record(const WanCall& call) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // Sends are dropped when recordSends is off; every other kind is always kept.
    if (call.kind == WanCall::SEND && !recordSends) return;
    m_calls.push_back(call);
}

// The caller must hold m_lock. This is a linear search, and the first match is returned.
FakeWanTransport* FakeWan::Find(u32 EPID) {
    for (const auto& entry : m_live)
        if (entry.second == EPID) return entry.first;
    return nullptr;
}

bool FakeWan::Status(u32 EPID, u32 peer, u16 status) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    FakeWanTransport* transport = Find(EPID);
    if (!transport) return false;
    // The status reaches the node through the callback that suits the transport's kind.
    transport->ReportStatus(peer, status);
    return true;
}

bool FakeWan::Deliver(u32 EPID, u16 tag, const std::string& frame) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    FakeWanTransport* transport = Find(EPID);
    if (!transport) return false;
    transport->DeliverFrame(tag, frame);
    return true;
}

// Delivers an OK packet from `acceptor` carrying "Ip", tagged with the EPID, and then reports
// SUCCESS for `dialled`, in that order.
bool FakeWan::Accept(u32 EPID, u32 acceptor, const std::string& ip, u32 dialled) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    FakeWanTransport* transport = Find(EPID);
    if (!transport) return false;
    VYCmdPacket text;
    text.SetParam("Ip", ip);
    transport->DeliverFrame(static_cast<u16>(EPID), OverlayPacket(VYTP_OK, acceptor, text.PacketToString()));
    transport->ReportStatus(dialled, VYNETS_SUCCESS);
    return true;
}

void FakeWan::SetServer(const Server& server) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_server = server;
    m_serverOn = true;
    // Setting a server also clears an earlier StopServer.
    m_serverStopped = false;
}

void FakeWan::StopServer() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_serverStopped = true;
}

bool FakeWan::TestResult(const WanCall& test, const std::string& status, const std::string& ip, u16 port) {
    // The reply starts from the text the test itself sent. "Ip" and "Prot" are added only when
    // `ip` is non-empty, and "Status" only when `status` is non-empty. The reply is delivered with
    // tag 0.
    VYCmdPacket text(test.text);
    if (!ip.empty()) {
        text.SetParam("Ip", ip);
        text.SetParam("Prot", static_cast<int>(port));
    }
    if (!status.empty()) text.SetParam("Status", status);
    return Deliver(test.EPID, 0, OverlayPacket(VYTP_TEST, 0, text.PacketToString()));
}

void FakeWan::Pause(int ms) {
    WanCall call{WanCall::PAUSE, 0, 0};
    // The pause length is stored in the 16-bit code field, so 70000 ms would be kept as 4464.
    call.code = static_cast<u16>(ms);
    Record(call);
}

void FakeWan::Wire(u32 EPID, u32 peer, FakeWan& remote, u32 remoteEPID) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // operator[] reuses an existing wire end, so rewiring changes the remote hub and EPID but
    // keeps the admitted pipes and held frames.
    WireEnd& end = m_wires[Link(EPID, peer)];
    end.hub = &remote;
    end.EPID = remoteEPID;
}

void FakeWan::SetLoss(std::function<bool(u16, const std::string&)> lose) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_lose = std::move(lose);
}

void FakeWan::SetShaper(std::function<Fate(u32, u16, const std::string&)> shape) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_shape = std::move(shape);
}

// ---- transport ----

FakeWanTransport::FakeWanTransport(FakeWan& hub, VYTransportKind kind, EPNode& node, u32 EPID)
    : m_hub(hub), m_kind(kind), m_node(node), m_EPID(EPID) {}

FakeWanTransport::~FakeWanTransport() {
    std::lock_guard<std::recursive_mutex> guard(m_hub.m_lock);
    // Leaving the live map under the lock means Find, Live and ListenPort stop seeing this
    // transport.
    m_hub.m_live.erase(this);
}

bool FakeWanTransport::Run(_VYHOSTInfo& host) {
    std::lock_guard<std::recursive_mutex> guard(m_hub.m_lock);
    m_proto = host.protocol;
    WanCall call{WanCall::RUN, m_EPID, m_proto, host};
    m_hub.Record(call);
    // A TCP client follows tcpRuns and every other kind follows udpRuns. A Run that fails is still
    // recorded but never becomes live.
    bool runs = m_kind == VYTK_TCPCLIENT ? m_hub.tcpRuns : m_hub.udpRuns;
    if (!runs) return false;
    // Uses the host's port when it is non-zero, otherwise the hub's next port.
    m_port = host.port != 0 ? host.port : m_hub.m_nextPort++;
    m_hub.m_live[this] = m_EPID;
    return true;
}

int FakeWanTransport::SetNetBaseOption(u16 code, VYCmdPacket& packet) {
    WanCall call{WanCall::SET_OPTION, m_EPID, m_proto};
    call.code = code;
    call.text = packet.PacketToString();
    m_hub.Record(call);
    if (code == VYNetOption::DoAddPipe || code == VYNetOption::DoRemPipe) AdmitPipe(code, packet);
    // Returns -1 for every code, even after the call is recorded and a pipe admitted.
    return -1;
}

void FakeWanTransport::AdmitPipe(u16 code, const VYCmdPacket& packet) {
    u32 peer = packet.GetParam("VYID");
    u32 pipe = packet.GetParam("PIPEID");
    std::lock_guard<std::recursive_mutex> guard(m_hub.m_lock);
    auto wire = m_hub.m_wires.find(FakeWan::Link(m_EPID, peer));
    // Pipes are tracked only for a wired peer with non-zero peer and pipe ids.
    if (peer == 0 || pipe == 0 || wire == m_hub.m_wires.end()) return;
    if (code == VYNetOption::DoAddPipe)
        wire->second.pipes.insert(pipe);
    else
        wire->second.pipes.erase(pipe);
}

int FakeWanTransport::GetNetBaseOption(u16 code, VYCmdPacket& packet) {
    WanCall call{WanCall::GET_OPTION, m_EPID, m_proto};
    call.code = code;
    m_hub.Record(call);
    if (code == VYNetOption::GetEPListenPort) packet.SetParam("Prot", static_cast<int>(m_port));
    return 0;
}

int FakeWanTransport::VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& packet, u32 peer) {
    std::lock_guard<std::recursive_mutex> guard(m_hub.m_lock);
    WanCall call{WanCall::TEST, m_EPID, m_proto, host};
    call.peer = peer;
    call.text = packet.PacketToString();
    m_hub.Record(call);
    // When tests are not sendable, the call fails with no reply. With answerTests, the test's own
    // text comes back at once, inside this call, with "Status" -1 when the server would not
    // answer.
    if (!m_hub.testsSendable) return -1;
    if (m_hub.answerTests) {
        VYCmdPacket result(call.text);
        if (!ServerAnswers(host)) result.SetParam("Status", -1);
        DeliverFrame(0, OverlayPacket(VYTP_TEST, 0, result.PacketToString()));
    }
    return 0;
}

bool FakeWanTransport::ServerAnswers(const _VYHOSTInfo& host) const {
    const FakeWan::Server& server = m_hub.m_server;
    // The server answers only when it is set, not stopped, and matched on host and port; then the
    // kind decides between its tcp and udp flags.
    if (!m_hub.m_serverOn || m_hub.m_serverStopped || host.host != server.host || host.port != server.port)
        return false;
    return m_kind == VYTK_TCPCLIENT ? server.tcp : server.udp;
}

int FakeWanTransport::VYConnect(_VYHOSTInfo& host, u32 peer) {
    std::lock_guard<std::recursive_mutex> guard(m_hub.m_lock);
    WanCall call{WanCall::CONNECT, m_EPID, m_proto, host};
    call.peer = peer;
    m_hub.Record(call);
    // Every path returns -1, so callers can tell no server (no report), a wrong or silent server
    // (FAIL) and success (SUCCESS) apart only by the status reported.
    if (!m_hub.m_serverOn) return -1;
    const FakeWan::Server& server = m_hub.m_server;
    if (!ServerAnswers(host)) {
        ReportStatus(peer, VYNETS_FAIL);
        return -1;
    }
    // Marks the link to the server, which SendNetData needs before it answers a login.
    m_toServer = true;
    // Only WAN UDP receives an OK packet from the server id, carrying the server host as "Ip",
    // before the SUCCESS report.
    if (m_kind == VYTK_WANUDP) {
        VYCmdPacket text;
        text.SetParam("Ip", server.host);
        DeliverFrame(static_cast<u16>(m_EPID), OverlayPacket(VYTP_OK, server.id, text.PacketToString()));
    }
    ReportStatus(peer, VYNETS_SUCCESS);
    return -1;
}

void FakeWanTransport::VYDisConnect(u32 peer) {
    WanCall call{WanCall::DISCONNECT, m_EPID, m_proto};
    call.peer = peer;
    m_hub.Record(call);
}

int FakeWanTransport::SendNetData(u32 peer, u16 channel, _RTSHead& head, const char* data, u16 length,
                                  bool block) {
    FakeWan* remote = nullptr;
    u32 remoteEPID = 0;
    std::function<bool(u16, const std::string&)> lose;
    std::vector<std::pair<u16, std::string>> released;  // held frames that follow this one
    WanCall call{WanCall::SEND, m_EPID, m_proto};
    {
        std::lock_guard<std::recursive_mutex> guard(m_hub.m_lock);
        call.peer = peer;
        call.channel = channel;
        call.block = block;
        char packed[VY_RTS_HEAD_SIZE];
        head.Pack(packed);
        // The recorded text is the packed head plus the payload; this same string is what the
        // remote hub receives.
        call.text = std::string(packed, VY_RTS_HEAD_SIZE) + std::string(data, length);
        // The server answers a login request on its link.
        if (m_toServer && m_hub.m_serverOn && !m_hub.m_serverStopped && head.type == VYTP_OCMD && length >= 2 &&
            EPReadU16(data) == VY_SYS_REG) {
            const FakeWan::Server& server = m_hub.m_server;
            std::string answer = server.refuse ? U16(VY_SYS_REG_FAIL) + server.text
                                               : LoginAnswer(server.assign, server.text);
            m_hub.Record(call);
            DeliverFrame(static_cast<u16>(m_EPID), OverlayPacket(VYTP_OCMD, server.id, answer));
            return length;
        }
        auto wire = m_hub.m_wires.find(FakeWan::Link(m_EPID, peer));
        // A peer with no wire counts as sent: the call is recorded and its length returned.
        if (wire == m_hub.m_wires.end()) {
            m_hub.Record(call);
            return length;
        }
        // RTP and INBAND frames with a non-zero head id belong to a pipe. They are dropped with 0
        // until DoAddPipe has admitted that id on this wire.
        bool pipeFrame = (head.type == VYTP_RTP || head.type == VYTP_INBAND) && head.id != 0;
        if (pipeFrame && wire->second.pipes.count(head.id) == 0) {
            m_hub.Record(call);
            return 0;
        }
        // Any fate other than PASS records the frame and returns its length. HOLD queues it on the
        // wire, and any other fate discards it.
        FakeWan::Fate fate = m_hub.m_shape ? m_hub.m_shape(peer, channel, call.text) : FakeWan::Fate::PASS;
        if (fate != FakeWan::Fate::PASS) {
            m_hub.Record(call);
            if (fate == FakeWan::Fate::HOLD) wire->second.held.emplace_back(channel, call.text);
            return length;
        }
        // A frame that passes releases every held frame after itself, so if A was held and B
        // passes, the remote receives B and then A.
        released.swap(wire->second.held);
        remote = wire->second.hub;
        remoteEPID = wire->second.EPID;
        // The loss check is copied so it runs outside the lock. A lost frame still releases the
        // held ones and is still recorded.
        lose = m_hub.m_lose;
    }
    // Delivered without this hub's lock, so two nodes can send to each other
    // at once; recorded once it is in the other node's queue.
    if (!lose || !lose(channel, call.text)) remote->Deliver(remoteEPID, channel, call.text);
    for (const auto& frame : released) remote->Deliver(remoteEPID, frame.first, frame.second);
    m_hub.Record(call);
    return length;
}

void FakeWanTransport::ReportStatus(u32 peer, u16 status) {
    // A TCP client turns SUCCESS, FAIL and DISCONNECT into their own callbacks and ignores other
    // statuses. A TCP server passes the status on as it is. Every other kind reports through
    // UpdateUDPStatus with its EPID.
    switch (m_kind) {
    case VYTK_TCPCLIENT:
        if (status == VYNETS_SUCCESS) m_node.OnTCPConnectSuccess(peer);
        if (status == VYNETS_FAIL) m_node.OnTCPConnectFail(peer);
        if (status == VYNETS_DISCONNECT) m_node.OnTCPDisconnect(peer);
        break;
    case VYTK_TCPSERVER:
        m_node.UpdateTCPSrvStatus(peer, status);
        break;
    default:
        m_node.UpdateUDPStatus(peer, m_EPID, status);
        break;
    }
}

void FakeWanTransport::DeliverFrame(u16 tag, std::string frame) {
    // Frames shorter than a head are dropped. The head is read from the frame's start, and the
    // whole frame, head included, is passed on.
    if (frame.size() < VY_RTS_HEAD_SIZE) return;
    _RTSHead head;
    head.Unpack(frame.data());
    switch (m_kind) {
    case VYTK_TCPCLIENT:
        // The frame is taken by value, so the node gets a writable buffer of its own. The TCP
        // paths cut the size to 16 bits, while the UDP path passes it as int.
        m_node.OnTCPReceiveDataBuf(tag, head, &frame[0], static_cast<u16>(frame.size()));
        break;
    case VYTK_TCPSERVER:
        m_node.OnTCPSrvReceiveBuf(tag, head, &frame[0], static_cast<u16>(frame.size()));
        break;
    default:
        m_node.OnUDPReceiveDataBuf(tag, head, &frame[0], static_cast<int>(frame.size()));
        break;
    }
}

VYNetBase* FakeWanFactory::CreateTransport(VYTransportKind kind, EPNode& node, u32 ownId, u32 EPID) {
    (void)ownId;
    // Every kind becomes a FakeWanTransport, and `ownId` is not used.
    return new FakeWanTransport(m_hub, kind, node, EPID);
}

// ---- recorders ----

void WanLog::Add(WanEvent event) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(std::move(event));
    // Wakes every waiter after each event, so each one can check its own condition.
    m_changed.notify_all();
}

bool WanLog::Wait(const std::function<bool(const std::vector<WanEvent>&)>& done, int ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is checked under the mutex, first at once and then on each change. The result
    // is false only when the time runs out with the condition still false.
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done(m_events); });
}

bool WanLog::WaitCount(size_t n, int ms) {
    // True once at least n events have arrived, counting those from before the call.
    return Wait([n](const std::vector<WanEvent>& events) { return events.size() >= n; }, ms);
}

size_t WanLog::Count() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events.size();
}

void WanLog::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

std::vector<WanEvent> WanLog::Events() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

std::vector<WanEvent> WanLog::Statuses() {
    std::vector<WanEvent> some;
    for (const WanEvent& event : Events())
        if (event.isStatus) some.push_back(event);
    return some;
}

std::vector<WanEvent> WanLog::Data() {
    std::vector<WanEvent> some;
    for (const WanEvent& event : Events())
        if (!event.isStatus) some.push_back(event);
    return some;
}

void WanRecorder::OnUpdatePipeStatus(u32 id, u16 status) {
    // A status event keeps the calling thread's id, so tests can check which thread delivered it.
    Add(WanEvent{true, id, status, 0, std::string(), std::this_thread::get_id()});
}

void WanRecorder::OnReceivePipeData(_RTSHead& head, char* packet, u16 len) {
    // A data event takes the pipe id from head.id, keeps the head type, and copies the `len`
    // payload bytes.
    Add(WanEvent{false, head.id, 0, head.type, std::string(packet, len), std::this_thread::get_id()});
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Polls every 2 ms. The condition is checked before the deadline, so a condition that already
    // holds returns true even when ms is 0.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
