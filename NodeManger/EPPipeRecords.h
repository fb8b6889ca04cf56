// What the WAN node keeps per pipe and per route, and the rules that decide
// on one record alone: the next send sequence, whether a received frame is
// taken, and which route a frame written here goes out on.
#pragma once

#include <vector>

#include "Utils/VYTypes.h"

// Sequence numbers of levels 1-3 run 1..4000 and wrap to 1; a frame more
// than the window ahead of the last one taken counts as old.
enum { PIPE_SEQ_LAST = 4000, PIPE_SEQ_WINDOW = 1500 };

// Every level-0 (reliable) payload begins with an 8-byte delivery head:
// u32 data id, u32 destination.
enum { EP_NOLOST_HEAD_SIZE = 8 };

// Route ids a node looks at when it leaves a pipe (the head's three bits
// could carry up to 7).
enum { PIPE_ROUTE_FIRST = 1, PIPE_ROUTE_LAST = 4 };

// The sequence record of one pipe on this node; all zero when made.
struct PIPEMangerStruct {
    u16 nSendSeq = 0;       // last number given to a frame written here; 0 none yet
    u16 nRecvSeq = 0;       // last number (or reliable data id) taken; 0 nothing yet
    u16 nRecvRountID = 0;   // route of the last level 1-3 frame taken
    bool bWaitKeyFrame = false;  // after a gap: level-3 frames wait for a key frame
};

// What this node knows of one route of one pipe.
struct MediaRountID {
    std::vector<u32> DstIDList;  // downstream nodes, in the order added, no 0, no repeats
    u32 nPreVYID = 0;            // upstream node; 0 none (at the source)
};

// Which neighbour leads towards one destination on one route.
struct RountIDNextID {
    u32 nRountID = 0;
    u32 nNextID = 0;
};

// The route this node, as a pipe's source, marks its frames with.
struct RunRountIDStruct {
    u32 nRountID = 0;
    bool bRestart = false;  // set when the route starts or changes: own level-3 frames wait
};

// 1, 2, ..., 4000, 1, ...
u16 NextPipeSendSeq(u16 last);

// Whether a received level 1-3 frame (sequence `seq`, route, level, packet
// type) is taken; updates the record as the frame is judged.
bool AcceptPipeFrame(PIPEMangerStruct& record, u16 seq, u16 route, u32 level, u32 type);

// The route a frame of this level and type written here goes out on, 0 for
// none (the frame is not sent); clears the restart flag when the frame may
// lead on the new route.
u32 RunRouteForWrite(RunRountIDStruct& run, u32 level, u32 type);
