/*
 * Assembles frames by tracking in m_state how far a run of fragments has got, copying each piece
 * into one buffer of kMaxFrame bytes. add() notes whether a partial frame was held, lets take()
 * decide the step, then sets the lost flag. take() rejects bad lengths, resets on a whole or first
 * fragment, and accepts a middle or last one only while a run is open. Every failing case falls
 * through to one reset and Dropped.
 */
#include "gui/VYFrameAssembler.h"

#include <cstring>

VYFrameAssembler::Step VYFrameAssembler::add(int fragment, const char* data, int length)
{
    // Example: with a first and a middle held (state 2), a new first fragment is Held, but partial
    // was true, so lost() reports the abandoned frame.
    const bool partial = m_state != 0;
    const Step step = take(fragment, data, length);
    m_lost = step == Step::Dropped || (partial && (fragment == kWhole || fragment == kFirst));
    return step;
}

VYFrameAssembler::Step VYFrameAssembler::take(int fragment, const char* data, int length)
{
    if (length < 0 || (length > 0 && data == nullptr)) {
        reset();
        return Step::Dropped;
    }
    switch (fragment) {
    case kWhole:
        // A whole frame is not copied: the caller keeps using its own data, and only the partial
        // run is dropped.
        reset();
        return Step::Whole;
    case kFirst:
        reset();
        if (!m_buffer)
            m_buffer.reset(new char[kMaxFrame]);
        if (!append(data, length))
            break;
        m_state = kFirst;
        return Step::Held;
    case kMiddle:
        if (m_state == 0 || !append(data, length))
            break;
        m_state = kMiddle;
        return Step::Held;
    case kLast:
        if (m_state == 0 || !append(data, length))
            break;
        // The state returns to 0 but m_length stays, so data() and size() keep the frame until the
        // next add resets them.
        m_state = 0;
        return Step::Complete;
    default:
        break;
    }
    reset();
    return Step::Dropped;
}

bool VYFrameAssembler::append(const char* data, int length)
{
    // Compared as a subtraction so m_length + length cannot overflow: with 204000 bytes held, a
    // 1000-byte piece fails because 1000 exceeds 800.
    if (length > kMaxFrame - m_length)
        return false;
    if (length > 0)
        std::memcpy(m_buffer.get() + m_length, data, static_cast<size_t>(length));
    m_length += length;
    return true;
}

void VYFrameAssembler::reset()
{
    m_length = 0;
    m_state = 0;
}

void VYFrameAssembler::release()
{
    reset();
    m_buffer.reset();
}
