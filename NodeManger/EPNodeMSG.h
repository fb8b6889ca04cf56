// One message queued for the LAN node manager's thread: a key/value head
// text and an optional copy of the packet it is about.
#pragma once

#include <memory>

#include "Utils/VYTypes.h"

class EPNodeMSG {
public:
    // Copies `head` up to its NUL, and `bodySize` bytes of `body` plus a NUL
    // (no body for a null pointer).
    EPNodeMSG(const char* head, const char* body, u16 bodySize);
    virtual ~EPNodeMSG();
    EPNodeMSG(const EPNodeMSG&) = delete;
    EPNodeMSG& operator=(const EPNodeMSG&) = delete;

    const char* GetEPNodeMSGHead() const { return m_head ? m_head.get() : ""; }
    char* GetEPNodeMSGBody() const { return m_body.get(); }
    u16 GetEPNodeMSGBodySize() const { return m_bodySize; }

private:
    std::unique_ptr<char[]> m_head;
    std::unique_ptr<char[]> m_body;
    u16 m_bodySize;
};
