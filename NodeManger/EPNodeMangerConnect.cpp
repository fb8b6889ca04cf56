// Connection candidates at the dispatcher: the login thread's calls, the
// reachability results the transports pass up, and the one report of each
// destination's final failure once no lock is held.
#include "NodeManger/EPNodeManger.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYLog.h"

bool EPNodeManger::AddRemoteHostInfo(const _VYHOSTInfo& host, u16 state, u16 dataId, u32 dst, u32 EPID) {
    m_links.AddHostInfoToDstIDHostListMap(dst, host, state, dataId, EPID);
    return true;
}

bool EPNodeManger::CommitRemoteHostInfo(u32 dst, bool lanFirst) {
    bool started = m_links.CommitRemoteHostInfo(dst, lanFirst);
    ReportFailures();
    return started;
}

void EPNodeManger::DoTestConnect(const char* text, u16 len) {
    if (!text || len == 0) return;
    VYCmdPacket result(EPTextAt(text, len));
    switch (static_cast<int>(result.GetParam("Status"))) {
    case 0: m_links.DoTestConnectSuccess(result); break;
    case -1: m_links.DoTestConnectTimeOut(result); break;
    default: break;
    }
}

void EPNodeManger::ReportFailures() {
    for (u32 dst : m_links.TakeFailures()) {
        LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, "every candidate of %u failed", dst);
        if (dst == 0)
            Report(0, VYNETS_FAIL);
        else
            NotifyRouterConFail(dst);
    }
}
