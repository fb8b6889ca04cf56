// What the WAN node manager reports upward (to the router object).
#pragma once

#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

class EPNodeMangerMessage {
public:
    virtual ~EPNodeMangerMessage() = default;
    // A status of the server link (id 0 or a server's id), of a lost link
    // that a server opened to this node, or of a pipe (statuses 13 and 14).
    virtual void OnUpdatePipeStatus(u32 id, u16 status) { (void)id, (void)status; }
    // `packet` starts with a 9-byte head area followed by the payload; `len`
    // counts both. `head` is the decoded head of the packet.
    virtual void OnReceivePipeData(_RTSHead& head, char* packet, u16 len) {
        (void)head, (void)packet, (void)len;
    }
};
