// The WAN UDP transport: one UDP socket to the service's servers and to
// peers across the internet. Its receive thread sorts every datagram:
// control packets go to the connection control (VYUDPCenterBH), stream
// packets to the stream session of their sender. Connected peers get a
// stream session each, hosted on up to 20 stream managers.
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
#include "NetFactory/VYUDPCenterBH.h"
#include "NetFactory/VYUDPSocket.h"
#include "Utils/VYThread.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYNetMessage.h"

class VYUDPCenter : public VYNetBase, public VYThread, public VYUDPSocket, public VYUDPCenterBHOwner {
public:
    typedef VYRTSHosting<RTSManger> Hosting;

    VYUDPCenter(VYUDPCenterMessage* listener, u32 ownVYID, u32 endpointId, u16 reserved);
    // Stops the connection control (QUIT to every connected peer), the
    // stream managers and the receive thread. Never call it on one of the
    // transport's own threads.
    ~VYUDPCenter() override;

    // Before Run: where the connection control's timers read the time, and
    // how long its timer sleeps between looks (tests speed both up).
    void SetClock(VYClock* clock, u32 tickMs);

    // VYNetBase
    bool Run(_VYHOSTInfo& host) override;
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override;  // -1 whatever happened
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override;  // 20: "Prot"
    int VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& text, u32 peerId) override;
    int VYConnect(_VYHOSTInfo& host, u32 peerId) override;  // -1; the outcome comes as a status
    void VYReConnect(u32 peerId) override;
    void VYDisConnect(u32 peerId) override;
    int SendNetData(u32 peerId, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) override;
    int SendNetData(u32 peerId, u16 channel, const char* data, u16 length, bool block) override;

    // VYNetInter
    void StatusUpdate(u32 fallbackId, u32 peerId, u16 status, const std::string& ip, u16 port,
                      u32 version) override;
    void TranslateData(const char* ip, u16 port, const char* data, u16 length) override;
    void ReachOnePacket(u16 channel, _RTSHead& head, char* data, u16 length, const char* ip, u16 port) override;
    u32 KeepAlivePass() override;

    int GetClass() override;

    // What the connection control needs.
    u32 GetOwnVYID() override { return m_ownId; }
    void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) override;
    void RemoveRTSession(const std::string& ip, u16 port) override;
    u16 GetMyNatPort() override { return m_natPort; }

    // Stream hosting.
    int AddRTSession(u32 peerId, const std::string& ip, u16 port, u16 version);
    void ClearRTSManger();

    // A form-B control packet whose payload is a sub-code and the text.
    int SendCmdPacketB(const std::string& ip, u16 port, u16 type, u16 subCode, VYCmdPacket& text);

    static bool IsLanIP(const std::string& host) { return VYIsLanIP(host); }

protected:
    void ThreadMain() override;  // the receive thread

private:
    void InTurn(std::function<void()> change);
    void OpenLink(const std::string& name, const std::string& ip, u16 port, u32 peerId);
    void CloseLink(u32 peerId);
    void ReceiveData(const char* packet, u16 length, const VYPeerAddr& from);
    void Dispatch(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port, bool fromControl);
    void DoEventRTSession(_RTSHead& head, const std::string& ip, u16 port, char* data, u16 count);
    void DoIBCmd(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port);
    void DoOCommand(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port);
    void PassUpOk(_RTSHead& head, const char* data, const std::string& ip, u16 port, bool fromControl);
    void PassUpNatAnswer(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port);
    void PassUpRebuilt(u16 tag, _RTSHead& head, const char* prefix, size_t prefixLength, const VYCmdPacket& text);
    void ResetRTSSelfID(u32 id);

    void UpdateVYID(VYCmdPacket& p);
    void SetStunSrv(VYCmdPacket& p);
    void DoSYSFail(VYCmdPacket& p);
    void DoTryNat(VYCmdPacket& p);
    void ChangePipe(VYCmdPacket& p, bool add);

    // The link to a system server of the service, known by its address.
    bool IsServerLinked();
    bool IsServerLink(const std::string& ip, u16 port);
    void SetServerLink(const std::string& ip, u16 port);
    void ClearServerLink();

    u16 Tag() const { return static_cast<u16>(m_endpointId & 0xFFFF); }

    VYUDPCenterMessage* m_listener;
    std::atomic<u32> m_ownId;
    const u32 m_endpointId;
    std::atomic<bool> m_running;
    std::vector<char> m_buffer;

    VYClock* m_clock;
    u32 m_tickMs;
    std::unique_ptr<VYUDPCenterBH> m_bh;

    std::mutex m_natLock;
    std::string m_natIp;
    std::atomic<u16> m_natPort;

    std::mutex m_linkLock;
    bool m_serverLinked;
    std::string m_serverHost;
    u16 m_serverPort;

    Hosting m_hosting;
};
