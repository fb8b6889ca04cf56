// Loopback helpers for the UDP transport tests: a recording listener (of
// every UDP transport kind), a peer on a plain UDP socket and a WAN transport
// bound to 127.0.0.1.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "NetFactory/VYUDPCenter.h"
#include "tools/wanpeer/wanpeer_frames.h"
#include "wan_wire.h"

class Recorder : public VYUDPCenterMessage,
                 public VYUDPLanMessage,
                 public VYBroadcastMsg,
                 public VYMulticastMsg {
public:
    struct Packet {
        u16 tag;
        unsigned type;
        u32 headId;
        std::string bytes;
    };

    // Runs on the transport's thread for every packet, before it is recorded.
    std::function<void(u16 tag, _RTSHead& head, char* data, int length)> onData;

    void OnUDPReceiveDataBuf(u16 tag, _RTSHead& head, char* data, int length) override {
        Record(tag, head, data, length);
    }
    void OnUDPLanReceiveDataBuf(u16 tag, _RTSHead& head, char* data, int length) override {
        Record(tag, head, data, length);
    }
    void OnBDReceiveDataBuf(u16 tag, _RTSHead& head, char* data, int length) override {
        Record(tag, head, data, length);
    }
    void OnMULReceiveDataBuf(u16 tag, _RTSHead& head, char* data, int length) override {
        Record(tag, head, data, length);
    }
    void UpdateUDPStatus(u32 peerId, u32 endpointId, u16 status) override { RecordStatus(peerId, endpointId, status); }
    void UpdateUDPLanStatus(u16 lanIndex, u32 endpointId, u16 status) override {
        RecordStatus(lanIndex, endpointId, status);
    }

    void Record(u16 tag, _RTSHead& head, char* data, int length) {
        if (onData) onData(tag, head, data, length);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (head.type == VYTP_RTP && length >= VY_RTS_HEAD_SIZE) {
            digest.Add(data + VY_RTS_HEAD_SIZE, static_cast<size_t>(length - VY_RTS_HEAD_SIZE));
            frameTags.insert(tag);
        } else {
            packets.push_back(Packet{tag, head.type, head.id, std::string(data, static_cast<size_t>(length))});
        }
        m_changed.notify_all();
    }
    void RecordStatus(u32 peerId, u32 endpointId, u16 status) {
        std::lock_guard<std::mutex> lock(m_mutex);
        statuses.push_back(std::make_pair(peerId, status));
        lastEndpoint = endpointId;
        m_changed.notify_all();
    }

    bool WaitFor(std::function<bool()> pred, int ms = 120000) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), pred);
    }
    bool WaitStatus(u32 peer, u16 status, int ms = 120000) {
        return WaitFor([&] { return HasStatus(peer, status); }, ms);
    }
    bool HasStatus(u32 peer, u16 status) {
        for (const auto& s : statuses)
            if (s.first == peer && s.second == status) return true;
        return false;
    }
    // For WaitFor's predicates, which run with the lock held.
    size_t Count(unsigned type) const {
        size_t n = 0;
        for (const auto& p : packets) n += p.type == type;
        return n;
    }
    // The packets of a type recorded so far.
    std::vector<Packet> Of(unsigned type) {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Packet> out;
        for (const auto& p : packets)
            if (p.type == type) out.push_back(p);
        return out;
    }
    WanFrameDigest Digest() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return digest;
    }

    std::vector<std::pair<u32, u16>> statuses;
    std::vector<Packet> packets;
    WanFrameDigest digest;
    std::set<u16> frameTags;  // the tags media frames came with
    u32 lastEndpoint = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

inline u16 BoundPort(int fd) {
    sockaddr_in a;
    socklen_t size = sizeof(a);
    memset(&a, 0, sizeof(a));
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    return ntohs(a.sin_port);
}

// A peer written with plain sockets: it speaks the control packets from
// their byte layout only.
class PlainPeer {
public:
    PlainPeer() {
        m_fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a;
        memset(&a, 0, sizeof(a));
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        port = BoundPort(m_fd);
    }
    ~PlainPeer() { close(m_fd); }
    PlainPeer(const PlainPeer&) = delete;
    PlainPeer& operator=(const PlainPeer&) = delete;

    void Send(u16 to, const std::string& bytes) {
        sockaddr_in a;
        memset(&a, 0, sizeof(a));
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(to);
        sendto(m_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    }
    // The next control packet of this type within ms, skipping everything else.
    bool Expect(unsigned type, wanwire::Control& out, int ms = 120000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
            if (left <= 0) return false;
            pollfd p = {m_fd, POLLIN, 0};
            if (poll(&p, 1, left) <= 0) return false;
            char buffer[65536];
            const ssize_t n = recv(m_fd, buffer, sizeof(buffer), 0);
            if (n <= 0) continue;
            if (wanwire::Parse(std::string(buffer, static_cast<size_t>(n)), out) && out.type == type) return true;
        }
    }
    // Any one datagram within ms.
    bool ReceiveRaw(int ms) {
        std::string ignored;
        return Receive(ignored, ms);
    }
    bool Receive(std::string& out, int ms) {
        pollfd p = {m_fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return false;
        char buffer[65536];
        const ssize_t n = recv(m_fd, buffer, sizeof(buffer), 0);
        if (n <= 0) return false;
        out.assign(buffer, static_cast<size_t>(n));
        return true;
    }
    // True when no control packet of this type comes within ms.
    bool Quiet(unsigned type, int ms) {
        wanwire::Control ignored;
        return !Expect(type, ignored, ms);
    }

    u16 port = 0;

private:
    int m_fd;
};

// A transport bound to 127.0.0.1 on a port of its choosing.
inline std::unique_ptr<VYUDPCenter> StartCenter(VYUDPCenterMessage* listener, u32 ownId, u16& port,
                                                VYClock* clock = nullptr, u32 tickMs = 1000, u32 endpointId = 3) {
    std::unique_ptr<VYUDPCenter> wan(new VYUDPCenter(listener, ownId, endpointId, 0));
    if (clock) wan->SetClock(clock, tickMs);
    _VYHOSTInfo local;
    local.SetHost("127.0.0.1");
    if (!wan->Run(local)) return nullptr;
    VYCmdPacket query;
    wan->GetNetBaseOption(VYNetOption::GetEPListenPort, query);
    port = query.GetParam("Prot");
    return wan;
}

inline _VYHOSTInfo Loopback(u16 port) {
    _VYHOSTInfo host;
    host.SetHost("127.0.0.1");
    host.port = port;
    return host;
}

// Opens a link from `from` (own id fromId) to the transport at toPort, asked
// for as peer connectAs; true once both ends report it up.
inline bool Link(VYUDPCenter& from, Recorder& fromRec, u32 fromId, u16 toPort, Recorder& toRec, u32 connectAs,
                 int ms = 120000) {
    _VYHOSTInfo target = Loopback(toPort);
    from.VYConnect(target, connectAs);
    return fromRec.WaitStatus(connectAs, VYNETS_SUCCESS, ms) && toRec.WaitStatus(fromId, VYNETS_CONNECTED, ms);
}

// A frame of type 4 with its head.
inline int SendFrame(VYUDPCenter& wan, u32 peer, const std::string& frame, bool block = true) {
    _RTSHead head;
    head.type = VYTP_RTP;
    head.level = 0;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + frame.size());
    return wan.SendNetData(peer, 0, head, frame.data(), static_cast<u16>(frame.size()), block);
}
