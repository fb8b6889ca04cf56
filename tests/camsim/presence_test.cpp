// Which LAN presences the simulated camera answers with its own.
#include "tools/camsim/presence.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* presence;
    bool answered;
};

TEST(CamsimPresence, AnswersClientsOnlyNeverAnotherCamera) {
    // The camera asking is of user type 321.
    const Case cases[] = {
        // Clients: the program's own form, and a test node that names itself
        // and dials cameras (it counts on their answers).
        {"MainCmd=LocalData;TIME=3600;endTime=1765789200;userType=vyclient;status=1;", true},
        {"MainCmd=LocalData;userType=1;devid=N1;Count=1;status=1;VERSION=80;", true},
        // Cameras, of another user type too: two of them answered each other forever.
        {"MainCmd=LocalData;userType=322;devid=cam2;Count=1;status=1;VERSION=80;ver=1.0.0;errorcod=0;"
         "netmask=255.0.0.0;netwet=127.0.0.1;dns0=127.0.0.1;bootproto=static;MacIP=00:11:22:33:44:0c;",
         false},
        {"MainCmd=LocalData;userType=313;devid=cam9;status=1;bootproto=dhcp;", false},
        // A peer of our own type, a presence without a status, and no presence at all.
        {"MainCmd=LocalData;userType=321;devid=cam1;status=1;", false},
        {"MainCmd=LocalData;userType=vyclient;", false},
        {"", false},
        {"not a presence", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(camsim::AnswersPresence(c.presence, 321), c.answered) << c.presence;
}

}  // namespace
