// An endpoint: the overlay's handle on one transport. It builds the
// transport its host record selects, owns it, and turns the six transport
// listener interfaces into the two reports of EPNodeMessage.
#pragma once

#include "NodeManger/EPTransportFactory.h"
#include "Utils/VYCmdPacket.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYNetMessage.h"
#include "netfactory/VYNetRecords.h"

// What an endpoint reports to its node manager. Called on transport threads:
// an implementation copies what it keeps and returns quickly.
class EPNodeMessage {
public:
    virtual void OnUpdateEPStatus(u32 nodeId, u32 EPID, u16 status) {
        (void)nodeId, (void)EPID, (void)status;
    }
    // `data` starts with the 9-byte head; `len` counts it.
    virtual void OnReceiveData(u32 EPID, u16 tag, _RTSHead& head, char* data, u16 len) {
        (void)EPID, (void)tag, (void)head, (void)data, (void)len;
    }

protected:
    ~EPNodeMessage() = default;  // never deleted through this interface
};

class EPNode : public VYTCPClientMessage,
               public VYTCPSrvMessage,
               public VYBroadcastMsg,
               public VYMulticastMsg,
               public VYUDPLanMessage,
               public VYUDPCenterMessage {
public:
    // A null factory means DefaultTransportFactory().
    EPNode(EPNodeMessage* listener, u32 ownId, u32 EPID, EPTransportFactory* factory = nullptr);
    ~EPNode() override;
    EPNode(const EPNode&) = delete;
    EPNode& operator=(const EPNode&) = delete;

    // Builds and starts the transport of host's protocol code. True also when
    // none is built (codes without a transport, or none from the factory);
    // false when a transport exists already or fails to run.
    bool RunNetEP(_VYHOSTInfo& host);
    u16 GetProto() const { return m_proto; }
    bool HasTransport() const { return m_transport != nullptr; }
    u16 GetEPListenPort();
    // Whether the transport's streams hold data not yet acknowledged.
    bool HasUnsentData();
    // Whether the stream from LAN peer `peer` took in all it was sent and
    // was quiet for quietMs: 1, 0 not yet, -1 without a stream to it or
    // once one of its sessions ended with data missing after loss
    // generation `since`. *gen (when the transport tells): the current
    // generation.
    int StreamSettled(u16 peer, u32 quietMs, u32 since, u32* gen);

    int EPConnect(_VYHOSTInfo& host, u32 dst);
    void EPReConnect(u32 dst);
    void EPDisConnect(u32 dst);
    int TestConnect(_VYHOSTInfo& host, VYCmdPacket& text, u32 dst);
    int SendNetData(u32 dst, u16 channel, _RTSHead& head, char* payload, u16 len, bool block);
    int SendNetData(u32 dst, u16 channel, char* data, u16 len, bool block);

    // Option wrappers: the caller fills the keys; results are ignored.
    bool UpdateVYID(u32 id, VYCmdPacket& packet);
    void SetStunSrv(VYCmdPacket& packet);
    void ReleaseEP(VYCmdPacket& packet);
    void DoTryNAT(VYCmdPacket& packet);
    void AddLANInfoGroup(VYCmdPacket& packet);  // query: "VYID" written back
    void DelLANInfoGroup(VYCmdPacket& packet);
    void DoAddPipe(VYCmdPacket& packet);
    void DoRemPipe(VYCmdPacket& packet);
    void DoLANInitMacIP(VYCmdPacket& packet);
    void SetSelVYID(VYCmdPacket& packet);
    void SetMULNetInfo(VYCmdPacket& packet);

    // Transport reports.
    void OnTCPReceiveDataBuf(u16 tag, _RTSHead& head, char* packet, u16 len) override;
    void OnTCPConnectFail(u32 id) override;
    void OnTCPConnectSuccess(u32 id) override;
    void OnTCPDisconnect(u32 id) override;
    void OnUDPReceiveDataBuf(u16 tag, _RTSHead& head, char* packet, int len) override;
    void UpdateUDPStatus(u32 peer, u32 epid, u16 status) override;
    virtual void OnUDPSrvReceiveBuf(u16 tag, _RTSHead& head, char* packet, int len);
    virtual void UpdateUDPSrvStatus(u32 peer, u32 epid, u16 status);
    void OnTCPSrvReceiveBuf(u16 tag, _RTSHead& head, char* packet, u16 len) override;
    void UpdateTCPSrvStatus(u32 peer, u16 status) override;
    void OnBDReceiveDataBuf(u16 tag, _RTSHead& head, char* packet, int len) override;
    void OnUDPLanReceiveDataBuf(u16 tag, _RTSHead& head, char* packet, int len) override;
    void UpdateUDPLanStatus(u16 peer, u32 epid, u16 status) override;
    void OnMULReceiveDataBuf(u16 tag, _RTSHead& head, char* packet, int len) override;
    using VYTCPClientMessage::OnTCPReceiveDataBuf;
    using VYTCPSrvMessage::OnTCPSrvReceiveBuf;

private:
    void Report(u32 nodeId, u32 EPID, u16 status);
    void Deliver(u16 tag, _RTSHead& head, char* packet, int len);
    int SetOption(u16 code, VYCmdPacket& packet);

    u32 m_ownId;
    u32 m_EPID;
    u16 m_proto;
    EPNodeMessage* m_listener;
    VYNetBase* m_transport;
    EPTransportFactory* m_factory;
};
