// The one place where an endpoint gets its transport. Tests put in-memory
// transports behind it; the program uses DefaultTransportFactory().
#pragma once

#include "Utils/VYTypes.h"
#include "netfactory/VYNetCodes.h"

class EPNode;
class VYNetBase;

class EPTransportFactory {
public:
    virtual ~EPTransportFactory() = default;

    // Process-wide state of the transports (the TCP reactor): opened by the
    // router object's constructor, closed by its destructor after every
    // transport is gone.
    virtual void OpenShared() {}
    virtual void CloseShared() {}

    // A new transport of `kind` (never VYTK_NONE) that reports to the
    // matching listener base of `node`; not yet running. Null when none can
    // be built.
    virtual VYNetBase* CreateTransport(VYTransportKind kind, EPNode& node, u32 ownId, u32 EPID) = 0;
};

// The factory of the real socket transports; lives as long as the process.
EPTransportFactory* DefaultTransportFactory();
