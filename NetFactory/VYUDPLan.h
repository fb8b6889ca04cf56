// The LAN UDP transport: one UDP socket to the other nodes of the local
// network. Its receive thread sorts every datagram: control packets go to
// the connection control (VYUDPLanBH), stream packets to the stream session
// of their sender. Peers are known to the overlay by their LAN index; each
// connected peer gets a stream session, hosted on up to 20 stream managers.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "NetFactory/RTSManger.h"
#include "NetFactory/VYClock.h"
#include "NetFactory/VYRTSHosting.h"
#include "NetFactory/VYUDPLanBH.h"
#include "NetFactory/VYUDPSocket.h"
#include "Utils/VYThread.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYNetMessage.h"

// The session index of the next fresh LAN try, shared by every LAN
// transport of the process: drawn at random (1 to 4095) on first use, then
// counting upward, from 10 again after 4095. Callers serialise Take.
class VYLanIndexCounter {
public:
    explicit VYLanIndexCounter(u16 next = 0) : m_next(next) {}
    u16 Take();

private:
    u16 m_next;  // 0 until the first draw
};

class VYUDPLan : public VYNetBase, public VYThread, public VYUDPSocket, public VYUDPControlOwner {
public:
    typedef VYRTSHosting<RTSManger> Hosting;

    VYUDPLan(VYUDPLanMessage* listener, u32 ownId, u32 endpointId);
    // Stops the connection control (QUIT to every connected peer) while the
    // socket is open, then the stream managers and the receive thread.
    // Never call it on one of the transport's own threads.
    ~VYUDPLan() override;

    // Before Run: where the connection control reads the time, and its
    // longest idle wait (tests speed both up).
    void SetClock(VYClock* clock, u32 waitMs);

    // VYNetBase
    bool Run(_VYHOSTInfo& host) override;  // false when already running or the bind fails
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override;  // 22, 25
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override;  // 20, 21
    int VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& text, u32 peerId) override;
    // By LAN index: -1 refused, 0 try under way, 1 already connected.
    int VYConnect(_VYHOSTInfo& host, u32 lanIndex) override;
    void VYReConnect(u32 lanIndex) override;
    void VYDisConnect(u32 lanIndex) override;
    int SendNetData(u32 lanIndex, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) override;
    int SendNetData(u32 lanIndex, u16 channel, const char* data, u16 length, bool block) override;

    // VYNetInter
    void StatusUpdate(u32 fallbackId, u32 peerId, u16 status, const std::string& ip, u16 port,
                      u32 version) override;
    void TranslateData(const char* ip, u16 port, const char* data, u16 length) override;
    void ReachOnePacket(u16 tag, _RTSHead& head, char* data, u16 length, const char* ip, u16 port) override;
    u32 KeepAlivePass() override;

    int GetClass() override;

    // What the connection control needs; its pass-ups carry tag 0.
    u32 GetOwnVYID() override { return m_ownId; }
    void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) override;
    void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port, u16 tag);
    void RemoveRTSession(const std::string& ip, u16 port) override;

    // Stream hosting.
    int AddRTSession(u32 peerId, const std::string& ip, u16 port, u16 version);
    void ClearRTSManger();

    static bool IsLanIP(const std::string& host) { return VYIsLanIP(host); }

protected:
    void ThreadMain() override;  // the receive thread

private:
    // Runs a change of the links in turn with the control thread; from
    // inside a session callback it becomes a job of the control thread.
    void InTurn(std::function<void()> change);
    int OpenLink(u16 lanIndex);
    void SendTry(const _LANEPInfo& node);
    void CloseLink(u16 lanIndex);
    int DelLANInfoGroup(VYCmdPacket& packet);
    void ForgetPeer(const _LANEPInfo& seen, bool byIndex);
    int AddLANInfoGroup(VYCmdPacket& packet);
    void ReceiveData(const char* packet, u16 length, const VYPeerAddr& from);
    void DoEventRTSession(_RTSHead& head, const std::string& ip, u16 port, char* data, u16 count);
    std::string OwnTag();

    std::mutex m_tagLock;
    std::string m_tag;  // the own "MacIP", sent with fresh tries

    VYUDPLanMessage* m_listener;
    const u32 m_ownId;
    const u32 m_endpointId;
    std::atomic<bool> m_running;
    std::vector<char> m_buffer;

    VYClock* m_clock;
    u32 m_waitMs;
    std::unique_ptr<VYUDPLanBH> m_bh;

    Hosting m_hosting;
};
