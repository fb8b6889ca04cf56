// The router object behind the flat network API: owns the node managers and
// passes what they report to the registered callbacks.
#pragma once

#include <atomic>

#include "MeshRelay/MeshRelay.h"
#include "NodeManger/EPLANodeManger.h"
#include "NodeManger/EPLANodeMangerMessage.h"
#include "NodeManger/EPTransportFactory.h"

// The registered LAN callback (null when none) and the received-byte counter.
extern std::atomic<LANCallBack> g_lanCallBack;
extern std::atomic<u32> gPacetSize;

class MainRouter : public EPLANodeMangerMessage {
public:
    // A null factory means the real transports.
    static MainRouter* CreateMainRouter(EPTransportFactory* factory = nullptr);
    static void DestoryMainRouter(MainRouter* router);
    ~MainRouter() override;

    int InitLAN(LANCallBack callback);
    void UnInitLAN();
    int AddLANEP(const char* ip, u16 port);
    void RemLANEP(u16 id);
    int LANNetWrite(u16 dst, const _VYPacketInfo* info, char* data, u16 len);
    int GetLANEPNodeInfo(u16 id, char* buffer, short length);
    int LANConRemoteHostInfo(u16 id);
    void LanReFlash(const char* text, u16 length);

    void OnUpdateLANPipeStatus(u16 who, u16 status) override;
    void OnReceiveLANPipeData(u16 who, _RTSHead& head, char* packet, u16 len) override;

private:
    explicit MainRouter(EPTransportFactory* factory);
    MainRouter(const MainRouter&) = delete;
    MainRouter& operator=(const MainRouter&) = delete;

    EPTransportFactory* m_factory;
    EPLANodeManger* m_pEPLANodeManger;  // owned; null until InitLAN
};

// The router object of the flat API; null before NetOpen and after NetClose.
extern std::atomic<MainRouter*> g_MainRouter;
