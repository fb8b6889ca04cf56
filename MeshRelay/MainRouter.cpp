/*
 * Implements the router behind the flat API. It owns at most one WAN and one LAN node manager;
 * each is created by its Init call and deleted by UnInit or by the destructor, and both are built
 * on the transport factory whose shared state the constructor opens and the destructor closes
 * last. Calls from the flat API go to the matching manager after a null check, with a fixed
 * fallback result when that manager is absent. In the other direction the managers call the four
 * On* methods. Each loads its callback once from an atomic global, drops the report when the
 * callback is null, and strips the packet head before passing data on.
 */
#include "MeshRelay/MainRouter.h"

#include <string.h>

#include <string>

#include "Utils/VYLog.h"

std::atomic<WANCallBack> g_systemCallBack{nullptr};
std::atomic<LANCallBack> g_lanCallBack{nullptr};
std::atomic<u32> gPacetSize{0};

MainRouter* MainRouter::CreateMainRouter(EPTransportFactory* factory) { return new MainRouter(factory); }

void MainRouter::DestoryMainRouter(MainRouter* router) { delete router; }

// A null factory is replaced by DefaultTransportFactory() before OpenShared runs on it.
MainRouter::MainRouter(EPTransportFactory* factory)
    : m_pEPNodeManger(nullptr),
      m_pEPLANodeManger(nullptr),
      m_factory(factory ? factory : DefaultTransportFactory()) {
    // Opened once per router, before either manager is built on this factory, and closed in the
    // destructor only after both managers are deleted.
    m_factory->OpenShared();
}

// Every transport is gone before the shared reactor stops.
MainRouter::~MainRouter() {
    delete m_pEPNodeManger;
    m_pEPNodeManger = nullptr;
    delete m_pEPLANodeManger;
    m_pEPLANodeManger = nullptr;
    m_factory->CloseShared();
}

int MainRouter::InitWAN(WANCallBack callback) {
    if (m_pEPNodeManger) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "!!!");
        return 0;
    }
    // The manager is built before the callback is published, so any report it raises while
    // starting meets the previous callback or none.
    m_pEPNodeManger = new EPNodeManger(this, 0, true, m_factory);
    g_systemCallBack = callback;
    return 1;
}

void MainRouter::UnInitWAN() {
    if (!m_pEPNodeManger) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "!!!");
        return;
    }
    delete m_pEPNodeManger;
    m_pEPNodeManger = nullptr;
    // The callback is cleared only after the manager is deleted, so reports raised during its
    // teardown still reach the caller.
    g_systemCallBack = nullptr;
}

// The server's candidates: the login port over UDP and TCP, then port 8000
// and the web ports over TCP. The caller's record is the scratch record
// and keeps the last candidate's port and protocol.
int MainRouter::ConRemoteHostInfo(_VYHOSTInfo* host) {
    if (!m_pEPNodeManger || !host) return -1;
    EPNodeManger* manager = m_pEPNodeManger;
    manager->DelSysConnect();
    // The priority comes from the protocol the caller asked for, read before the code below
    // rewrites host->protocol: 1 for WANUDP, 2 for anything else.
    manager->SetConPriority(host->protocol == VYNetProto::WANUDP ? 1 : 2);
    if (!manager->CreateLocalSrv()) return -1;
    const u16 login = host->port;
    // Candidates are numbered 1, 2, 3 and so on in the order they are added. Login port 443 over
    // UDP gives UDP 443 (1), TCP 443 (2), TCP 8000 (3), then TCP 81, 8080 and 80 (4 to 6). Login
    // port 80 over UDP gives UDP 80 (1), UDP 8000 (2), then TCP 81, 8080 and 80 (3 to 5).
    u16 dataId = 0;
    auto add = [&](u16 port) {
        host->port = port;
        manager->AddRemoteHostInfo(*host, 0, ++dataId, 0, 0);
    };
    if (login != 8000 && login != 2628 && login != 53) {
        host->protocol = VYNetProto::WANUDP;
        add(login);
    }
    if (login != 80 && login != 81 && login != 8080) {
        host->protocol = VYNetProto::TCPDirect;
        add(login);
    }
    add(8000);  // over whichever protocol the record holds now
    host->protocol = VYNetProto::TCPDirect;
    for (u16 port : {81, 8080, 80}) add(port);
    // The list is committed as a whole, after all candidates are in.
    manager->CommitRemoteHostInfo(0, false);
    return 1;
}

int MainRouter::Write(const _VYPacketInfo* info, char* data, u16 len) {
    // Without a manager or info the data is dropped; the result is 0 either way, so the caller
    // learns nothing about the send.
    if (m_pEPNodeManger && info) m_pEPNodeManger->WritePipeData(*info, data, len);
    return 0;
}

void MainRouter::SetMonPortInfo(const char* text, u16 len) {
    if (!m_pEPNodeManger) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "m_pEPNodeManger  !!!");
        return;
    }
    m_pEPNodeManger->SetMonHostInfoList(text, len);
}

int MainRouter::InitLAN(LANCallBack callback) {
    if (m_pEPLANodeManger) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "!!!");
        return -1;
    }
    // Unlike InitWAN, the callback is published before the manager exists, so LAN reports raised
    // while the manager starts are delivered.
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
    // Null or empty data is refused here with -1 before it reaches the manager.
    if (!m_pEPLANodeManger || !info || !data || len == 0) return -1;
    return m_pEPLANodeManger->WritePipeData(dst, *info, data, len);
}

int MainRouter::GetLANEPNodeInfo(u16 id, char* buffer, short length) {
    // The buffer is checked first, so a bad buffer gives -1 even without LAN, while a missing
    // manager gives 0.
    if (!buffer || length == 0) return -1;
    return m_pEPLANodeManger ? m_pEPLANodeManger->GetLANEPNodeInfo(id, buffer, length) : 0;
}

int MainRouter::LANConRemoteHostInfo(u16 id) {
    return m_pEPLANodeManger ? m_pEPLANodeManger->LANConRemoteHostInfo(id) : -1;
}

void MainRouter::LanReFlash(const char* text, u16 length) {
    if (m_pEPLANodeManger) m_pEPLANodeManger->ReFlash(text, length);
}

int MainRouter::GetLANMacIP(char* buffer, u16 size) {
    if (!m_pEPLANodeManger || !buffer) return -1;
    const std::string& tag = m_pEPLANodeManger->GetMacIPTag();
    // The copy includes the NUL, so the buffer needs tag.size() + 1 bytes: a 12-character tag fits
    // a size of 13 and is refused at a size of 12.
    if (tag.size() >= size) return -1;
    memcpy(buffer, tag.c_str(), tag.size() + 1);
    return static_cast<int>(tag.size());
}

int MainRouter::LANStreamSettled(u16 id, u32 quietMs, u32 since, u32* gen) {
    return m_pEPLANodeManger ? m_pEPLANodeManger->StreamSettled(id, quietMs, since, gen) : -1;
}

int MainRouter::LANHasUnsentData() { return m_pEPLANodeManger && m_pEPLANodeManger->HasUnsentData() ? 1 : 0; }

void MainRouter::OnUpdatePipeStatus(u32 id, u16 status) {
    // The callback is loaded once, so a concurrent UnInitWAN cannot change it between the null
    // check and the call.
    WANCallBack callback = g_systemCallBack;
    if (!callback) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "Wan Stop !");
        return;
    }
    // A running pipe is reported under its own id. Any other status goes out with id 0, and only
    // when the id is 65534 or less, so such a status for a larger id is dropped.
    if (status == VYNETS_PIPERUN)
        callback(id, status, 0, nullptr);
    else if (id <= 65534)
        callback(0, status, 0, nullptr);
}

void MainRouter::OnReceivePipeData(_RTSHead& head, char* packet, u16 len) {
    WANCallBack callback = g_systemCallBack;
    if (!callback) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "Wan Stop !");
        return;
    }
    // Every received byte counts toward the total, head included, even for packets that are
    // dropped afterwards.
    gPacetSize += len;
    // The length check keeps the subtraction below from wrapping: a len shorter than
    // VY_RTS_HEAD_SIZE would otherwise give a payload length near 65535.
    if (!packet || len < VY_RTS_HEAD_SIZE) return;
    u16 payloadLength = static_cast<u16>(len - VY_RTS_HEAD_SIZE);
    switch (head.type) {
    case VYTP_OCMD:
        // Server commands always go out with id 0, whatever head.id holds.
        callback(0, VYTP_OCMD, payloadLength, packet + VY_RTS_HEAD_SIZE);
        return;
    case VYTP_RTP: case VYTP_INBAND:
        callback(head.id, head.type, payloadLength, packet + VY_RTS_HEAD_SIZE);
        return;
    default:
        return;
    }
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
    // Only the low 16 bits of the head id become the channel: an id of 0x00020005 gives channel 5.
    u16 channel = static_cast<u16>(head.id & 0xFFFF);
    switch (head.type) {
    case VYTP_OCMD: case VYTP_RTP: case VYTP_INBAND:
        if (!packet || len < VY_RTS_HEAD_SIZE) return;
        callback(who, channel, head.type, static_cast<u16>(len - VY_RTS_HEAD_SIZE), packet + VY_RTS_HEAD_SIZE);
        return;
    case VYTP_TEST:
        // Test packets skip the length check and go out whole, head included, with len unchanged.
        callback(who, channel, VYTP_TEST, len, packet);
        return;
    default:
        return;
    }
}
