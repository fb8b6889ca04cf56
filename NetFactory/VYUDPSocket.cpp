/*
 * Wraps one IPv4 UDP socket, whose descriptor is opened in the constructor. Create binds it to a
 * fixed local port, or tries up to 50 random ports, and then sets its buffers, linger and type of
 * service. Datagrams are sent to and received from dotted IPv4 addresses one at a time, or read in
 * batches with recvmmsg into the fixed slots of a VYUDPRecvBatch. Each call reaches the descriptor
 * through Pin and fails with a log entry when the descriptor is -1.
 */
#include "NetFactory/VYUDPSocket.h"

#include <arpa/inet.h>
#include <netinet/ip.h>
#include <string.h>

#include "NetFactory/VYNetResolve.h"
#include "Utils/VYLog.h"
#include "Utils/VYRandom.h"
#include "netfactory/VYNetCodes.h"

#define UDP_LOG(level, ...) LOG_Print(level, "VYUDPSocket", __func__, __LINE__, __VA_ARGS__)

namespace {

enum {
    kRandomPortTries = 50,
    kRandomPortLow = 1024,
    kRandomPortHigh = 16383,
    kUDPBufferSize = 65535,
    kTypeOfService = 0xA0,
};

const char kInvalid[] = "Connect Fail Socket Invalide";

}  // namespace

VYUDPSocket::VYUDPSocket() : m_bindPort(0) { m_fd = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP); }

VYUDPSocket::~VYUDPSocket() { Close(); }

const sockaddr* VYUDPSocket::ReturnAdress() { return nullptr; }

int VYUDPSocket::GetClass() { return VYCLASS_UDPSOCKET; }

void VYUDPSocket::Close() { ShutAndClose(); }

bool VYUDPSocket::Create(const std::string& ip, u16 port) {
    sockaddr_in local;
    const bool addressOk = LocalAddress(ip, port, local);
    {
        Pin pin(*this);
        const int fd = pin.fd();
        if (fd == -1) {
            UDP_LOG(LOG_LEVEL_ERROR, "UDP SOCKET INVALID!\n");
            return false;
        }
        bool bound = false;
        // A fixed port gets one bind attempt. Port 0 draws a new random port from 1024 to 16383 on
        // each attempt. If the local address does not parse, no attempt is made.
        const int tries = port != 0 ? 1 : kRandomPortTries;
        for (int attempt = 0; addressOk && attempt < tries && !bound; ++attempt) {
            if (port == 0) local.sin_port = htons(static_cast<u16>(VYRandomRange(kRandomPortLow, kRandomPortHigh)));
            bound = bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) == 0;
        }
        if (bound) {
            m_bindPort = BoundPort(fd);
            SetUDPOptions(fd);
            // Linger on with a zero timeout makes a close discard unsent data instead of waiting.
            const linger off = {1, 0};
            SetOptions(fd, SOL_SOCKET, SO_LINGER, &off, sizeof(off));
            const int size = kUDPBufferSize;
            SetOptions(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
            SetOptions(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
            return true;
        }
    }
    // A failed bind closes the socket, so every later call sees -1.
    Close();
    return false;
}

// The port plays no part and nothing is connected at the socket level. The host is only resolved
// to a dotted IPv4 string, which replaces the caller's string on success.
bool VYUDPSocket::Connect(std::string& host, u16 /*port*/) {
    if (m_fd == -1) {
        UDP_LOG(LOG_LEVEL_ERROR, "%s", kInvalid);
        return false;
    }
    const std::string dotted = VYResolveIPv4(host);
    if (VYIsUnusableAddress(dotted)) return false;
    host = dotted;
    return true;
}

int VYUDPSocket::SendTo(const std::string& ip, u16 port, const char* data, int length) {
    Pin pin(*this);
    const int fd = pin.fd();
    if (fd == -1) {
        UDP_LOG(LOG_LEVEL_ERROR, "%s", kInvalid);
        return -1;
    }
    sockaddr_in to;
    memset(&to, 0, sizeof(to));
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    // The address must be a dotted IPv4 literal; a name or a negative length gives -1 before
    // anything is sent.
    if (length < 0 || inet_pton(AF_INET, ip.c_str(), &to.sin_addr) != 1) return -1;
    // MSG_NOSIGNAL keeps a failed send from raising SIGPIPE.
    return static_cast<int>(sendto(fd, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                                   reinterpret_cast<const sockaddr*>(&to), sizeof(to)));
}

int VYUDPSocket::ReceiveFrom(std::string& ip, u16& port, char* buffer, int size) {
    VYPeerAddr from;
    const int result = ReceiveFrom(from, buffer, size);
    // The address and port are written only on success and are left as they were after -1.
    if (result != -1) {
        ip = from.Ip();
        port = from.Port();
    }
    return result;
}

int VYUDPSocket::ReceiveFrom(VYPeerAddr& from, char* buffer, int size) {
    Pin pin(*this);
    const int fd = pin.fd();
    if (fd == -1) {
        UDP_LOG(LOG_LEVEL_ERROR, "%s", kInvalid);
        return -1;
    }
    if (size < 0) return -1;
    sockaddr_in a;
    socklen_t aSize = sizeof(a);
    memset(&a, 0, sizeof(a));
    const int result = static_cast<int>(
        recvfrom(fd, buffer, static_cast<size_t>(size), 0, reinterpret_cast<sockaddr*>(&a), &aSize));
    if (result != -1) from = VYPeerAddr::Of(a);
    return result;
}

VYUDPRecvBatch::VYUDPRecvBatch()
    : m_buffer(static_cast<size_t>(kSlots) * kSlotSize), m_addrs(kSlots), m_iov(kSlots), m_msgs(kSlots) {
    // Each slot reads into its own kSlotSize slice of the one buffer and keeps its sender in its
    // own address slot.
    for (u32 i = 0; i < kSlots; ++i) {
        m_iov[i].iov_base = Data(static_cast<int>(i));
        m_iov[i].iov_len = kSlotSize;
        memset(&m_msgs[i], 0, sizeof(m_msgs[i]));
        m_msgs[i].msg_hdr.msg_iov = &m_iov[i];
        m_msgs[i].msg_hdr.msg_iovlen = 1;
        m_msgs[i].msg_hdr.msg_name = &m_addrs[i];
    }
}

int VYUDPSocket::ReceiveBatch(VYUDPRecvBatch& batch) {
    Pin pin(*this);
    const int fd = pin.fd();
    if (fd == -1) {
        UDP_LOG(LOG_LEVEL_ERROR, "%s", kInvalid);
        return -1;
    }
    // The kernel overwrites msg_namelen with the length it stored, so it is reset before every
    // call.
    for (mmsghdr& m : batch.m_msgs) m.msg_hdr.msg_namelen = sizeof(sockaddr_in);
    // MSG_WAITFORONE waits for the first datagram and then takes only what is already queued, up
    // to kSlots. The result is the number of slots filled, or -1.
    return recvmmsg(fd, batch.m_msgs.data(), VYUDPRecvBatch::kSlots, MSG_WAITFORONE, nullptr);
}

u16 VYUDPSocket::ReturnBindPort() { return m_bindPort; }

u16 VYUDPSocket::GetListenPort() { return m_bindPort; }

bool VYUDPSocket::SetBroadcast(int on) {
    Pin pin(*this);
    const int fd = pin.fd();
    if (fd == -1) {
        UDP_LOG(LOG_LEVEL_ERROR, "%s", kInvalid);
        return false;
    }
    return SetOptions(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) == 0;
}

bool VYUDPSocket::EnableBroadcast() { return SetBroadcast(1); }

bool VYUDPSocket::DisableBroadcast() { return SetBroadcast(0); }

bool VYUDPSocket::IsBroadcast() {
    Pin pin(*this);
    const int fd = pin.fd();
    if (fd == -1) return false;
    int on = 0;
    socklen_t size = sizeof(on);
    // A failed query also reads as broadcast off.
    if (getsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, &size) != 0) return false;
    return on != 0;
}

void VYUDPSocket::EnableReuse() {
    Pin pin(*this);
    const int fd = pin.fd();
    if (fd == -1) {
        UDP_LOG(LOG_LEVEL_ERROR, "%s", kInvalid);
        return;
    }
    const int on = 1;
    SetOptions(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

int VYUDPSocket::SetIntOptions(int level, int option, const void* value, int length) {
    Pin pin(*this);
    const int fd = pin.fd();
    if (fd == -1) {
        UDP_LOG(LOG_LEVEL_ERROR, "%s", kInvalid);
        return -1;
    }
    return SetOptions(fd, level, option, value, length);
}

void VYUDPSocket::SetUDPOptions(int fd) {
    if (m_fd == -1) {
        UDP_LOG(LOG_LEVEL_ERROR, "%s", kInvalid);
        return;
    }
    // Sets the IP type-of-service byte carried by every datagram sent from this socket.
    const int tos = kTypeOfService;
    SetOptions(fd, IPPROTO_IP, IP_TOS, &tos, sizeof(tos));
}
