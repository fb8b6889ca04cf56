// The poll set: a contiguous array of poll entries in registration order,
// passed whole to one poll call per turn. It grows by doubling and shrinks
// by moving the tail down; there is always a free entry after the last one.
#pragma once

#include <poll.h>

#include <vector>

#include "NetFactory/NetReactor.h"

class VYNetFactory;

class PNetReactor : public NetReactor {
public:
    enum { kInitialCapacity = 32 };

    // owner is called back for every ready descriptor; null calls nobody.
    explicit PNetReactor(VYNetFactory* owner);
    ~PNetReactor() override;

    using NetReactor::AddReactor;
    using NetReactor::ModifyReactor;
    using NetReactor::RemoveReactor;

    bool Create() override;
    void Close() override;
    // One poll with a zero time-out; false when nothing was ready or the
    // call failed.
    bool PollingReactor() override;
    // Appends an entry; false, with the entries unchanged, when the array
    // cannot grow.
    bool AddReactor(int fd, bool read, bool write) override;
    // The first entry of fd; true also when there is none.
    bool ModifyReactor(int fd, bool read, bool write) override;
    bool RemoveReactor(int fd) override;

    int Capacity() const { return static_cast<int>(m_entries.size()); }
    int Count() const { return m_count; }
    const pollfd& Entry(int index) const { return m_entries[index]; }

private:
    static void MakeFree(pollfd& entry);
    int Find(int fd) const;

    VYNetFactory* m_owner;
    std::vector<pollfd> m_entries;
    int m_count;
};
