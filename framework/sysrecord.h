// The framework's system record, shared by its start, sending and login
// sources; not for use outside framework/.
#pragma once

#include <atomic>

#include "Utils/VYLog.h"
#include "framework/init.h"

#define FW_LOG(level, ...) LOG_Print(level, "framework", __func__, __LINE__, __VA_ARGS__)

namespace fw_detail {

struct SysRecord {
    std::atomic<sys_callback> callback{cbignore};
    std::atomic<int> wan{-1};  // -1 not started, 7 started, then the server link's last status
    std::atomic<int> lan{-1};  // -1 off, else InitLAN's result
};

SysRecord& sys();
fw_session session();
void report(int code, char* text, int length);
// Posts the connect-failure report carrying the current login request.
void post_sign_failure();

}  // namespace fw_detail
