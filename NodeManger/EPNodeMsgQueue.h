// The WAN node manager's queue: one FIFO, so that every report is handled in
// the order the transports made it. It is fed from the network, so it is
// bounded by the bytes it holds (each message counted with a fixed overhead):
// media are refused first, then commands, and statuses last.
#pragma once

#include <stddef.h>

#include <deque>
#include <memory>
#include <mutex>

#include "Utils/VYNodeMsg.h"

class EPNodeMsgQueue {
public:
    // Message types of the queue.
    enum { MSG_MEDIA = 0, MSG_STATUS = 1, MSG_COMMAND = 2 };
    enum : size_t {
        MESSAGE_OVERHEAD = 64,
        DEFAULT_MEDIA_LIMIT = 8u << 20,
        DEFAULT_COMMAND_LIMIT = 12u << 20,
        DEFAULT_STATUS_LIMIT = 16u << 20,
    };

    EPNodeMsgQueue(size_t mediaLimit = DEFAULT_MEDIA_LIMIT, size_t commandLimit = DEFAULT_COMMAND_LIMIT,
                   size_t statusLimit = DEFAULT_STATUS_LIMIT);
    EPNodeMsgQueue(const EPNodeMsgQueue&) = delete;
    EPNodeMsgQueue& operator=(const EPNodeMsgQueue&) = delete;

    // Takes ownership (null is ignored). False when the message was refused
    // because the queue holds as many bytes as its type may find; it is
    // then deleted.
    bool Push(VYNodeMsg* msg);
    std::unique_ptr<VYNodeMsg> Pop();  // null when empty
    bool IsEmpty();
    void Clear();
    size_t Dropped();

private:
    static size_t Cost(const VYNodeMsg& msg) { return MESSAGE_OVERHEAD + msg.GetDataSize(); }
    size_t LimitOf(u16 type) const;

    std::mutex m_lock;
    std::deque<std::unique_ptr<VYNodeMsg>> m_queue;
    size_t m_bytes = 0;
    size_t m_dropped = 0;
    size_t m_mediaLimit;
    size_t m_commandLimit;
    size_t m_statusLimit;
};
