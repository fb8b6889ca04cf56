/*
 * Takes one received control text, unscrambles it in place, and parses it as a VYCmdPacket. It
 * then routes the text by its ICMD value to the sending or the receiving end.
 */
#include "VYNStream/StreamControl.h"

#include <string.h>

#include <string>

#include "Utils/VYCmdPacket.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"
#include "VYNStream/VYNStreamIn.h"
#include "VYNStream/VYNStreamOut.h"

namespace vy_stream {

u16 DispatchStreamControl(char* text, u16 len, u16 peerVersion, VYNStreamOut* out, VYNStreamIn* in) {
    if (!text || len == 0) return 0;
    // Modifies text in place; the caller's bytes are unscrambled afterwards.
    DecodeBuf(text, len, VYGetLinkKey(), peerVersion);
    // Reads up to the first NUL or len bytes, whichever comes first.
    const VYCmdPacket message(std::string(text, strnlen(text, len)));
    const u16 cmd = message.GetParam("ICMD");
    // Commands 1 and 2 go to out and 29 to in. Any other value is only logged. The command read is
    // returned in every case, including when the target end is null.
    switch (cmd) {
    case 1:
    case 2:
        if (out)
            out->DoEventMessage(message);
        else
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "stream out Null");
        break;
    case 29:
        if (in)
            in->DoEventMessage(message);
        else
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "stream in Null");
        break;
    default:
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, ">>.DoEvent .. nCmd [%d]", cmd);
        break;
    }
    return cmd;
}

}  // namespace vy_stream
