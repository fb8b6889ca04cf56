/*
 * Makes the timed steps of a connection attempt: a non-blocking connect, then exact sends and
 * receives on its descriptor. All of them share one deadline on the monotonic tick and one stop
 * flag. Dial resolves and connects. SendAll, RecvExact and RecvHTTPHeader each move their bytes by
 * waiting through Wait whenever the socket would block. The two free functions check a proxy's
 * HTTP answer and parse a record's decimal id.
 */
#include "NetFactory/VYTCPExchange.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>

#include <algorithm>

#include "NetFactory/VYNetResolve.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"

#define EXCHANGE_LOG(level, ...) LOG_Print(level, "VYTCPSocket", __func__, __LINE__, __VA_ARGS__)

namespace {
// Longest single wait, so a stop is noticed soon.
const u64 kSliceMs = 50;
}  // namespace

VYTCPExchange::VYTCPExchange(const std::atomic<bool>* running) : m_running(running), m_deadline(0) {}

// All later steps spend this one budget together. For example, at tick 1000 with ms 10000, every
// step must end by 11000.
void VYTCPExchange::Deadline(u32 ms) { m_deadline = VYMSGetTick() + ms; }

// Each poll lasts at most kSliceMs, so the stop flag is read again between slices. For example,
// 120 ms left gives slices of 50, 50 and 20. EINTR goes round again, and any other poll error
// gives up.
bool VYTCPExchange::Wait(int fd, short events) {
    for (;;) {
        if (m_running && !m_running->load()) return false;
        const u64 now = VYMSGetTick();
        if (now >= m_deadline) return false;
        pollfd entry;
        entry.fd = fd;
        entry.events = events;
        entry.revents = 0;
        const int ready = poll(&entry, 1, static_cast<int>(std::min(kSliceMs, m_deadline - now)));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool VYTCPExchange::Dial(VYTCPSocket& socket, const std::string& host, u16 port) {
    bool fallback = false;
    // An empty result means the host could not be turned into an address. The flag only marks that
    // the service fallback gave it.
    const std::string dotted = VYTCPConnectAddress(host, fallback);
    if (dotted.empty()) {
        EXCHANGE_LOG(LOG_LEVEL_ERROR, "Dst host ip invalidate.");
        socket.Close();
        return false;
    }
    if (fallback) EXCHANGE_LOG(LOG_LEVEL_ERROR, "Dst host ip. use default");
    sockaddr_in peer;
    memset(&peer, 0, sizeof(peer));
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    socket.InitSock();
    const int fd = socket.GetTCPSocket();
    // The first failing step stops the chain: no descriptor, an address inet_pton rejects, or a
    // failed switch to non-blocking.
    bool connected = fd != -1 && inet_pton(AF_INET, dotted.c_str(), &peer.sin_addr) == 1 && socket.SetNoneBlocking(true);
    if (connected && connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)) != 0) {
        // A non-blocking connect that is still in progress is finished by waiting for writability.
        // SO_ERROR then tells whether it succeeded.
        connected = errno == EINPROGRESS && Wait(fd, POLLOUT);
        int error = 0;
        socklen_t size = sizeof(error);
        connected = connected && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    if (connected) return true;
    socket.Close();
    EXCHANGE_LOG(LOG_LEVEL_INFO, "TCP Connect Error!\n");
    return false;
}

bool VYTCPExchange::SendAll(int fd, const char* data, size_t length) {
    size_t sent = 0;
    while (sent < length) {
        // With MSG_NOSIGNAL, a peer that has gone away yields an error return instead of a signal.
        const ssize_t n = send(fd, data + sent, length - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) && Wait(fd, POLLOUT)) continue;
        return false;
    }
    return true;
}

bool VYTCPExchange::RecvExact(int fd, char* out, size_t length) {
    size_t got = 0;
    while (got < length) {
        // A return of 0 means the peer closed, which fails the read like any hard error.
        const ssize_t n = recv(fd, out + got, length - got, 0);
        if (n > 0) {
            got += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) && Wait(fd, POLLIN)) continue;
        return false;  // closed, failed or out of time
    }
    return true;
}

bool VYTCPExchange::RecvHTTPHeader(int fd, std::string& out) {
    out.clear();
    while (out.size() < VY_HTTP_HEADER_MAX) {
        char byte = 0;
        if (!RecvExact(fd, &byte, 1)) return false;
        out += byte;
        // Only the last four bytes are compared after each byte arrives, so the end is found as
        // soon as it lands.
        if (out.size() >= 4 && out.compare(out.size() - 4, 4, "\r\n\r\n") == 0) return true;
    }
    return false;
}

// For example, "HTTP/1.1 200 OK": the first space is at 8, spaces are skipped to index 9, and '2'
// there means success. Text with no space fails.
bool VYHTTPAnswerIsSuccess(const std::string& answer) {
    const size_t first = answer.find(' ');
    if (first == std::string::npos) return false;
    size_t code = first;
    while (code < answer.size() && answer[code] == ' ') ++code;
    return code < answer.size() && answer[code] == '2';
}

// For example, "4294967295" (ten digits) fits, while "4294967296" exceeds 32 bits and is refused,
// as is "12a" or an empty field.
bool VYParseIdText(const char* text, size_t field, u32& id) {
    const size_t length = text ? strnlen(text, field) : 0;
    if (length == 0 || length > 10) return false;
    u64 value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + static_cast<u64>(text[i] - '0');
    }
    if (value > 0xFFFFFFFFull) return false;
    id = static_cast<u32>(value);
    return true;
}
