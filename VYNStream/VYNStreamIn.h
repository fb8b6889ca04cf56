// Receiving end of a real-time stream. Puts the packets back into sequence
// order within a window of 500 sequences, holds those that arrive after a
// gap, hands every packet once and in order to its channels' reassembly, and
// tells the sender what it has: an acknowledgement on every fifth step, a
// loss report when a gap opens or persists, an answer to each last-sequence
// query. It owns no thread and no lock; all calls come from one thread.
#pragma once

#include <memory>
#include <vector>

#include "Utils/VYCmdPacket.h"
#include "Utils/VYTypes.h"
#include "VYNStream/NStreamChannel.h"
#include "VYNStream/VYNStreamMsg.h"

class VYNStreamIn {
public:
    enum : u32 { kWindow = 500, kMaxLostKeys = 36, kLossRepeat = 5, kAckEvery = 5 };

    VYNStreamIn(VYNStreamInMsg* session, u16 channels, u32 ownId, u32 peerId);
    virtual ~VYNStreamIn();
    VYNStreamIn(const VYNStreamIn&) = delete;
    VYNStreamIn& operator=(const VYNStreamIn&) = delete;

    void SetDstPotoVer(u16 version) { m_peerVersion = version; }
    void EnableTransTCP() { m_tcp = true; }
    bool Run(u16 size);
    // One stream data packet as received; `tick` is the arrival time (low 32
    // bits of the millisecond tick), read from VYMSGetTick when left out.
    // False when it is refused: missing, shorter than 4 bytes or than its own
    // length field, or the receiver is not running.
    bool SetDataBuf(char* packet, u16 len, u32 tick);
    bool SetDataBuf(char* packet, u16 len);
    // An unscrambled last-sequence query (length counts the terminator), or
    // one already read.
    void DoEventMessage(const char* text, u16 len);
    void DoEventMessage(const VYCmdPacket& message);

    u16 GetLastSeq() const { return m_nLastSeq; }
    u32 GetGapStart() const { return m_nBTSeq; }  // kSeqNone when no gap is open

private:
    enum : u16 { kUnknown = 0, kMissing = 1, kHeld = 2 };
    struct SeqFlag {
        u16 state = kUnknown;
        u16 seq = 0;
    };
    // Arrival times of the group 5k+1..5k+5, kept under the key 5k+5.
    struct GroupTime {
        bool startSet = false;
        bool endSet = false;
        u32 start = 0;
        u32 end = 0;
    };
    // A packet held behind a gap: its bytes after the sequence and length
    // word. The buffer is reused by later packets of the same slot.
    struct HeldPacket {
        std::unique_ptr<char[]> data;
        u16 capacity = 0;
        u16 size = 0;
        u16 seq = 0;
        u16 redBody = 0;
        bool used = false;
    };

    void PushReceDataBuf(char* packet, u16 len, u32 tick);
    void Hold(u16 seq, u16 redBody, const char* body, u16 size);
    u32 PopBackSeq(u32 from);
    void SetLostFlag(u32 from, u32 to);
    u32 GetSeqConLostCnt(u32 from) const;
    u16 SetLostPacket(VYCmdPacket& message) const;
    void LostPacket(u32 from);
    void AckPacket(u32 seq);
    void SetSeqTime(u32 seq, u32 tick);
    i32 GetSeqTime(u32 seq);
    void PushValidata(u16 seq, u16 channel, char* data, u16 len, bool aggregated);
    void NotifyStreamInMessage(const VYCmdPacket& message);
    void RaiseStatus(u16 status);

    VYNStreamInMsg* m_session;
    u16 m_channels;
    SeqFlag m_flags[kWindow];
    GroupTime m_times[kWindow];
    HeldPacket m_held[kWindow];
    NStreamChannel m_chan[4];
    u16 m_nLastSeq;
    u32 m_nBTSeq;
    u16 m_nValidSeq;
    // Per receiver, so that streams side by side each acknowledge every
    // fifth step of their own.
    u32 m_ackSteps;
    u16 m_repeatCount;
    bool m_running;
    bool m_tcp;
    u16 m_peerVersion;
    u32 m_ownId;
    std::vector<char> m_control;
};
