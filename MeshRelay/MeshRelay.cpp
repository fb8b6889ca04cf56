/*
 * Implements the flat C API over one router held in an atomic global. NetOpen and NetClose create
 * and destroy that router under a single mutex. Every other call loads the pointer, logs a warning
 * through Router when it is null, and forwards to the router with a fixed fallback result. The
 * mutex covers only creation and destruction; the forwarding calls never take it.
 */
#include "MeshRelay/MeshRelay.h"

#include <atomic>
#include <mutex>

#include "MeshRelay/MainRouter.h"
#include "Utils/VYLog.h"

// The router object; null before NetOpen and after NetClose.
std::atomic<MainRouter*> g_MainRouter{nullptr};

namespace {

// Serialises creating and destroying the router, so a racing second NetOpen
// can never build (and tear down) a second set of shared transport state.
std::mutex& RouterLifeLock() {
    // A function-local static is built on first use, so the lock exists even when NetOpen runs
    // during the static initialisation of another file.
    static std::mutex lock;
    return lock;
}

// Takes the caller's function name, so the warning names the API entry that found no router.
MainRouter* Router(const char* function) {
    MainRouter* router = g_MainRouter;
    if (!router) LOG_Print(LOG_LEVEL_WARNING, __FILE__, function, __LINE__, "!!!");
    return router;
}

}  // namespace

int NetOpen(void) {
    std::lock_guard<std::mutex> guard(RouterLifeLock());
    if (g_MainRouter) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "!!!");
        return -1;
    }
    g_MainRouter = MainRouter::CreateMainRouter();
    return 0;
}

void NetClose(void) {
    std::lock_guard<std::mutex> guard(RouterLifeLock());
    // The pointer is cleared before the router is deleted, so calls that load it afterwards see
    // null and return their fallback.
    MainRouter* router = g_MainRouter.exchange(nullptr);
    if (!router) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "!!!");
        return;
    }
    MainRouter::DestoryMainRouter(router);
}

int NetInit(WANCallBack callback) {
    // The result of InitWAN is not checked: once NetOpen succeeds, the result is 1.
    if (NetOpen() != 0) return -1;
    InitWAN(callback);
    return 1;
}

void NetUnInit(void) { NetClose(); }

int AddLocalHostInfo(const _VYHOSTInfo* host) {
    (void)host;
    // host is not used; the result only tells whether a router exists.
    return Router(__func__) ? 1 : -1;
}

int InitWAN(WANCallBack callback) {
    MainRouter* router = Router(__func__);
    if (!router) return -1;
    // The router's own result (1 or 0) is not passed on; this returns 0 whenever a router exists.
    router->InitWAN(callback);
    return 0;
}

void UnInitWAN(void) {
    if (MainRouter* router = Router(__func__)) router->UnInitWAN();
}

int ConRemoteHostInfo(_VYHOSTInfo* host) {
    MainRouter* router = Router(__func__);
    return router ? router->ConRemoteHostInfo(host) : -1;
}

int NetWrite(const _VYPacketInfo* info, char* data, u16 len) {
    if (MainRouter* router = Router(__func__)) router->Write(info, data, len);
    return 0;
}

void SetMonPortInfoList(const char* text, u16 len) {
    if (MainRouter* router = Router(__func__)) router->SetMonPortInfo(text, len);
}

int InitLAN(LANCallBack callback) {
    MainRouter* router = Router(__func__);
    return router ? router->InitLAN(callback) : -1;
}

void UnInitLAN(void) {
    if (MainRouter* router = Router(__func__)) router->UnInitLAN();
}

int AddLANEP(const char* ip, u16 port) {
    MainRouter* router = Router(__func__);
    return router ? router->AddLANEP(ip, port) : -1;
}

void RemLANEP(u16 id) {
    if (MainRouter* router = Router(__func__)) router->RemLANEP(id);
}

int LANNetWrite(u16 dst, const _VYPacketInfo* info, char* data, u16 len) {
    MainRouter* router = Router(__func__);
    return router ? router->LANNetWrite(dst, info, data, len) : -1;
}

int GetLANEPNodeInfo(u16 id, char* buffer, short length) {
    MainRouter* router = Router(__func__);
    return router ? router->GetLANEPNodeInfo(id, buffer, length) : -1;
}

int LANConRemoteHostInfo(u16 id) {
    MainRouter* router = Router(__func__);
    return router ? router->LANConRemoteHostInfo(id) : -1;
}

void LANReFlash(const char* text, u16 length) {
    if (MainRouter* router = Router(__func__)) router->LanReFlash(text, length);
}

int GetLANMacIP(char* buffer, u16 size) {
    MainRouter* router = Router(__func__);
    return router ? router->GetLANMacIP(buffer, size) : -1;
}

int LANHasUnsentData(void) {
    MainRouter* router = g_MainRouter;  // polled: no warning without router
    return router ? router->LANHasUnsentData() : 0;
}

int LANStreamSettled(u16 id, u32 quietMs, u32 since, u32* gen) {
    MainRouter* router = g_MainRouter;  // polled: no warning without router
    return router ? router->LANStreamSettled(id, quietMs, since, gen) : -1;
}

// Both bind calls do nothing and return 0.
int NetBindPipe(u32 value) {
    (void)value;
    return 0;
}

int NetUnBindPipe(u32 value) {
    (void)value;
    return 0;
}

// exchange reads and resets the counter in one atomic step, so bytes added by a receive between a
// read and a reset are not lost.
u32 GetVYNETPacetketSize(void) { return gPacetSize.exchange(0); }
