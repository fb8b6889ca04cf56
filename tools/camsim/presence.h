// Which LAN presences the simulated camera answers with its own.
#pragma once

#include <string>

namespace camsim {

// A client's presence (a status, another user type) is answered; a
// camera's, which carries its network settings ("bootproto"), never is,
// whatever its user type: two cameras of different types would answer each
// other for as long as they run.
bool AnswersPresence(const std::string& text, int userType);

}  // namespace camsim
