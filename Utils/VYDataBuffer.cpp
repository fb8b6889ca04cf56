/*
 * Copies the caller's bytes into owned storage through CopyPayload, adding a NUL for non-zero
 * types. Type-0 buffers are stamped with the VYMSGetTick value taken when they are built.
 */
#include "Utils/VYDataBuffer.h"

#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"
#include "Utils/payload_detail.h"

VYDataBuffer::VYDataBuffer() : m_tick(0), m_size(0), m_type(0) {}

VYDataBuffer::VYDataBuffer(const char* source, u16 length, u16 type) : m_tick(0), m_size(0), m_type(type) {
    if (!source || length == 0) return;
    m_data = vy_detail::CopyPayload(source, length, type != 0, &m_size);
    if (!m_data) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "MALLOC SIZE FAIL! len = %d\n",
                  static_cast<int>(length));
        return;
    }
    // Only raw bytes that wait to be written carry a time; texts keep tick 0.
    if (type == 0) m_tick = static_cast<u32>(VYMSGetTick());
}

VYDataBuffer::~VYDataBuffer() {}
