// The sequenced media stream between this node and one peer over one
// transport: owns the stream's sending and receiving ends, listens to both
// and reaches the wire only through the transport's VYNetInter. Its own
// queue takes sends that must not block; the manager's checker threads move
// them into the sender and run the sender's periodic step.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Utils/VYCritSection.h"
#include "Utils/VYRTSBufferPool.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"
#include "VYNStream/VYNStreamIn.h"
#include "VYNStream/VYNStreamMsg.h"
#include "VYNStream/VYNStreamOut.h"
#include "netfactory/VYNetBase.h"

// Where a session takes its time from. Tests drive sessions with a clock of
// their own; everything else uses System(): VYMSGetTick and VYSleep.
class VYSessionClock {
public:
    virtual ~VYSessionClock() {}
    virtual u32 NowMs() = 0;
    virtual void SleepMs(int ms) = 0;
    static VYSessionClock* System();
};

class VYRTSSession : public VYNStreamInMsg, public VYNStreamOutMsg, public VYRTSBufferPool {
public:
    enum : u32 {
        kMaxControlText = 2048,
        kRetryPauseMs = 10,
        kGiveUpMs = 4000,
        kMediaQueueLimit = 101,  // key and dependent frames wait no longer than this
        kQueueLimit = 2000       // levels 0 and 1; the overlay may relay what it received
    };

    VYRTSSession(VYNetInter* transport, u32 dstId, u32 ownId, const char* ip, u16 port, bool lan);
    virtual ~VYRTSSession();
    VYRTSSession(const VYRTSSession&) = delete;
    VYRTSSession& operator=(const VYRTSSession&) = delete;

    // Set before Run.
    void SetClock(VYSessionClock* clock) { m_clock = clock ? clock : VYSessionClock::System(); }
    void SetDstProtoVer(u16 version) { m_peerVersion = version; }
    // Called whenever the session gets something to send, so that idle
    // checkers wake up: queued true for its own queue, false for bytes
    // handed to the sender.
    void SetWorkSignal(std::function<void(bool queued)> signal) { m_workSignal = std::move(signal); }
    bool Run(u16 unused, u16 startArg, bool tcp);

    int SendNetData(u32 channel, _RTSHead& head, const char* data, u16 length, bool wait);
    int SendNetData(u32 channel, const char* data, u16 length, bool wait);  // -1: data travels with a head
    int PushData(u16 channel, const _RTSHead& head, const char* data, u16 length, bool wait);
    void CheckSession();
    void CheckSessionEx();
    int ReceNetData(char* data, u16 length);
    void DoEventMessage(char* text, u16 length);

    void OnInStatusUpdate(u16 status) override;
    void OnOutStatusUpdate(u16 status) override;
    void OnTranslateData(char* data, u16 length) override;
    void OnReachOnePacket(u16 channel, _RTSHead& head, char* data, u16 length) override;

    void AddPipe(u32 id);
    void RemPipe(u32 id);
    bool IsUsePipe(u32 id);
    bool GetDstAddrInfo(std::string& ip, u16& port);
    u32 GetDstID() const { return m_dstId.load(std::memory_order_relaxed); }
    void SetDstID(u32 id) { m_dstId.store(id, std::memory_order_relaxed); }
    bool IsRunning() const { return m_running.load(std::memory_order_acquire); }
    // Whether CheckSession still has work.
    bool HasQueuedSends();
    // Whether data handed to the session still waits to be sent or to be
    // acknowledged by the peer; false once the stream has stopped.
    bool HasUnsentData();
    // Whether what the peer sent has all been taken in: 1 when no gap
    // awaits a resend and nothing came from the peer (data or stream
    // control) for quietMs, so its sender holds nothing unacknowledged
    // either (it asks every kQueryIntervalMs while it does); 0 not yet; -1
    // never: the stream stopped with a gap open. A stopped stream without a
    // gap takes nothing more in: 1. Safe from any thread.
    int InboundSettled(u32 quietMs);
    // The sender's periodic step, then the milliseconds until the next one
    // can do anything (VYNStreamOut::NextStepIn); kNoStepDue when stopped.
    u32 StepSender();
    u32 SenderStepIn();

private:
    void ReportStatus(u16 status);
    void NoteArrival(u32 now);  // in the receiver's turn (m_inLock)
    int SendDirect(const _RTSHead& head, const char* data, u16 length);

    std::map<u32, u16> m_pipes;
    std::string m_ip;
    u16 m_port;
    u32 m_ownId;
    std::atomic<u32> m_dstId;
    u16 m_channels;
    std::unique_ptr<VYNStreamOut> m_out;
    std::unique_ptr<VYNStreamIn> m_in;
    VYNetInter* m_transport;
    VYCritSection m_lock;  // the pipe set
    // The receiver's calls in turn: stream packets come on the transport's
    // receive thread, control texts on the manager's (recursive: a control
    // text may travel inside the stream).
    VYCritSection m_inLock;
    std::mutex m_drain;    // one thread at a time moves queued packets, so they keep their order
    bool m_lan;
    std::atomic<bool> m_keyFrameLost;
    std::atomic<bool> m_running;
    u16 m_peerVersion;
    VYSessionClock* m_clock;
    std::function<void(bool)> m_workSignal;
    u32 m_alivePass;  // the transport's keep-alive pass of the last keep-alive passed on
    // The receiver's state as other threads may read it.
    std::atomic<u32> m_lastHeard{0};
    std::atomic<bool> m_heard{false};
    std::atomic<bool> m_gapOpen{false};
};
