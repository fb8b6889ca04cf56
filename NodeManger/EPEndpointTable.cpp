/*
 * Keeps the node's endpoints in a map from EPID to an owned EPNode, behind a reader-writer lock.
 * Open, Close, CloseAll and ResetIds take the write lock. WithEndpoint holds the read lock while
 * its callback runs, so a node cannot leave the map during the callback. Close and CloseAll take
 * nodes out of the map under the lock and delete them only after it is released.
 */
#include "NodeManger/EPEndpointTable.h"

#include <memory>

#include "Utils/VYAutoRWLock.h"
#include "Utils/VYLog.h"

namespace {

// Read and write modes of VYAutoRWLock.
enum { WRITE_LOCK = 0, READ_LOCK = 1 };

}  // namespace

EPEndpointTable::EPEndpointTable(EPNodeMessage* listener, EPTransportFactory* factory)
    : m_listener(listener), m_factory(factory) {}

EPEndpointTable::~EPEndpointTable() { CloseAll(); }

u32 EPEndpointTable::NextEPID() {
    // Tries up to 100 ids after the last one, skipping 0 and any id still in use. m_lastEPID wraps
    // as a u32, so after 0xFFFFFFFF comes 0, which is skipped, then 1; it keeps its advance even
    // when no id is found.
    for (int tries = 0; tries < 100; ++tries) {
        ++m_lastEPID;
        if (m_lastEPID != 0 && m_EPNodeMap.find(m_lastEPID) == m_EPNodeMap.end()) return m_lastEPID;
    }
    return 0;
}

u32 EPEndpointTable::Open(_VYHOSTInfo& local, u32 self, u16* listenPort) {
    VYAutoRWLock write(&m_lock, WRITE_LOCK);
    u32 EPID = NextEPID();
    if (EPID == 0) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "no free EPID");
        return 0;
    }
    // The unique_ptr owns the node until the map takes it, so a start that fails deletes it here.
    std::unique_ptr<EPNode> node(new EPNode(m_listener, self, EPID, m_factory));
    // An endpoint without a transport could never report a status.
    if (!node->RunNetEP(local) || !node->HasTransport()) return 0;
    if (listenPort) *listenPort = node->GetEPListenPort();
    m_EPNodeMap[EPID] = node.release();
    return EPID;
}

void EPEndpointTable::Close(u32 EPID) {
    std::unique_ptr<EPNode> doomed;
    {
        VYAutoRWLock write(&m_lock, WRITE_LOCK);
        auto it = m_EPNodeMap.find(EPID);
        if (it == m_EPNodeMap.end()) return;
        doomed.reset(it->second);
        m_EPNodeMap.erase(it);
    }
}

void EPEndpointTable::CloseAll() {
    std::map<u32, EPNode*> doomed;
    {
        VYAutoRWLock write(&m_lock, WRITE_LOCK);
        doomed.swap(m_EPNodeMap);
    }
    // The map was emptied under the lock, so no reader reaches these nodes while they are deleted.
    for (auto& entry : doomed) delete entry.second;
}

void EPEndpointTable::ResetIds() {
    VYAutoRWLock write(&m_lock, WRITE_LOCK);
    // Only the counter is reset: live endpoints keep their ids, and NextEPID steps past them.
    m_lastEPID = 0;
}

bool EPEndpointTable::WithEndpoint(u32 EPID, const std::function<void(EPNode&)>& use) {
    VYAutoRWLock read(&m_lock, READ_LOCK);
    auto it = m_EPNodeMap.find(EPID);
    if (it == m_EPNodeMap.end()) return false;
    use(*it->second);
    return true;
}
