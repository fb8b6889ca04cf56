// Routing of a received stream control text to the end it concerns.
#pragma once

#include "Utils/VYTypes.h"

class VYNStreamOut;
class VYNStreamIn;

namespace vy_stream {

// Unscrambles text in place (link key, peer version as the mode), reads it
// (bencode or compact form, up to its first NUL) and hands acknowledgements
// and loss reports to `out`, last-sequence queries to `in`. Returns the
// command number read; 0 for text that does not parse.
u16 DispatchStreamControl(char* text, u16 len, u16 peerVersion, VYNStreamOut* out, VYNStreamIn* in);

}  // namespace vy_stream
