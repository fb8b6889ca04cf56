/*
 * Wraps one IPv4 TCP descriptor held in m_fd: the default constructor opens it, the int
 * constructor adopts one, and the destructor closes it through Close. Create binds and tunes a
 * socket for listening, Connect dials out, and Listen then Accept hand out tuned descriptors for
 * new connections. Each call reads the descriptor through a Pin held only for that call, and a
 * failing Create or Connect closes the socket after the pin's scope ends. Send and Receive fold
 * transient errors into 0 through TransientAsZero.
 */
#include "NetFactory/VYTCPSocket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/ip.h>
#include <netinet/tcp.h>
#include <string.h>

#include "NetFactory/VYNetResolve.h"
#include "Utils/VYLog.h"
#include "netfactory/VYNetCodes.h"

// Tags every log line with this class name and the calling function and line.
#define TCP_LOG(level, ...) LOG_Print(level, "VYTCPSocket", __func__, __LINE__, __VA_ARGS__)

namespace {

// Port 0 in Create scans kFirstAutoPort to kLastAutoPort; the keep-alive, buffer and
// type-of-service values are the ones SetTCPOptions applies.
enum {
    kFirstAutoPort = 5000,
    kLastAutoPort = 9999,
    kKeepIdleSeconds = 5,
    kKeepIntervalSeconds = 5,
    kKeepProbes = 3,
    kTCPBufferSize = 32768,
    kTypeOfService = 0xA0,
};

const char kNotCreated[] = "TCP Socket Invalid ,Please Create Socket First!\n";

// Calls that moved nothing now but may later give 0, not a broken connection.
int TransientAsZero(int result, const char* what) {
    // A positive count passes through unchanged, and so does 0, which recv returns when the peer
    // closed in order.
    if (result > 0) return result;
    // errno is copied first because the log call below may overwrite it.
    const int error = errno;
    // Example: send returning -1 with errno EAGAIN yields 0, while -1 with ECONNRESET stays -1 for
    // the caller to treat as a broken connection.
    if (result < 0 && (error == EAGAIN || error == EWOULDBLOCK || error == EINTR || error == ETIMEDOUT ||
                       error == EINPROGRESS)) {
        TCP_LOG(LOG_LEVEL_ERROR, "TCP %s ERR = %d\n", what, error);
        return 0;
    }
    return result;
}

}  // namespace

// InitSock only opens a socket when m_fd is -1.
VYTCPSocket::VYTCPSocket() { InitSock(); }

// No options are applied here; Accept has already applied them to the descriptors it returns.
VYTCPSocket::VYTCPSocket(int fd) { m_fd = fd; }

VYTCPSocket::~VYTCPSocket() { Close(); }

const sockaddr* VYTCPSocket::ReturnAdress() { return nullptr; }

int VYTCPSocket::GetClass() { return VYCLASS_TCPSOCKET; }

void VYTCPSocket::Close() { ShutAndClose(); }

void VYTCPSocket::InitSock() {
    // An open descriptor is left alone, so repeated calls open nothing new; if socket fails it
    // returns -1 and m_fd stays -1.
    if (m_fd == -1) m_fd = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
}

bool VYTCPSocket::Create(const std::string& ip, u16 port) {
    sockaddr_in local;
    // The address is parsed before any socket exists; a bad address skips the bind loop below and
    // ends in Close.
    const bool addressOk = LocalAddress(ip, port, local);
    InitSock();
    {
        Pin pin(*this);
        const int fd = pin.fd();
        bool bound = false;
        // Example: port 0 tries 5000, 5001 and so on up to 9999, stopping at the first bind that
        // succeeds; port 8080 tries only 8080.
        const int first = port != 0 ? port : int{kFirstAutoPort};
        const int last = port != 0 ? port : int{kLastAutoPort};
        for (int candidate = first; addressOk && fd != -1 && candidate <= last && !bound; ++candidate) {
            local.sin_port = htons(static_cast<u16>(candidate));
            bound = bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) == 0;
        }
        if (bound) {
            // Options are set only on a bound socket, and the early return leaves the pin's scope
            // on the way out.
            SetTCPOptions(fd);
            return true;
        }
    }
    // Reached outside the block, so Close runs after the pin is released.
    Close();
    TCP_LOG(LOG_LEVEL_INFO, "Socket Bind fail!");
    return false;
}

void VYTCPSocket::SetTCPOptions(int fd) {
    const int on = 1;
    SetOptions(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    SetOptions(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof(on));
    const int idle = kKeepIdleSeconds, interval = kKeepIntervalSeconds, probes = kKeepProbes;
    SetOptions(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof(idle));
    SetOptions(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof(interval));
    SetOptions(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof(probes));
    // l_onoff 1 with l_linger 0 makes close drop unsent data and reset the connection instead of a
    // graceful shutdown.
    const linger reset = {1, 0};
    SetOptions(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
    const int size = kTCPBufferSize;
    SetOptions(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
    SetOptions(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
    SetOptions(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    const int tos = kTypeOfService;
    SetOptions(fd, IPPROTO_IP, IP_TOS, &tos, sizeof(tos));
}

bool VYTCPSocket::Connect(const std::string& host, u16 port) {
    bool fallback = false;
    // fallback is set when the resolver substitutes a default server for host; an empty result
    // means there is no address to dial.
    const std::string dotted = VYTCPConnectAddress(host, fallback);
    if (dotted.empty()) {
        TCP_LOG(LOG_LEVEL_ERROR, "Dst host ip invalidate.");
        Close();
        return false;
    }
    if (fallback) TCP_LOG(LOG_LEVEL_ERROR, "Dst host ip. use default");
    sockaddr_in peer;
    memset(&peer, 0, sizeof(peer));
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    {
        Pin pin(*this);
        const int fd = pin.fd();
        if (fd == -1) {
            TCP_LOG(LOG_LEVEL_ERROR, "TCP Socket Invalid !\n");
            return false;
        }
        // inet_pton returns 1 only for a valid dotted IPv4 string; connect blocks until the
        // handshake completes or fails.
        if (inet_pton(AF_INET, dotted.c_str(), &peer.sin_addr) == 1 &&
            connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)) == 0) {
            return true;
        }
    }
    Close();
    TCP_LOG(LOG_LEVEL_INFO, "TCP Connect Error!\n");
    return false;
}

bool VYTCPSocket::Listen(int backlog) {
    Pin pin(*this);
    const int fd = pin.fd();
    if (fd == -1) {
        TCP_LOG(LOG_LEVEL_ERROR, "%s", kNotCreated);
        return false;
    }
    if (listen(fd, backlog) != 0) {
        TCP_LOG(LOG_LEVEL_ERROR, "TCP Listen error,Check sys!\n");
        return false;
    }
    return true;
}

bool VYTCPSocket::Accept(int& fd, std::string& ip, u16& port) {
    Pin pin(*this);
    const int listening = pin.fd();
    if (listening == -1) {
        TCP_LOG(LOG_LEVEL_ERROR, "%s", kNotCreated);
        return false;
    }
    // A caller's descriptor that is not -1 is refused rather than overwritten, so an open
    // connection is not lost.
    if (fd != -1) {
        TCP_LOG(LOG_LEVEL_ERROR, "TCP Socket Invalid ,Please reTry\n");
        return false;
    }
    sockaddr_in peer;
    socklen_t size = sizeof(peer);
    memset(&peer, 0, sizeof(peer));
    const int accepted = accept(listening, reinterpret_cast<sockaddr*>(&peer), &size);
    if (accepted == -1) {
        TCP_LOG(LOG_LEVEL_ERROR, "TCP accept error,check sys!\n");
        return false;
    }
    fd = accepted;
    // Accepted sockets get the same keep-alive, linger and buffer options as bound ones.
    SetTCPOptions(fd);
    char text[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &peer.sin_addr, text, sizeof(text));
    ip = text;
    port = ntohs(peer.sin_port);
    return true;
}

int VYTCPSocket::Send(const char* data, int length) {
    Pin pin(*this);
    const int fd = pin.fd();
    if (fd == -1) {
        TCP_LOG(LOG_LEVEL_ERROR, "TCP Send Socket Invalid ,Please Create Socket First!\n");
        return -1;
    }
    if (length < 0) return -1;
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE that
    // would end the process.
    return TransientAsZero(static_cast<int>(send(fd, data, static_cast<size_t>(length), MSG_NOSIGNAL)), "Send");
}

int VYTCPSocket::Receive(char* buffer, int size) {
    Pin pin(*this);
    const int fd = pin.fd();
    if (fd == -1) {
        TCP_LOG(LOG_LEVEL_ERROR, "TCP Socket Invalid ,Check SYS!\n");
        return -1;
    }
    if (size < 0) return -1;
    return TransientAsZero(static_cast<int>(recv(fd, buffer, static_cast<size_t>(size), 0)), "Receive");
}

bool VYTCPSocket::PeerAddress(sockaddr_in& peer) {
    Pin pin(*this);
    socklen_t size = sizeof(peer);
    memset(&peer, 0, sizeof(peer));
    // With no open descriptor or no connected peer getpeername fails and the result is false.
    return getpeername(pin.fd(), reinterpret_cast<sockaddr*>(&peer), &size) == 0;
}

std::string VYTCPSocket::GetDstAddr() {
    sockaddr_in peer;
    // An unconnected socket yields an empty string rather than an all-zero address.
    if (!PeerAddress(peer)) return std::string();
    char text[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &peer.sin_addr, text, sizeof(text));
    return text;
}

u16 VYTCPSocket::GetDstPort() {
    sockaddr_in peer;
    return PeerAddress(peer) ? ntohs(peer.sin_port) : 0;
}

int VYTCPSocket::GetTCPSocket() { return m_fd; }
