// The TCP transport of an endpoint that accepts peers: one listening port,
// one session per connected peer.
//
// Threads: the accept thread; the validation thread, which reads each new
// connection's id and answers it; the check thread, which drives every
// session's stream every 10 ms; and the ClearRateor, which removes ended
// sessions from the tables and deletes them, so that nothing is deleted on
// the poll thread and no session is deleted while the table lock is held.
//
// A peer's claimed id is only a claim: its session is filed under a number,
// and the id leads to it once the overlay confirms it (UpdateVYID). A claim
// never displaces a confirmed session.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "NetFactory/VYTCPSession.h"
#include "NetFactory/VYTCPSocket.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYCritSectionEX.h"
#include "Utils/VYEvent.h"
#include "Utils/VYThread.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYNetMessage.h"

class VYTCPServer;

// One pending clean-up: the session number and the peer id it reported.
struct _SidAndDstID {
    u32 sessionId = 0;
    u32 peerId = 0;
};

// Deferred deletion: ended sessions are cleaned up and deleted here.
class ClearRateor : public VYThread {
public:
    enum : u32 { kDrainMs = 1000 };  // what a session still has to say may take this long

    explicit ClearRateor(VYTCPServer* server = nullptr);
    ~ClearRateor() override;

    // Takes ownership; the session is deleted on this thread once its
    // output has left (or the drain time has passed).
    void AddClearSession(VYTCPSession* session);
    void AddIID(u32 sessionId, u32 peerId);
    void ClearSession();

protected:
    void ThreadMain() override;

private:
    VYTCPServer* m_server;
    std::atomic<bool> m_running;
    std::deque<VYTCPSession*> m_sessions;
    std::deque<_SidAndDstID> m_requests;
    VYCritSection m_lock;
    VYEvent m_wake;
};

// Reads each new connection's id without blocking, answers it and files
// the session; closes connections that stay silent too long.
class ValiateTCPConnect : public VYThread {
public:
    ValiateTCPConnect(VYTCPServer* server, u32 timeoutMs);
    ~ValiateTCPConnect() override;

    bool AddValiateTCPSocket(int fd);

protected:
    void ThreadMain() override;

private:
    struct Pending {
        int fd;
        char id[4];
        u32 have;
        u64 deadline;
    };
    int pop_frontSocket();
    // False when the connection is done with: filed, refused or gone.
    bool Validate(Pending& pending);

    std::deque<int> m_queue;
    VYCritSection m_lock;
    std::vector<Pending> m_pending;  // validation thread only
    VYTCPServer* m_server;
    VYEvent m_wake;
    std::atomic<bool> m_running;
    const u32 m_timeoutMs;
};

class CheckTCPSession : public VYThread {
public:
    explicit CheckTCPSession(VYTCPServer* server);
    ~CheckTCPSession() override;

protected:
    void ThreadMain() override;

private:
    std::atomic<bool> m_running;
    VYTCPServer* m_server;
    VYEvent m_wake;
};

class VYTCPServer : public VYTCPSessionMessage, public VYNetBase, public VYThread {
public:
    enum : u32 {
        kBacklog = 200,
        kCheckIntervalMs = 10,
        kValidationTimeoutMs = 10000,  // a connection must send its id within this
        kTunnelTimeoutMs = 5000,
    };

    VYTCPServer(VYTCPSrvMessage* listener, u32 ownId, u32 endpointId);
    ~VYTCPServer() override;

    void OnTCPReceiveDataBuf(u32 sessionId, u16 tag, _RTSHead& head, char* data, u16 length) override;
    void OnTCPReceiveDataBuf(u32 sessionId, u32 peerId, char* data, u16 length) override;
    void OnTCPDisconnected(u32 sessionId, u32 peerId) override;

    // Binds and listens (protocol 11: tunnel mode), then starts the threads.
    bool Run(_VYHOSTInfo& host) override;
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& packet, u32 peerId) override;
    int VYConnect(_VYHOSTInfo& host, u32 peerId) override;
    void VYReConnect(u32 peerId) override;
    void VYDisConnect(u32 peerId) override;
    // To a peer whose id is confirmed; -1 when it has no session.
    int SendNetData(u32 peerId, u16 tag, _RTSHead& head, const char* data, u16 length, bool block) override;
    int SendNetData(u32 peerId, u16 tag, const char* data, u16 length, bool block) override;
    int GetClass();
    u32 GetMySelfID() const { return m_ownId.load(); }
    int SendCmdData(u32 peerId, const char* data, u16 length);
    void EnableSegAB() { m_raw = true; }
    void DisableSegAB() { m_raw = false; }
    // Set before Run.
    void SetValidationTimeout(u32 ms) { m_validationMs = ms; }
    // The bound port after Run, 0 before.
    u16 GetListenPort();
    // For tests: runs on the building thread with each session just built,
    // before it is filed and under the table lock, so it must not call into
    // the server. Set before Run.
    void SetSessionBuiltHook(std::function<void(VYTCPSession&)> hook) { m_sessionBuilt = std::move(hook); }

    // Files a new connection under a fresh number, its claim noted.
    bool AddTCPSession(u32 claimedId, int fd);
    // An ended connection: the session leaves the tables and is deleted.
    void ClearIIDSession(u32 sessionId, u32 peerId);
    void CheckTCPSessionEX();

protected:
    void ThreadMain() override;

private:
    struct Entry {
        VYTCPSession* session = nullptr;
        u32 claimedId = 0;  // the id the peer named in the handshake
        u32 boundId = 0;    // the confirmed id that leads here, 0 for none
    };

    // The table lock is held by the caller.
    void RemoveTCPSessionBySID(u32 sessionId);
    VYTCPSession* FindTCPSessionBySID(u32 sessionId);
    VYTCPSession* FindTCPSessionByDstID(u32 peerId);
    void ClearTCPSession();
    void DoConnection(int fd);
    void DoTunnelConnection(int fd);
    void DoOCMD(u32 sessionId, _RTSHead& head, char* data, u16 length);
    void UpdateVYID(VYCmdPacket& packet);
    void DoSYSFail(VYCmdPacket& packet);
    void DoPipe(u16 code, VYCmdPacket& packet);

    u32 m_counter;
    const u32 m_endpointId;
    std::atomic<u32> m_ownId;
    VYTCPSrvMessage* m_listener;
    VYTCPSocket m_listen;
    std::atomic<bool> m_listening;  // read by the accept thread on every turn
    VYCritSectionEX m_tableLock;
    std::map<u32, Entry> m_sessions;
    bool m_tunnel;
    std::atomic<bool> m_raw;
    std::map<u32, u32> m_peers;  // confirmed id to session number
    u32 m_validationMs;
    bool m_started;
    ClearRateor* m_clear;
    ValiateTCPConnect* m_validate;
    CheckTCPSession* m_check;
    std::function<void(VYTCPSession&)> m_sessionBuilt;
};
