// A UDP socket, opened by the constructor. Addresses are dotted IPv4 text
// and ports host-order numbers. One thread may receive while others send.
#pragma once

#include <string>

#include "NetFactory/VYPeerAddr.h"
#include "NetFactory/VYSocket.h"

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
