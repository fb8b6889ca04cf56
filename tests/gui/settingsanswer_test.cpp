// The texts the maintenance commands read by position, and the table of
// settings requests that admits one answer within 30 s.
#include <gtest/gtest.h>

#include "gui/VYSettingsAnswer.h"

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

TEST(SettingsAnswerTest, MacOfTheNetworkText) {
    const struct {
        const char* text;
        const char* mac;
    } cases[] = {
        {"ip=192.168.1.10;mask=255.255.255.0;wet=192.168.1.1;dns=8.8.8.8;mac=00:11:22:33:44:55;flag=1;ver=80;"
         "status=1;",
         "00:11:22:33:44:55"},
        {"a=1;b=2;c=3;d=4;mac=AA^scolonBB;", "AA;BB"},  // escaped as the client API writes it
        {"a=1;b=2;c=3;d=4;mac=", ""},
        {"a=1;b=2;c=3;mac=00:11;e=5;", ""},             // not the fifth item
        {"a=1;b=2;c=3;d=4;", ""},
        {"", ""},
        {";;;;mac=1;", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8(vyMacOfNetworkText(QString::fromLatin1(c.text))), c.mac) << c.text;
}

TEST(SettingsAnswerTest, AccountAnswerSplitsOffItsDeviceId) {
    QString id = "untouched", body = "untouched";
    ASSERT_TRUE(vySplitAccountAnswer("a=1;b=2;devid=CAMT1", &id, &body));
    EXPECT_EQ(utf8(id), "CAMT1");
    EXPECT_EQ(utf8(body), "a=1;b=2;");
    for (const char* bad : {"", "devid=CAMT1", "a=1;b=2;", "a=1;devid=", "a=1;devid"}) {
        id = body = "untouched";
        EXPECT_FALSE(vySplitAccountAnswer(QString::fromLatin1(bad), &id, &body)) << bad;
        EXPECT_EQ(utf8(id), "untouched");
        EXPECT_EQ(utf8(body), "untouched");
    }
}

TEST(SettingsAnswerTest, ARequestTakesOneAnswerWithinItsTime) {
    VYSettingsRequests r;
    r.add(200, "A", true, 1000);
    EXPECT_FALSE(r.take(201, "A", true, 1000));   // other kind
    EXPECT_FALSE(r.take(200, "A", false, 1000));  // other side
    EXPECT_FALSE(r.take(200, "B", true, 1000));   // other device
    EXPECT_TRUE(r.take(200, "A", true, 1000 + VYSettingsRequests::kPendingMs));
    EXPECT_FALSE(r.take(200, "A", true, 1001));   // taken

    // Too late: the request stays until it is handed out as unanswered.
    r.add(200, "A", true, 1000);
    EXPECT_FALSE(r.take(200, "A", true, 1001 + VYSettingsRequests::kPendingMs));
    EXPECT_EQ(r.takeExpired(1001 + VYSettingsRequests::kPendingMs).size(), 1);
    EXPECT_EQ(r.pending(), 0);

    // Asking again renews the time.
    r.add(201, "A", false, 0);
    r.add(201, "A", false, 20000);
    EXPECT_EQ(r.pending(), 1);
    EXPECT_TRUE(r.take(201, "A", false, 45000));
}

TEST(SettingsAnswerTest, TheTableStaysBounded) {
    VYSettingsRequests r;
    for (int n = 0; n < 3 * VYSettingsRequests::kMaxPending; ++n)
        r.add(200, QString::number(n), true, n);
    EXPECT_EQ(r.pending(), VYSettingsRequests::kMaxPending);
    EXPECT_FALSE(r.take(200, "0", true, 500));  // the oldest gave way
    EXPECT_TRUE(r.take(200, QString::number(3 * VYSettingsRequests::kMaxPending - 1), true, 500));
    // Expired requests leave when they are handed out.
    EXPECT_EQ(r.takeExpired(1000000).size(), VYSettingsRequests::kMaxPending - 1);
    EXPECT_EQ(r.pending(), 0);
}

TEST(SettingsAnswerTest, UnansweredRequestsAreHandedOutOnceInDeadlineOrder) {
    VYSettingsRequests r;
    r.add(200, "A", true, 0, 30000, "alarm of A");
    r.add(703, "B", true, 1000, 5000, "scan of B");
    r.add(124, "C", false, 2000, 30000, "list of C");
    EXPECT_EQ(utf8(r.latestNote()), "list of C");
    EXPECT_TRUE(r.takeExpired(6000).isEmpty());  // the deadline itself is in time

    const QList<VYSettingsRequests::Request> first = r.takeExpired(6001);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].kind, 703);
    EXPECT_EQ(utf8(first[0].devid), "B");
    EXPECT_EQ(utf8(first[0].note), "scan of B");
    EXPECT_TRUE(first[0].isLocal);

    const QList<VYSettingsRequests::Request> rest = r.takeExpired(40000);
    ASSERT_EQ(rest.size(), 2);
    EXPECT_EQ(utf8(rest[0].devid), "A");
    EXPECT_EQ(utf8(rest[1].devid), "C");
    EXPECT_FALSE(rest[1].isLocal);
    EXPECT_TRUE(r.takeExpired(40000).isEmpty());
    EXPECT_EQ(utf8(r.latestNote()), "");

    // An answered request is never handed out; the note falls back to the
    // newest that still waits.
    r.add(200, "A", true, 0, 30000, "first");
    r.add(201, "A", true, 0, 30000, "second");
    EXPECT_TRUE(r.take(201, "A", true, 10));
    EXPECT_EQ(utf8(r.latestNote()), "first");
    EXPECT_TRUE(r.take(200, "A", true, 10));
    EXPECT_TRUE(r.takeExpired(100000).isEmpty());
}

}  // namespace
