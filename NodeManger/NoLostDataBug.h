// Reliable (level-0) pipe delivery without the node around it: the 8-byte
// delivery head in front of every level-0 payload, the source's store of
// the frames of one pipe that some destination has not acknowledged yet
// (at most three; a writer waits for room), and a destination's rule for
// the data id it takes next, with the few frames that came early.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "NodeManger/EPPipeRecords.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYEvent.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

// Data ids run 1..255 per pipe, then 1 again; 0 is never used.
enum { NOLOST_ID_LAST = 255 };
// Frames a source keeps unacknowledged per pipe, and how far past the next
// id a destination keeps a frame that came early.
enum { NOLOST_MAX_FRAMES = 3, NOLOST_KEEP_AHEAD = 3 };

// u32 data id, u32 destination: 0 in a first send and a resend to all, the
// one destination of a targeted resend, the acknowledging node in an
// acknowledgement.
struct NoLostHead {
    u32 nDataID = 0;
    u32 nDstVYID = 0;

    void Pack(char out[EP_NOLOST_HEAD_SIZE]) const;
    void Unpack(const char in[EP_NOLOST_HEAD_SIZE]);
};

u8 NextNoLostDataID(u8 last);

// Delivery head and payload of a stored frame. Shared by every copy of its
// record and by senders still holding it; never written once stored.
using NoLostData = std::shared_ptr<std::vector<char>>;

// One stored frame.
struct _DataBuf {
    u8 nDataID = 0;
    _RTSHead head;       // the writer's (type, level 0, pipe id)
    NoLostData pData;
    u16 nLen = 0;        // payload + 8
    u16 nBoatType = 0;   // the writer's channel, used again for resends
    bool bAcked = false; // some destination has it, others still lack it
    bool bReSend = false;
};

// The store of one pipe at its source. Destinations, acknowledgements and
// resends are driven from outside; writers may wait inside PushDataBufList.
class CNoLostDataBug {
public:
    CNoLostDataBug() = default;
    CNoLostDataBug(const CNoLostDataBug&) = delete;
    CNoLostDataBug& operator=(const CNoLostDataBug&) = delete;

    bool AddDstVYID(u32 dst);  // false when it is a destination already
    void DelDstVYID(u32 dst);
    int GetDstVYIDListSize();
    std::vector<u32> GetDstList();  // ascending

    // Stores the payload behind a delivery head with the next data id and
    // returns the stored bytes. While three frames are stored, or frames of
    // a resend pass wait for acknowledgement, waits up to `waitMs` (0: not
    // at all) for room. Null on time-out, when the store is condemned
    // (before or during the wait), or when memory runs out.
    NoLostData PushDataBufList(u16 channel, const _RTSHead& head, const char* payload, u16 len, u32 waitMs);

    // Condemns the store: every stored frame and destination goes, and
    // every writer inside gives up at once.
    void SetDelFlag();
    bool GetDelFlag();

    // The destination has the frame; the frame goes once no destination
    // lacks it. Ignored for an id not stored or marked for a resend pass.
    void AckDataBuf(u8 id, u32 dst);
    // Releases every frame that no remaining destination lacks.
    void ReCheckDataBuf();
    std::vector<u8> GetUNAckDataIDFromDstID(u32 dst);
    // A copy of the stored frames, oldest first. With `forReSend`, every
    // stored frame is marked for the resend pass and, when there is one,
    // new writes wait until the frames stored now are all released.
    std::vector<_DataBuf> GetNoAckDataBuf(bool forReSend = false);
    void RestoryReSendFlag();
    size_t GetDataBufCount();
    // Writers waiting while there is no room.
    int GetWaitingWriters();

private:
    // All with the lock held.
    bool HasRoom() const;
    bool FindNoAckDataID(u8 id) const;
    void DelDataBuf(u8 id);
    void ClearDataBuf();
    void WakeWriter();

    VYCritSection m_lock;
    VYEvent m_event;                 // a waiting writer sleeps on it
    std::vector<_DataBuf> m_DataBufList;  // store order
    u8 m_nLastDataID = 0;
    std::map<u32, std::vector<u8>> m_DstVYIDList;  // destination -> ids it lacks
    int m_nWaiting = 0;              // writers waiting for room
    bool m_bReSendDataWait = false;
    bool m_bDelFlag = false;
};

// What a destination does with a level-0 frame, by its data id and the
// last id it took (0: none yet).
enum NoLostVerdict {
    NOLOST_TAKE,    // the next one (or the first): pass up and acknowledge
    NOLOST_KEEP,    // a little ahead: keep it, acknowledge it once taken
    NOLOST_REPEAT,  // taken before: acknowledge again, pass nothing up
    NOLOST_DROP     // no data id at all
};
NoLostVerdict JudgeNoLostData(u16 last, u16 id);

// A destination's side of one pipe: the last data id taken and the frames
// that came early. Frames (head, delivery head, payload) go in as received;
// what to pass up and acknowledge comes out in data-id order. The last id
// is its own: the sequence numbers of levels 1-3 count apart from it.
class CNoLostReceiver {
public:
    struct Outcome {
        u16 tag = 0;              // the channel it came on
        std::vector<char> frame;  // as received
        bool deliver = false;     // pass up (and acknowledge); else only acknowledge
    };

    // A frame shorter than its heads gives nothing.
    std::vector<Outcome> Receive(u16 tag, const char* frame, u16 len);
    u16 Last() const { return m_last; }
    size_t Kept() const { return m_kept.size(); }

private:
    u16 m_last = 0;                 // 0: nothing taken yet
    std::map<u16, Outcome> m_kept;  // data id -> frame
};
