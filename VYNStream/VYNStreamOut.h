// Sending end of a real-time stream. The session queues frames per channel;
// a periodic step, driven with the current tick, cuts them into numbered
// packets, keeps a copy of the last 500 for resending, pauses while 200 wait
// beyond the point the receiver confirmed, queries the receiver while its
// acknowledgements lag and reports a broken stream after 20 s without
// progress. It owns no thread and no socket: packets leave through the
// session's OnTranslateData.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "Utils/VYCmdPacket.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"
#include "VYNStream/NStreamBuf.h"
#include "VYNStream/VYNStreamMsg.h"

class VYNStreamOut {
public:
    enum : u32 {
        kBackSlots = 500,
        kWindow = 200,
        kPacketBudget = 900,
        kPacketBuffer = 1500,
        kQueryIntervalMs = 500,
        kStallLimitMs = 20000,
        kResendPauseMs = 5,
        kMaxLostKeys = 36,
        // Building rounds (four packets each, one per elapsed millisecond) a
        // late step may catch up: a wake-up up to 8 ms late keeps the rate.
        // More would put more at once than a peer's 64 KB socket buffer
        // takes on a loaded machine, and the losses cost far more.
        kMaxRoundsPerStep = 8
    };
    enum : u32 { kNoStepDue = 0xFFFFFFFFu };

    VYNStreamOut(VYNStreamOutMsg* session, u16 channels, u32 ownId, u32 peerId);
    virtual ~VYNStreamOut();
    VYNStreamOut(const VYNStreamOut&) = delete;
    VYNStreamOut& operator=(const VYNStreamOut&) = delete;

    void SetDstPotoVer(u16 version) { m_peerVersion = version; }
    void EnableTransTCP() { m_tcp = true; }
    // How the resend pass waits between two resent packets (VYSleep unless
    // set); a simulation advances its own clock instead. Set before Run.
    void SetPauseFunction(std::function<void(int)> pause) { m_pause = std::move(pause); }

    bool Run(u16 size);
    bool PushDataBuf(u16 channel, const _RTSHead& head, const char* data, int len);
    // The periodic step at `now` (low 32 bits of the millisecond tick); the
    // overload without it reads VYMSGetTick. True when nothing waited to be
    // sent and the stream goes on.
    bool CheckNStreamOut(u32 now);
    bool CheckNStreamOut();
    // An unscrambled acknowledgement or loss report (length counts the
    // terminator), or one already read.
    void DoEventMessage(const char* text, u16 len);
    void DoEventMessage(const VYCmdPacket& message);

    bool IsRunning() const { return m_running.load(std::memory_order_acquire); }
    // True while the periodic step has something to do: bytes queued,
    // packets unacknowledged or resends asked for.
    bool HasWork();
    // Milliseconds from `now` until a step can do anything that nothing else
    // asks for: 0 while bytes wait within the window, a resend pass is due
    // or the stall is up; the time to the next query while packets only wait
    // for acknowledgement; kNoStepDue once everything sent is acknowledged.
    // Steps taken only at these times, and after every frame queued and every
    // control message that makes this 0, send what a step every millisecond
    // would send, at the same times.
    u32 NextStepIn(u32 now);
    u16 GetSeq();
    u16 GetAckSeq();
    u32 GetGuardSeq();

private:
    struct BackSlot {
        std::unique_ptr<char[]> data;  // reused for every packet of the slot
        u16 capacity = 0;
        u16 length = 0;
        u16 seq = 0;
        bool held = false;
        bool lost = false;
    };

    bool HasQueuedBytes() const;
    bool WindowOpen() const;
    bool IsIdle() const;
    void BuildPackets();
    void FinishPacket(char* packet, u16 length);
    void BackRTSData(const char* packet, u16 length);
    void SendLostPacket();
    void SetLostPacketFlg(u32 seq);
    void DoACK(const VYCmdPacket& message);
    void ReSendLostPacket(const VYCmdPacket& message);
    void ReQuestLastSeq();
    void RaiseStatus(u16 status);

    VYNStreamOutMsg* m_session;
    u16 m_channels;
    std::unique_ptr<NStreamBuf> m_rings[4];
    BackSlot m_back[kBackSlots];
    std::unique_ptr<char[]> m_packet;
    std::vector<char> m_control;
    u16 m_nSeq;
    u16 m_nACKSeq;
    u32 m_nGuardSeq;
    u32 m_nBTSeq;
    bool m_bSendLost;
    u32 m_nStallTime;
    u32 m_nLastTick;
    // Building rounds (four packets each) earned by the milliseconds really
    // elapsed between steps, so a late step does not lose the rate.
    u32 m_rounds;
    u32 m_roundsTick;
    bool m_roundsStarted;
    // The last step found everything acknowledged. A step every millisecond
    // would go on clearing the stall and moving the last tick; the first
    // step after the idle time does it once.
    bool m_idle;
    std::atomic<bool> m_running;
    bool m_tcp;
    u16 m_peerVersion;
    u32 m_ownId;
    std::function<void(int)> m_pause;
    VYCritSection m_lock;
};
