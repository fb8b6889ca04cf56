/*
 * Accepts TCP connections and turns each one into a session kept in a table by a running number.
 * In plain mode, a validation thread reads the client's four-byte id within a timeout and answers
 * with the marker and this endpoint's id. In tunnel mode, the accept thread itself runs the HTTP
 * CONNECT exchange. A second map sends a peer id to its session number, and it is filled only when
 * UpdateVYID confirms the peer. Ended sessions go to a clearing thread that drains and deletes
 * them, and a check thread drives every session's stream check. Run must be called once before any
 * of the threads exist.
 */
#include "NetFactory/VYTCPServer.h"

#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "NetFactory/VYTCPExchange.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYAutoRWLock.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"
#include "netfactory/VYNetCodes.h"
#include "netfactory/VYTransportPacket.h"

#define SERVER_LOG(level, ...) LOG_Print(level, "VYTCPServer", __func__, __LINE__, __VA_ARGS__)

namespace {

// kSubCodeEnd is the offset where a command's text begins, right after the RTS head and the
// two-byte sub-code.
enum : u32 {
    kSubCodeEnd = VY_RTS_HEAD_SIZE + 2,  // head and u16 sub-code
    kAcceptRetryMs = 10,
};

// The descriptor is shut down in both directions before it is closed.
void CloseDescriptor(int fd) {
    shutdown(fd, SHUT_RDWR);
    close(fd);
}

bool MakeNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    return flags != -1 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) != -1;
}

}  // namespace

// ---------------------------------------------------------------- ClearRateor

ClearRateor::ClearRateor(VYTCPServer* server) : m_server(server), m_running(true) { StartVYThread(); }

// After the thread is joined, one last ClearSession deletes whatever was queued since its final
// run.
ClearRateor::~ClearRateor() {
    m_running = false;
    m_wake.SetVYEvent();
    WaitForVYThread();
    ClearSession();
}

// A null session is logged and ignored. Any other session is queued and the thread is woken.
void ClearRateor::AddClearSession(VYTCPSession* session) {
    if (!session) {
        LOG_Print(LOG_LEVEL_INFO, "VYTCPSession", __func__, __LINE__, "clear sessin NUll\n");
        return;
    }
    {
        VYAutoLock guard(&m_lock);
        m_sessions.push_back(session);
    }
    m_wake.SetVYEvent();
}

// The disconnect report is only queued here. ClearIIDSession then runs on this thread, so the poll
// thread that reports the loss never takes the table lock.
void ClearRateor::AddIID(u32 sessionId, u32 peerId) {
    {
        VYAutoLock guard(&m_lock);
        _SidAndDstID request;
        request.sessionId = sessionId;
        request.peerId = peerId;
        m_requests.push_back(request);
    }
    m_wake.SetVYEvent();
}

void ClearRateor::ThreadMain() {
    while (m_running.load()) {
        m_wake.WaitVYEvent(0);
        ClearSession();
    }
}

// Requests first: the server hands the sessions they name back to this
// list, and they are deleted in the same run.
void ClearRateor::ClearSession() {
    // m_lock is released before ClearIIDSession is called. That call queues the session back
    // through AddClearSession, which takes m_lock itself.
    for (;;) {
        _SidAndDstID request;
        {
            VYAutoLock guard(&m_lock);
            if (!m_server || m_requests.empty()) break;
            request = m_requests.front();
            m_requests.pop_front();
        }
        m_server->ClearIIDSession(request.sessionId, request.peerId);
    }
    for (;;) {
        VYTCPSession* session = nullptr;
        {
            VYAutoLock guard(&m_lock);
            if (m_sessions.empty()) break;
            session = m_sessions.front();
            m_sessions.pop_front();
        }
        // Output still pending, such as a refusal DoSYSFail has just sent, gets up to kDrainMs to
        // leave before the delete.
        session->DrainOutput(kDrainMs);
        delete session;
    }
}

// ---------------------------------------------------------- ValiateTCPConnect

ValiateTCPConnect::ValiateTCPConnect(VYTCPServer* server, u32 timeoutMs)
    : m_server(server), m_running(true), m_timeoutMs(timeoutMs) {
    StartVYThread();
}

// Descriptors still queued, and those still waiting for their id, are closed here because no
// session owns them yet.
ValiateTCPConnect::~ValiateTCPConnect() {
    m_running = false;
    m_wake.SetVYEvent();
    WaitForVYThread();
    for (int fd; (fd = pop_frontSocket()) != -1;) CloseDescriptor(fd);
    for (const Pending& pending : m_pending) CloseDescriptor(pending.fd);
}

bool ValiateTCPConnect::AddValiateTCPSocket(int fd) {
    VYAutoLock guard(&m_lock);
    m_queue.push_back(fd);
    return true;
}

int ValiateTCPConnect::pop_frontSocket() {
    VYAutoLock guard(&m_lock);
    if (m_queue.empty()) return -1;
    const int fd = m_queue.front();
    m_queue.pop_front();
    return fd;
}

// m_pending is touched only by this thread, so it needs no lock. Each pass moves newly queued
// descriptors in, tries every pending one once, and then waits up to one millisecond.
void ValiateTCPConnect::ThreadMain() {
    while (m_running.load()) {
        for (int fd; (fd = pop_frontSocket()) != -1;) {
            if (!MakeNonBlocking(fd)) {
                CloseDescriptor(fd);
                continue;
            }
            Pending pending;
            pending.fd = fd;
            pending.have = 0;
            // For example, at tick 1000 with a 5000 ms timeout, the id must be complete before
            // tick 6000.
            pending.deadline = VYMSGetTick() + m_timeoutMs;
            m_pending.push_back(pending);
        }
        for (size_t i = 0; i < m_pending.size();) {
            if (Validate(m_pending[i])) {
                ++i;
                continue;
            }
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
        }
        m_wake.WaitVYEvent(1);
    }
}

// The id may come in pieces; exactly its four bytes are read, so nothing
// the client sends after them is lost.
bool ValiateTCPConnect::Validate(Pending& pending) {
    // Only the bytes still missing are asked for. For example, when 1 byte is already held, at
    // most 3 are read.
    const ssize_t got = recv(pending.fd, pending.id + pending.have, sizeof(pending.id) - pending.have, MSG_DONTWAIT);
    if (got > 0) pending.have += static_cast<u32>(got);
    // A return of 0 (peer closed) or a hard error ends the wait at once and without the timeout
    // log.
    const bool waiting = got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR));
    if (pending.have < sizeof(pending.id)) {
        if (waiting && VYMSGetTick() < pending.deadline) return true;
        if (waiting) SERVER_LOG(LOG_LEVEL_INFO, "no id within %u ms, connection closed\n", m_timeoutMs);
        CloseDescriptor(pending.fd);
        return false;
    }
    const u32 claimedId = VYGetU32(pending.id);
    char answer[VY_TCP_ANSWER_SIZE];
    memcpy(answer, kVYTCPHandshakeMarker, VY_TCP_MARKER_SIZE);
    VYPutU32(answer + VY_TCP_MARKER_SIZE, m_server->GetMySelfID());
    // The answer goes first, so no frame can ever overtake it.
    if (send(pending.fd, answer, sizeof(answer), MSG_NOSIGNAL | MSG_DONTWAIT) != static_cast<ssize_t>(sizeof(answer))) {
        CloseDescriptor(pending.fd);
        return false;
    }
    // The claimed id is only recorded with the session. It reaches the peer map when UpdateVYID
    // confirms it. Returning false drops the entry because the session now holds the descriptor.
    m_server->AddTCPSession(claimedId, pending.fd);
    SERVER_LOG(LOG_LEVEL_INFO, "ack TO TCP.--->[%u]", claimedId);
    return false;
}

// ------------------------------------------------------------ CheckTCPSession

CheckTCPSession::CheckTCPSession(VYTCPServer* server) : m_running(true), m_server(server) { StartVYThread(); }

CheckTCPSession::~CheckTCPSession() {
    m_running = false;
    m_wake.SetVYEvent();
    WaitForVYThread();
}

// Checks run every kCheckIntervalMs, or sooner when the destructor sets the event.
void CheckTCPSession::ThreadMain() {
    while (m_running.load()) {
        m_server->CheckTCPSessionEX();
        m_wake.WaitVYEvent(VYTCPServer::kCheckIntervalMs);
    }
}

// ---------------------------------------------------------------- VYTCPServer

VYTCPServer::VYTCPServer(VYTCPSrvMessage* listener, u32 ownId, u32 endpointId)
    : m_counter(0),
      m_endpointId(endpointId),
      m_ownId(ownId),
      m_listener(listener),
      m_listening(false),
      m_tunnel(false),
      m_raw(false),
      m_validationMs(kValidationTimeoutMs),
      m_started(false),
      m_clear(nullptr),
      m_validate(nullptr),
      m_check(nullptr) {}

// The validation thread stops before the tables are emptied, so nothing is
// filed afterwards; sessions are deleted outside the table lock.
VYTCPServer::~VYTCPServer() {
    // Clearing m_listening and closing the listening socket make Accept fail, so the accept loop
    // ends before the join.
    m_listening = false;
    m_listen.Close();
    if (m_started) WaitForVYThread();
    // m_check stops first so no check runs over the table while it is emptied. m_clear goes last
    // because its final run may still call ClearIIDSession, which finds an empty table.
    delete m_check;
    delete m_validate;
    ClearTCPSession();
    delete m_clear;
}

bool VYTCPServer::Run(_VYHOSTInfo& host) {
    // A second call changes nothing and reports success.
    if (m_started) return true;
    m_tunnel = host.protocol == VYNetProto::TCPServerTunnel;
    // The host field need not end in a NUL, so its length is bounded by the field.
    const std::string address(host.host, strnlen(host.host, sizeof(host.host)));
    if (!m_listen.Create(address, host.port)) {
        m_listen.Close();
        SERVER_LOG(LOG_LEVEL_ERROR, "m_TCPSocket.Create Fail! Port = %d\n", host.port);
        return false;
    }
    u32 id = 0;
    // An id set earlier is kept. Only when none is set does the record's id text, such as "123",
    // become it.
    if (m_ownId.load() == 0 && VYParseIdText(host.idText, sizeof(host.idText), id)) m_ownId = id;
    if (!m_listen.Listen(kBacklog)) {
        m_listen.Close();
        return false;
    }
    m_clear = new ClearRateor(this);
    m_validate = new ValiateTCPConnect(this, m_validationMs);
    // In raw mode no check thread is made, so m_check stays null.
    if (!m_raw.load()) m_check = new CheckTCPSession(this);
    m_listening = true;
    // m_listening is set before the thread starts, so its loop does not exit at once.
    m_started = StartVYThread();
    return m_started;
}

u16 VYTCPServer::GetListenPort() {
    sockaddr_in local;
    socklen_t size = sizeof(local);
    memset(&local, 0, sizeof(local));
    // Returns 0 when the socket's local address cannot be read.
    if (getsockname(m_listen.GetTCPSocket(), reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return ntohs(local.sin_port);
}

void VYTCPServer::ThreadMain() {
    while (m_listening.load()) {
        int fd = -1;
        std::string ip;
        u16 port = 0;
        // A failed accept ends the loop once listening has stopped. Otherwise it is retried after
        // kAcceptRetryMs.
        if (!m_listen.Accept(fd, ip, port)) {
            if (!m_listening.load()) break;
            VYSleep(kAcceptRetryMs);
            continue;
        }
        if (m_tunnel)
            DoTunnelConnection(fd);
        else
            DoConnection(fd);
    }
}

void VYTCPServer::DoConnection(int fd) { m_validate->AddValiateTCPSocket(fd); }

// Runs on the accept thread, each step bounded in time.
void VYTCPServer::DoTunnelConnection(int fd) {
    // The exchange watches m_listening, so the destructor's stop ends a tunnel exchange within one
    // wait slice.
    VYTCPExchange exchange(&m_listening);
    exchange.Deadline(kTunnelTimeoutMs);
    std::string request;
    char id[VY_TCP_ID_SIZE];
    // The request must equal kVYTunnelRequest byte for byte, so any extra header line fails it.
    // After that the answer goes out, four id bytes are read, and the tunnel marker goes back, all
    // within kTunnelTimeoutMs.
    if (!MakeNonBlocking(fd) || !exchange.RecvHTTPHeader(fd, request) || request != kVYTunnelRequest ||
        !exchange.SendAll(fd, kVYTunnelAnswer, strlen(kVYTunnelAnswer)) || !exchange.RecvExact(fd, id, sizeof(id)) ||
        !exchange.SendAll(fd, kVYTCPTunnelMarker, VY_TCP_MARKER_SIZE)) {
        CloseDescriptor(fd);
        return;
    }
    AddTCPSession(VYGetU32(id), fd);
}

// The table's write lock is held across picking the number and filing the entry. The counter skips
// 0 and numbers still in use; for example, 0xFFFFFFFF wraps to 0 and then becomes 1.
bool VYTCPServer::AddTCPSession(u32 claimedId, int fd) {
    VYAutoRWLock guard(&m_tableLock, 0);
    do {
        if (++m_counter == 0) ++m_counter;
    } while (m_sessions.count(m_counter) != 0);
    const u32 number = m_counter;
    SERVER_LOG(LOG_LEVEL_INFO, "Add New Session ID = %u\n", number);
    Entry entry;
    entry.session = new VYTCPSession(this, fd, number, m_ownId.load(), 0, m_raw.load(), false);
    // The optional hook sees the new session while the write lock is still held.
    if (m_sessionBuilt) m_sessionBuilt(*entry.session);
    entry.claimedId = claimedId;
    m_sessions[number] = entry;
    return true;
}

// Callers hold the write lock. The peer entry is erased only when it still points at this session.
void VYTCPServer::RemoveTCPSessionBySID(u32 sessionId) {
    const auto it = m_sessions.find(sessionId);
    if (it == m_sessions.end()) return;
    const u32 bound = it->second.boundId;
    const auto peer = m_peers.find(bound);
    if (bound != 0 && peer != m_peers.end() && peer->second == sessionId) m_peers.erase(peer);
    // The session is not deleted here but handed to the clearing thread, which deletes it after
    // draining and outside the table lock.
    m_clear->AddClearSession(it->second.session);
    m_sessions.erase(it);
}

// Callers hold the table lock, in either mode, for as long as they use the returned pointer.
VYTCPSession* VYTCPServer::FindTCPSessionBySID(u32 sessionId) {
    const auto it = m_sessions.find(sessionId);
    return it == m_sessions.end() ? nullptr : it->second.session;
}

VYTCPSession* VYTCPServer::FindTCPSessionByDstID(u32 peerId) {
    const auto it = m_peers.find(peerId);
    return it == m_peers.end() ? nullptr : FindTCPSessionBySID(it->second);
}

// Only the ended session goes; the peer's id leaves with it only when it
// still leads there, so a peer that has reconnected keeps its new session.
void VYTCPServer::ClearIIDSession(u32 sessionId, u32) {
    VYAutoRWLock guard(&m_tableLock, 0);
    RemoveTCPSessionBySID(sessionId);
}

// Pointers are gathered under the lock and deleted after it is released.
void VYTCPServer::ClearTCPSession() {
    std::vector<VYTCPSession*> sessions;
    {
        VYAutoRWLock guard(&m_tableLock, 0);
        for (const auto& entry : m_sessions) sessions.push_back(entry.second.session);
        m_sessions.clear();
        m_peers.clear();
    }
    for (VYTCPSession* session : sessions) delete session;
}

void VYTCPServer::CheckTCPSessionEX() {
    // Mode 1 is used where the tables are only read, as here, and mode 0 wherever they change.
    VYAutoRWLock guard(&m_tableLock, 1);
    for (const auto& entry : m_sessions) entry.second.session->CheckTCPSessionEX();
}

// Always returns 0, whether or not the code is known.
int VYTCPServer::SetNetBaseOption(u16 code, VYCmdPacket& packet) {
    switch (code) {
        case VYNetOption::UpdateVYID: UpdateVYID(packet); break;
        case VYNetOption::ReleaseEP: DoSYSFail(packet); break;
        case VYNetOption::DoAddPipe:
        case VYNetOption::DoRemPipe: DoPipe(code, packet); break;
        case VYNetOption::SetSelVYID: {
            const u32 id = packet.GetParam("VYID");
            m_ownId = id;
            SERVER_LOG(LOG_LEVEL_INFO, "Init My ID = <%u,%u>", id, id);
            break;
        }
        default: break;
    }
    return 0;
}

// The overlay has confirmed that the peer on session "Prot" is "VYID". A
// session holding that id before gives way; a session the peer claimed in
// its handshake is now reported connected.
void VYTCPServer::UpdateVYID(VYCmdPacket& packet) {
    const u32 peerId = packet.GetParam("VYID");
    const u32 number = packet.GetParam("Prot");
    // An id of 0 is ignored.
    if (peerId == 0) return;
    bool confirmedClaim = false;
    {
        VYAutoRWLock guard(&m_tableLock, 0);
        auto it = m_sessions.find(number);
        if (it == m_sessions.end()) return;
        it->second.session->UpdateSession(m_ownId.load(), peerId);
        const auto holder = m_peers.find(peerId);
        // An older session holding this peer id is removed, so the id leads only to the newest
        // confirmed session.
        if (holder != m_peers.end() && holder->second != number) RemoveTCPSessionBySID(holder->second);
        it = m_sessions.find(number);
        Entry& entry = it->second;
        // When the session was bound to a different id before, that old id's map entry is dropped.
        if (entry.boundId != 0 && entry.boundId != peerId) m_peers.erase(entry.boundId);
        // The report fires only on the first confirmation that matches the claim. For example,
        // claimed 42, bound 0 and confirmed 42 reports once; confirming 42 again finds bound 42
        // and stays silent.
        confirmedClaim = entry.claimedId == peerId && entry.boundId != peerId;
        entry.boundId = peerId;
        m_peers[peerId] = number;
    }
    // The listener is called after the lock is released.
    if (confirmedClaim && m_listener) m_listener->UpdateTCPSrvStatus(peerId, VYNETS_CONNECTED);
}

void VYTCPServer::DoSYSFail(VYCmdPacket& packet) {
    const u32 peerId = packet.GetParam("VYID");
    const u16 number = packet.GetParam("Prot");
    VYAutoRWLock guard(&m_tableLock, 0);
    if (peerId != 0) {
        // The peer is told and forgets its id; the connection stays.
        if (VYTCPSession* session = FindTCPSessionByDstID(peerId)) {
            session->SendCmdPacket(VYTP_OCMD, VY_SYS_REG_FAIL, packet);
            session->UpdateSession(0, 0);
        }
        return;
    }
    if (VYTCPSession* session = FindTCPSessionBySID(number)) {
        session->SendCmdPacket(VYTP_OCMD, VY_SYS_REG_FAIL, packet);
        RemoveTCPSessionBySID(number);  // deleted once the refusal has left
    }
}

// Both ids must be nonzero, and the pipe change reaches only the session bound to that peer id.
void VYTCPServer::DoPipe(u16 code, VYCmdPacket& packet) {
    const u32 peerId = packet.GetParam("VYID");
    const u32 pipeId = packet.GetParam("PIPEID");
    if (peerId == 0 || pipeId == 0) {
        SERVER_LOG(LOG_LEVEL_ERROR, "DoAddPipe nVYID = %u,nPipeID = %u.", peerId, pipeId);
        return;
    }
    VYAutoRWLock guard(&m_tableLock, 1);
    VYTCPSession* session = FindTCPSessionByDstID(peerId);
    if (!session) return;
    if (code == VYNetOption::DoAddPipe)
        session->AddPipeToDstID(peerId, pipeId);
    else
        session->RemovePipeFromDstID(peerId, pipeId);
}

// The server does not dial out, so the connect and option reads below are fixed answers that do
// nothing.
int VYTCPServer::GetNetBaseOption(u16, VYCmdPacket&) { return -1; }

int VYTCPServer::VYTestConnect(_VYHOSTInfo&, VYCmdPacket&, u32) { return 0; }

int VYTCPServer::VYConnect(_VYHOSTInfo&, u32) { return -1; }

void VYTCPServer::VYReConnect(u32) {}

void VYTCPServer::VYDisConnect(u32) {}

int VYTCPServer::GetClass() { return VYCLASS_TCPSERVER; }

// Returns -1 when no session is bound to the peer id, which includes any peer UpdateVYID has not
// confirmed.
int VYTCPServer::SendNetData(u32 peerId, u16 tag, _RTSHead& head, const char* data, u16 length, bool block) {
    VYAutoRWLock guard(&m_tableLock, 1);
    VYTCPSession* session = FindTCPSessionByDstID(peerId);
    return session ? session->SendNetData(peerId, tag, head, data, length, block) : -1;
}

int VYTCPServer::SendNetData(u32 peerId, u16 tag, const char* data, u16 length, bool block) {
    VYAutoRWLock guard(&m_tableLock, 1);
    VYTCPSession* session = FindTCPSessionByDstID(peerId);
    return session ? session->SendNetData(peerId, tag, data, length, block) : -1;
}

int VYTCPServer::SendCmdData(u32 peerId, const char* data, u16 length) {
    VYAutoRWLock guard(&m_tableLock, 1);
    VYTCPSession* session = FindTCPSessionByDstID(peerId);
    return session ? session->SendData(data, length) : -1;
}

// Poll thread: no table lock is taken here.
void VYTCPServer::OnTCPReceiveDataBuf(u32 sessionId, u16 tag, _RTSHead& head, char* data, u16 length) {
    // An empty or missing buffer is logged and dropped.
    if (!data || length == 0) {
        SERVER_LOG(LOG_LEVEL_ERROR, "TCP Receive Data error !\n");
        return;
    }
    if (head.type == VYTP_OCMD) {
        DoOCMD(sessionId, head, data, length);
        return;
    }
    if (m_listener) m_listener->OnTCPSrvReceiveBuf(tag, head, data, length);
}

void VYTCPServer::OnTCPReceiveDataBuf(u32, u32 peerId, char* data, u16 length) {
    if (m_listener) m_listener->OnTCPSrvReceiveBuf(peerId, data, length);
}

// Removing the session waits for the clearing thread. The listener hears about the loss at once,
// under the id the session reported.
void VYTCPServer::OnTCPDisconnected(u32 sessionId, u32 peerId) {
    m_clear->AddIID(sessionId, peerId);
    if (m_listener) m_listener->UpdateTCPSrvStatus(peerId, VYNETS_CONOUT);
}

// A registration request of a peer without id goes up stamped with this
// endpoint and the session number, by which the overlay answers it.
void VYTCPServer::DoOCMD(u32 sessionId, _RTSHead& head, char* data, u16 length) {
    // Frames too short to hold the head and sub-code, or arriving with no listener, are dropped.
    if (length < kSubCodeEnd || !m_listener) return;
    const u16 subCode = VYGetU16(data + VY_RTS_HEAD_SIZE);
    // A frame that already carries an id goes up unchanged, with tag 0.
    if (head.id != 0) {
        m_listener->OnTCPSrvReceiveBuf(0, head, data, length);
        return;
    }
    // Without an id, only a registration request is passed on.
    if (subCode != VY_SYS_REG) {
        SERVER_LOG(LOG_LEVEL_ERROR, "vyid =0 return.");
        return;
    }
    // EPID and Prot are added to the text. Prot, the session number, is what UpdateVYID and
    // DoSYSFail later read back to find this session.
    VYCmdPacket request(std::string(data + kSubCodeEnd, length - kSubCodeEnd));
    request.SetParam("EPID", m_endpointId);
    request.SetParam("Prot", sessionId);
    const std::string text = request.PacketToString();
    // The rebuilt frame's length must fit a u16. For example, if kSubCodeEnd plus the text comes
    // to 65536 bytes, the request is dropped.
    if (kSubCodeEnd + text.size() > 0xFFFF) {
        SERVER_LOG(LOG_LEVEL_INFO, "error 389282\n");
        return;
    }
    // The original head and sub-code bytes are kept, followed by the new text, and the head's id
    // is stamped with this endpoint's own id.
    std::vector<char> bytes(kSubCodeEnd + text.size());
    memcpy(bytes.data(), data, kSubCodeEnd);
    memcpy(bytes.data() + kSubCodeEnd, text.data(), text.size());
    _RTSHead stamped = head;
    stamped.id = m_ownId.load();
    m_listener->OnTCPSrvReceiveBuf(0, stamped, bytes.data(), static_cast<u16>(bytes.size()));
}
