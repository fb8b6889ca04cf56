/*
 * Decides from one presence text whether the camera answers it: the text is parsed into a Dict,
 * three of its keys are tested, and the Dict is then freed.
 */
#include "presence.h"

#include "Utils/cpacket.h"

namespace camsim {

bool AnswersPresence(const std::string& text, int userType) {
    Dict* presence = DictCreate(text.data(), text.size());
    bool client = DictGetStr(presence, "status") && !DictGetStr(presence, "bootproto") &&
                  DictGetInt(presence, "userType") != userType;
    DictDestroy(presence);
    return client;
}

}  // namespace camsim
