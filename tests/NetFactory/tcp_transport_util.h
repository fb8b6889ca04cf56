// Listeners that record what the TCP client and server report, and the
// packets the tests send through them.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "NetFactory/VYTCPClient.h"
#include "NetFactory/VYTCPServer.h"
#include "netfactory/VYNetCodes.h"
#include "netfactory/VYNetMessage.h"
#include "netfactory/VYTransportPacket.h"
#include "support/rts_head.h"
#include "tcp_test_util.h"

namespace tcptest {

struct Received {
    u16 tag;
    _RTSHead head;
    std::string bytes;  // from the head on
    std::string Payload() const { return bytes.substr(VY_RTS_HEAD_SIZE); }
};

// Collects packets; the payloads of type-4 packets are joined per tag
// (the stream channel), in the order they arrive.
class PacketLog {
public:
    void Add(u16 tag, const _RTSHead& head, const char* data, u16 length) {
        std::lock_guard<std::mutex> guard(lock_);
        if (head.type == VYTP_RTP) {
            media_[tag].append(data + VY_RTS_HEAD_SIZE, length - VY_RTS_HEAD_SIZE);
            mediaSize_ += length - VY_RTS_HEAD_SIZE;
            return;
        }
        packets_.push_back({tag, head, std::string(data, length)});
    }
    size_t Count() {
        std::lock_guard<std::mutex> guard(lock_);
        return packets_.size();
    }
    Received At(size_t i) {
        std::lock_guard<std::mutex> guard(lock_);
        return packets_.at(i);
    }
    // The first packet of the type, waiting up to ms for it.
    bool Find(u8 type, Received& out, int ms = 120000) {
        return WaitFor(
            [&] {
                std::lock_guard<std::mutex> guard(lock_);
                for (const Received& r : packets_)
                    if (r.head.type == type) {
                        out = r;
                        return true;
                    }
                return false;
            },
            ms);
    }
    size_t MediaSize() {
        std::lock_guard<std::mutex> guard(lock_);
        return mediaSize_;
    }
    std::map<u16, std::string> Media() {
        std::lock_guard<std::mutex> guard(lock_);
        return media_;
    }

private:
    std::mutex lock_;
    std::vector<Received> packets_;
    std::map<u16, std::string> media_;
    size_t mediaSize_ = 0;
};

class ClientListener : public VYTCPClientMessage {
public:
    void OnTCPReceiveDataBuf(u32 peerId, char* data, u16 length) override {
        std::lock_guard<std::mutex> guard(lock_);
        raw.emplace_back(data, length);
        rawPeer = peerId;
    }
    size_t RawCount() {
        std::lock_guard<std::mutex> guard(lock_);
        return raw.size();
    }
    void OnTCPReceiveDataBuf(u16 tag, _RTSHead& head, char* data, u16 length) override {
        log.Add(tag, head, data, length);
    }
    void OnTCPConnectFail(u32 peerId) override { Event("fail", peerId); }
    void OnTCPConnectSuccess(u32 peerId) override { Event("success", peerId); }
    void OnTCPDisconnect(u32 peerId) override { Event("lost", peerId); }

    std::string Events() {
        std::lock_guard<std::mutex> guard(lock_);
        return events_;
    }
    bool WaitEvents(const std::string& expected, int ms = 120000) {
        return WaitFor([&] { return Events() == expected; }, ms);
    }

    PacketLog log;
    std::vector<std::string> raw;
    u32 rawPeer = 0;

private:
    void Event(const char* what, u32 peerId) {
        std::lock_guard<std::mutex> guard(lock_);
        events_ += std::string(what) + ":" + std::to_string(peerId) + " ";
    }
    std::mutex lock_;
    std::string events_;
};

class ServerListener : public VYTCPSrvMessage {
public:
    void OnTCPSrvReceiveBuf(u16 tag, _RTSHead& head, char* data, u16 length) override {
        log.Add(tag, head, data, length);
    }
    void OnTCPSrvReceiveBuf(u32, char* data, u16 length) override {
        std::lock_guard<std::mutex> guard(lock_);
        raw.emplace_back(data, length);
    }
    size_t RawCount() {
        std::lock_guard<std::mutex> guard(lock_);
        return raw.size();
    }
    void UpdateTCPSrvStatus(u32 peerId, u16 status) override {
        std::lock_guard<std::mutex> guard(lock_);
        statuses_ += std::to_string(peerId) + ":" + std::to_string(status) + " ";
    }
    std::string Statuses() {
        std::lock_guard<std::mutex> guard(lock_);
        return statuses_;
    }
    bool WaitStatuses(const std::string& expected, int ms = 120000) {
        return WaitFor([&] { return Statuses() == expected; }, ms);
    }

    PacketLog log;
    std::vector<std::string> raw;

private:
    std::mutex lock_;
    std::string statuses_;
};

inline _VYHOSTInfo Record(const char* host, u16 port, u16 protocol, const char* id = "") {
    _VYHOSTInfo record;
    record.SetHost(host);
    record.port = port;
    record.protocol = protocol;
    strncpy(record.idText, id, sizeof(record.idText) - 1);
    return record;
}

// A type-3 packet's head and payload: the sub-code, then the rest.
inline std::string Command(u16 subCode, const std::string& rest) {
    std::string out(2, '\0');
    VYPutU16(&out[0], subCode);
    return out + rest;
}

inline _RTSHead Head(u8 type, u32 id, size_t payload, u8 level = 0) { return vytest::Head(type, level, id, payload); }

// Sends a command through any transport.
inline int SendCommand(VYNetBase& transport, u32 peerId, u32 headId, u16 subCode, const std::string& rest) {
    std::string payload = Command(subCode, rest);
    _RTSHead head = Head(VYTP_OCMD, headId, payload.size());
    return transport.SendNetData(peerId, 0, head, payload.data(), static_cast<u16>(payload.size()), false);
}

inline VYCmdPacket Keys(std::initializer_list<std::pair<const char*, u32>> keys) {
    VYCmdPacket packet;
    for (const auto& key : keys) packet.SetParam(key.first, key.second);
    return packet;
}

// A server listening on 127.0.0.1 with a port of its choosing.
struct RunningServer {
    ServerListener listener;
    VYTCPServer server;
    u16 port = 0;

    explicit RunningServer(u32 ownId, u16 protocol = VYNetProto::TCPServer,
                           std::function<void(VYTCPSession&)> built = nullptr)
        : server(&listener, ownId, 3) {
        server.SetSessionBuiltHook(std::move(built));
        _VYHOSTInfo record = Record("127.0.0.1", 0, protocol);
        if (server.Run(record)) port = server.GetListenPort();
    }

    // Confirms that the peer on session `number` is `peerId`, as the overlay
    // does, and waits for the server to report it connected. The server files
    // a session just after its answer has left, so a client can report
    // success before the session is there: the confirmation is repeated until
    // it lands (once bound, a repeat changes nothing).
    bool Confirm(u32 peerId, u32 number) {
        const std::string expected = listener.Statuses() + std::to_string(peerId) + ":10 ";
        VYCmdPacket confirm = Keys({{"VYID", peerId}, {"Prot", number}});
        return WaitFor([&] {
            server.SetNetBaseOption(VYNetOption::UpdateVYID, confirm);
            return listener.Statuses() == expected;
        });
    }
};

}  // namespace tcptest
