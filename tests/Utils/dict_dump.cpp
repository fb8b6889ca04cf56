// Writes the bencode text of a nested message built through the flat Dict
// functions to standard output, for a decoder of another origin to check.
#include <stdio.h>

#include <string>

#include "Utils/cpacket.h"

using namespace std::string_literals;

int main() {
    Dict* d = DictCreate(nullptr, 0);
    DictSetStr(d, "MainCmd", "101");
    DictSetInt(d, "SubCmd", -2147483647 - 1);
    DictSetStr(d, "Empty", "");
    Dict* body = DictNewDict(d, "Body");
    DictSetStr(body, "Callid", "0f3a-77");
    Dict* inner = DictNewDict(body, "Inner");
    DictSetInt(inner, "Depth", 3);
    DictSetStr(inner, "Text", "x=1;y=^equal");
    // Integers, lists and bytes with NULs come only from received text.
    const std::string received = "d4:Listli1e3:a\0bd1:ki-7eelee3:Inti42ee"s;
    DictUpdate(inner, received.data(), received.size());
    DictSetStr(d, "Last", "end");

    char* text = nullptr;
    const int length = DictEncodeAlloc(&text, d);
    DictDestroy(d);
    if (length <= 0) return 1;
    const bool ok = fwrite(text, 1, static_cast<size_t>(length), stdout) == static_cast<size_t>(length);
    DictEncodeFree(text);
    return ok ? 0 : 1;
}
