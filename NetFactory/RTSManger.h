// A group of real-time stream sessions of one UDP transport and the threads
// that serve them. The transport's receive thread gives received stream
// packets to their sessions itself (TakeInRTSData); the manager's own thread
// takes stream control texts, and whatever else is queued, from a bounded
// queue to their sessions; two checker threads run each
// session's queue hand-over and its sender's periodic step every millisecond
// while a session has work for them, and sleep while none has: the sender's
// checker, while senders only wait for acknowledgements, until the next
// query is due.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "NetFactory/VYPeerAddr.h"
#include "NetFactory/VYRTSSession.h"
#include "Utils/VYAutoRWLock.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYCritSectionEX.h"
#include "Utils/VYEvent.h"
#include "Utils/VYThread.h"
#include "Utils/VYTypes.h"
#include "netfactory/VYNetBase.h"

// One received item for a session: a stream packet (cmd 4) or a stream
// control text (cmd 1, which gets a NUL appended and counted).
class RTSData {
public:
    enum : u16 { kControl = 1, kStream = 4 };

    RTSData(const std::string& ip, u16 port, u16 cmd, const char* data, u16 length) { Assign(ip, port, cmd, data, length); }
    virtual ~RTSData() {}

    void Assign(const std::string& ip, u16 port, u16 cmd, const char* data, u16 length);
    // From the receive path: the sender as a number, its text made only when asked for.
    void Assign(const VYPeerAddr& from, u16 cmd, const char* data, u16 length);
    u16 GetCmd() const { return m_cmd; }
    const std::string& GetIP() const;
    u16 GetPort() const { return m_port; }
    // The sender as a number; false for an item queued by its text.
    bool GetNumber(VYPeerAddr& out) const {
        out = m_number;
        return m_numbered;
    }
    char* GetBuf() { return m_payload.empty() ? nullptr : m_payload.data(); }
    u16 GetBufSize() const { return static_cast<u16>(m_payload.size()); }

private:
    void SetPayload(u16 cmd, const char* data, u16 length);

    mutable std::string m_ip;
    u16 m_port = 0;
    u16 m_cmd = 0;
    VYPeerAddr m_number;
    bool m_numbered = false;
    std::vector<char> m_payload;
};

// Locked FIFO of received items. Bounded: past kStreamLimit items stream
// packets are dropped (the stream resends them), past kLimit everything.
// Handled items come back through Recycle, so a busy queue allocates nothing.
class RTSDataPool {
public:
    enum : u32 { kStreamLimit = 2048, kLimit = 2560, kSpare = 64 };

    RTSDataPool() {}
    virtual ~RTSDataPool() { ClearRTSPool(); }
    RTSDataPool(const RTSDataPool&) = delete;
    RTSDataPool& operator=(const RTSDataPool&) = delete;

    // Queues a copy of the item; false when the queue is too long for it.
    // wasEmpty tells whether the queue held nothing before.
    bool PushRTSData(const std::string& ip, u16 port, u16 cmd, const char* data, u16 length,
                     bool* wasEmpty = nullptr);
    bool PushRTSData(const VYPeerAddr& from, u16 cmd, const char* data, u16 length, bool* wasEmpty = nullptr);
    virtual RTSData* PopRTSUDPData();  // null when empty
    // Moves every queued item to the end of out, in order.
    void PopAllRTSData(std::deque<RTSData*>& out);
    void Recycle(RTSData* item);       // hands a popped item back
    virtual int GetRTSPoolSize();      // 1 when anything is queued, else 0
    virtual int GetRTSPoolRealSize();
    virtual void ClearRTSPool();

private:
    // Queues an item filled by assign; false when the queue is too long for cmd.
    template <class Assign>
    bool Push(u16 cmd, bool* wasEmpty, Assign assign);

    std::deque<RTSData*> m_queue;
    std::vector<RTSData*> m_spare;
    VYCritSection m_lock;
};

class RTSManger;

// Runs one of the manager's periodic checks every millisecond while some
// session has work for it now, and otherwise sleeps until the next work is
// due or until woken.
class RTSMangerHelpr : public VYThread {
public:
    // check returns the milliseconds until it has work again: 0 for the
    // next 1-ms turn, kNoStepDue for none until woken.
    RTSMangerHelpr(RTSManger* manager, u32 (RTSManger::*check)())
        : m_manager(manager), m_check(check), m_run(false), m_kicks(0), m_sleeping(false) {}
    ~RTSMangerHelpr() override;
    bool RunHelpr();
    void StopHelpr();
    // Stops the thread and waits for it; Wake stays harmless afterwards.
    void JoinHelpr();
    // There may be work: an idle checker runs its check again.
    void Wake();

protected:
    void ThreadMain() override;

private:
    RTSManger* m_manager;
    u32 (RTSManger::*m_check)();
    std::atomic<bool> m_run;
    std::atomic<u64> m_kicks;
    std::atomic<bool> m_sleeping;
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

class RTSManger : public VYThread, public RTSDataPool {
public:
    RTSManger(VYNetInter* transport, u32 ownId, u16 index, bool lan);
    ~RTSManger() override;

    bool NewRTSession(const std::string& ip, u16 port, u32 dstId, u16 peerVersion);
    void DelRTSession(const std::string& ip, u16 port);
    void ClearRTSession();
    bool BindIDtoIPANDPort(u32 id, const std::string& ip, u16 port);
    bool GetIPAndPortByDstID(u32 id, std::string& ip, u16& port);
    u32 GetDstIDByIPAndPort(const std::string& ip, u16 port);
    int AddPipeToDstID(u32 id, u32 pipe);
    void RemovePipeFormDstID(u32 id, u32 pipe);
    int PushOutRTSData(u32 dstId, u16 channel, _RTSHead& head, const char* data, u16 length, bool wait);
    int PushOutRTSData(u32 dstId, u16 channel, const char* data, u16 length, bool wait);
    // From the transport's receive path; 0, or -1 when the queue is full.
    int PushInRTSData(const std::string& ip, u16 port, u16 cmd, const char* data, u16 length);
    int PushInRTSData(const VYPeerAddr& from, u16 cmd, const char* data, u16 length);
    // A received stream packet taken in by its session on the calling
    // thread, under the table lock; `entered` runs once the lock is held (it
    // lets go of the caller's index lock). False when no session has the
    // sender's address.
    template <class Entered>
    bool TakeInRTSData(const VYPeerAddr& from, char* data, u16 length, Entered entered) {
        VYAutoRWLock guard(&m_tables, 1);
        entered();
        auto it = m_byNumber.find(from.key);
        if (it == m_byNumber.end()) return false;
        it->second->ReceNetData(data, length);
        return true;
    }
    // Whether some session still holds data it was given that its peer has
    // not acknowledged.
    bool HasUnsentData();
    // Whether the stream from the peer has taken in all it was sent
    // (VYRTSSession::InboundSettled): 1 yes, 0 not yet, -1 never, or no
    // session.
    int InboundSettled(u32 id, u32 quietMs);
    void CheckRTSSession() { StepSessions(); }
    void CheckRTSSessionEx() { StepSessionsEx(); }
    // The checks; true while some session still has work for them.
    bool StepSessions() { return TurnSessions() != kNoStepDue; }
    bool StepSessionsEx() { return TurnSessionsEx() != kNoStepDue; }
    // The checks, giving the milliseconds until some session has work for
    // them again: 0 at once, kNoStepDue not before a wake-up.
    u32 TurnSessions();
    u32 TurnSessionsEx();
    enum : u32 { kNoStepDue = VYNStreamOut::kNoStepDue };
    // A session got something to send: the sender's checker wakes, and
    // the queue's checker too when the session's queue got it.
    void WakeCheckers(bool queued);
    void SetMySelfVYID(u32 id) { m_ownId.store(id); }
    u16 GetIndexID() const { return m_index; }

    // Plain look-ups for callers that hold the table lock.
    VYRTSSession* FindRTSession(u32 id);
    VYRTSSession* FindRTSession(const std::string& ip, u16 port);

protected:
    void ThreadMain() override;

private:
    using Address = std::pair<std::string, u16>;

    // True when a control text gave the session's sender work for now.
    bool DoRTSData(RTSData* item);
    void EraseId(VYRTSSession* session);
    void EraseNumber(const std::string& ip, u16 port);
    template <class Queue>
    int QueueIn(Queue queue);

    VYNetInter* m_transport;
    std::atomic<bool> m_running;
    bool m_lan;
    std::atomic<u32> m_ownId;
    u16 m_index;
    VYEvent m_wake;
    VYCritSectionEX m_tables;
    std::map<Address, std::unique_ptr<VYRTSSession>> m_byAddress;
    std::map<u32, VYRTSSession*> m_byId;
    std::map<u64, VYRTSSession*> m_byNumber;  // VYPeerAddr key: the receive path's index
    std::unique_ptr<RTSMangerHelpr> m_checker;
    std::unique_ptr<RTSMangerHelpr> m_checkerEx;
};
