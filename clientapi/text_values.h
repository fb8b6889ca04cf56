// A value inside the GUI's "key=value;" texts: ";" and "=" written
// "^scolon" and "^equal", as the GUI's settings helper reads them back; with
// `colon`, ":" as "^colon" too (the WiFi list's entries end in it). The
// recording fake writes its texts with it as well.
#pragma once

#include <string>

namespace clientapi_text {

inline std::string Escaped(const std::string& value, bool colon = false) {
    std::string out;
    for (char c : value) {
        if (c == ';')
            out += "^scolon";
        else if (c == '=')
            out += "^equal";
        else if (colon && c == ':')
            out += "^colon";
        else
            out += c;
    }
    return out;
}

}  // namespace clientapi_text
