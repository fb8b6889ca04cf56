// The codec names a device's type gives: the LAN table (a presence's
// "userType") and the WAN table (a type of the account's device list). The
// recording fake reads the same tables, so both hand the GUI the same names.
#pragma once

#include <cstring>

namespace clientapi_codecs {

struct Names {
    const char* video;
    const char* audio;  // null: the WAN table leaves the audio name as it was
};

inline Names Lan(const char* userType) {
    static const struct {
        const char* type;
        Names names;
    } table[] = {
        {"381", {"MPEG4", "PCM"}}, {"382", {"MPEG4", "PCM"}},  {"321", {"H264", "G726"}},
        {"H264", {"H264", "G726"}}, {"322", {"H264", "G711"}}, {"323", {"H264", "G711"}},
        {"331", {"H264", "PCM"}},  {"332", {"H264", "PCM"}},   {"311", {"MJPEG", "PCM"}},
        {"312", {"MJPEG", "PCM"}}, {"313", {"H264_1", "PCM"}}, {"vydvr", {"vydvr", ""}},
        {"351", {"H264", "G726"}}, {"352", {"H264", "G726"}},
    };
    for (const auto& row : table)
        if (userType && std::strcmp(userType, row.type) == 0) return row.names;
    return {"MPEG4", "G729"};
}

inline Names Wan(int type) {
    switch (type) {
        case 4: return {"vydvr", nullptr};
        case 7: case 321: case 351: case 352: return {"H264", "G726"};
        case 311: case 312: return {"MJPEG", "PCM"};
        case 313: return {"H264_1", "PCM"};
        case 322: case 323: return {"H264", "G711"};
        case 331: case 332: return {"H264", "PCM"};
        case 381: case 382: return {"MPEG4", "PCM"};
        default: return {"MPEG4", "G729"};
    }
}

}  // namespace clientapi_codecs
