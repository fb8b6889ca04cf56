// Calls the client does not serve yet: each refuses (-1) or does nothing.
// The features that serve them replace their entries here one by one.
#include "clientapi/clientapi_internal.h"

extern "C" {

int DoLanReadSdData(int, int, int, int) { return -1; }
int DoLocalMonDeletePhoto(int, int, const char*) { return -1; }
int DoLanDowSdData(char*, int, const char*, int) { return -1; }
int DoMonSDReadData(const char*, int, int, int) { return -1; }
int DoMonDeletePhoto(const char*, int, const char*) { return -1; }
int DoMonDowSdData(char*, const char*, const char*, int) { return -1; }

// Handlers the LAN and WAN dispatch reach before their features exist.
void OnReLocalMonSDReadData(Dict*, const char*, u32) {}
void CallbackSdDataServer(unsigned, const char*, int, int) {}
int ISIframe(const char*, int) { return -1; }

}  // extern "C"
