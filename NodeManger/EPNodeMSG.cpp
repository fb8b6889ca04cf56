/*
 * Copies a head text and an optional body into owned buffers, so the caller's own may be freed
 * afterwards.
 */
#include "NodeManger/EPNodeMSG.h"

#include <string.h>

#include <new>

#include "Utils/VYLog.h"

EPNodeMSG::EPNodeMSG(const char* head, const char* body, u16 bodySize) : m_bodySize(0) {
    if (!head) head = "";
    size_t headLength = strlen(head);
    m_head.reset(new (std::nothrow) char[headLength + 1]);
    // A failed head allocation skips the body as well: the message then reads as empty text, size
    // 0.
    if (!m_head) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "error 389382\n");
        return;
    }
    memcpy(m_head.get(), head, headLength + 1);
    if (!body) return;
    m_body.reset(new (std::nothrow) char[bodySize + 1u]);
    if (!m_body) return;
    memcpy(m_body.get(), body, bodySize);
    m_body[bodySize] = '\0';
    m_bodySize = bodySize;
}

EPNodeMSG::~EPNodeMSG() = default;
