/*
 * Holds the one network function table the framework calls through; it starts as the overlay's own
 * functions, and fwnet_set swaps it atomically.
 */
#include "framework/fwnet.h"

#include <atomic>

namespace {

// Positional aggregate initialization, so the order must match the fields of fw_net.
const fw_net kOverlay = {NetOpen,   NetClose,    InitWAN, UnInitWAN,   ConRemoteHostInfo,    NetWrite,
                         InitLAN,   UnInitLAN,   AddLANEP, LANNetWrite, LANConRemoteHostInfo, LANReFlash,
                         LANStreamSettled};

std::atomic<const fw_net*> g_net{&kOverlay};

}  // namespace

extern "C" {

void fwnet_set(const fw_net* net) { g_net.store(net ? net : &kOverlay); }
const fw_net* fwnet(void) { return g_net.load(); }

}  // extern "C"
