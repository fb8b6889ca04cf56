// Helpers of the TCP transport tests: bounded waits, loopback connections
// and the process's net factory for the length of a test.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "NetFactory/NetFactory.h"

namespace tcptest {

// Polls cond every millisecond; false when it has not held within ms.
inline bool WaitFor(const std::function<bool()>& cond, int ms = 120000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline u16 BoundPort(int fd) {
    sockaddr_in local;
    socklen_t size = sizeof(local);
    memset(&local, 0, sizeof(local));
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return ntohs(local.sin_port);
}

// A plain listening socket on 127.0.0.1 with a port of the system's choosing.
inline int ListenLoopback(u16& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local;
    memset(&local, 0, sizeof(local));
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 || listen(fd, 128) != 0) {
        close(fd);
        return -1;
    }
    port = BoundPort(fd);
    return fd;
}

inline int ConnectLoopback(u16 port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in peer;
    memset(&peer, 0, sizeof(peer));
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof(peer)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Both ends of one loopback TCP connection.
inline std::pair<int, int> TCPPair() {
    u16 port = 0;
    const int listener = ListenLoopback(port);
    const int a = ConnectLoopback(port);
    const int b = accept(listener, nullptr, nullptr);
    close(listener);
    return {a, b};
}

// The process's net factory for one test.
class FactoryScope {
public:
    FactoryScope() { started_ = CreateNetFactory(); }
    ~FactoryScope() { DestoryNetFactory(); }
    bool started() const { return started_; }

private:
    bool started_;
};

}  // namespace tcptest
