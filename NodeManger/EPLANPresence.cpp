/*
 * Builds the LAN presence text, a bencode dictionary of the time offset, a timestamp and fixed
 * client fields in the older compact encoding; RandomTagNumber supplies the numbers for instance
 * tags.
 */
#include "NodeManger/EPLANPresence.h"

#include "Utils/VYRandom.h"
#include "Utils/bencode.h"
#include "Utils/cpacket.h"

int LocalUTCOffset(time_t now) {
    struct tm local {}, utc {};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // Example: at UTC+8 without daylight saving, local 20:00 and UTC 12:00 both go through mktime
    // as local times, and their difference is 28800.
    utc.tm_isdst = 0;
    return static_cast<int>(mktime(&local) - mktime(&utc));
}

std::string ComposeLANPresence(time_t now) {
    Dict* dict = DictCreate(nullptr, 0);
    if (!dict) return std::string();
    DictSetInt(dict, "TIME", LocalUTCOffset(now));
    // endTime is now cut to 32 bits.
    DictSetInt(dict, "endTime", static_cast<int>(static_cast<i32>(now)));
    DictSetStr(dict, "MainCmd", "LocalData");
    DictSetStr(dict, "userType", "vyclient");
    DictSetInt(dict, "status", 1);
    std::string text;
    u32 size = DictEncodedSizeOld(dict);
    if (size > 0) {
        text.resize(size);
        int written = DictEncodeOld(&text[0], size, dict);
        // A failed encode leaves the text empty.
        text.resize(written > 0 ? static_cast<size_t>(written) : 0);
    }
    DictDestroy(dict);
    return text;
}

u32 RandomTagNumber() { return VYRandomRange(0, 0x7FFFFFFF); }
