/*
 * Implements the descriptor base. Accessors read the atomic m_fd, Attach and Detach only store it,
 * and calls that use the descriptor hold a Pin so ShutAndClose can wait for them. ShutAndClose
 * swaps in -1 first, so only the caller that got the real descriptor shuts it down and closes it.
 */
#include "NetFactory/VYSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "netfactory/VYNetCodes.h"

VYSocket::VYSocket() : m_fd(-1), m_users(0) {}

VYSocket::~VYSocket() {}

VYSocket::operator int() { return m_fd; }

void VYSocket::Attach(int fd) { m_fd = fd; }

void VYSocket::Detach() { m_fd = -1; }

const sockaddr* VYSocket::ReturnAdress() { return nullptr; }

int VYSocket::ReturnSocket() { return m_fd; }

int VYSocket::GetClass() { return VYCLASS_SOCKET; }

void VYSocket::Close() {}

bool VYSocket::SetNoneBlocking(bool on) {
    Pin pin(*this);
    // F_SETFL sets exactly one flag or none, so any other status flag such as O_APPEND is cleared
    // too.
    return fcntl(pin.fd(), F_SETFL, on ? O_NONBLOCK : 0) != -1;
}

int VYSocket::SetOptions(int fd, int level, int option, const void* value, int length) {
    return setsockopt(fd, level, option, value, static_cast<socklen_t>(length));
}

void VYSocket::ShutAndClose() {
    // A second or concurrent call gets -1 from the exchange and returns without closing anything.
    const int fd = m_fd.exchange(-1);
    if (fd == -1) return;
    shutdown(fd, SHUT_RDWR);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // After 2 s the descriptor is closed even if some call still holds a Pin.
    while (m_users.load() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    close(fd);
}

bool VYSocket::LocalAddress(const std::string& ip, u16 port, sockaddr_in& out) {
    memset(&out, 0, sizeof(out));
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    if (ip.empty() || ip == "0.0.0.0") {
        out.sin_addr.s_addr = htonl(INADDR_ANY);
        return true;
    }
    return inet_pton(AF_INET, ip.c_str(), &out.sin_addr) == 1;
}

u16 VYSocket::BoundPort(int fd) {
    sockaddr_in local;
    socklen_t size = sizeof(local);
    memset(&local, 0, sizeof(local));
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return ntohs(local.sin_port);
}
