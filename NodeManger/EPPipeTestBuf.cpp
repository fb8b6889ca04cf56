/*
 * Keeps a pipe's last frames as packed records (head plus payload) and joins the newest ones that
 * fit into one aggregate. SplitTestBuf walks such an aggregate back, using each record's length
 * field.
 */
#include "NodeManger/EPPipeTestBuf.h"

#include <string.h>

namespace {

// What an aggregate may hold: one frame's length field counts its own head too.
const size_t kAggregateMax = 0xFFFF - VY_RTS_HEAD_SIZE;

}  // namespace

bool PipeTestBufQueue::Add(const _RTSHead& head, const char* payload, u16 len, std::vector<char>& aggregate) {
    aggregate.clear();
    const size_t size = VY_RTS_HEAD_SIZE + static_cast<size_t>(len);
    if (size > kAggregateMax || (len > 0 && !payload)) return false;
    std::vector<char> frame(size);
    _RTSHead stored = head;
    stored.length = static_cast<u16>(size);
    stored.Pack(frame.data());
    if (len > 0) memcpy(frame.data() + VY_RTS_HEAD_SIZE, payload, len);
    m_frames.push_back(std::move(frame));

    // The newest frames that fit, sent oldest first.
    size_t first = m_frames.size();
    size_t total = 0;
    // Walks back from the newest frame, which always fits because it passed the size check. With
    // frames each just over a third of kAggregateMax, the two newest fit and the third is left
    // out.
    while (first > 0 && total + m_frames[first - 1].size() <= kAggregateMax) {
        total += m_frames[first - 1].size();
        --first;
    }
    aggregate.reserve(total);
    for (size_t i = first; i < m_frames.size(); ++i)
        aggregate.insert(aggregate.end(), m_frames[i].begin(), m_frames[i].end());
    // The held count goes 1, 2, then 3 and back to 2, so each aggregate has three frames at most.
    if (m_frames.size() >= HELD) DropFront();
    return true;
}

void PipeTestBufQueue::DropFront() {
    if (!m_frames.empty()) m_frames.pop_front();
}

size_t SplitTestBuf(const char* aggregate, size_t len, const TestBufRecord& record) {
    size_t found = 0;
    size_t offset = 0;
    while (aggregate && offset + VY_RTS_HEAD_SIZE <= len) {
        _RTSHead head;
        head.Unpack(aggregate + offset);
        // Keeps the offset moving forward and inside len.
        if (head.length < VY_RTS_HEAD_SIZE || head.length > len - offset) break;
        record(head, aggregate + offset, head.length);
        offset += head.length;
        ++found;
    }
    return found;
}
