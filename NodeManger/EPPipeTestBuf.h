// Pipe frames on stream channel 1 travel with built-in repetition: a node
// that runs the pipe keeps its newest frames and sends, for each one, a
// single frame holding it and up to two before it. The receiver splits
// such an aggregate back into its frames.
#pragma once

#include <stddef.h>

#include <deque>
#include <functional>
#include <vector>

#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

// The stream channel whose frames are aggregated.
enum { PIPE_TEST_CHANNEL = 1 };

// The stored frames of one pipe, oldest first.
class PipeTestBufQueue {
public:
    enum { HELD = 3 };  // frames in one aggregate at most

    // Stores a copy of the frame (its head with length 9 + len, then the
    // payload), writes into `aggregate` the stored frames oldest first,
    // and forgets the oldest when three are held. A frame that cannot
    // travel inside an aggregate is not stored: false, nothing written.
    // Older frames are left out of an aggregate that would not fit one
    // frame behind its own head.
    bool Add(const _RTSHead& head, const char* payload, u16 len, std::vector<char>& aggregate);
    void DropFront();
    size_t Size() const { return m_frames.size(); }

private:
    std::deque<std::vector<char>> m_frames;
};

// One frame found inside an aggregate: its head and the whole record
// (head included); `len` counts both.
using TestBufRecord = std::function<void(const _RTSHead& head, const char* record, u16 len)>;

// Calls `record` for each frame of the aggregate, in order. A record whose
// length is below its head's or that runs past the end ends the split.
// The number of frames found.
size_t SplitTestBuf(const char* aggregate, size_t len, const TestBufRecord& record);
