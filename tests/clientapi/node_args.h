#pragma once
// The words after a client_node command, taken in order: numbers, and texts
// where "null" stands for a null pointer.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace node {

class Args {
public:
    explicit Args(std::istringstream& words) {
        for (std::string w; words >> w;) words_.push_back(w);
    }
    int I() { return at_ < words_.size() ? atoi(words_[at_++].c_str()) : 0; }
    const char* S() {
        if (at_ >= words_.size()) return nullptr;
        const std::string& w = words_[at_++];
        return w == "null" ? nullptr : w.c_str();
    }

private:
    std::vector<std::string> words_;
    size_t at_ = 0;
};

}  // namespace node
