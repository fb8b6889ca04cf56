/*
 * Keeps one TCP link to a server, driven by a worker thread. VYConnect or VYReConnect moves the
 * state to connecting and wakes the thread. The thread runs one Attempt: a direct dial, an HTTP
 * CONNECT proxy, SOCKS5 or a tunnel request, then the id handshake, then Establish, which builds a
 * VYTCPSession. m_sessionLock guards the session pointer. A replaced session is retired to a list
 * and deleted later by DeleteRetired, on the worker thread or in the destructor. m_generation
 * numbers sessions so callbacks from a retired one are dropped, and m_reporting holds back a
 * disconnect until the success reports are done.
 */
#include "NetFactory/VYTCPClient.h"

#include <nettle/base64.h>
#include <string.h>

#include <vector>

#include "Utils/VYAutoRWLock.h"
#include "Utils/VYLog.h"
#include "netfactory/VYNetCodes.h"
#include "netfactory/VYTransportPacket.h"

#define CLIENT_LOG(level, ...) LOG_Print(level, "VYTCPClient", __func__, __LINE__, __VA_ARGS__)

namespace {

enum : u16 { kServerPeerVersion = 2 };

enum : u8 {
    kSocksVersion = 5,
    kSocksNoAuth = 0,
    kSocksUserPassword = 2,
    kSocksAuthVersion = 1,
    kSocksConnect = 1,
    kSocksIPv4 = 1,
    kSocksDomain = 3,
    kSocksIPv6 = 4,
};

// A host that goes into a request line or a proxy request must be a plain
// name or address: nothing that could end the line or the field.
bool IsPlainHost(const std::string& host) {
    // For example, "a b" or a name containing CR or LF fails, since space and control bytes are
    // refused.
    if (host.empty() || host.size() > 255) return false;
    for (unsigned char c : host)
        if (c <= ' ' || c >= 0x7F) return false;
    return true;
}

std::string Base64(const std::string& text) {
    // The output length is the padded one: 3 input bytes give 4 characters, 4 give 8.
    std::string out(BASE64_ENCODE_RAW_LENGTH(text.size()), '\0');
    base64_encode_raw(&out[0], text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    return out;
}

// The host field need not end in NUL: strnlen stops at the field's size.
std::string HostText(const _VYEPInfo& record) { return std::string(record.host, strnlen(record.host, sizeof(record.host))); }

}  // namespace

VYTCPClient::VYTCPClient(VYTCPClientMessage* listener, u32 ownId, u32 endpointId, u32 peerId)
    : m_state(kIdle),
      m_ownId(ownId),
      m_endpointId(endpointId),
      m_peerId(peerId),
      m_listener(listener),
      m_running(true),
      m_attemptWanted(false),
      m_raw(false),
      m_connectMs(kConnectTimeoutMs),
      m_exchangeMs(kExchangeTimeoutMs),
      m_session(nullptr),
      m_generation(0),
      m_reporting(false),
      m_lossPending(false) {
    // The thread starts last, after every member is set.
    StartVYThread();
}

VYTCPClient::~VYTCPClient() {
    // The loop flag is cleared and the wait woken before joining. The current and retired sessions
    // are then deleted on this thread, and the socket is closed last.
    m_running = false;
    m_wake.SetVYEvent();
    WaitForVYThread();
    RetireSession();
    DeleteRetired();
    m_socket.Close();
}

void VYTCPClient::ThreadMain() {
    while (m_running.load()) {
        const bool woken = m_wake.WaitVYEvent(m_raw.load() ? 0 : kCheckIntervalMs);
        // Runs after every wake or timeout, so sessions retired from other threads are freed here,
        // never inside their own callbacks.
        DeleteRetired();
        if (!m_running.load()) break;
        if (m_attemptWanted.exchange(false)) {
            Attempt();
            continue;
        }
        // A timeout runs the session's periodic check; a plain wake without a pending attempt does
        // not.
        if (!woken) CheckSession();
    }
}

void VYTCPClient::CheckSession() {
    // Mode 1 is used wherever the pointer is only read, mode 0 where it is replaced.
    VYAutoRWLock guard(&m_sessionLock, 1);
    if (m_session) m_session->CheckTCPSessionEX();
}

bool VYTCPClient::Run(_VYHOSTInfo&) { return true; }

int VYTCPClient::GetClass() { return VYCLASS_TCPCLIENT; }

int VYTCPClient::GetNetBaseOption(u16, VYCmdPacket&) { return 0; }

int VYTCPClient::VYTestConnect(_VYHOSTInfo&, VYCmdPacket&, u32) { return 0; }

int VYTCPClient::SetNetBaseOption(u16 code, VYCmdPacket& packet) {
    // Only pipe add and remove are handled; every path returns 0, including zero ids and no
    // session.
    if (code != VYNetOption::DoAddPipe && code != VYNetOption::DoRemPipe) return 0;
    const u32 peerId = packet.GetParam("VYID");
    const u32 pipeId = packet.GetParam("PIPEID");
    if (peerId == 0 || pipeId == 0) {
        CLIENT_LOG(LOG_LEVEL_ERROR, "DoAddPipe nVYID = %u,nPipeID = %u.", peerId, pipeId);
        return 0;
    }
    VYAutoRWLock guard(&m_sessionLock, 1);
    if (!m_session) return 0;
    if (code == VYNetOption::DoAddPipe)
        m_session->AddPipeToDstID(peerId, pipeId);
    else
        m_session->RemovePipeFromDstID(peerId, pipeId);
    return 0;
}

int VYTCPClient::VYConnect(_VYHOSTInfo& host, u32 peerId) {
    int state = m_state.load();
    do {
        // The compare-exchange loop lets exactly one caller leave idle, failed or disconnected. A
        // call in any other state logs and still returns 1.
        if (state != kIdle && state != kFailed && state != kDisconnected) {
            CLIENT_LOG(LOG_LEVEL_WARNING, "TCPConnect Status invalid ...\n");
            return 1;
        }
    } while (!m_state.compare_exchange_weak(state, kConnecting));
    {
        // The target is copied under m_configLock so Attempt reads a consistent copy.
        std::lock_guard<std::mutex> guard(m_configLock);
        m_target.host = HostText(host);
        m_target.port = host.port;
        m_target.protocol = host.protocol;
    }
    u32 ownId = 0;
    // An id parsed from idText replaces m_ownId only when it is nonzero.
    if (VYParseIdText(host.idText, sizeof(host.idText), ownId) && ownId != 0) m_ownId = ownId;
    m_peerId = peerId;
    // Retiring bumps the generation, so callbacks from the earlier session are ignored from here
    // on.
    RetireSession();
    m_attemptWanted = true;
    m_wake.SetVYEvent();
    CLIENT_LOG(LOG_LEVEL_INFO, "TCPConnect ...\n");
    return 1;
}

void VYTCPClient::VYReConnect(u32) {
    int state = m_state.load();
    do {
        // Only a failed or disconnected client retries, with the target of the last VYConnect.
        if (state != kFailed && state != kDisconnected) return;
    } while (!m_state.compare_exchange_weak(state, kConnecting));
    m_attemptWanted = true;
    m_wake.SetVYEvent();
}

void VYTCPClient::VYDisConnect(u32) {
    RetireSession();
    m_state = kDisconnected;
    m_wake.SetVYEvent();
}

int VYTCPClient::SendNetData(u32 peerId, u16 tag, _RTSHead& head, const char* data, u16 length, bool block) {
    VYAutoRWLock guard(&m_sessionLock, 1);
    return m_session ? m_session->SendNetData(peerId, tag, head, data, length, block) : -1;
}

int VYTCPClient::SendNetData(u32 peerId, u16 tag, const char* data, u16 length, bool block) {
    VYAutoRWLock guard(&m_sessionLock, 1);
    return m_session ? m_session->SendNetData(peerId, tag, data, length, block) : -1;
}

int VYTCPClient::SendData(const char* data, u16 length) {
    VYAutoRWLock guard(&m_sessionLock, 1);
    return m_session ? m_session->SendData(data, length) : -1;
}

int VYTCPClient::SendFrame(const std::string& body) {
    // Bodies over kBodyMax are refused. SendData's result is not checked, so 0 means only that the
    // size fit.
    if (body.size() > VYTCPSession::kBodyMax) return -1;
    SendData(body.data(), static_cast<u16>(body.size()));
    return 0;
}

int VYTCPClient::SendASCmdPacket(u32 first, u32 code, VYCmdPacket& packet) {
    // Layout: first (4 bytes), code (4 bytes), then the packet text. Registration results use the
    // compact text form.
    const bool compact = code == VY_SYS_REG_OK || code == VY_SYS_REG_FAIL;
    char words[8];
    VYPutU32(words, first);
    VYPutU32(words + 4, code);
    if (SendFrame(std::string(words, 8) + (compact ? packet.PacketToCompactString() : packet.PacketToString())) != 0) {
        CLIENT_LOG(LOG_LEVEL_INFO, "error 389322\n");
        return -1;
    }
    return 0;
}

int VYTCPClient::SendASCmdPacket(u32 first, u32 second, u32 code, VYCmdPacket& packet) {
    const bool compact = code == VY_SYS_REG_OK || code == VY_SYS_REG_FAIL;
    char words[12];
    VYPutU32(words, first);
    VYPutU32(words + 4, code);
    // In this form the second word comes after the code: first, code, second.
    VYPutU32(words + 8, second);
    if (SendFrame(std::string(words, 12) + (compact ? packet.PacketToCompactString() : packet.PacketToString())) != 0) {
        CLIENT_LOG(LOG_LEVEL_INFO, "error 382382\n");
        return -1;
    }
    return 0;
}

// Establish reads the flag once, so it applies to sessions built afterwards.
void VYTCPClient::EnableSegAB() { m_raw = true; }

void VYTCPClient::DisableSegAB() {
    m_raw = false;
    m_wake.SetVYEvent();  // back to the timed wait
}

bool VYTCPClient::SetProxyInfo(const VYTCPProxyInfo& proxy) {
    // Each field goes into a one-byte length in the SOCKS5 login, hence the 255 limit.
    if (proxy.user.size() > 255 || proxy.password.size() > 255) return false;
    std::lock_guard<std::mutex> guard(m_configLock);
    m_proxy = proxy;
    return true;
}

void VYTCPClient::SetTimeouts(u32 connectMs, u32 exchangeMs) {
    std::lock_guard<std::mutex> guard(m_configLock);
    // Applies from the next attempt on; Attempt copies both under the same lock.
    m_connectMs = connectMs;
    m_exchangeMs = exchangeMs;
}

// The pointer is taken out under the lock and the session goes to the
// connect thread; deleting it waits for the poll thread, which may be
// inside this client's own callbacks.
void VYTCPClient::RetireSession() {
    {
        VYAutoRWLock guard(&m_sessionLock, 1);
        // StopStream runs under the read lock first. A sender blocked in the session holds a read
        // lock too, so it must give up before the write lock below can be granted.
        if (m_session) m_session->StopStream();  // a sender waiting in it gives up
    }
    VYTCPSession* old = nullptr;
    {
        VYAutoRWLock guard(&m_sessionLock, 0);
        old = m_session;
        m_session = nullptr;
        // Callbacks from the old session now carry a stale generation and fail the sessionId
        // check.
        ++m_generation;
    }
    if (!old) return;
    std::lock_guard<std::mutex> guard(m_retiredLock);
    m_retired.push_back(old);
}

void VYTCPClient::DeleteRetired() {
    std::vector<VYTCPSession*> retired;
    {
        std::lock_guard<std::mutex> guard(m_retiredLock);
        // The list is swapped out under the lock and deleted outside it, so a slow delete never
        // blocks RetireSession callers.
        retired.swap(m_retired);
    }
    for (VYTCPSession* session : retired) delete session;
}

void VYTCPClient::Attempt() {
    Target target;
    {
        // One snapshot per attempt: a concurrent SetProxyInfo or SetTimeouts cannot change an
        // attempt under way.
        std::lock_guard<std::mutex> guard(m_configLock);
        target = m_target;
        target.proxy = m_proxy;
        target.connectMs = m_connectMs;
        target.exchangeMs = m_exchangeMs;
    }
    target.ownId = m_ownId.load();
    VYTCPExchange exchange(&m_running);
    bool connected = false;
    switch (target.protocol) {
        case VYNetProto::TCPDirect: connected = DOVYConnect(target, exchange); break;
        case VYNetProto::TCPHttpProxy: connected = DOHTTPConnect(target, exchange); break;
        case VYNetProto::TCPTunnel: connected = DOTunlConnect(target, exchange); break;
        case VYNetProto::TCPSocks5: connected = DOSock5Connect(target, exchange); break;
        default: break;  // no method: the attempt fails at once
    }
    if (connected) return;
    // On any failure the socket is closed, the state becomes failed and the listener is told,
    // unless the client is shutting down.
    m_socket.Close();
    m_state = kFailed;
    if (m_running.load() && m_listener) m_listener->OnTCPConnectFail(m_peerId.load());
}

bool VYTCPClient::DOVYConnect(const Target& target, VYTCPExchange& exchange) {
    // Two deadlines: connectMs covers the dial, exchangeMs the handshake that follows.
    exchange.Deadline(target.connectMs);
    if (!exchange.Dial(m_socket, target.host, target.port)) return false;
    exchange.Deadline(target.exchangeMs);
    return Handshake(target, exchange, false);
}

bool VYTCPClient::DOHTTPConnect(const Target& target, VYTCPExchange& exchange) {
    if (!IsPlainHost(target.host)) return false;
    exchange.Deadline(target.connectMs);
    if (!exchange.Dial(m_socket, target.proxy.host, target.proxy.port)) return false;
    exchange.Deadline(target.exchangeMs);
    // The proxy is asked for the target host at the proxy's httpTargetPort, not target.port. Host
    // h with httpTargetPort 443 gives "CONNECT h:443 HTTP/1.1".
    const std::string hostPort = target.host + ":" + std::to_string(target.proxy.httpTargetPort);
    std::string request = "CONNECT " + hostPort + " HTTP/1.1\r\n";
    request += "Host:" + hostPort + "\r\n";
    request += "Accept:   */*\r\n";
    request += "Proxy-Connection:Keep-Alive\r\n";
    if (!target.proxy.user.empty())
        request += "Proxy-authorization: Basic " + Base64(target.proxy.user + ":" + target.proxy.password) + "\r\n";
    request += "\r\n";
    const int fd = m_socket.GetTCPSocket();
    std::string answer;
    if (!exchange.SendAll(fd, request.data(), request.size()) || !exchange.RecvHTTPHeader(fd, answer) ||
        !VYHTTPAnswerIsSuccess(answer)) {
        CLIENT_LOG(LOG_LEVEL_INFO, "HTTP proxy refused or silent\n");
        return false;
    }
    // Only after a success status line does the id handshake run, and this path reports the
    // server's id.
    return Handshake(target, exchange, true);
}

bool VYTCPClient::DOSock5Connect(const Target& target, VYTCPExchange& exchange) {
    if (target.host.empty() || target.host.size() > 255) return false;
    exchange.Deadline(target.connectMs);
    if (!exchange.Dial(m_socket, target.proxy.host, target.proxy.port)) return false;
    exchange.Deadline(target.exchangeMs);
    const int fd = m_socket.GetTCPSocket();

    // Offers two methods, no authentication and user/password; the proxy's choice is in method[1].
    const char greeting[] = {kSocksVersion, 2, kSocksNoAuth, kSocksUserPassword};
    char method[2];
    if (!exchange.SendAll(fd, greeting, sizeof(greeting)) || !exchange.RecvExact(fd, method, 2)) return false;
    if (static_cast<u8>(method[1]) == kSocksUserPassword) {
        std::string login(1, static_cast<char>(kSocksAuthVersion));
        login += static_cast<char>(target.proxy.user.size());
        login += target.proxy.user;
        login += static_cast<char>(target.proxy.password.size());
        login += target.proxy.password;
        char status[2];
        if (!exchange.SendAll(fd, login.data(), login.size()) || !exchange.RecvExact(fd, status, 2) || status[1] != 0)
            return false;
    } else if (static_cast<u8>(method[1]) != kSocksNoAuth) {
        return false;
    }

    std::string request = {static_cast<char>(kSocksVersion), static_cast<char>(kSocksConnect), 0,
                           static_cast<char>(kSocksDomain), static_cast<char>(target.host.size())};
    request += target.host;
    // The port goes big-endian: 443 gives the bytes 0x01 0xBB.
    request += static_cast<char>(target.port >> 8);
    request += static_cast<char>(target.port & 0xFF);
    char reply[4];
    if (!exchange.SendAll(fd, request.data(), request.size()) || !exchange.RecvExact(fd, reply, 4)) return false;
    if (reply[1] != 0) {
        CLIENT_LOG(LOG_LEVEL_INFO, "SOCKS5 refused: %d\n", static_cast<u8>(reply[1]));
        return false;
    }
    // The bound address that ends the reply, by its type.
    size_t rest = 0;
    // The bound address is read and dropped. An IPv4 address takes 6 bytes, IPv6 18, and a name
    // one length byte plus that many bytes plus 2, which the 257-byte bound holds.
    switch (static_cast<u8>(reply[3])) {
        case kSocksIPv4: rest = 4 + 2; break;
        case kSocksIPv6: rest = 16 + 2; break;
        case kSocksDomain: {
            char length = 0;
            if (!exchange.RecvExact(fd, &length, 1)) return false;
            rest = static_cast<u8>(length) + 2u;
            break;
        }
        default: return false;
    }
    char bound[255 + 2];
    if (!exchange.RecvExact(fd, bound, rest)) return false;
    return Handshake(target, exchange, false);
}

bool VYTCPClient::DOTunlConnect(const Target& target, VYTCPExchange& exchange) {
    exchange.Deadline(target.connectMs);
    if (!exchange.Dial(m_socket, target.host, target.port)) return false;
    exchange.Deadline(target.exchangeMs);
    const int fd = m_socket.GetTCPSocket();
    std::string answer;
    if (!exchange.SendAll(fd, kVYTunnelRequest, strlen(kVYTunnelRequest)) || !exchange.RecvHTTPHeader(fd, answer) ||
        !VYHTTPAnswerIsSuccess(answer))
        return false;
    char id[VY_TCP_ID_SIZE];
    char marker[VY_TCP_MARKER_SIZE];
    // After the tunnel's success header, the client sends its id and must get back the tunnel
    // marker.
    VYPutU32(id, target.ownId);
    if (!exchange.SendAll(fd, id, sizeof(id)) || !exchange.RecvExact(fd, marker, sizeof(marker)) ||
        memcmp(marker, kVYTCPTunnelMarker, sizeof(marker)) != 0)
        return false;
    // A tunnel-mode server does not say who it is.
    Establish(target, 0, false, m_peerId.load());
    return true;
}

bool VYTCPClient::Handshake(const Target& target, VYTCPExchange& exchange, bool reportServerId) {
    const int fd = m_socket.GetTCPSocket();
    char id[VY_TCP_ID_SIZE];
    char answer[VY_TCP_ANSWER_SIZE];
    VYPutU32(id, target.ownId);
    // The answer is the marker followed by the server's id.
    if (!exchange.SendAll(fd, id, sizeof(id)) || !exchange.RecvExact(fd, answer, sizeof(answer))) return false;
    if (memcmp(answer, kVYTCPHandshakeMarker, VY_TCP_MARKER_SIZE) != 0) {
        CLIENT_LOG(LOG_LEVEL_INFO, "handshake answer without the marker\n");
        return false;
    }
    const u32 serverId = VYGetU32(answer + VY_TCP_MARKER_SIZE);
    // reportServerId (the HTTP proxy path) makes the success report name the server instead of the
    // peer given to VYConnect.
    Establish(target, serverId, true, reportServerId ? serverId : m_peerId.load());
    return true;
}

void VYTCPClient::Establish(const Target& target, u32 serverId, bool knowsServer, u32 reportedId) {
    const int fd = m_socket.GetTCPSocket();
    // Detached so the session owns the descriptor and a later m_socket.Close cannot close it.
    m_socket.Detach();
    RetireSession();
    DeleteRetired();
    const bool raw = m_raw.load();
    {
        std::lock_guard<std::mutex> guard(m_reportLock);
        // Raised before the state turns connected, so a disconnect during the reports is held in
        // m_lossPending. The listener then hears success, VYTP_OK, and only then the disconnect.
        m_reporting = true;
        m_lossPending = false;
    }
    m_state = kConnected;
    // Every later report names the peer as the session does: the server
    // when it said who it is. Only the success report carries the id the
    // connect was given.
    const u32 peer = knowsServer ? serverId : m_peerId.load();
    m_peerId = peer;
    // The session reads only once the link is reported up: what the peer
    // says at once reaches the listener after the success report and the
    // VYTP_OK, as it would after a UDP handshake, not before them.
    VYTCPSession* session = nullptr;
    {
        VYAutoRWLock guard(&m_sessionLock, 0);
        // The session takes the generation RetireSession has just bumped to, so its callbacks pass
        // the check.
        session = new VYTCPSession(this, fd, m_generation.load(), target.ownId, peer, raw, true, false);
        m_session = session;
    }
    // A stream session is added only when both ids are known and the link is not raw; it is given
    // peer version 2.
    if (target.ownId != 0 && serverId != 0 && !raw) session->NewRTSSession(target.ownId, serverId, kServerPeerVersion);
    if (m_listener) m_listener->OnTCPConnectSuccess(reportedId);
    OnConnectOK(target.host, peer);
    session->StartReading();
    bool lost = false;
    {
        std::lock_guard<std::mutex> guard(m_reportLock);
        m_reporting = false;
        lost = m_lossPending;
    }
    if (lost && m_listener) m_listener->OnTCPDisconnect(peer);
}

// Tells the listener the link is up the way a completed UDP handshake does.
void VYTCPClient::OnConnectOK(const std::string& host, u32 peer) {
    if (!m_listener) return;
    // The packet is a packed head followed by a text whose Ip parameter is the host, handed to the
    // listener with tag 0.
    VYCmdPacket packet;
    packet.SetParam("Ip", host);
    const std::string text = packet.PacketToString();
    _RTSHead head;
    head.type = VYTP_OK;
    head.id = peer;
    std::vector<char> bytes(VY_RTS_HEAD_SIZE + text.size());
    head.Pack(bytes.data());
    memcpy(bytes.data() + VY_RTS_HEAD_SIZE, text.data(), text.size());
    m_listener->OnTCPReceiveDataBuf(0, head, bytes.data(), static_cast<u16>(bytes.size()));
}

void VYTCPClient::OnTCPReceiveDataBuf(u32 sessionId, u16 tag, _RTSHead& head, char* data, u16 length) {
    // A callback carrying any generation other than the current one comes from a retired session
    // and is dropped.
    if (sessionId == m_generation.load() && m_listener) m_listener->OnTCPReceiveDataBuf(tag, head, data, length);
}

// The session names its peer as it was built for it.
void VYTCPClient::OnTCPReceiveDataBuf(u32 sessionId, u32 peerId, char* data, u16 length) {
    if (sessionId == m_generation.load() && m_listener) m_listener->OnTCPReceiveDataBuf(peerId, data, length);
}

void VYTCPClient::OnTCPDisconnected(u32 sessionId, u32 peerId) {
    if (sessionId != m_generation.load()) return;  // a session already let go: no report
    m_state = kDisconnected;
    {
        std::lock_guard<std::mutex> guard(m_reportLock);
        // While Establish is still reporting, the loss is only recorded; Establish delivers it
        // after its reports.
        if (m_reporting) {
            m_lossPending = true;
            return;
        }
    }
    if (m_listener) m_listener->OnTCPDisconnect(peerId);
}
