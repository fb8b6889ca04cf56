// A TCP socket: opened by the default constructor, or wrapping an accepted
// descriptor. Used by one thread at a time, as its owner arranges; another
// thread may Close it to wake a blocked connect, accept or receive.
#pragma once

#include <string>

#include "NetFactory/VYSocket.h"

class VYTCPSocket : public VYSocket {
public:
    VYTCPSocket();
    explicit VYTCPSocket(int fd);  // takes over an accepted connection
    ~VYTCPSocket() override;

    const sockaddr* ReturnAdress() override;
    int GetClass() override;
    // Shuts the socket down, which wakes a blocked call, and closes it.
    void Close() override;

    // Opens a new socket when none is open.
    void InitSock();
    // Binds to ip (empty or "0.0.0.0": any) and port; port 0 takes the first
    // free port from 5000 to 9999. Then applies the TCP options. False, with
    // the socket closed, when nothing could be bound.
    bool Create(const std::string& ip, u16 port);
    // Keep-alive after 5 s idle, every 5 s, 3 probes; reset on close (linger
    // 0); 32 KiB buffers; no delay; type of service 0xA0; address reuse.
    static void SetTCPOptions(int fd);
    // A blocking connect. host may be a name; a name that does not resolve
    // but carries the service's domain fragment goes to the fallback server,
    // any other fails at once. A failed attempt closes the socket.
    bool Connect(const std::string& host, u16 port);
    bool Listen(int backlog);
    // Waits for one connection. fd must be -1 on entry; on success it is the
    // new descriptor (with the TCP options), and ip and port name the peer.
    bool Accept(int& fd, std::string& ip, u16& port);
    // The count moved; 0 when nothing can move now (would block, interrupted,
    // timed out) or the peer closed in order; -1 when the connection is broken.
    int Send(const char* data, int length);
    int Receive(char* buffer, int size);
    // The peer's dotted address and port; empty and 0 when there is none.
    std::string GetDstAddr();
    u16 GetDstPort();
    int GetTCPSocket();

private:
    bool PeerAddress(sockaddr_in& peer);
};
