// The simulated camera's alarm e-mail and FTP settings: a set (236) stores
// them, a get (237) is answered with what is stored. Its SD recording
// settings: a set (227) stores them and the presence announces them.
#pragma once

#include <string>

#include "Utils/VYTypes.h"

namespace camsim {

// Takes a message sent to the client code (337). True when it was a set or
// get of these settings; a get is answered to `peer` at 337 with "To" =
// `devid`, unless `answer` is false.
bool MailFtpCommand(u32 peer, const char* data, u32 length, const std::string& devid, bool answer = true);

// Takes a message sent to the client code (337). True when it was a set of
// the SD recording settings (the presence changed).
bool SdParamCommand(const char* data, u32 length);
// The presence's SD recording items in compact form, each ending in ";".
std::string SdPresenceItems();

}  // namespace camsim
