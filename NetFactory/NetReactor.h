// A pollable object of the net factory: it names a descriptor, says whether
// it wants to read and write, and is called back on the poll thread.
#pragma once

#include <atomic>

#include "NetFactory/NetFactory.h"

class NetReactor {
public:
    enum { kRead = 1, kWrite = 2 };

    // Binds the object to the factory running now (none: registration does nothing).
    NetReactor();
    virtual ~NetReactor();
    NetReactor(const NetReactor&) = delete;
    NetReactor& operator=(const NetReactor&) = delete;

    // The descriptor to watch; -1 in the base.
    virtual int GetSocketHandle();
    // The interest mask: kRead and kWrite.
    virtual int GetReactor();
    virtual bool Create();
    virtual void Close();
    virtual bool PollingReactor();

    // Poll-set operations; only the poll set does anything with them.
    virtual bool AddReactor(int fd, bool read, bool write);
    virtual bool ModifyReactor(int fd, bool read, bool write);
    virtual bool RemoveReactor(int fd);

    // Registration with the factory. Removal waits for a poll pass that is
    // running on another thread, so a removed object is never called again.
    virtual void AddReactor();
    virtual void RemoveReactor();
    virtual void ModifyReactor();

    // Turn one interest bit on or off; the factory hears only of changes.
    virtual void EnableRead(bool on);
    virtual void EnableWrite(bool on);

    // Called on the poll thread.
    virtual void OnRead();
    virtual void OnWrite();
    virtual void OnExcept();

    virtual void SetLockEnd();

    // The factory is going away: forget it.
    void FactoryGone();

protected:
    // For the poll set itself, which the factory owns and drives directly.
    explicit NetReactor(NetFactory* factory);

private:
    void EnableBit(int bit, bool on);

    std::atomic<NetFactory*> m_factory;
    std::atomic<int> m_mask;
};
