/*
 * Keeps a byte ring of whole frames, each written contiguously as a packed head followed by its
 * payload. PushDataBuf appends at m_write, or wraps to offset 0 when the upper part has no room
 * left; m_end then marks where the upper part's bytes stop. CutDataBuf reads from m_read to m_end
 * and, once wrapped, carries on from offset 0. Both run under m_lock. m_count is atomic so that
 * IsEmpty can be read without the lock. The storage is allocated by the first push and freed by a
 * cut that finds the ring empty.
 */
#include "VYNStream/NStreamBuf.h"

#include <string.h>

#include <new>

#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"

NStreamBuf::NStreamBuf() : m_write(0), m_read(0), m_end(0), m_count(0), m_wrapped(false) {}

NStreamBuf::~NStreamBuf() {}

bool NStreamBuf::PushDataBuf(const _RTSHead& head, const char* data, u32 len) {
    if (len > kCapacity || (len > 0 && !data)) return false;
    const u32 need = VY_RTS_HEAD_SIZE + len;
    VYAutoLock guard(&m_lock);
    // With nothing queued, every position goes back to 0, so the next frame starts at the front.
    if (m_count.load(std::memory_order_relaxed) == 0) {
        m_write = m_read = m_end = 0;
        m_wrapped = false;
    }
    // The strict comparisons keep one byte free between writer and reader.
    if (m_wrapped) {
        // Once wrapped, the only free room is between the writer and the reader.
        if (m_write + need >= m_read) return false;
    } else if (m_write + need >= kCapacity) {
        // The frame does not fit the tail, so it goes to offset 0 and m_end keeps the old write
        // position. For example, with write at 65000 and need 600, this needs read > 600.
        if (need >= m_read) return false;
        m_write = 0;
        m_wrapped = true;
    }
    if (!m_storage) {
        m_storage.reset(new (std::nothrow) char[kCapacity]);
        if (!m_storage) {
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "malloc fail.");
            return false;
        }
    }
    _RTSHead stored = head;
    // The stored head's length is the whole frame, head included.
    stored.length = static_cast<u16>(need);
    stored.Pack(m_storage.get() + m_write);
    if (len > 0) memcpy(m_storage.get() + m_write + VY_RTS_HEAD_SIZE, data, len);
    m_write += need;
    // m_end follows the writer only while it is in the upper part.
    if (!m_wrapped) m_end = m_write;
    m_count.fetch_add(need, std::memory_order_release);
    return true;
}

u32 NStreamBuf::CutDataBuf(char* out, u32 want) {
    if (!out || want == 0 || want > kMaxCut) return 0;
    VYAutoLock guard(&m_lock);
    const u32 count = m_count.load(std::memory_order_relaxed);
    if (count == 0) {
        // The storage is released only by a cut that finds nothing queued, not by the cut that
        // takes the last bytes.
        m_storage.reset();
        m_write = m_read = m_end = 0;
        m_wrapped = false;
        return 0;
    }
    const char* s = m_storage.get();
    u32 copied;
    if (m_read + want <= m_end) {
        memcpy(out, s + m_read, want);
        m_read += want;
        copied = want;
    } else {
        // The upper part has fewer than `want` bytes left; everything up to m_end is taken first.
        const u32 upper = m_end - m_read;
        memcpy(out, s + m_read, upper);
        m_read = m_end;
        copied = upper;
        if (m_wrapped) {
            m_end = m_write;
            m_wrapped = false;
            const u32 rest = want - upper;
            // The lower part never yields more than was written there. For example, with want 100,
            // upper 30 and m_write 50, 50 bytes come from offset 0 and the cut returns 80.
            const u32 lower = m_write > rest ? rest : m_write;
            memcpy(out + upper, s, lower);
            m_read = lower;
            copied += lower;
        }
    }
    m_count.store(count - copied, std::memory_order_release);
    return copied;
}
