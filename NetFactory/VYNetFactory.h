// The net factory: the map from descriptor to pollable object, the poll set
// and the poll thread that serves them.
//
// The poll thread holds the factory lock for a whole pass, so every
// callback runs under it. Adding or changing a registration never waits for
// a pass: when another thread holds the lock the change is queued and made
// at the start of the next pass. So a thread that holds locks of its own
// (a session's sender, a server's table) can never wait on the poll thread
// while the poll thread waits on it. Removal does wait, since the caller is
// about to close the descriptor and must know no callback is still running.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "NetFactory/NetFactory.h"
#include "NetFactory/PNetReactor.h"
#include "Utils/VYThread.h"

class VYNetFactory : public VYThread, public NetFactory {
public:
    VYNetFactory();
    // Stops the thread; objects still registered are left to their owners,
    // which find the factory gone.
    ~VYNetFactory() override;

    // Builds the poll set and starts the poll thread.
    bool Start() override;
    // Ends the poll thread and drops the poll set; later registrations do nothing.
    void Stop() override;
    void AddReactor(NetReactor* reactor) override;
    void ModifyReactor(NetReactor* reactor) override;
    void RemoveReactor(NetReactor* reactor) override;
    void SetLockEnd() override;
    void AttachReactor(NetReactor* reactor) override;
    void DetachReactor(NetReactor* reactor) override;

    // One pass; false when nothing was ready (the thread then sleeps 1 ms).
    bool PollingReactor();
    void OnReadReactor(int fd);
    void OnWriteReactor(int fd);
    void OnExceptReactor(int fd);

    // The poll set's capacity and count, 0 when there is none.
    int PollCapacity();
    int PollCount();

protected:
    void ThreadMain() override;

private:
    enum Change { kAdd, kModify };

    NetReactor* Find(int fd);
    void Request(Change change, NetReactor* reactor);
    // The lock is held.
    void ApplyQueued();
    void Apply(Change change, NetReactor* reactor);

    std::atomic<bool> m_stop;
    bool m_stopped;
    std::recursive_mutex m_lock;  // the factory lock
    std::map<int, NetReactor*> m_reactors;
    std::unique_ptr<PNetReactor> m_poll;

    std::mutex m_queueLock;  // leaf lock: taken last, never held across a call
    std::vector<std::pair<Change, NetReactor*>> m_queued;

    std::mutex m_attachedLock;  // leaf lock
    std::set<NetReactor*> m_attached;
};
