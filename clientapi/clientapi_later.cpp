// Calls the client does not serve yet: each refuses (-1) or does nothing.
// The features that serve them replace their entries here one by one.
#include "clientapi/clientapi_internal.h"

extern "C" {

int vybSetLANInfo(const char*, int, int, const char*, int, int) { return -1; }
int vybSetWANInfo(const char*, int, const char*, int, int) { return -1; }
int vybGetLANInfo(const char*, int, int, int, int) { return -1; }
int vybGetWANInfo(const char*, int, int, int) { return -1; }
int vy_DoLocalMonSetAlarmEmail(int, const char*, const char*, int) { return -1; }
int vy_DoLocalSetFtpInfo(int, const char*, const char*, int) { return -1; }
int vy_DoMonSetAlarmEmail(const char*, const char*, int) { return -1; }
int vy_DoSetFtpInfo(const char*, const char*, int) { return -1; }
int vy_DoLocalGetAlarmEmail(int) { return -1; }
int vy_DoLocalGetFtpInfo(int) { return -1; }
int vy_DoGetAlarmEmail(const char*) { return -1; }
int vy_DoGetFtpInfo(const char*) { return -1; }
int DoWanAddDev(const char*, const char*, const char*, int) { return -1; }
int DoWanAddMyDev(const char*, int) { return -1; }
int DoWanDeleteDev(const char*, int) { return -1; }
int DoWanUpdateDevName(const char*, const char*, int) { return -1; }
int DoMonUpdatePasswd(const char*, const char*, int) { return -1; }
int DoSetAccessPswd(const char*, const char*, int, int) { return -1; }
int DoGetDevShareList(const char*, int) { return -1; }
int DoDeldevShareUser(const char*, const char*, int) { return -1; }
int DoWanShareDevAny(const char*, const char*, int, int) { return -1; }
int DoWanAddDevAny(const char*, const char*, int) { return -1; }
int DoRegistrationUser(const char*, const char*, const char*, const char*) { return -1; }
int DoFindUserPasswd(const char*, const char*, const char*) { return -1; }
int SysUpdatePasswd(const char*) { return -1; }
int DoSetWanInfo(const char*, const char*, int) { return -1; }
int DoWebVideoInfo(const char*, const char*) { return -1; }
int DoGetWanInfo(const void*, const char*) { return -1; }
int DoGetUserName(char*) { return -1; }
void DoMonDevResolution(const char*, int, int) {}
void DoMonStreamCbrOrVbr(const char*, int, int) {}
int DoLanReadSdData(int, int, int, int) { return -1; }
int DoLocalMonDeletePhoto(int, int, const char*) { return -1; }
int DoLanDowSdData(char*, int, const char*, int) { return -1; }
int DoMonSDReadData(const char*, int, int, int) { return -1; }
int DoMonDeletePhoto(const char*, int, const char*) { return -1; }
int DoMonDowSdData(char*, const char*, const char*, int) { return -1; }

// Handlers the LAN and WAN dispatch reach before their features exist.
void OnReLocalMonSDReadData(Dict*, const char*, u32) {}
void OnAlarmEmailInfo(Dict*, int) {}
void OnFtpInfo(Dict*, int) {}
void CallbackSdDataServer(unsigned, const char*, int, int) {}
int ISIframe(const char*, int) { return -1; }

}  // extern "C"
