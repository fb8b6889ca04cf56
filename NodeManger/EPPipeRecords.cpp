/*
 * Sequence and route rules for one pipe: the next send number, whether a received frame is
 * delivered, and which route a write takes while its route restarts.
 */
#include "NodeManger/EPPipeRecords.h"

#include "netfactory/VYNetCodes.h"

namespace {

enum { LEVEL_ORDINARY = 1, LEVEL_KEY = 2, LEVEL_DEPENDENT = 3 };

}  // namespace

// Numbers run from 1 to PIPE_SEQ_LAST and wrap to 1; 0 never goes out, since a receiver rejects
// it.
u16 NextPipeSendSeq(u16 last) { return last >= PIPE_SEQ_LAST ? 1 : static_cast<u16>(last + 1); }

bool AcceptPipeFrame(PIPEMangerStruct& record, u16 seq, u16 route, u32 level, u32 type) {
    if (seq == 0) return false;
    const u16 last = record.nRecvSeq;
    if (last == 0) {
        record.nRecvSeq = seq;
        record.nRecvRountID = route;
        record.bWaitKeyFrame = false;
        return true;
    }
    // A signed remainder: a number just behind the last one stays negative.
    const int ahead = (static_cast<int>(seq) + PIPE_SEQ_LAST - static_cast<int>(last)) % PIPE_SEQ_LAST;
    // With last at PIPE_SEQ_LAST and seq 1, ahead is 1, the in-sequence wrap; seq equal to last
    // gives 0, a repeat.
    if (ahead > 0 && ahead < PIPE_SEQ_WINDOW) {
        record.nRecvSeq = seq;
        record.nRecvRountID = route;
        const bool inSequence = seq == last + 1 || (last == PIPE_SEQ_LAST && seq == 1);
        if (inSequence) {
            if (level == LEVEL_ORDINARY || !record.bWaitKeyFrame) return true;
            if (level == LEVEL_KEY) {
                record.bWaitKeyFrame = false;
                return true;
            }
            return false;
        }
        switch (level) {
        case LEVEL_DEPENDENT: record.bWaitKeyFrame = true; return false;
        case LEVEL_ORDINARY: record.bWaitKeyFrame = true; return true;
        case LEVEL_KEY: record.bWaitKeyFrame = false; return true;
        default: return false;
        }
    }
    // A repeat, an old frame or one too far ahead.
    if (type == VYTP_INBAND && level == LEVEL_ORDINARY) return true;
    if (level == LEVEL_KEY && route == record.nRecvRountID) {
        // A key frame of the same route: start again from it.
        record.nRecvSeq = seq;
        record.bWaitKeyFrame = false;
        return true;
    }
    return false;
}

// While restarting, dependent frames get route 0, so WritePipeFrame sends nothing; in-band
// ordinary ones pass without ending the restart, and any other frame ends it.
u32 RunRouteForWrite(RunRountIDStruct& run, u32 level, u32 type) {
    if (!run.bRestart) return run.nRountID;
    if (level == LEVEL_DEPENDENT) return 0;
    if (level == LEVEL_ORDINARY && type == VYTP_INBAND) return run.nRountID;
    run.bRestart = false;
    return run.nRountID;
}
