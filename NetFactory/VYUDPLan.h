// The LAN UDP transport: one UDP socket to the other nodes of the local
// network. Its receive thread sorts every datagram: control packets go to
// the connection control (VYUDPLanBH), stream packets to the stream session
// of their sender. Peers are known to the overlay by their LAN index; each
// connected peer gets a stream session, hosted on up to 20 stream managers.
#pragma once

#include <mutex>
#include <string>

#include "NetFactory/VYUDPLanBH.h"
#include "NetFactory/VYUDPTransport.h"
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

class VYUDPLan : public VYUDPTransport<VYUDPLanBH, VYUDPControlOwner> {
public:
    VYUDPLan(VYUDPLanMessage* listener, u32 ownId, u32 endpointId);
    // Stops the connection control (QUIT to every connected peer) while the
    // socket is open, then the stream managers and the receive thread.
    // Never call it on one of the transport's own threads.
    ~VYUDPLan() override;

    // VYNetBase
    bool Run(_VYHOSTInfo& host) override;  // true when running already, false when the bind fails
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override;  // 22, 25
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override;  // 20, 21
    int VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& text, u32 peerId) override;
    // By LAN index: -1 refused, 0 try under way, 1 already connected.
    int VYConnect(_VYHOSTInfo& host, u32 lanIndex) override;
    void VYDisConnect(u32 lanIndex) override;

    // VYNetInter
    void StatusUpdate(u32 fallbackId, u32 peerId, u16 status, const std::string& ip, u16 port,
                      u32 version) override;
    void ReachOnePacket(u16 tag, _RTSHead& head, char* data, u16 length, const char* ip, u16 port) override;

    int GetClass() override;

    // What the connection control needs; its pass-ups carry tag 0.
    void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) override;
    void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port, u16 tag);

protected:
    void OnDropped(const VYDatagram& d, const VYPeerAddr& from) override;
    void OnStrayStream(const VYPeerAddr& from) override;

private:
    int OpenLink(u16 lanIndex);
    void SendTry(const _LANEPInfo& node);
    void CloseLink(u16 lanIndex);
    int DelLANInfoGroup(VYCmdPacket& packet);
    void ForgetPeer(const _LANEPInfo& seen, bool byIndex);
    int AddLANInfoGroup(VYCmdPacket& packet);
    std::string OwnTag();

    std::mutex m_tagLock;
    std::string m_tag;  // the own "MacIP", sent with fresh tries

    VYUDPLanMessage* m_listener;
};
