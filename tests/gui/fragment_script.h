// Fragment sequences for the tile and recorder tests, written as tokens
// "<frame><fragment code>": "A3 A2 A1" hands frame A in three pieces marked
// first, middle and last; "A3 B0" a first piece of A, then B whole. Each
// frame is cut into as many pieces as tokens name it, handed in token order.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fragtest {

struct Piece {
    char frame;
    short fragment;
    std::string bytes;
};

inline std::vector<Piece> pieces(const std::string& script, const std::map<char, std::string>& frames)
{
    std::vector<std::pair<char, short>> tokens;
    std::map<char, int> count;
    std::istringstream words(script);
    for (std::string t; words >> t;) {
        tokens.emplace_back(t[0], static_cast<short>(std::stoi(t.substr(1))));
        ++count[t[0]];
    }
    std::map<char, int> handed;
    std::vector<Piece> out;
    for (const auto& [frame, fragment] : tokens) {
        const std::string& bytes = frames.at(frame);
        const size_t n = static_cast<size_t>(count[frame]);
        const size_t i = static_cast<size_t>(handed[frame]++);
        const size_t from = bytes.size() * i / n;
        const size_t to = bytes.size() * (i + 1) / n;
        out.push_back({frame, fragment, bytes.substr(from, to - from)});
    }
    return out;
}

} // namespace fragtest
