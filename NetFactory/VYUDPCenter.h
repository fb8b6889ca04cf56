// The WAN UDP transport: one UDP socket to the service's servers and to
// peers across the internet. Its receive thread sorts every datagram:
// control packets go to the connection control (VYUDPCenterBH), stream
// packets to the stream session of their sender. Connected peers get a
// stream session each, hosted on up to 20 stream managers.
#pragma once

#include <mutex>
#include <string>

#include "NetFactory/VYUDPCenterBH.h"
#include "NetFactory/VYUDPTransport.h"
#include "netfactory/VYNetMessage.h"

class VYUDPCenter : public VYUDPTransport<VYUDPCenterBH, VYUDPCenterBHOwner> {
public:
    VYUDPCenter(VYUDPCenterMessage* listener, u32 ownVYID, u32 endpointId, u16 reserved);
    // Stops the connection control (QUIT to every connected peer), the
    // stream managers and the receive thread. Never call it on one of the
    // transport's own threads.
    ~VYUDPCenter() override;

    // VYNetBase
    bool Run(_VYHOSTInfo& host) override;  // true when running already, false when the bind fails
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override;  // -1 whatever happened
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override;  // 20: "Prot"
    int VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& text, u32 peerId) override;
    int VYConnect(_VYHOSTInfo& host, u32 peerId) override;  // -1; the outcome comes as a status
    void VYDisConnect(u32 peerId) override;

    // VYNetInter
    void StatusUpdate(u32 fallbackId, u32 peerId, u16 status, const std::string& ip, u16 port,
                      u32 version) override;
    void ReachOnePacket(u16 channel, _RTSHead& head, char* data, u16 length, const char* ip, u16 port) override;

    int GetClass() override;

    // What the connection control needs.
    void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) override;
    u16 GetMyNatPort() override { return m_natPort; }

    // A form-B control packet whose payload is a sub-code and the text.
    int SendCmdPacketB(const std::string& ip, u16 port, u16 type, u16 subCode, VYCmdPacket& text);

protected:
    void OnDropped(const VYDatagram& d, const VYPeerAddr& from) override;
    void OnStrayStream(const VYPeerAddr& from) override;

private:
    void OpenLink(const std::string& name, const std::string& ip, u16 port, u32 peerId);
    void CloseLink(u32 peerId);
    void Dispatch(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port, bool fromControl);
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

    std::mutex m_natLock;
    std::string m_natIp;
    std::atomic<u16> m_natPort;

    std::mutex m_linkLock;
    bool m_serverLinked;
    std::string m_serverHost;
    u16 m_serverPort;
};
