// The process-wide net factory: one poll thread that serves every pollable
// object (the TCP sessions). The router object creates it before any
// transport and destroys it after the last one.
#pragma once

#include <atomic>

class NetReactor;

// The factory as the pollable objects see it. This class's own operations
// are inert; VYNetFactory is the working one.
class NetFactory {
public:
    virtual ~NetFactory() {}
    virtual bool Start() { return false; }
    virtual void Stop() {}
    virtual void AddReactor(NetReactor* /*reactor*/) {}
    virtual void ModifyReactor(NetReactor* /*reactor*/) {}
    virtual void RemoveReactor(NetReactor* /*reactor*/) {}
    virtual void SetLockEnd() {}

    // Every object that holds this factory's pointer is known to it, so that
    // a factory going away can clear the pointers it leaves behind.
    virtual void AttachReactor(NetReactor* /*reactor*/) {}
    virtual void DetachReactor(NetReactor* /*reactor*/) {}
};

// The running factory, or null; copied by each NetReactor when it is built.
extern std::atomic<NetFactory*> g_pNetFactory;

// Builds and starts the factory; false when one exists already (nothing
// changes then) or when it cannot start (it then stays published, inert).
bool CreateNetFactory();
// Stops and deletes the factory; nothing when there is none.
void DestoryNetFactory();
