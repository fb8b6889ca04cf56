// The LAN media lane: its own thread hands LAN media packets to the router,
// so video never holds up a command. The queue is bounded by bytes; media
// that find it full are dropped.
#pragma once

#include <stddef.h>

#include <atomic>

#include "NodeManger/EPLANodeMangerMessage.h"
#include "Utils/VYEvent.h"
#include "Utils/VYNodeMsg.h"
#include "Utils/VYThread.h"

class EPDispathcLANData : public VYThread {
public:
    enum : size_t { DEFAULT_BYTE_LIMIT = 16u << 20 };

    explicit EPDispathcLANData(EPLANodeMangerMessage* listener, size_t byteLimit = DEFAULT_BYTE_LIMIT);
    ~EPDispathcLANData() override;

    bool StartLANDispatch();
    void StopLANDispatch();
    // Queues a copy; nothing while not running or when the queue is full.
    void ReceiveLANData(u32 EPID, u16 tag, _RTSHead& head, char* packet, u16 length);
    size_t GetDropCount() const { return m_dropped.load(); }

protected:
    void ThreadMain() override;

private:
    static size_t Cost(u16 length);

    EPLANodeMangerMessage* m_listener;
    VYNodeMsgPool m_queue;
    std::atomic<bool> m_running;
    VYEvent m_wake;
    const size_t m_byteLimit;
    std::atomic<size_t> m_queuedBytes;
    std::atomic<size_t> m_dropped;
};
