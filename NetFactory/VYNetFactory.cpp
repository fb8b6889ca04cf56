/*
 * Implements the factory's poll loop and its registration table. Start builds the poll set and
 * starts the thread. Each pass of that thread takes the factory lock, applies any queued
 * registration changes and then polls once. The poll set reports ready descriptors through OnRead,
 * OnWrite and OnExcept, which look the owner up in m_reactors. Add and Modify go through Request
 * and may be queued, while Remove and Detach wait for the lock and also drop that object's queued
 * changes. The attached set lets the destructor tell every object that is still alive that the
 * factory is gone.
 */
#include "NetFactory/VYNetFactory.h"

#include <algorithm>

#include "Utils/VYUtilAPI.h"

VYNetFactory::VYNetFactory() : m_stop(false), m_stopped(false) {}

VYNetFactory::~VYNetFactory() {
    // Stop comes first so the poll thread has ended before the table is cleared under the lock.
    Stop();
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_reactors.clear();
    std::lock_guard<std::mutex> attached(m_attachedLock);
    for (NetReactor* reactor : m_attached) reactor->FactoryGone();
    m_attached.clear();
}

bool VYNetFactory::Start() {
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        // Once stopped, the factory never starts again.
        if (m_stopped) return false;
        if (!m_poll) {
            std::unique_ptr<PNetReactor> poll(new PNetReactor(this));
            if (!poll->Create()) {
                // The poll set is closed before the unique_ptr drops it.
                poll->Close();
                return false;
            }
            m_poll = std::move(poll);
        }
    }
    // The thread is started after the lock is released, because its first pass takes that lock.
    return StartVYThread();
}

void VYNetFactory::Stop() {
    // A second Stop, such as the destructor's call after an explicit one, returns at once.
    if (m_stopped) return;
    m_stopped = true;
    m_stop.store(true);
    // The thread must end before the poll set is closed, so that no pass runs on a closed set.
    WaitForVYThread();
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (m_poll) m_poll->Close();
    m_poll.reset();
    std::lock_guard<std::mutex> queued(m_queueLock);
    // Changes still queued are dropped, since Apply would ignore them without a poll set anyway.
    m_queued.clear();
}

void VYNetFactory::ThreadMain() {
    while (!m_stop.load()) {
        if (!PollingReactor()) VYSleep(1);
    }
}

bool VYNetFactory::PollingReactor() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // Changes queued while another thread held the lock are applied here, before the pass reads
    // the poll set.
    ApplyQueued();
    if (!m_poll) return false;
    return m_poll->PollingReactor();
}

NetReactor* VYNetFactory::Find(int fd) {
    const auto it = m_reactors.find(fd);
    return it == m_reactors.end() ? nullptr : it->second;
}

void VYNetFactory::OnReadReactor(int fd) {
    if (NetReactor* reactor = Find(fd)) reactor->OnRead();
}

void VYNetFactory::OnWriteReactor(int fd) {
    if (NetReactor* reactor = Find(fd)) reactor->OnWrite();
}

void VYNetFactory::OnExceptReactor(int fd) {
    if (NetReactor* reactor = Find(fd)) reactor->OnExcept();
}

void VYNetFactory::AddReactor(NetReactor* reactor) { Request(kAdd, reactor); }

void VYNetFactory::ModifyReactor(NetReactor* reactor) { Request(kModify, reactor); }

// Applied now when the table is free, else queued for the poll thread's
// next pass: a caller never waits for a pass to end.
void VYNetFactory::Request(Change change, NetReactor* reactor) {
    if (!reactor) return;
    // The mutex is recursive, so a callback on the poll thread, which already holds it, gets the
    // lock and applies the change at once.
    std::unique_lock<std::recursive_mutex> guard(m_lock, std::try_to_lock);
    if (!guard.owns_lock()) {
        std::lock_guard<std::mutex> queued(m_queueLock);
        m_queued.emplace_back(change, reactor);
        return;
    }
    // Changes queued earlier are applied first, so they keep their order ahead of this one.
    ApplyQueued();
    Apply(change, reactor);
}

void VYNetFactory::ApplyQueued() {
    std::vector<std::pair<Change, NetReactor*>> queued;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        queued.swap(m_queued);
    }
    for (const auto& change : queued) Apply(change.first, change.second);
}

// Reads the object's descriptor and interest as they are now, so a queued
// change that comes late still leaves the latest state.
void VYNetFactory::Apply(Change change, NetReactor* reactor) {
    if (!m_poll) return;
    const int fd = reactor->GetSocketHandle();
    if (fd < 0) return;
    const int mask = reactor->GetReactor();
    const bool read = (mask & NetReactor::kRead) != 0;
    const bool write = (mask & NetReactor::kWrite) != 0;
    NetReactor* current = Find(fd);
    if (change == kModify) {
        // A modify is applied only for the object that owns the descriptor; for an unregistered
        // descriptor it does nothing and never adds it.
        if (current == reactor) m_poll->ModifyReactor(fd, read, write);
        return;
    }
    if (current) {
        // A descriptor already watched: the entry stays, its owner changes.
        m_reactors[fd] = reactor;
        m_poll->ModifyReactor(fd, read, write);
        return;
    }
    // The map gets an entry only when the poll set accepted the descriptor.
    if (m_poll->AddReactor(fd, read, write)) m_reactors[fd] = reactor;
}

void VYNetFactory::RemoveReactor(NetReactor* reactor) {
    if (!reactor) return;
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    {
        std::lock_guard<std::mutex> queued(m_queueLock);
        // Dropping the queued changes keeps a pending add from registering the object again after
        // its removal.
        m_queued.erase(std::remove_if(m_queued.begin(), m_queued.end(),
                                      [reactor](const std::pair<Change, NetReactor*>& c) {
                                          return c.second == reactor;
                                      }),
                       m_queued.end());
    }
    if (!m_poll) return;
    const int fd = reactor->GetSocketHandle();
    // Nothing is removed when another object has since taken over the descriptor.
    if (Find(fd) != reactor) return;
    m_reactors.erase(fd);
    m_poll->RemoveReactor(fd);
}

void VYNetFactory::SetLockEnd() {}

void VYNetFactory::AttachReactor(NetReactor* reactor) {
    std::lock_guard<std::mutex> guard(m_attachedLock);
    m_attached.insert(reactor);
}

// The object is being destroyed: whatever it left registered or queued goes.
void VYNetFactory::DetachReactor(NetReactor* reactor) {
    {
        std::lock_guard<std::mutex> guard(m_attachedLock);
        m_attached.erase(reactor);
    }
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    {
        std::lock_guard<std::mutex> queued(m_queueLock);
        m_queued.erase(std::remove_if(m_queued.begin(), m_queued.end(),
                                      [reactor](const std::pair<Change, NetReactor*>& c) {
                                          return c.second == reactor;
                                      }),
                       m_queued.end());
    }
    // Every entry is scanned, since the object may own several descriptors.
    for (auto it = m_reactors.begin(); it != m_reactors.end();) {
        if (it->second != reactor) {
            ++it;
            continue;
        }
        if (m_poll) m_poll->RemoveReactor(it->first);
        it = m_reactors.erase(it);
    }
}

int VYNetFactory::PollCapacity() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // This is 0 before Start or after Stop.
    return m_poll ? m_poll->Capacity() : 0;
}

int VYNetFactory::PollCount() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_poll ? m_poll->Count() : 0;
}
