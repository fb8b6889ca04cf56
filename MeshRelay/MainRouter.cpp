#include "MeshRelay/MainRouter.h"

#include "Utils/VYLog.h"

std::atomic<LANCallBack> g_lanCallBack{nullptr};
std::atomic<u32> gPacetSize{0};

MainRouter* MainRouter::CreateMainRouter(EPTransportFactory* factory) { return new MainRouter(factory); }

void MainRouter::DestoryMainRouter(MainRouter* router) { delete router; }

MainRouter::MainRouter(EPTransportFactory* factory)
    : m_factory(factory ? factory : DefaultTransportFactory()), m_pEPLANodeManger(nullptr) {
    m_factory->OpenShared();
}

// Every transport is gone before the shared reactor stops.
MainRouter::~MainRouter() {
    delete m_pEPLANodeManger;
    m_pEPLANodeManger = nullptr;
    m_factory->CloseShared();
}

int MainRouter::InitLAN(LANCallBack callback) {
    if (m_pEPLANodeManger) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "!!!");
        return -1;
    }
    g_lanCallBack = callback;
    m_pEPLANodeManger = new EPLANodeManger(this, true, m_factory);
    return 1;
}

void MainRouter::UnInitLAN() {
    if (!m_pEPLANodeManger) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "!!!");
        return;
    }
    delete m_pEPLANodeManger;
    m_pEPLANodeManger = nullptr;
    g_lanCallBack = nullptr;
}

int MainRouter::AddLANEP(const char* ip, u16 port) {
    return m_pEPLANodeManger ? m_pEPLANodeManger->JoinLAN(ip, port) : -1;
}

void MainRouter::RemLANEP(u16 id) {
    if (m_pEPLANodeManger) m_pEPLANodeManger->LeaveLAN(id);
}

int MainRouter::LANNetWrite(u16 dst, const _VYPacketInfo* info, char* data, u16 len) {
    if (!m_pEPLANodeManger || !info || !data || len == 0) return -1;
    return m_pEPLANodeManger->WritePipeData(dst, *info, data, len);
}

int MainRouter::GetLANEPNodeInfo(u16 id, char* buffer, short length) {
    if (!buffer || length == 0) return -1;
    return m_pEPLANodeManger ? m_pEPLANodeManger->GetLANEPNodeInfo(id, buffer, length) : 0;
}

int MainRouter::LANConRemoteHostInfo(u16 id) {
    return m_pEPLANodeManger ? m_pEPLANodeManger->LANConRemoteHostInfo(id) : -1;
}

void MainRouter::LanReFlash(const char* text, u16 length) {
    if (m_pEPLANodeManger) m_pEPLANodeManger->ReFlash(text, length);
}

void MainRouter::OnUpdateLANPipeStatus(u16 who, u16 status) {
    LANCallBack callback = g_lanCallBack;
    if (!callback) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "Lan Stop !");
        return;
    }
    callback(who, 0, status, 0, nullptr);
}

void MainRouter::OnReceiveLANPipeData(u16 who, _RTSHead& head, char* packet, u16 len) {
    LANCallBack callback = g_lanCallBack;
    if (!callback) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "Lan Stop !");
        return;
    }
    gPacetSize += len;
    u16 channel = static_cast<u16>(head.id & 0xFFFF);
    switch (head.type) {
    case VYTP_OCMD: case VYTP_RTP: case VYTP_INBAND:
        if (!packet || len < VY_RTS_HEAD_SIZE) return;
        callback(who, channel, head.type, static_cast<u16>(len - VY_RTS_HEAD_SIZE), packet + VY_RTS_HEAD_SIZE);
        return;
    case VYTP_TEST:
        callback(who, channel, VYTP_TEST, len, packet);
        return;
    default:
        return;
    }
}
