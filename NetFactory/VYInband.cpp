/*
 * Pulls NUL-bounded text out of received packets, rebuilds a packet as its received prefix plus
 * new text, and decides how a node handles an in-band command.
 */
#include "NetFactory/VYInband.h"

#include <string.h>

#include "netfactory/VYNetCodes.h"

std::string VYTextAt(const char* data, size_t count, size_t offset) {
    if (data == nullptr || count <= offset) return std::string();
    // strnlen stops at the buffer's end, so text without a NUL is cut there; a null buffer, or an
    // offset at or past count, gives an empty string.
    return std::string(data + offset, strnlen(data + offset, count - offset));
}

std::vector<char> VYPrefixedText(const char* prefix, size_t prefixLength, const std::string& text) {
    std::vector<char> run(prefix, prefix + prefixLength);
    run.insert(run.end(), text.begin(), text.end());
    return run;
}

VYInbandAction VYInbandCommand(const std::string& text, u32 ownId, VYCmdPacket& answer, VYCmdPacket& up) {
    up = VYCmdPacket(text);
    const u32 mainCmd = up.GetParam("MainCmd");
    const u32 sender = up.GetParam("VYID");
    if (sender == 0 || sender == ownId) return VYIB_IGNORE;
    VYInbandAction action = VYIB_PASS_UP;
    switch (mainCmd) {
    case VYIB_EXIT: break;
    case VYIB_ANSWER:
    case VYIB_FOUND: up.SetParam("MainCmd", static_cast<int>(VYIB_FOUND)); break;
    case VYIB_SEARCH:
        // Example, ownId 3 and a search from 7: answer copies the text with VYID 3 and MainCmd
        // ANSWER; up becomes FOUND with VYID 3 and DSTVYID 7.
        answer = up;
        answer.SetParam("VYID", static_cast<unsigned int>(ownId));
        answer.SetParam("MainCmd", static_cast<int>(VYIB_ANSWER));
        up.SetParam("MainCmd", static_cast<int>(VYIB_FOUND));
        action = VYIB_ANSWER_PASS_UP;
        break;
    default: return VYIB_IGNORE;
    }
    up.SetParam("VYID", static_cast<unsigned int>(ownId));
    up.SetParam("DSTVYID", sender);
    return action;
}
