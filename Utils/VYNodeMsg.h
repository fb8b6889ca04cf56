// Messages queued between the overlay's threads, and their locked queue.
#pragma once

#include <memory>

#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"
#include "Utils/locked_fifo.h"

class VYNodeMsg {
public:
    // No payload; status kept in its low 16 bits.
    VYNodeMsg(u16 messageType, u32 EPID, u32 destinationId, u32 status);
    // Copies the head and the payload: exactly for message type 0, with an
    // added NUL (size length + 1) for any other type. No payload without data
    // or with length 0, nor for a text of 65535 bytes, which its u16 size
    // cannot carry with the NUL.
    VYNodeMsg(u16 messageType, u32 EPID, u16 level, const _RTSHead& head, const char* data, u16 length);
    virtual ~VYNodeMsg();
    VYNodeMsg(const VYNodeMsg&) = delete;
    VYNodeMsg& operator=(const VYNodeMsg&) = delete;

    char* GetDataBuf() const { return m_data.get(); }
    _RTSHead& GetRTSHead() { return m_head; }
    u16 GetDataSize() const { return m_size; }
    u16 GetMsgType() const { return m_type; }
    u16 GetLevel() const { return m_level; }
    u16 GetStatus() const { return m_status; }
    u32 GetDstID() const { return m_dstId; }
    u32 GetEPID() const { return m_epid; }

private:
    std::unique_ptr<char[]> m_data;
    _RTSHead m_head;
    u16 m_size;
    u16 m_type;
    u16 m_level;
    u16 m_status;
    u32 m_dstId;
    u32 m_epid;
};

// Locked, unbounded FIFO of owned VYNodeMsg records.
class VYNodeMsgPool {
public:
    VYNodeMsgPool();
    virtual ~VYNodeMsgPool();
    VYNodeMsgPool(const VYNodeMsgPool&) = delete;
    VYNodeMsgPool& operator=(const VYNodeMsgPool&) = delete;

    virtual void PushNodeMsg(VYNodeMsg* msg);  // null is ignored
    virtual VYNodeMsg* PopNodeMsg();           // null when empty
    virtual bool IsEmpty();
    virtual int GetPoolSize();                 // number of queued records
    virtual void ClearPool();

private:
    vy_detail::LockedFifo<VYNodeMsg> m_queue;
};
