// What the two ends of a stream need from their session: a way out for
// packets, a place for status codes and, on the receiving end, a place for
// every reassembled frame. The session implements both; one OnTranslateData
// serves both ends. Calls arrive on the caller's thread; data is valid only
// during the call.
#pragma once

#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

class VYNStreamInMsg {
public:
    virtual ~VYNStreamInMsg() {}
    virtual void OnInStatusUpdate(u16 status) = 0;
    virtual void OnTranslateData(char* data, u16 len) = 0;
    // One whole frame: head first; len counts head and payload.
    virtual void OnReachOnePacket(u16 channel, _RTSHead& head, char* frame, u16 len) = 0;
};

class VYNStreamOutMsg {
public:
    virtual ~VYNStreamOutMsg() {}
    virtual void OnOutStatusUpdate(u16 status) = 0;
    virtual void OnTranslateData(char* data, u16 len) = 0;
};
