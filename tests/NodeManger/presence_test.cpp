/*
 * Checks the LAN presence text and the per-manager instance tag. Each zone case sets TZ through a
 * scoped guard, so that LocalUTCOffset and ComposeLANPresence see that zone and the previous TZ is
 * back before the next case starts. The tag test builds two managers over one in-memory factory.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <regex>
#include <string>

#include "NodeManger/EPLANPresence.h"
#include "NodeManger/EPLANodeManger.h"
#include "NodeManger/fake_lan.h"

namespace {

// Holds TZ for one scope: the constructor records whether TZ was set and its text, and the
// destructor puts that back or unsets it. tzset runs after each change because the C library reads
// TZ only then.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        const char* old = getenv("TZ");
        m_had = old != nullptr;
        if (m_had) m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    std::string m_old;
};

TEST(LanPresence, AnnouncementTextCarriesZoneOffsetAndTime) {
    const time_t winter = 1700000000;  // November 2023
    const time_t summer = 1690000000;  // July 2023
    struct Case {
        const char* zone;
        time_t when;
        int offset;
    };
    // POSIX TZ texts count hours west of UTC, so the sign flips: CET-1 gives +3600, EST5 gives
    // -18000, and IST-5:30 gives 5.5 × 3600 = 19800 seconds.
    const Case cases[] = {
        {"UTC0", winter, 0},
        {"CET-1", winter, 3600},
        {"EST5", winter, -18000},
        {"IST-5:30", winter, 19800},
        // The UTC side is converted with daylight saving off, so a zone in
        // summer time still announces its standard offset.
        {"CET-1CEST,M3.5.0,M10.5.0/3", summer, 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        ZoneGuard zone(c.zone);
        EXPECT_EQ(LocalUTCOffset(c.when), c.offset);
        EXPECT_EQ(ComposeLANPresence(c.when), "TIME=" + std::to_string(c.offset) + ";endTime=" +
                                                  std::to_string(c.when) +
                                                  ";MainCmd=LocalData;userType=vyclient;status=1;");
    }
    // endTime is a signed 32-bit number.
    ZoneGuard zone("UTC0");
    // 0x80000000 is 2147483648; read as a signed 32-bit value it wraps to -2147483648, and that is
    // what the text must carry.
    EXPECT_NE(ComposeLANPresence(static_cast<time_t>(0x80000000LL)).find("endTime=-2147483648;"),
              std::string::npos);
}

TEST(LanPresence, EveryManagerHasItsOwnInstanceTag) {
    FakeLan lan;
    FakeFactory factory(lan);
    EPLANodeManger a(nullptr, true, &factory), b(nullptr, true, &factory);
    // A tag is two decimal numbers joined by a plus sign. Two managers from the same factory must
    // still get different tags.
    const std::regex tag("[0-9]+\\+[0-9]+");
    EXPECT_TRUE(std::regex_match(a.GetMacIPTag(), tag)) << a.GetMacIPTag();
    EXPECT_TRUE(std::regex_match(b.GetMacIPTag(), tag)) << b.GetMacIPTag();
    EXPECT_NE(a.GetMacIPTag(), b.GetMacIPTag());
}

}  // namespace
