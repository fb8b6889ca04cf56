#include "Utils/VYThread.h"

#include "Utils/VYLog.h"

VYThread::VYThread() : m_thread(), m_started(false), m_done(false) {}

VYThread::~VYThread() {
    if (m_started) {
        pthread_join(m_thread, nullptr);
        m_started = false;
    }
}

bool VYThread::StartVYThread() {
    if (m_started) return true;
    if (pthread_create(&m_thread, nullptr, &VYThread::Entry, this) != 0) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "AI Create fail \n");
        return false;
    }
    m_started = true;
    return true;
}

void VYThread::WaitForVYThread() {
    if (m_started) m_done.WaitVYEvent(0);
}

void* VYThread::Entry(void* self) {
    VYThread* thread = static_cast<VYThread*>(self);
    LOG_Print(LOG_LEVEL_DEBUG, __FILE__, __func__, __LINE__, "Start New Thread");
    thread->ThreadMain();
    thread->m_done.SetVYEvent();
    return nullptr;
}
