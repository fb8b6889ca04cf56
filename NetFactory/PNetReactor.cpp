/*
 * Keeps poll entries packed in m_entries[0..m_count), with the slot at m_count always free.
 * AddReactor appends, RemoveReactor shifts the later entries down, and PollingReactor polls the
 * packed prefix once and routes each result, by descriptor, to the owning VYNetFactory.
 */
#include "NetFactory/PNetReactor.h"

#include <new>

#include "NetFactory/VYNetFactory.h"

PNetReactor::PNetReactor(VYNetFactory* owner) : NetReactor(nullptr), m_owner(owner), m_count(0) {}

PNetReactor::~PNetReactor() { Close(); }

void PNetReactor::MakeFree(pollfd& entry) {
    entry.fd = -1;
    entry.events = 0;
    entry.revents = 0;
}

bool PNetReactor::Create() {
    m_count = 0;
    try {
        m_entries.assign(kInitialCapacity, pollfd());
    } catch (const std::bad_alloc&) {
        m_entries.clear();
        return false;
    }
    for (pollfd& entry : m_entries) MakeFree(entry);
    return true;
}

void PNetReactor::Close() {
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_count = 0;
}

int PNetReactor::Find(int fd) const {
    for (int i = 0; i < m_count; ++i)
        if (m_entries[i].fd == fd) return i;
    return -1;
}

bool PNetReactor::AddReactor(int fd, bool read, bool write) {
    // Growth comes one entry early so that a free slot stays after the last entry: at capacity 32,
    // adding the 32nd entry first doubles the array to 64. After Close the capacity is 0 and the
    // next add grows it to 32.
    if (m_count + 1 >= Capacity()) {
        const size_t grown = Capacity() < kInitialCapacity ? size_t{kInitialCapacity} : m_entries.size() * 2;
        try {
            pollfd free;
            MakeFree(free);
            m_entries.resize(grown, free);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    pollfd& entry = m_entries[m_count];
    entry.fd = fd;
    entry.events = 0;
    entry.revents = 0;
    // Error and hang-up are requested with either direction. ModifyReactor later changes only
    // POLLIN and POLLOUT, so they stay set.
    if (read) entry.events |= POLLIN | POLLERR | POLLHUP;
    if (write) entry.events |= POLLOUT | POLLERR | POLLHUP;
    ++m_count;
    MakeFree(m_entries[m_count]);
    return true;
}

bool PNetReactor::ModifyReactor(int fd, bool read, bool write) {
    const int i = Find(fd);
    if (i < 0) return true;
    short& events = m_entries[i].events;
    events = static_cast<short>(read ? (events | POLLIN) : (events & ~POLLIN));
    events = static_cast<short>(write ? (events | POLLOUT) : (events & ~POLLOUT));
    return true;
}

bool PNetReactor::RemoveReactor(int fd) {
    const int i = Find(fd);
    if (i < 0) return true;
    // Shifting, rather than moving the last entry into the gap, keeps the registration order.
    for (int j = i; j + 1 < m_count; ++j) m_entries[j] = m_entries[j + 1];
    --m_count;
    MakeFree(m_entries[m_count]);
    return true;
}

// A callback may add or remove entries: the count is read again at every
// step, an entry that moves down into the current index waits for the next
// pass, and a new entry has no reported events yet.
bool PNetReactor::PollingReactor() {
    if (m_count == 0) return false;
    if (poll(m_entries.data(), static_cast<nfds_t>(m_count), 0) <= 0) return false;
    for (int i = 0; i < m_count; ++i) {
        const short reported = m_entries[i].revents;
        const int fd = m_entries[i].fd;
        m_entries[i].revents = 0;
        if (reported == 0 || !m_owner) continue;
        // Error or hang-up takes precedence: the read and write callbacks are skipped for that
        // entry on this pass.
        if (reported & (POLLERR | POLLHUP)) {
            m_owner->OnExceptReactor(fd);
            continue;
        }
        if (reported & POLLIN) m_owner->OnReadReactor(fd);
        if (reported & POLLOUT) m_owner->OnWriteReactor(fd);
    }
    return true;
}
