#include "Utils/VYThread.h"

#include "Utils/VYLog.h"

VYThread::VYThread() : m_thread(), m_started(false), m_joined(false) {}

VYThread::~VYThread() {
    WaitForVYThread();
    std::lock_guard<std::mutex> guard(m_joinLock);
    // Destroyed from its own thread: nobody is left to join it.
    if (m_started && !m_joined) pthread_detach(m_thread);
}

bool VYThread::StartVYThread() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_started) return true;
    if (pthread_create(&m_thread, nullptr, &VYThread::Entry, this) != 0) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "AI Create fail \n");
        return false;
    }
    m_started = true;
    return true;
}

void VYThread::WaitForVYThread() {
    pthread_t thread;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_started) return;
        thread = m_thread;
    }
    // It cannot outwait itself, and must not queue behind a joiner waiting for it.
    if (pthread_equal(pthread_self(), thread)) return;
    std::lock_guard<std::mutex> guard(m_joinLock);
    if (m_joined) return;
    pthread_join(thread, nullptr);
    m_joined = true;
}

void* VYThread::Entry(void* self) {
    VYThread* thread = static_cast<VYThread*>(self);
    LOG_Print(LOG_LEVEL_DEBUG, __FILE__, __func__, __LINE__, "Start New Thread");
    thread->ThreadMain();
    return nullptr;
}
