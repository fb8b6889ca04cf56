// A GoogleTest test that cannot run on this machine (no namespaces, a tool
// missing) skips; where the suite must run whole (VY_TESTS_REQUIRED, set by
// CI) it fails instead, so that a check cannot pass by not running.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

inline bool VyTestsRequired() {
    const char* value = getenv("VY_TESTS_REQUIRED");
    return value && *value && std::string(value) != "0";
}

// `why` is a std::string or a C string; returns from the calling function.
#define VY_SKIP_OR_FAIL(why)                                                             \
    do {                                                                                 \
        const std::string vy_why_ = (why);                                               \
        if (VyTestsRequired()) FAIL() << "cannot run here (VY_TESTS_REQUIRED): " << vy_why_; \
        GTEST_SKIP() << vy_why_;                                                         \
    } while (0)
