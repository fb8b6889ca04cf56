// The TCP handshake's fixed texts and the timed steps of a connection
// attempt: a non-blocking connect and exact sends and receives, each
// bounded by one deadline on the monotonic clock and given up as soon as
// the owner stops running.
#pragma once

#include <atomic>
#include <string>

#include "NetFactory/VYTCPSocket.h"
#include "Utils/VYTypes.h"

enum {
    VY_TCP_ID_SIZE = 4,      // the client's u32 id
    VY_TCP_ANSWER_SIZE = 8,  // the server's marker and u32 id
    VY_TCP_MARKER_SIZE = 4,
    VY_HTTP_HEADER_MAX = 4095,  // an HTTP answer must end within this
};

// First four bytes of the server's answer in the id handshake.
inline constexpr char kVYTCPHandshakeMarker[VY_TCP_MARKER_SIZE] = {'V', 'Y', 'T', 'H'};
// The tunnel-mode server's answer to the client's id.
inline constexpr char kVYTCPTunnelMarker[VY_TCP_MARKER_SIZE] = {'V', 'Y', 'T', 'N'};
// What a tunnel client sends and a tunnel-mode server expects, exactly.
inline constexpr char kVYTunnelRequest[] = "CONNECT 127.0.0.1:7076 HTTP/1.1\r\n\r\n";
inline constexpr char kVYTunnelAnswer[] = "HTTP/1.0 200 connection established\r\n\r\n";

class VYTCPExchange {
public:
    // running: read while waiting; the steps give up once it is false.
    explicit VYTCPExchange(const std::atomic<bool>* running = nullptr);

    // Every later step must end within ms from now.
    void Deadline(u32 ms);

    // Resolves host (names with the service fallback) and connects,
    // leaving the socket non-blocking. False, with the socket closed, on a
    // refusal, an unusable address or the deadline.
    bool Dial(VYTCPSocket& socket, const std::string& host, u16 port);
    bool SendAll(int fd, const char* data, size_t length);
    bool RecvExact(int fd, char* out, size_t length);
    // Reads byte by byte, so nothing after the answer is taken, until the
    // empty line that ends an HTTP answer; at most VY_HTTP_HEADER_MAX bytes.
    bool RecvHTTPHeader(int fd, std::string& out);

private:
    // Waits for events on fd; false at the deadline or when stopped.
    bool Wait(int fd, short events);

    const std::atomic<bool>* m_running;
    u64 m_deadline;
};

// True when an HTTP answer's status code (its second space-separated
// piece) begins with '2'.
bool VYHTTPAnswerIsSuccess(const std::string& answer);

// The decimal id text of a host record: digits only, within 32 bits, read
// up to its NUL or the end of its field. False for anything else.
bool VYParseIdText(const char* text, size_t field, u32& id);
