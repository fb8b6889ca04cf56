// The simulated camera's network settings: what its presence announces
// (addresses, "bootproto", "MacIP", the WiFi attributes) and the commands
// that change them. Every LAN device gets these commands; only the camera
// named by "MacIP" acts on one: by its MAC address, or by the instance tag
// that its LAN node announces as "MacIP" (what a client reads and sends).
#pragma once

#include <string>

struct Dict;

namespace camsim {

enum class NetAction {
    None,     // not a network command
    Ignored,  // names another camera
    Changed,  // "NetConfig" or "700": the presence changed
    Reboot,   // "ResetSystem"
    Scan,     // 703: a WiFi scan for this camera
};

void NetInit(const std::string& mac);
const std::string& NetMac();
// The LAN node's instance tag, once the node runs.
void NetSetTag(const std::string& tag);
// The presence's network items in compact form, each ending in ";".
std::string NetPresenceItems();
// Applies a command taken in at code 100.
NetAction NetCommand(Dict* command);

}  // namespace camsim
