// The framework over the fake net with session control wired in and one
// registered driver class ("src.Cam", "sink.Show") built on the fake local
// class.
#pragma once

#include "framework/device_harness.h"
#include "framework/rsc.h"

namespace rsc_harness {

inline const char* Retrieve() { return "src.Cam,sink.Show"; }
inline const char* ObjectInfo() { return "Type=src;"; }
inline DevClass g_cls;

class Framework : public harness::Framework {
public:
    void SetUp() override {
        fw_set_session(rsc_session());
        harness::Framework::SetUp();
        g_cls = *fakes::Local();
        g_cls.Retrieve = Retrieve;
        g_cls.GetObjectInfo = ObjectInfo;
        SysRegisterDev(&g_cls);
    }
    void TearDown() override {
        harness::Framework::TearDown();
        fw_set_session(nullptr);
    }
};

inline int AllowAll(u32, u32) { return 1; }
inline const rsc_access_policy kCamera{AllowAll, nullptr};

}  // namespace rsc_harness
