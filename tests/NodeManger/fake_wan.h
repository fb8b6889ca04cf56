// In-memory WAN transports for the overlay's tests: one hub builds fake WAN
// UDP, TCP client, TCP server and broadcast transports, records everything
// the overlay asks of them, and lets a test play what the real transports
// report (statuses, packets) through the endpoints' listener slots.
//
// The hub can also stand in for the account server: a connect to its
// address is accepted as the WAN UDP transport does it (the acceptance
// packet {"Ip"} with the server's id in the head, then status 9), and a
// login request (333) sent on that link is answered with 334 (or 335).
// With `answerTests` set it also answers reachability tests at once: the
// server's own address echoes the test text, any other address expires.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <atomic>
#include <deque>
#include <vector>

#include "NodeManger/EPNode.h"
#include "NodeManger/EPNodeMangerMessage.h"
#include "NodeManger/EPTransportFactory.h"

class FakeWanTransport;

// One request the overlay made of a transport.
struct WanCall {
    enum Kind { RUN, CONNECT, DISCONNECT, TEST, SET_OPTION, GET_OPTION, SEND, PAUSE };
    WanCall(Kind k, u32 endpoint, u16 protocol, const _VYHOSTInfo& record = _VYHOSTInfo())
        : kind(k), EPID(endpoint), proto(protocol), host(record) {}
    Kind kind;
    u32 EPID;
    u16 proto;          // protocol code of the transport's endpoint
    _VYHOSTInfo host;   // RUN, CONNECT, TEST
    u32 peer = 0;       // CONNECT, DISCONNECT, TEST, SEND
    u16 code = 0;       // option code; PAUSE: its milliseconds
    std::string text;   // option or test packet (bencode), or the sent frame (head and payload)
    u16 channel = 0;    // SEND
    bool block = false; // SEND
};

// A frame as a transport passes it up: head and payload.
std::string OverlayPacket(u8 type, u32 id, const std::string& payload, u8 level = 0);
// [u16 code][u32 id][text]: the login answer's payload.
std::string LoginAnswer(u32 id, const std::string& text, u16 code = 334);
std::string U16(u16 value);

class FakeWan {
public:
    struct Server {
        std::string host;
        u16 port = 0;
        u32 id = 1;          // the server's own id, in its acceptance
        u32 assign = 70000;  // the id the login answer gives
        std::string text;    // the login answer's text
        bool refuse = false; // answer 335 instead
        bool udp = true;     // reachable over WAN UDP (tests and connects)
        bool tcp = true;     // reachable over TCP
    };

    std::vector<WanCall> Calls();
    std::vector<WanCall> Calls(WanCall::Kind kind);
    std::vector<u32> Live();  // EPIDs of the transports that exist now, ascending
    u16 ListenPort(u32 EPID);  // 0 when no transport of EPID lives
    void Clear();             // forgets the recorded calls

    // Plays a report of the transport of endpoint EPID; false when none lives.
    bool Status(u32 EPID, u32 peer, u16 status);
    bool Deliver(u32 EPID, u16 tag, const std::string& frame);
    // The acceptance of a link this side opened: the packet {"Ip": ip} from
    // `acceptor`, then status 9 for `dialled`.
    bool Accept(u32 EPID, u32 acceptor, const std::string& ip, u32 dialled);

    void SetServer(const Server& server);
    void StopServer();  // connects to its address fail at once (status 6)

    // The result of a test the overlay asked for, as the endpoint's transport
    // passes it up: the text as it was sent, with "Ip"/"Prot" replaced when
    // `ip` is given and "Status" added unless `status` is "" (the tested
    // node's echo has none).
    bool TestResult(const WanCall& test, const std::string& status, const std::string& ip = "", u16 port = 0);
    // A pause the node manager took (its clock in the tests).
    void Pause(int ms);

    // Frames that endpoint EPID sends to `peer` arrive at endpoint
    // `remoteEPID` of `remote`, tagged with the channel they were sent on.
    // As a stream session does, the link carries a pipe's frames (types 4
    // and 5 with a nonzero id) only once options 23/24 admitted the pipe.
    void Wire(u32 EPID, u32 peer, FakeWan& remote, u32 remoteEPID);
    // Wired frames (head and payload) for which it returns true are lost.
    void SetLoss(std::function<bool(u16 channel, const std::string& frame)> lose);
    // What becomes of a wired frame (besides SetLoss): passed, lost, or held
    // back until the next frame on the same wire has passed (reordered).
    enum class Fate { PASS, LOSE, HOLD };
    void SetShaper(std::function<Fate(u32 peer, u16 channel, const std::string& frame)> shape);

    // Sends are recorded unless a bulk test has no use for them.
    std::atomic<bool> recordSends{true};
    bool udpRuns = true;
    bool tcpRuns = true;
    bool testsSendable = true;  // VYTestConnect returns -1 when false
    bool answerTests = false;

private:
    friend class FakeWanTransport;
    void Record(const WanCall& call);
    FakeWanTransport* Find(u32 EPID);

    struct WireEnd {
        FakeWan* hub = nullptr;
        u32 EPID = 0;
        std::set<u32> pipes;  // admitted
        std::vector<std::pair<u16, std::string>> held;  // (channel, frame) held back
    };
    using Link = std::pair<u32, u32>;  // (EPID, peer)

    std::recursive_mutex m_lock;
    std::map<FakeWanTransport*, u32> m_live;
    std::map<Link, WireEnd> m_wires;
    std::function<bool(u16, const std::string&)> m_lose;
    std::function<Fate(u32, u16, const std::string&)> m_shape;
    // A deque: recording never copies what was recorded, so a long run's
    // sends do not hold every link of the hub up while the record grows.
    std::deque<WanCall> m_calls;
    bool m_serverOn = false;
    bool m_serverStopped = false;
    Server m_server;
    u16 m_nextPort = 40000;
};

class FakeWanTransport : public VYNetBase {
public:
    FakeWanTransport(FakeWan& hub, VYTransportKind kind, EPNode& node, u32 EPID);
    ~FakeWanTransport() override;

    bool Run(_VYHOSTInfo& host) override;
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& packet, u32 peer) override;
    int VYConnect(_VYHOSTInfo& host, u32 peer) override;
    void VYReConnect(u32) override {}
    void VYDisConnect(u32 peer) override;
    int SendNetData(u32 peer, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) override;
    int SendNetData(u32, u16, const char*, u16, bool) override { return -1; }

private:
    friend class FakeWan;
    // All run under the hub's lock.
    bool ServerAnswers(const _VYHOSTInfo& host) const;
    void ReportStatus(u32 peer, u16 status);
    void DeliverFrame(u16 tag, std::string frame);
    void AdmitPipe(u16 code, const VYCmdPacket& packet);

    FakeWan& m_hub;
    VYTransportKind m_kind;
    EPNode& m_node;
    u32 m_EPID;
    u16 m_proto = 0;
    u16 m_port = 0;
    bool m_toServer = false;  // linked to the hub's server
};

class FakeWanFactory : public EPTransportFactory {
public:
    explicit FakeWanFactory(FakeWan& hub) : m_hub(hub) {}
    VYNetBase* CreateTransport(VYTransportKind kind, EPNode& node, u32 ownId, u32 EPID) override;

private:
    FakeWan& m_hub;
};

// One report of a WAN node manager, or of the WAN callback.
struct WanEvent {
    bool isStatus;
    u32 id;      // status id, or the head id / callback id of data
    u16 status;  // statuses
    u16 type;    // head type / callback type of data
    std::string data;
    std::thread::id thread;
};

// Records events; waits are bounded.
class WanLog {
public:
    void Add(WanEvent event);
    bool Wait(const std::function<bool(const std::vector<WanEvent>&)>& done, int ms = 120000);
    bool WaitCount(size_t n, int ms = 120000);
    size_t Count();
    void Clear();
    std::vector<WanEvent> Events();
    std::vector<WanEvent> Statuses();
    std::vector<WanEvent> Data();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<WanEvent> m_events;
};

// What a WAN node manager reports to its router; `data` keeps the whole
// packet as handed over (head area included).
class WanRecorder : public EPNodeMangerMessage, public WanLog {
public:
    void OnUpdatePipeStatus(u32 id, u16 status) override;
    void OnReceivePipeData(_RTSHead& head, char* packet, u16 len) override;
};

// Waits up to `ms` for a condition that is polled.
bool WaitUntil(const std::function<bool()>& done, int ms = 120000);
