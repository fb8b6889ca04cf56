// The node's endpoints by EPID, apart from the node around them: ids given
// out, endpoints started, looked up and deleted. Endpoints are reached only
// through WithEndpoint, under the table's read lock; they are deleted after
// the lock is released, once no reader can reach them. Its lock comes after
// the link lock.
#pragma once

#include <functional>
#include <map>

#include "NodeManger/EPNode.h"
#include "NodeManger/EPTransportFactory.h"
#include "Utils/VYCritSectionEX.h"
#include "Utils/VYTypes.h"

class EPEndpointTable {
public:
    // New endpoints report to `listener` through transports of `factory`.
    EPEndpointTable(EPNodeMessage* listener, EPTransportFactory* factory);
    ~EPEndpointTable();
    EPEndpointTable(const EPEndpointTable&) = delete;
    EPEndpointTable& operator=(const EPEndpointTable&) = delete;

    // Starts an endpoint on `local` for node `self` under the next free
    // EPID (at most 100 tried after the last one); 0 when none is free or
    // it does not start. `listenPort` gets the port it listens on.
    u32 Open(_VYHOSTInfo& local, u32 self, u16* listenPort = nullptr);
    void Close(u32 EPID);  // nothing when absent
    void CloseAll();
    // EPIDs start again at 1.
    void ResetIds();
    // Runs `use` on the endpoint, under the read lock; false when absent.
    bool WithEndpoint(u32 EPID, const std::function<void(EPNode&)>& use);

private:
    u32 NextEPID();  // with the write lock held

    EPNodeMessage* m_listener;
    EPTransportFactory* m_factory;
    VYCritSectionEX m_lock;
    std::map<u32, EPNode*> m_EPNodeMap;
    u32 m_lastEPID = 0;
};
