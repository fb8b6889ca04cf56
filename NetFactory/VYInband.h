// Texts inside control packets, and the in-band search protocol that the WAN
// UDP transport and the LAN broadcast transport both speak: a search
// ("MainCmd" 24) is answered with 25 and the own id, and every command of
// 24 to 27 goes up with the own id and the sender's id as "DSTVYID".
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "Utils/VYCmdPacket.h"
#include "Utils/VYTypes.h"

// The text at offset in count bytes, up to its NUL or the end of the bytes.
std::string VYTextAt(const char* data, size_t count, size_t offset);
// A received prefix (the head, and a sub-code) followed by a rewritten text.
std::vector<char> VYPrefixedText(const char* prefix, size_t prefixLength, const std::string& text);

enum VYInbandAction {
    VYIB_IGNORE,           // anonymous, our own echo, or not a command of 24-27
    VYIB_PASS_UP,          // `up` goes to the listener
    VYIB_ANSWER_PASS_UP,   // `answer` goes back to the searcher, then `up` goes up
};

// Reads one in-band command text for a node whose own id is ownId.
VYInbandAction VYInbandCommand(const std::string& text, u32 ownId, VYCmdPacket& answer, VYCmdPacket& up);
