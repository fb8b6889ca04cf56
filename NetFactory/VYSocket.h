// One IPv4 socket descriptor. The base neither opens nor closes it; the UDP
// and TCP wrappers own theirs. Nothing throws: results are bool, a count or -1.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <string>

#include "Utils/VYTypes.h"

class VYSocket {
public:
    VYSocket();
    virtual ~VYSocket();
    VYSocket(const VYSocket&) = delete;
    VYSocket& operator=(const VYSocket&) = delete;

    virtual operator int();
    // Stores a descriptor without any check.
    virtual void Attach(int fd);
    // Forgets the descriptor without closing it.
    virtual void Detach();
    virtual const sockaddr* ReturnAdress();  // null in every class
    virtual int ReturnSocket();
    virtual int GetClass();
    virtual void Close();  // nothing in the base

    // Sets the file status flags to exactly O_NONBLOCK (on) or to none (off).
    bool SetNoneBlocking(bool on);
    static int SetOptions(int fd, int level, int option, const void* value, int length);

protected:
    // Wakes any thread blocked on the descriptor (shutdown), then closes it.
    void ShutAndClose();
    // The local address for a bind: any when ip is empty or "0.0.0.0";
    // false when ip is no dotted IPv4 address.
    static bool LocalAddress(const std::string& ip, u16 port, sockaddr_in& out);
    // The port the descriptor is bound to, 0 when it cannot be read.
    static u16 BoundPort(int fd);

    // Read by a receiving thread while another thread may close it.
    std::atomic<int> m_fd;
};
