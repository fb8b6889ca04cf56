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
    // Holds the descriptor for the length of one call. Close waits until no
    // call holds it before closing, so a thread that is still in a call never
    // uses a descriptor number the system has already handed out again.
    class Pin {
    public:
        explicit Pin(VYSocket& socket) : m_socket(socket) {
            ++m_socket.m_users;
            m_fd = m_socket.m_fd.load();
        }
        ~Pin() { --m_socket.m_users; }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
        int fd() const { return m_fd; }

    private:
        VYSocket& m_socket;
        int m_fd;
    };

    // Wakes any thread blocked on the descriptor (shutdown), waits until no
    // call holds it (2 s at most) and closes it. Never call it under a Pin.
    void ShutAndClose();
    // The local address for a bind: any when ip is empty or "0.0.0.0";
    // false when ip is no dotted IPv4 address.
    static bool LocalAddress(const std::string& ip, u16 port, sockaddr_in& out);
    // The port the descriptor is bound to, 0 when it cannot be read.
    static u16 BoundPort(int fd);

    // Read by a receiving thread while another thread may close it.
    std::atomic<int> m_fd;
    std::atomic<int> m_users;  // calls holding a Pin
};
