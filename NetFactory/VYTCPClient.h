// The TCP transport of an endpoint that opens one connection to a server
// or peer: directly, through an HTTP proxy (CONNECT), through a SOCKS5
// proxy, or to a tunnel-mode server. Its connect thread makes one attempt
// per VYConnect or VYReConnect, with every step bounded in time, runs the
// id handshake, builds the session and reports; while connected it drives
// the session's stream check every 20 ms. Sessions are deleted only on
// this thread (or by the destructor), never on the poll thread.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "NetFactory/VYTCPExchange.h"
#include "NetFactory/VYTCPSession.h"
#include "NetFactory/VYTCPSocket.h"
#include "Utils/VYCritSectionEX.h"
#include "Utils/VYEvent.h"
#include "Utils/VYThread.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYNetMessage.h"

// Settings of the proxy methods; nothing in the system writes them.
struct VYTCPProxyInfo {
    std::string host;
    u16 port = 0;
    std::string user;      // at most 255 bytes; empty: no authentication
    std::string password;  // at most 255 bytes; never logged
    // The port an HTTP proxy is asked to connect to, whatever port the
    // attempt names.
    u16 httpTargetPort = 7076;
};

class VYTCPClient : public VYTCPSessionMessage, public VYNetBase, public VYThread {
public:
    enum State { kIdle = 0, kConnecting = 5, kFailed = 6, kDisconnected = 7, kConnected = 9 };
    enum : u32 {
        kConnectTimeoutMs = 10000,   // the connect itself
        kExchangeTimeoutMs = 10000,  // proxy step and id handshake together
        kCheckIntervalMs = 20,
    };

    // Starts the connect thread.
    VYTCPClient(VYTCPClientMessage* listener, u32 ownId, u32 endpointId, u32 peerId);
    ~VYTCPClient() override;

    void OnTCPReceiveDataBuf(u32 sessionId, u16 tag, _RTSHead& head, char* data, u16 length) override;
    void OnTCPReceiveDataBuf(u32 sessionId, u32 peerId, char* data, u16 length) override;
    void OnTCPDisconnected(u32 sessionId, u32 peerId) override;

    bool Run(_VYHOSTInfo& host) override;
    // 23 and 24 open and close a pipe on the stream session; 0 always.
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& packet, u32 peerId) override;
    // Starts one attempt by the method the record's protocol code names;
    // refused while connecting or connected. Always 1.
    int VYConnect(_VYHOSTInfo& host, u32 peerId) override;
    // A new attempt to the stored target, after a failure or a loss.
    void VYReConnect(u32 peerId) override;
    // Drops the connection without a report.
    void VYDisConnect(u32 peerId) override;
    int SendNetData(u32 peerId, u16 tag, _RTSHead& head, const char* data, u16 length, bool block) override;
    int SendNetData(u32 peerId, u16 tag, const char* data, u16 length, bool block) override;
    int GetClass();

    int SendData(const char* data, u16 length);
    // Raw-mode command frames: u32 first, u32 code, (u32 second,) the text.
    int SendASCmdPacket(u32 first, u32 code, VYCmdPacket& packet);
    int SendASCmdPacket(u32 first, u32 second, u32 code, VYCmdPacket& packet);
    void EnableSegAB();
    void DisableSegAB();

    // False, nothing changed, when the user or password is longer than 255 bytes.
    bool SetProxyInfo(const VYTCPProxyInfo& proxy);
    void SetTimeouts(u32 connectMs, u32 exchangeMs);
    int GetState() const { return m_state.load(); }
    u32 GetPeerID() const { return m_peerId.load(); }
    u32 GetEndpointID() const { return m_endpointId; }

protected:
    void ThreadMain() override;

private:
    struct Target {
        std::string host;
        u16 port = 0;
        u32 protocol = 0;
        u32 ownId = 0;
        VYTCPProxyInfo proxy;
        u32 connectMs = kConnectTimeoutMs;
        u32 exchangeMs = kExchangeTimeoutMs;
    };

    void Attempt();
    bool DOVYConnect(const Target& target, VYTCPExchange& exchange);
    bool DOHTTPConnect(const Target& target, VYTCPExchange& exchange);
    bool DOSock5Connect(const Target& target, VYTCPExchange& exchange);
    bool DOTunlConnect(const Target& target, VYTCPExchange& exchange);
    // The id handshake on the connected socket, then the session.
    bool Handshake(const Target& target, VYTCPExchange& exchange, bool reportServerId);
    void Establish(const Target& target, u32 serverId, bool knowsServer, u32 reportedId);
    void OnConnectOK(const std::string& host, u32 peer);
    void RetireSession();
    void DeleteRetired();
    void CheckSession();
    int SendFrame(const std::string& body);

    std::atomic<int> m_state;
    std::atomic<u32> m_ownId;
    const u32 m_endpointId;
    std::atomic<u32> m_peerId;
    VYEvent m_wake;
    VYTCPSocket m_socket;  // the attempt's; connect thread only
    VYTCPClientMessage* m_listener;
    std::atomic<bool> m_running;
    std::atomic<bool> m_attemptWanted;
    std::atomic<bool> m_raw;

    std::mutex m_configLock;  // the target and the settings
    Target m_target;
    VYTCPProxyInfo m_proxy;
    u32 m_connectMs;
    u32 m_exchangeMs;

    VYCritSectionEX m_sessionLock;  // the session pointer; never held while one is deleted
    VYTCPSession* m_session;
    std::atomic<u32> m_generation;  // the current session's id; older sessions' reports are stale

    std::mutex m_retiredLock;
    std::vector<VYTCPSession*> m_retired;  // deleted on the connect thread

    std::mutex m_reportLock;  // a loss that comes while success is still being reported waits for it
    bool m_reporting;
    bool m_lossPending;
};
