// The account password change and registration on the fake network, with
// the answers arriving on the network thread as they do in the client.
#include <gtest/gtest.h>

#include <string.h>

#include <chrono>
#include <string>
#include <thread>

#include "Utils/cpacket.h"
#include "Utils/md5.h"
#include "clientapi/client_record.h"
#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"
#include "framework/init.h"

namespace {

namespace rec = client_record;
using fake_net::Write;

class Client : public ::testing::Environment {
public:
    void SetUp() override {
        fake_net::Install();
        ASSERT_EQ(vy_InitLAN(nullptr, rec::Lan), 0);
        ASSERT_EQ(vy_InitWAN(nullptr, rec::Wan), 0);
    }
    void TearDown() override { EXPECT_EQ(vy_UnInitLAN(), 0); }
};
const ::testing::Environment* const g_client = ::testing::AddGlobalTestEnvironment(new Client);

std::string Bencode(Dict* dict) {
    char* text = nullptr;
    int n = DictEncodeAlloc(&text, dict);
    std::string out(text ? text : "", static_cast<size_t>(n));
    DictEncodeFree(text);
    DictDestroy(dict);
    return out;
}

std::string Digest(const char* password) {
    char out[32] = {0};
    MakeMD5Int64(password, strlen(password), out);
    return out;
}

bool To(const Write& w, u16 code) {
    return !w.lan && w.bytes.size() > 2 && static_cast<u8>(w.bytes[0]) == (code & 0xff) &&
           static_cast<u8>(w.bytes[1]) == code >> 8;
}

// The decoded text of the first write to the server's `code` (waits for it).
std::string Sent(u16 code, const char* key) {
    EXPECT_TRUE(fake_net::WaitWrites([code](const std::vector<Write>& writes) {
        for (const Write& w : writes)
            if (To(w, code)) return true;
        return false;
    }));
    for (const Write& w : fake_net::Writes()) {
        if (!To(w, code)) continue;
        std::string text = w.bytes.substr(2);
        Dict* dict = DictCreate(text.data(), text.size());
        std::string value = DictGetStrEx(dict, key, "(none)");
        DictDestroy(dict);
        return value;
    }
    return "";
}

// Brings the link up so that the login step sends its request; answers it
// with 334 (naming the monitor service) and the request's SEQ. The
// request's "vertype".
std::string AcceptLogin(const std::string& host) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (host != fake_net::LastHost().host && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    fake_net::InjectWan(0, VYNETS_SUCCESS, "", true);
    std::string seq = Sent(333, "SEQ");
    std::string vertype = Sent(333, "vertype");
    Dict* entry = DictCreate("AsType=337;AsCode=4001;AsName=RAZUVUdurod;", 42);
    Dict* answer = DictCreate(nullptr, 0);
    DictSetStr(answer, "SEQ", seq.c_str());
    DictSetStr(answer, "ValueN0", Bencode(entry).c_str());
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(334, Bencode(answer)), false);
    EXPECT_TRUE(rec::WaitFor("WAN 0 (null) 0"));
    fake_net::ClearWrites();
    return vertype;
}

void PasswordAnswer(int flag) {
    Dict* answer = DictCreate(nullptr, 0);
    DictSetInt(answer, "MainCmd", 25);
    DictSetInt(answer, "Flag", flag);
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(999, Bencode(answer)), false);
}

TEST(Account, AcceptedPasswordProvesTheNextChangeAndRegistrationPassesTheGate) {
    ASSERT_EQ(vy_StartLogin("bob", "secret", "10.0.0.1"), 1);
    EXPECT_EQ(AcceptLogin("10.0.0.1"), "(none)");

    EXPECT_EQ(SysUpdatePasswd(nullptr), -1);
    EXPECT_GE(SysUpdatePasswd("next1"), 0);
    EXPECT_EQ(Sent(999, "OldPsw"), Digest("secret"));
    fake_net::ClearWrites();
    PasswordAnswer(1);
    EXPECT_TRUE(rec::WaitFor("WAN 4 (null) 0"));
    EXPECT_GE(SysUpdatePasswd("next2"), 0);
    EXPECT_EQ(Sent(999, "OldPsw"), Digest("next1"));
    EXPECT_EQ(Sent(999, "Psw"), Digest("next2"));
    fake_net::ClearWrites();
    PasswordAnswer(0);
    EXPECT_TRUE(rec::WaitFor("WAN 5 (null) 0"));
    EXPECT_GE(SysUpdatePasswd("next3"), 0);
    EXPECT_EQ(Sent(999, "OldPsw"), Digest("next1")) << "a refused change leaves the password";
    fake_net::ClearWrites();

    // A settings answer on the network thread: 305, then 401 with the whole answer.
    rec::Take();
    fake_net::InjectWan(0, 3,
                        fake_net::ServerPayload(4001, "d7:MainCmd3:2376:SubCmd3:2352:To4:cam13:Psw3:a;be"), false);
    EXPECT_TRUE(rec::WaitFor("WAN 306 port=0;ftpserver=;ftpuser=;ftppswd=a^scolonb;codetype=;devid=cam1 65"));
    EXPECT_TRUE(rec::WaitFor("WAN 401 d7:MainCmd3:2376:SubCmd3:2352:To4:cam13:Psw3:a;be 0"));

    // After a logout the gate is closed; a registration opens it again.
    vy_QuitCamt();
    rec::Take();
    fake_net::ClearWrites();
    DoRegistrationUser("newbie", "pw", "n@x.net", "10.0.0.2");
    EXPECT_EQ(AcceptLogin("10.0.0.2"), "2") << "the registration's result reaches the GUI";
}

}  // namespace
