/*
 * Fills a queued stream record: a non-null payload with a nonzero length goes to
 * vy_detail::CopyPayload, which is handed m_size; otherwise m_data stays empty and m_size stays 0.
 */
#include "Utils/VYRTSBuffer.h"

#include "Utils/VYLog.h"
#include "Utils/payload_detail.h"

VYRTSBuffer::VYRTSBuffer(u16 level, const _RTSHead& head, const char* data, u16 length, bool block)
    : m_level(level), m_block(block), m_size(0) {
    if (!data || length == 0) return;
    m_data = vy_detail::CopyPayload(data, length, false, &m_size);
    if (!m_data) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "error 389384\n");
        return;
    }
    // Reached only after the copy succeeds, so a failed copy also keeps the default head.
    m_head = head;
}

VYRTSBuffer::VYRTSBuffer(u16 level, const char* data, u16 length, bool block)
    : m_level(level), m_block(block), m_size(0) {
    if (data && length > 0) m_data = vy_detail::CopyPayload(data, length, false, &m_size);
}

VYRTSBuffer::~VYRTSBuffer() {}
