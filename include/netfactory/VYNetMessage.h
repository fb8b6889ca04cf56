// Listener interfaces, one per transport kind. Every operation has an empty
// default, so a listener overrides only what it needs. Calls arrive on the
// transport's threads and must return quickly; data is valid only during the
// call and starts with the packet's 9-byte head (length counts it).
#pragma once

#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

class VYTCPClientMessage {
public:
    virtual ~VYTCPClientMessage() {}
    // Raw mode: the frame body as received.
    virtual void OnTCPReceiveDataBuf(u32 /*peerId*/, char* /*data*/, u16 /*length*/) {}
    virtual void OnTCPReceiveDataBuf(u16 /*tag*/, _RTSHead& /*head*/, char* /*data*/, u16 /*length*/) {}
    virtual void OnTCPConnectFail(u32 /*peerId*/) {}
    virtual void OnTCPConnectSuccess(u32 /*peerId*/) {}
    virtual void OnTCPDisconnect(u32 /*peerId*/) {}
};

class VYTCPSrvMessage {
public:
    virtual ~VYTCPSrvMessage() {}
    virtual void OnTCPSrvReceiveBuf(u16 /*tag*/, _RTSHead& /*head*/, char* /*data*/, u16 /*length*/) {}
    // Raw mode: the frame body as received.
    virtual void OnTCPSrvReceiveBuf(u32 /*peerId*/, char* /*data*/, u16 /*length*/) {}
    virtual void UpdateTCPSrvStatus(u32 /*peerId*/, u16 /*status*/) {}
};

class VYBroadcastMsg {
public:
    virtual ~VYBroadcastMsg() {}
    virtual void OnBDReceiveDataBuf(u16 /*tag*/, _RTSHead& /*head*/, char* /*data*/, int /*length*/) {}
};

class VYMulticastMsg {
public:
    virtual ~VYMulticastMsg() {}
    virtual void OnMULReceiveDataBuf(u16 /*tag*/, _RTSHead& /*head*/, char* /*data*/, int /*length*/) {}
};

class VYUDPLanMessage {
public:
    virtual ~VYUDPLanMessage() {}
    virtual void OnUDPLanReceiveDataBuf(u16 /*tag*/, _RTSHead& /*head*/, char* /*data*/, int /*length*/) {}
    virtual void UpdateUDPLanStatus(u16 /*lanIndex*/, u32 /*endpointId*/, u16 /*status*/) {}
};

class VYUDPCenterMessage {
public:
    virtual ~VYUDPCenterMessage() {}
    virtual void OnUDPReceiveDataBuf(u16 /*tag*/, _RTSHead& /*head*/, char* /*data*/, int /*length*/) {}
    virtual void UpdateUDPStatus(u32 /*peerId*/, u32 /*endpointId*/, u16 /*status*/) {}
};
