// What the WAN and LAN UDP transports share: the socket and its receive
// thread, the life of the connection control (Control, with the owner
// interface Owner it is built on), the stream sessions hosted on up to 20
// managers, the raw send, and the link changes that run in turn with the
// control thread. What differs (connect, options, the upward dispatch, what
// a link status means) stays in VYUDPCenter and VYUDPLan.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NetFactory/RTSManger.h"
#include "NetFactory/VYClock.h"
#include "NetFactory/VYPeerAddr.h"
#include "NetFactory/VYRTSHosting.h"
#include "NetFactory/VYUDPControl.h"
#include "NetFactory/VYUDPSocket.h"
#include "Utils/VYThread.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYTransportPacket.h"

template <class Control, class Owner>
class VYUDPTransport : public VYNetBase, public VYThread, public VYUDPSocket, public Owner {
public:
    typedef VYRTSHosting<RTSManger> Hosting;

    // Before Run: where the connection control reads the time, and how long
    // its thread sleeps between looks at it (tests speed both up).
    void SetClock(VYClock* clock, u32 periodMs);
    // How long the stop waits for the peers to acknowledge what the stream
    // sessions were given (0: not at all), on this clock (null: the
    // monotonic tick).
    void SetSendOff(u32 limitMs, VYClock* clock = nullptr);
    // What the WAN and LAN transports give it: a stop (a sign-off, the end
    // of the program) follows the last requests at once.
    static constexpr u32 kSendOffMs = 5000;

    // VYNetBase: the peer's stream session queues the frame.
    int SendNetData(u32 peerId, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) override;
    int SendNetData(u32 peerId, u16 channel, const char* data, u16 length, bool block) override;
    void VYReConnect(u32) override {}

    // VYNetInter
    void TranslateData(const char* ip, u16 port, const char* data, u16 length) override;
    u32 KeepAlivePass() override;

    // What the connection control needs.
    u32 GetOwnVYID() override { return m_ownId; }
    void RemoveRTSession(const std::string& ip, u16 port) override;

    // Stream hosting.
    int AddRTSession(u32 peerId, const std::string& ip, u16 port, u16 version);
    void ClearRTSManger();

    static bool IsLanIP(const std::string& host) { return VYIsLanIP(host); }

protected:
    // logName names the diagnostics; lan marks the stream managers (tagged
    // packets, no pipe check) and indexes every non-zero peer id.
    VYUDPTransport(const char* logName, VYRecvPath path, bool lan, u32 ownId, u32 endpointId, u32 periodMs);

    // The transport's end: a bounded wait for the peers to acknowledge what
    // the stream sessions hold (SetSendOff), the control half (QUIT to every
    // connected peer while the socket is open), then the stream managers and
    // the receive thread. The derived destructor calls it while its own
    // members still serve the callbacks.
    void Stop();

    // Binds and starts the control thread and the receive thread; true when
    // running already, false when the bind fails. controlFirst starts the
    // control before the bind.
    bool Start(_VYHOSTInfo& host, bool controlFirst);

    // Runs a change of the links in turn with the control thread's handling
    // of packets and checks, so that a peer's packets never fall between its
    // steps; from inside a session callback, where waiting for the control
    // thread could deadlock, it becomes a job of the control thread.
    void InTurn(std::function<void()> change);

    // What a link status does to the stream sessions: 7 and 8 drop the
    // session at the address, 9 and 10 add one for sessionId, 12 and 16 go to
    // the control thread. False for 12 and 16, which are not reported upward.
    bool ApplyStatus(u32 sessionId, u16 status, const std::string& ip, u16 port, u32 version);
    static bool IsKnownStatus(u16 status);

    // A stream control text (the event packet's payload) for the session at
    // the address.
    void DoEventRTSession(_RTSHead& head, const std::string& ip, u16 port, char* data, u16 count);

    void ThreadMain() override;  // the receive thread

    // Diagnostics of the receive thread.
    virtual void OnDropped(const VYDatagram& d, const VYPeerAddr& from) = 0;
    virtual void OnStrayStream(const VYPeerAddr& from) = 0;

    const char* const m_logName;
    std::atomic<u32> m_ownId;
    const u32 m_endpointId;
    std::atomic<bool> m_running;
    std::unique_ptr<Control> m_bh;
    Hosting m_hosting;

private:
    void StartControl();
    void ReceiveData(char* packet, u16 length, const VYPeerAddr& from);

    const VYRecvPath m_path;
    std::unique_ptr<VYUDPRecvBatch> m_batch;
    VYClock* m_clock;
    u32 m_periodMs;
    std::atomic<u32> m_sendOffMs{0};
    std::atomic<VYClock*> m_sendOffClock{nullptr};
};
