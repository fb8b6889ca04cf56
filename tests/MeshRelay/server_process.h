// The test server (tools/wanserver) as a child process, spoken to through
// its standard input and output. Closing its input stops it.
#pragma once

#include <string>

#include "support/child_process.h"

namespace {

class ServerProcess : public vytest::ChildProcess {
public:
    using ChildProcess::ChildProcess;
    void Command(const std::string& line) { Say(line); }
};

}  // namespace
