// The queue of a UDP transport's control thread: received control packets
// and internal commands, each carried with the address it concerns.
#pragma once

#include <stddef.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "Utils/VYCritSection.h"
#include "Utils/VYTypes.h"

class VYUDPData {
public:
    // A copy of length bytes followed by one NUL, counted in the size; no
    // buffer when data is null, length is 0 or the NUL would not fit a u16.
    VYUDPData(const char* data, u16 length, const std::string& host, u16 port, u16 command);
    // A job the control thread runs in turn with the packets (command 0xFFFF).
    explicit VYUDPData(std::function<void()> task);
    virtual ~VYUDPData();
    VYUDPData(const VYUDPData&) = delete;
    VYUDPData& operator=(const VYUDPData&) = delete;

    const std::string& GetIP() const { return m_host; }
    u16 GetPort() const { return m_port; }
    char* GetBuf() const { return m_buffer.get(); }
    u16 GetBufSize() const { return m_size; }
    u16 GetCmd() const { return m_command; }
    void RunTask() const {
        if (m_task) m_task();
    }

private:
    std::string m_host;
    u16 m_port;
    std::unique_ptr<char[]> m_buffer;
    u16 m_size;
    u16 m_command;
    std::function<void()> m_task;
};

enum {
    VYUDPCMD_PACKET = 0,     // a received control packet
    VYUDPCMD_TASK = 0xFFFF,  // a job queued by the transport itself
};

class VYUDPDataPool {
public:
    // Received packets beyond this many waiting are dropped; commands and
    // jobs are always taken, so a flood never starves a link's teardown.
    enum { kMaxQueuedPackets = 4096 };

    VYUDPDataPool();
    virtual ~VYUDPDataPool();
    VYUDPDataPool(const VYUDPDataPool&) = delete;
    VYUDPDataPool& operator=(const VYUDPDataPool&) = delete;

    // Appends and owns the item; false (item deleted) when it is a packet
    // and the queue is full. A null item is ignored.
    virtual bool PushUDPData(VYUDPData* item);
    virtual VYUDPData* PopUDPData();  // the oldest, null when empty
    virtual int GetPoolSize();        // 1 when anything waits, else 0
    virtual int GetPoolRealSize();
    virtual void ClearPool();

private:
    VYCritSection m_lock;
    std::deque<VYUDPData*> m_queue;  // owned
    size_t m_packets;                // received packets among them
};
