// What the LAN node manager reports upward (to the router object).
#pragma once

#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

class EPLANodeMangerMessage {
public:
    virtual ~EPLANodeMangerMessage() = default;
    // A link status of the LAN peer with local id `who`.
    virtual void OnUpdateLANPipeStatus(u16 who, u16 status) { (void)who, (void)status; }
    // `packet` starts with the 9-byte head and `len` counts it, except for a
    // presence text (head type 11), which comes alone.
    virtual void OnReceiveLANPipeData(u16 who, _RTSHead& head, char* packet, u16 len) {
        (void)who, (void)head, (void)packet, (void)len;
    }
};
