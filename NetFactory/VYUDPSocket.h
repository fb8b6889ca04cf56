// A UDP socket, opened by the constructor. Addresses are dotted IPv4 text
// and ports host-order numbers. One thread may receive while others send.
#pragma once

#include <sys/socket.h>

#include <string>
#include <vector>

#include "NetFactory/VYPeerAddr.h"
#include "NetFactory/VYSocket.h"

// Room for the datagrams one receive call takes at once. A slot holds the
// first kSlotSize bytes of a datagram: every packet of the transports says
// its length in 12 bits, so nothing that counts lies beyond them.
class VYUDPRecvBatch {
public:
    enum : u32 { kSlots = 32, kSlotSize = 4096 };

    VYUDPRecvBatch();
    VYUDPRecvBatch(const VYUDPRecvBatch&) = delete;
    VYUDPRecvBatch& operator=(const VYUDPRecvBatch&) = delete;

    char* Data(int i) { return m_buffer.data() + static_cast<size_t>(i) * kSlotSize; }
    // Bytes of datagram i held in its slot.
    int Length(int i) const { return static_cast<int>(m_msgs[static_cast<size_t>(i)].msg_len); }
    VYPeerAddr From(int i) const { return VYPeerAddr::Of(m_addrs[static_cast<size_t>(i)]); }

private:
    friend class VYUDPSocket;
    std::vector<char> m_buffer;
    std::vector<sockaddr_in> m_addrs;
    std::vector<iovec> m_iov;
    std::vector<mmsghdr> m_msgs;
};

class VYUDPSocket : public VYSocket {
public:
    VYUDPSocket();
    ~VYUDPSocket() override;

    const sockaddr* ReturnAdress() override;
    int GetClass() override;
    // Shuts the socket down, which wakes a blocked receive, and closes it.
    void Close() override;

    // Binds to ip (empty or "0.0.0.0": any) and port; port 0 draws random
    // ports from 1024 to 16383, up to 50 of them. Then applies the UDP
    // options. False, with the socket closed, when nothing could be bound;
    // never reopens a closed socket.
    virtual bool Create(const std::string& ip, u16 port);
    // Only resolves: host becomes the first IPv4 address of the name (a
    // dotted address stays as it is). False, host unchanged, when the name
    // does not resolve to a usable address. The port is not used.
    virtual bool Connect(std::string& host, u16 port);
    // One datagram to a dotted address (no name lookup). The system's result, or -1.
    virtual int SendTo(const std::string& ip, u16 port, const char* data, int length);
    // One blocking receive; ip and port name the sender unless the result is -1.
    virtual int ReceiveFrom(std::string& ip, u16& port, char* buffer, int size);
    // The same, naming the sender as a number.
    int ReceiveFrom(VYPeerAddr& from, char* buffer, int size);
    // Waits for one datagram, then takes those already queued behind it, up
    // to the batch's slots, in one call. Their number, or -1.
    int ReceiveBatch(VYUDPRecvBatch& batch);
    // The port actually bound, 0 before a successful Create.
    virtual u16 ReturnBindPort();
    virtual bool EnableBroadcast();
    virtual bool DisableBroadcast();
    virtual bool IsBroadcast();
    // Address reuse, for the sockets that must share a port.
    virtual void EnableReuse();
    virtual int SetIntOptions(int level, int option, const void* value, int length);
    virtual u16 GetListenPort();

    // Type of service 0xA0 on fd. Broken-pipe signals are kept away by the
    // sends themselves (MSG_NOSIGNAL).
    void SetUDPOptions(int fd);

private:
    bool SetBroadcast(int on);

    u16 m_bindPort;
};
