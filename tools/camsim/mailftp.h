// The simulated camera's alarm e-mail and FTP settings: a set (236) stores
// them, a get (237) is answered with what is stored.
#pragma once

#include <string>

#include "Utils/VYTypes.h"

namespace camsim {

// Takes a message sent to the client code (337). True when it was a set or
// get of these settings; a get is answered to `peer` at 337 with "To" =
// `devid`.
bool MailFtpCommand(u32 peer, const char* data, u32 length, const std::string& devid);

}  // namespace camsim
