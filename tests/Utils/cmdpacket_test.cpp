// VYCmdPacket and VYChameleon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/VYCmdPacket.h"
#include "Utils/VYDiag.h"

using namespace std::string_literals;

// The compact form spells VYID out as 4294967295, while the bencode form carries it as the text
// "-1"; both read back as 4294967295 when converted to unsigned int, so one packet type accepts
// either form.
TEST(CmdPacket, BothTextFormsReadAlike) {
    VYCmdPacket compact("MainCmd=24;VYID=4294967295;Ip=10.0.0.1;");
    VYCmdPacket bencode("d7:MainCmd2:244:VYID2:-12:Ip8:10.0.0.1e");
    for (VYCmdPacket* p : {&compact, &bencode}) {
        EXPECT_EQ(static_cast<int>(p->GetParam("MainCmd")), 24);
        EXPECT_EQ(static_cast<std::string>(p->GetParam("Ip")), "10.0.0.1");
    }
    EXPECT_EQ(static_cast<unsigned int>(compact.GetParam("VYID")), 4294967295u);
    EXPECT_EQ(static_cast<unsigned int>(bencode.GetParam("VYID")), 4294967295u);
    // Text that is neither form leaves the packet empty, so it is written as the empty dictionary
    // "de".
    EXPECT_EQ(VYCmdPacket("not a message").PacketToString(), "de");
    // every byte is parsed, NULs included
    EXPECT_EQ(static_cast<std::string>(VYCmdPacket("d1:a3:x\0ye"s).GetParam("a")), "x");
}

// Numbers are stored as signed 32-bit text, and reading converts that text to the width and sign
// asked for.
TEST(CmdPacket, NumbersConvertByWidthAndSign) {
    VYCmdPacket p;
    p.SetParam("u", 4294967295u);
    p.SetParam("big", 65536);
    p.SetParam("l", 3000000000UL);
    p.SetParam("s", "  12abc"s);
    // 4294967295u is written "-1", and 3000000000UL is written "-1294967296", because 3000000000 -
    // 4294967296 = -1294967296.
    EXPECT_EQ(p.PacketToString(), "d1:u2:-13:big5:655361:l11:-12949672961:s7:  12abce");
    EXPECT_EQ(static_cast<unsigned int>(p.GetParam("u")), 4294967295u);
    EXPECT_EQ(static_cast<int>(p.GetParam("u")), -1);
    // "-1" narrowed to 16 unsigned bits gives 65535, and "65536" gives 0, since 65536 mod 65536 =
    // 0.
    EXPECT_EQ(static_cast<unsigned short>(p.GetParam("u")), 65535);
    EXPECT_EQ(static_cast<unsigned short>(p.GetParam("big")), 0);
    EXPECT_EQ(static_cast<long>(p.GetParam("l")), -1294967296L);
    // Leading spaces are skipped and the digits stop at the first letter, so "  12abc" reads as
    // 12.
    EXPECT_EQ(static_cast<int>(p.GetParam("s")), 12);

    // A missing key yields a value that converts to zero, false and empty text rather than
    // failing.
    const VYChameleon absent = p.GetParam("absent");
    EXPECT_EQ(static_cast<int>(absent), 0);
    EXPECT_EQ(static_cast<unsigned short>(absent), 0);
    EXPECT_FALSE(static_cast<bool>(absent));
    EXPECT_EQ(static_cast<std::string>(absent), "");
}

// Setting a key again replaces its value in its first place, even when the type changes; an empty
// key is ignored, and text is kept only up to its first NUL.
TEST(CmdPacket, SettersReplaceInPlaceAndRefuseEmptyKeys) {
    VYCmdPacket p;
    p.SetParam("a", 1);
    p.SetParam("b", 2);
    p.SetParam("a", "x"s);
    p.SetParam("", 5);
    p.SetParam("c", "x\0y"s);  // text up to its first NUL
    EXPECT_EQ(p.PacketToString(), "d1:a1:x1:b1:21:c1:xe");
}

// A nested dictionary is handed out as its bencode text, which can be parsed again as a packet of
// its own.
TEST(CmdPacket, NestedDictionaryTravelsAsText) {
    VYCmdPacket p("d1:nd1:x1:11:yi2eee");
    const std::string text = p.GetParam("n");
    EXPECT_EQ(text, "d1:x1:11:yi2ee");
    VYCmdPacket inner(text);
    EXPECT_EQ(static_cast<int>(inner.GetParam("y")), 2);

    // 8159 bytes of text are handed out, 8160 are not
    const std::string fits = "d1:nd1:x8149:" + std::string(8149, 'v') + "ee";
    // 1 + 3 + 5 + 8150 + 1 = 8160 bytes, one past what is handed out, so the value converts to
    // empty text.
    const std::string tooLong = "d1:nd1:x8150:" + std::string(8150, 'v') + "ee";
    EXPECT_EQ(static_cast<std::string>(VYCmdPacket(fits).GetParam("n")).size(), 8159u);
    EXPECT_EQ(static_cast<std::string>(VYCmdPacket(tooLong).GetParam("n")).size(), 0u);
    // A list value also converts to empty text.
    EXPECT_EQ(static_cast<std::string>(VYCmdPacket("d1:lli1eee").GetParam("l")), "");
}

TEST(CmdPacket, TextForms) {
    VYCmdPacket empty;
    EXPECT_EQ(empty.PacketToString(), "de");
    EXPECT_EQ(empty.PacketToCompactString(), "");

    VYCmdPacket p;
    p.SetParam("cmd", ";;;;;;;;"s);  // its compact form is longer than its bencode form
    p.SetParam("n", 7);
    const std::string compact = p.PacketToCompactString();
    // Each ";" in a value becomes "^scolon", and reading the compact text back restores the
    // semicolons.
    EXPECT_EQ(compact, "cmd=^scolon^scolon^scolon^scolon^scolon^scolon^scolon^scolon;n=7;");
    EXPECT_EQ(static_cast<std::string>(VYCmdPacket(compact).GetParam("cmd")), ";;;;;;;;");

    VYCmdPacket nested("d1:a1:x1:nd1:b1:yee");
    // Resetting the peer diagnostics first lets this report out whatever earlier tests printed; a
    // nested dictionary cannot be carried in the compact form, so the result is empty.
    VYPeerDiagReset();
    testing::internal::CaptureStderr();
    EXPECT_EQ(nested.PacketToCompactString(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Encode old fail: value type=4\n");
}

// Copy construction and assignment both copy the nested dictionary, so changing the copy leaves
// the original alone, and assignment drops the "old" entry.
TEST(CmdPacket, CopiesAreDeep) {
    VYCmdPacket original("d1:nd1:x1:1ee");
    VYCmdPacket copy(original);
    VYCmdPacket assigned;
    assigned.SetParam("old", 1);
    assigned = original;
    copy.SetParam("n", "replaced"s);
    EXPECT_EQ(original.PacketToString(), "d1:nd1:x1:1ee");
    EXPECT_EQ(copy.PacketToString(), "d1:n8:replacede");
    EXPECT_EQ(assigned.PacketToString(), "d1:nd1:x1:1ee");
}

// Each row gives a text and what it converts to as u64, double, bool and unsigned long.
TEST(Chameleon, Conversions) {
    struct Case {
        const char* text;
        unsigned long long u64;
        double real;
        bool flag;
        unsigned long ul;
    };
    // "-1" gives 0 as u64 but wraps to the maximum as unsigned long; "1.5e3" gives 1 as an integer
    // but 1500 as a double; only "true" is true.
    const std::vector<Case> cases = {
        {"", 0, 0, false, 0},
        {"true", 0, 0, true, 0},
        {"18446744073709551615", 18446744073709551615ull, 18446744073709551615.0, false, 18446744073709551615ul},
        {"-1", 0, -1, false, 18446744073709551615ul},
        {"1.5e3", 1, 1500, false, 1},
        {"x7", 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const VYChameleon v(c.text);
        EXPECT_EQ(static_cast<unsigned long long>(v), c.u64);
        EXPECT_DOUBLE_EQ(static_cast<double>(v), c.real);
        EXPECT_EQ(static_cast<bool>(v), c.flag);
        EXPECT_EQ(static_cast<unsigned long>(v), c.ul);
    }

    // Assignment stores the value as text: a bool as "true", and a double to six significant
    // digits, so 3.14159265 becomes "3.14159".
    VYChameleon v;
    v = 42;
    EXPECT_EQ(static_cast<std::string>(v), "42");
    v = true;
    EXPECT_EQ(static_cast<std::string>(v), "true");
    v = 18446744073709551615ull;
    EXPECT_EQ(static_cast<std::string>(v), "18446744073709551615");
    v = 3.14159265;
    EXPECT_EQ(static_cast<std::string>(v), "3.14159");
    EXPECT_EQ(static_cast<std::string>(VYChameleon(0.5)), "0.5");
}
