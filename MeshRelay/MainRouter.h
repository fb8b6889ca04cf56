// The router object behind the flat network API: owns the node managers and
// passes what they report to the registered callbacks.
#pragma once

#include <atomic>

#include "MeshRelay/MeshRelay.h"
#include "NodeManger/EPLANodeManger.h"
#include "NodeManger/EPLANodeMangerMessage.h"
#include "NodeManger/EPNodeManger.h"
#include "NodeManger/EPNodeMangerMessage.h"
#include "NodeManger/EPTransportFactory.h"

// The registered callbacks (null when none) and the received-byte counter.
extern std::atomic<WANCallBack> g_systemCallBack;
extern std::atomic<LANCallBack> g_lanCallBack;
extern std::atomic<u32> gPacetSize;

class MainRouter : public EPNodeMangerMessage, public EPLANodeMangerMessage {
public:
    // A null factory means the real transports.
    static MainRouter* CreateMainRouter(EPTransportFactory* factory = nullptr);
    static void DestoryMainRouter(MainRouter* router);
    ~MainRouter() override;

    // 1 when the WAN manager was made, 0 when one exists (its callback stays).
    int InitWAN(WANCallBack callback);
    void UnInitWAN();
    // Resets the server link and starts the attempts to the login host; 1
    // when they are under way, -1 without a WAN manager.
    int ConRemoteHostInfo(_VYHOSTInfo* host);
    int Write(const _VYPacketInfo* info, char* data, u16 len);
    void SetMonPortInfo(const char* text, u16 len);
    EPNodeManger* GetWANManger() const { return m_pEPNodeManger; }

    int InitLAN(LANCallBack callback);
    void UnInitLAN();
    int AddLANEP(const char* ip, u16 port);
    void RemLANEP(u16 id);
    int LANNetWrite(u16 dst, const _VYPacketInfo* info, char* data, u16 len);
    int GetLANEPNodeInfo(u16 id, char* buffer, short length);
    int LANConRemoteHostInfo(u16 id);
    void LanReFlash(const char* text, u16 length);
    int GetLANMacIP(char* buffer, u16 size);
    int LANHasUnsentData();
    int LANStreamSettled(u16 id, u32 quietMs, u32 since, u32* gen);

    void OnUpdatePipeStatus(u32 id, u16 status) override;
    void OnReceivePipeData(_RTSHead& head, char* packet, u16 len) override;
    void OnUpdateLANPipeStatus(u16 who, u16 status) override;
    void OnReceiveLANPipeData(u16 who, _RTSHead& head, char* packet, u16 len) override;

private:
    explicit MainRouter(EPTransportFactory* factory);
    MainRouter(const MainRouter&) = delete;
    MainRouter& operator=(const MainRouter&) = delete;

    EPNodeManger* m_pEPNodeManger;      // owned; null until InitWAN
    EPLANodeManger* m_pEPLANodeManger;  // owned; null until InitLAN
    EPTransportFactory* m_factory;
};

// The router object of the flat API; null before NetOpen and after NetClose.
extern std::atomic<MainRouter*> g_MainRouter;
