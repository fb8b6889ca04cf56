// The three local databases, checked against the sqlite3 command-line tool
// on files in a temporary folder.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/VYAlarmInfoDao.h"
#include "gui/VYLocalRecordInfoDao.h"
#include "gui/VYSDDownloadRecordDao.h"
#include "mediatools/MediaTools.h"

namespace {

using mediatest::q;
using mediatest::TempDir;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// What the sqlite3 tool prints for the statements, one row per line.
std::string cli(const std::string& db, const std::string& sql) {
    // Only the out member of the run result is returned, and tests compare it byte for byte: each
    // row ends in a newline, and a statement that yields no rows gives an empty string.
    return mediatest::run("sqlite3 " + q(db) + " " + q(sql)).out;
}

// A successful stat means the path is present; tests use this to see whether clear or
// removeWithSize deleted a recording's file.
bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Writes three bytes so a file exists on disk; only its existence matters, since the size the
// databases see is set separately through update.
void touch(const std::string& path) { mediatest::writeFile(path, "avi", 3); }

// Everything a listing delivered, in order.
struct Delivered {
    // Every type code passed to collect, in call order, end calls included, so its size is the
    // number of rows plus the number of end calls.
    std::vector<int> types;
    std::vector<_VYLocalRecordInfo> records;
    std::vector<_VYSDDownloadRecordInfo> downloads;
    std::vector<_VYAlarmInfo> alarms;
    // Payloads of calls whose type is none of the three row kinds; the listing tests expect
    // exactly one here, the size total that comes with the end call.
    std::vector<double> totals;

    // Matches the receiver signature (record, context, type); context must point at a Delivered.
    // Each row is copied by value into its vector, so later checks read the test's own copies.
    static void collect(void* record, void* context, int type) {
        auto* d = static_cast<Delivered*>(context);
        d->types.push_back(type);
        switch (type) {
        case VYROW_ALARM: d->alarms.push_back(*static_cast<_VYAlarmInfo*>(record)); break;
        case VYROW_RECORD: d->records.push_back(*static_cast<_VYLocalRecordInfo*>(record)); break;
        case VYROW_DOWNLOAD: d->downloads.push_back(*static_cast<_VYSDDownloadRecordInfo*>(record)); break;
        // Any type other than the three row codes is read as a pointer to double; in these tests
        // that is VYROW_RECORD_END or VYROW_DOWNLOAD_END carrying the total.
        default: d->totals.push_back(*static_cast<double*>(record)); break;
        }
    }
    // Begin texts in delivery order, turned into std::string so whole lists can be compared with
    // the expected order.
    std::vector<std::string> beginsOfRecords() const {
        std::vector<std::string> out;
        for (const auto& r : records) out.push_back(r.begin);
        return out;
    }
    std::vector<std::string> beginsOfDownloads() const {
        std::vector<std::string> out;
        for (const auto& r : downloads) out.push_back(r.begin);
        return out;
    }
};

// Each test gets a fresh temporary folder and three objects opened on separate database files
// inside it. SetUp asserts every init returns 0, so a failed open stops the test before its body
// runs.
class LocalDbTest : public testing::Test {
protected:
    // ASSERT_EQ is allowed here because SetUp returns void; the helper below returns a value and
    // therefore uses EXPECT_EQ.
    void SetUp() override {
        ASSERT_EQ(records_.init(recordsFile_.c_str()), 0);
        ASSERT_EQ(downloads_.init(downloadsFile_.c_str()), 0);
        ASSERT_EQ(alarms_.init(alarmsFile_.c_str()), 0);
    }
    // A recording row with a real file behind it.
    std::string addRecording(const std::string& id, const std::string& begin, int size, const std::string& name) {
        // The file is created first, so clear and removeWithSize have a real file to delete and
        // report success YES for it.
        const std::string path = dir_ / name;
        touch(path);
        EXPECT_EQ(records_.add(id.c_str(), begin.c_str(), path.c_str()), 0);
        // The path-keyed update sets end and size on every row with this path. The end date of
        // 12/31/2030 keeps it after any begin used in these tests.
        EXPECT_EQ(records_.update("12/31/2030 00:00:00", path.c_str(), size), 0);
        return path;
    }

    // Must stay declared before the three file names, because members are initialised in
    // declaration order and those names are built from dir_.
    TempDir dir_;
    const std::string recordsFile_ = dir_ / "VYRecordSqlite.db";
    const std::string downloadsFile_ = dir_ / "VYSDDownloadSqlite.db";
    const std::string alarmsFile_ = dir_ / "VYAlarmInfo.db";
    VYLocalRecordInfoDao records_;
    VYSDDownloadRecordDao downloads_;
    VYAlarmInfoDao alarms_;
};

// The .schema output must match exactly, so any change to a CREATE statement, even in quoting or
// spacing, shows up here.
TEST_F(LocalDbTest, FreshFilesHoldExactlyTheTables) {
    EXPECT_EQ(cli(recordsFile_, ".schema"),
              "CREATE TABLE VYRecord (`id` VARCHAR(32), `begin` VARCHAR(32), `end` VARCHAR(32), `size` int, "
              "`path` VARCHAR, `flag` int DEFAULT 0);\n");
    EXPECT_EQ(cli(downloadsFile_, ".schema"),
              "CREATE TABLE VYSDDownload (`id` VARCHAR(32), `begin` VARCHAR(32), `size` int, `path` VARCHAR, "
              "`flag` int DEFAULT 0);\n");
    EXPECT_EQ(cli(alarmsFile_, ".schema"),
              "CREATE TABLE VYAlarmInfoTable (`nIndex` INTEGER PRIMARY KEY, `deviceID` VARCHAR(32), "
              "`time` VARCHAR(32), `username` VARCHAR(64), `description` VARCHAR(128));\n");
    // Opening again keeps the table and its rows.
    ASSERT_EQ(records_.add("A", "01/01/2020 00:00:00", "/x.avi"), 0);
    // A second object opening the same file must keep the existing table and its one row; init
    // creates the table only when it is missing.
    VYLocalRecordInfoDao again;
    ASSERT_EQ(again.init(recordsFile_.c_str()), 0);
    EXPECT_EQ(cli(recordsFile_, "SELECT count(*) FROM VYRecord"), "1\n");
}

// The three-argument update fills end and size; the two-argument update sets flag. The untouched
// /rec/b.avi row shows a NULL end (printed by quote) and an empty size, while flag falls back to
// its DEFAULT 0.
TEST_F(LocalDbTest, RowsWrittenHereAreWhatTheToolReads) {
    ASSERT_EQ(records_.add("CAM1", "03/04/2021 05:06:07", "/rec/a.avi"), 0);
    ASSERT_EQ(records_.add("CAM1", "03/04/2021 06:00:00", "/rec/b.avi"), 0);
    ASSERT_EQ(records_.update("03/04/2021 05:16:07", "/rec/a.avi", 123456), 0);
    ASSERT_EQ(records_.update("/rec/a.avi", 2), 0);
    EXPECT_EQ(cli(recordsFile_, "SELECT id, begin, quote(end), size, path, flag FROM VYRecord ORDER BY rowid"),
              "CAM1|03/04/2021 05:06:07|'03/04/2021 05:16:07'|123456|/rec/a.avi|2\n"
              "CAM1|03/04/2021 06:00:00|NULL||/rec/b.avi|0\n");

    ASSERT_EQ(downloads_.add("CAM2", "20210304050607", "/dl/CAM2_x.avi"), 0);
    // The LL literal selects the overload that also writes size; the next call without it leaves
    // size NULL, printed as an empty field.
    ASSERT_EQ(downloads_.update("20210304050607", 1, 4096LL, "CAM2"), 0);
    ASSERT_EQ(downloads_.add("CAM2", "20210304060000", "/dl/CAM2_y.avi"), 0);
    ASSERT_EQ(downloads_.update("20210304060000", 1, "CAM2"), 0);
    EXPECT_EQ(cli(downloadsFile_, "SELECT * FROM VYSDDownload ORDER BY rowid"),
              "CAM2|20210304050607|4096|/dl/CAM2_x.avi|1\n"
              "CAM2|20210304060000||/dl/CAM2_y.avi|1\n");

    // nIndex is numbered 1, 2 by the INTEGER PRIMARY KEY. The second description, with its
    // semicolon and quotes, must come back exactly as given, and the empty username is stored as
    // an empty string.
    ASSERT_EQ(alarms_.add("CAM3", "2021-03-04 05:06:07", "user", "Motion alarm"), 0);
    ASSERT_EQ(alarms_.add("CAM3", "2021-03-04 05:07:00", "", "a;b='c'"), 0);
    EXPECT_EQ(cli(alarmsFile_, "SELECT * FROM VYAlarmInfoTable"),
              "1|CAM3|2021-03-04 05:06:07|user|Motion alarm\n"
              "2|CAM3|2021-03-04 05:07:00||a;b='c'\n");
}

TEST_F(LocalDbTest, RecordingListingsByEveryForm) {
    // Rows go in through the tool so the listings are tested against data the objects did not
    // write; the last row is an open recording with NULL end and size.
    cli(recordsFile_,
        "INSERT INTO VYRecord VALUES('A','05/01/2020 10:00:00','05/01/2020 10:10:00',100,'/a1',0);"
        "INSERT INTO VYRecord VALUES('B','05/02/2020 10:00:00','05/02/2020 10:10:00',200,'/b1',1);"
        "INSERT INTO VYRecord VALUES('A','05/03/2020 10:00:00','05/03/2020 10:10:00',400,'/a2',3);"
        "INSERT INTO VYRecord VALUES('A','05/04/2020 10:00:00',NULL,NULL,'/a3',0);");
    struct Case {
        const char* name;
        int (*call)(VYLocalRecordInfoDao&, Delivered*);
        std::vector<std::string> begins;
        double total;
    };
    // Expected results for the fixture rows. list is newest first, totalling 100+200+400, with the
    // NULL size adding nothing (700). "range and id" includes both bounds: A rows at 05/01 and
    // 05/03 give 100+400=500, in ascending order. "range" 05/02 00:00 to 05/04 00:00 keeps B and
    // A's 05/03 row (600) and drops 05/04 10:00, which is after the end. "nothing" still ends with
    // a total of 0.
    const Case cases[] = {
        {"list", [](VYLocalRecordInfoDao& d, Delivered* o) { return d.list(Delivered::collect, o); },
         {"05/04/2020 10:00:00", "05/03/2020 10:00:00", "05/02/2020 10:00:00", "05/01/2020 10:00:00"}, 700.0},
        {"range and id",
         [](VYLocalRecordInfoDao& d, Delivered* o) {
             return d.find(Delivered::collect, o, "05/01/2020 10:00:00", "05/03/2020 10:00:00", "A");
         },
         {"05/01/2020 10:00:00", "05/03/2020 10:00:00"}, 500.0},
        {"range",
         [](VYLocalRecordInfoDao& d, Delivered* o) {
             return d.find(Delivered::collect, o, "05/02/2020 00:00:00", "05/04/2020 00:00:00");
         },
         {"05/02/2020 10:00:00", "05/03/2020 10:00:00"}, 600.0},
        {"id", [](VYLocalRecordInfoDao& d, Delivered* o) { return d.find(Delivered::collect, o, "B"); },
         {"05/02/2020 10:00:00"}, 200.0},
        {"nothing", [](VYLocalRecordInfoDao& d, Delivered* o) { return d.find(Delivered::collect, o, "C"); },
         {}, 0.0},
    };
    // Every form, an empty one included, must call the receiver exactly once more after its rows,
    // with the end code and a single total.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Delivered out;
        ASSERT_EQ(c.call(records_, &out), 0);
        EXPECT_EQ(out.beginsOfRecords(), c.begins);
        ASSERT_EQ(out.totals.size(), 1u);
        EXPECT_EQ(out.totals[0], c.total);
        EXPECT_EQ(out.types.back(), VYROW_RECORD_END);
        EXPECT_EQ(out.types.size(), c.begins.size() + 1);
    }

    Delivered all;
    records_.list(Delivered::collect, &all);
    // Index 0 is the 05/04 row because list delivers newest first; its NULL end and size arrive as
    // an empty string and 0.
    const _VYLocalRecordInfo& open = all.records[0];  // still recording: NULL end and size
    EXPECT_STREQ(open.id, "A");
    EXPECT_STREQ(open.end, "");
    EXPECT_EQ(open.size, 0);
    EXPECT_STREQ(open.path, "/a3");
    // Index 2 in that newest-first order is B's 05/02 row, which has every column filled.
    const _VYLocalRecordInfo& done = all.records[2];
    EXPECT_STREQ(done.end, "05/02/2020 10:10:00");
    EXPECT_EQ(done.size, 200);
    EXPECT_EQ(done.flag, 1);
}

TEST_F(LocalDbTest, DownloadAndAlarmListingsByEveryForm) {
    // Download begins use the yyyymmddhhmmss form, so plain text order and time order agree.
    cli(downloadsFile_,
        "INSERT INTO VYSDDownload VALUES('A','20200501100000',100,'/a1',1);"
        "INSERT INTO VYSDDownload VALUES('B','20200502100000',200,'/b1',0);"
        "INSERT INTO VYSDDownload VALUES('A','20200503100000',400,'/a2',1);");
    struct Case {
        const char* name;
        int (*call)(VYSDDownloadRecordDao&, Delivered*);
        std::vector<std::string> begins;
        double total;
    };
    // The "range" case ends exactly at 20200503100000 and still includes that row, so the upper
    // bound is inclusive: 200+400 gives 600.
    const Case cases[] = {
        {"list", [](VYSDDownloadRecordDao& d, Delivered* o) { return d.list(Delivered::collect, o); },
         {"20200503100000", "20200502100000", "20200501100000"}, 700.0},
        {"range and id",
         [](VYSDDownloadRecordDao& d, Delivered* o) {
             return d.find(Delivered::collect, o, "20200501000000", "20200503235959", "A");
         },
         {"20200501100000", "20200503100000"}, 500.0},
        {"range",
         [](VYSDDownloadRecordDao& d, Delivered* o) {
             return d.find(Delivered::collect, o, "20200502000000", "20200503100000");
         },
         {"20200502100000", "20200503100000"}, 600.0},
        {"id", [](VYSDDownloadRecordDao& d, Delivered* o) { return d.find(Delivered::collect, o, "B"); },
         {"20200502100000"}, 200.0},
        {"nothing", [](VYSDDownloadRecordDao& d, Delivered* o) { return d.find(Delivered::collect, o, "C"); },
         {}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Delivered out;
        ASSERT_EQ(c.call(downloads_, &out), 0);
        EXPECT_EQ(out.beginsOfDownloads(), c.begins);
        ASSERT_EQ(out.totals.size(), 1u);
        EXPECT_EQ(out.totals[0], c.total);
        EXPECT_EQ(out.types.back(), VYROW_DOWNLOAD_END);
        EXPECT_EQ(out.types.size(), c.begins.size() + 1);
    }
    Delivered one;
    // A single id match, used to check that every column is copied into the delivered row.
    downloads_.find(Delivered::collect, &one, "B");
    EXPECT_STREQ(one.downloads[0].id, "B");
    EXPECT_STREQ(one.downloads[0].path, "/b1");
    EXPECT_EQ(one.downloads[0].size, 200);
    EXPECT_EQ(one.downloads[0].flag, 0);

    Delivered none;
    // On an empty table the alarm list returns 0 without calling the receiver at all, unlike the
    // other two objects.
    ASSERT_EQ(alarms_.list(Delivered::collect, &none), 0);
    EXPECT_TRUE(none.types.empty());  // alarm listings have no end call

    // B gets a NULL username, and the rows are inserted out of time order to expose the ordering
    // of each form.
    cli(alarmsFile_,
        "INSERT INTO VYAlarmInfoTable (deviceID,time,username,description) VALUES('A','2020-05-02 10:00:00','u','x');"
        "INSERT INTO VYAlarmInfoTable (deviceID,time,username,description) VALUES('B','2020-05-01 10:00:00',NULL,'y');"
        "INSERT INTO VYAlarmInfoTable (deviceID,time,username,description) VALUES('C','2020-05-03 10:00:00','v','z');");
    Delivered listed;
    // list orders by time, newest first: C (05-03), A (05-02), then B (05-01), whose NULL username
    // arrives as an empty string.
    ASSERT_EQ(alarms_.list(Delivered::collect, &listed), 0);
    ASSERT_EQ(listed.alarms.size(), 3u);
    EXPECT_EQ(listed.types, std::vector<int>(3, VYROW_ALARM));
    EXPECT_STREQ(listed.alarms[0].deviceID, "C");
    EXPECT_STREQ(listed.alarms[2].deviceID, "B");
    EXPECT_STREQ(listed.alarms[2].username, "");
    EXPECT_STREQ(listed.alarms[2].description, "y");
    EXPECT_STREQ(listed.alarms[2].time, "2020-05-01 10:00:00");

    Delivered found;
    // find writes "begin ..., end ..." to stderr with no newline. The inclusive range holds A and
    // B; they come in table order, so A comes before B even though B is earlier.
    CaptureStderr();
    ASSERT_EQ(alarms_.find(Delivered::collect, &found, "2020-05-01 00:00:00", "2020-05-02 23:59:59"), 0);
    EXPECT_EQ(GetCapturedStderr(), "begin 2020-05-01 00:00:00, end 2020-05-02 23:59:59");
    ASSERT_EQ(found.alarms.size(), 2u);
    EXPECT_STREQ(found.alarms[0].deviceID, "A");  // table order
    EXPECT_STREQ(found.alarms[1].deviceID, "B");

    // clear empties the alarm table; unlike the other two clears, it deletes no files.
    ASSERT_EQ(alarms_.clear(), 0);
    EXPECT_EQ(cli(alarmsFile_, "SELECT count(*) FROM VYAlarmInfoTable"), "0\n");
}

// The video search marks missing files while its listing runs: writes
// through the same object between rows do not end the listing.
TEST_F(LocalDbTest, ListingReceiverMayWriteThroughTheSameObject) {
    for (const char* path : {"/a", "/b", "/c"}) ASSERT_EQ(records_.add("A", "01/01/2020 00:00:00", path), 0);
    // A receiver that writes through the listing object itself. By row index it flags even rows 7
    // and removes odd rows: /a is flagged, /b removed, /c flagged. It counts every non-row call in
    // ends.
    struct Marker {
        VYLocalRecordInfoDao* dao;
        int rows = 0;
        int ends = 0;
        static void mark(void* record, void* context, int type) {
            auto* m = static_cast<Marker*>(context);
            if (type != VYROW_RECORD) {
                ++m->ends;
                return;
            }
            const char* path = static_cast<_VYLocalRecordInfo*>(record)->path;
            EXPECT_EQ(m->rows % 2 == 0 ? m->dao->update(path, 7) : m->dao->removeOne(path), 0);
            ++m->rows;
        }
    } marker{&records_};
    // The listing must still deliver all three rows and one end call while these writes happen,
    // and must return 0.
    ASSERT_EQ(records_.find(Marker::mark, &marker, "A"), 0);
    EXPECT_EQ(marker.rows, 3);
    EXPECT_EQ(marker.ends, 1);
    EXPECT_EQ(cli(recordsFile_, "SELECT path, flag FROM VYRecord ORDER BY rowid"), "/a|7\n/c|7\n");
}

TEST_F(LocalDbTest, LongTextsAreCutToTheirFields) {
    // Each text is longer than its field: 700 against a 640-byte path buffer, 40 against 32 for
    // id, and 200 against 128 for description.
    const std::string path(700, 'p');
    const std::string id(40, 'i');
    const std::string description(200, 'd');
    ASSERT_EQ(records_.add(id.c_str(), "01/01/2020 00:00:00", path.c_str()), 0);
    ASSERT_EQ(downloads_.add(id.c_str(), "20200101000000", path.c_str()), 0);
    ASSERT_EQ(alarms_.add(id.c_str(), "2020-01-01 00:00:00", "u", description.c_str()), 0);
    // The database keeps the full text; only the copy handed to callers is cut.
    EXPECT_EQ(cli(recordsFile_, "SELECT length(path) FROM VYRecord"), "700\n");  // stored whole

    Delivered out;
    records_.list(Delivered::collect, &out);
    downloads_.list(Delivered::collect, &out);
    alarms_.list(Delivered::collect, &out);
    // Cut to field size minus one (639, 31, 127), leaving room for the terminating NUL.
    EXPECT_EQ(std::string(out.records[0].path), path.substr(0, 639));
    EXPECT_EQ(std::string(out.records[0].id), id.substr(0, 31));
    EXPECT_EQ(std::string(out.downloads[0].path), path.substr(0, 639));
    EXPECT_EQ(std::string(out.alarms[0].deviceID), id.substr(0, 31));
    EXPECT_EQ(std::string(out.alarms[0].description), description.substr(0, 127));

    // One byte more than getFilePath may write, pre-filled with 'X', so a write past 640 bytes
    // would show at index 640.
    char buffer[641];
    memset(buffer, 'X', sizeof buffer);
    ASSERT_EQ(downloads_.getFilePath("20200101000000", id.c_str(), buffer), 0);
    EXPECT_EQ(std::string(buffer), path.substr(0, 639));
    EXPECT_EQ(buffer[640], 'X');  // nothing written past the 640 bytes
}

// Statements keyed by path alone touch every row with that path, not just the first one found.
TEST_F(LocalDbTest, PathKeyedStatementsReachEveryRowOfThePath) {
    ASSERT_EQ(records_.add("A", "01/01/2020 00:00:00", "/same.avi"), 0);
    ASSERT_EQ(records_.add("A", "01/02/2020 00:00:00", "/same.avi"), 0);
    ASSERT_EQ(records_.add("A", "01/03/2020 00:00:00", "/other.avi"), 0);
    ASSERT_EQ(records_.update("01/02/2020 01:00:00", "/same.avi", 77), 0);
    ASSERT_EQ(records_.update("/same.avi", 5), 0);
    // Both /same.avi rows get end, size and flag; /other.avi keeps NULL end and size (printed
    // empty) and flag 0.
    EXPECT_EQ(cli(recordsFile_, "SELECT end, size, flag FROM VYRecord ORDER BY rowid"),
              "01/02/2020 01:00:00|77|5\n01/02/2020 01:00:00|77|5\n||0\n");
    ASSERT_EQ(records_.removeOne("/same.avi"), 0);
    EXPECT_EQ(cli(recordsFile_, "SELECT path FROM VYRecord"), "/other.avi\n");

    ASSERT_EQ(downloads_.add("A", "20200101000000", "/same.avi"), 0);
    ASSERT_EQ(downloads_.add("B", "20200101000000", "/same.avi"), 0);
    ASSERT_EQ(downloads_.add("B", "20200102000000", "/b.avi"), 0);
    // Removing by path takes out both the A and B rows that share /same.avi; removing by begin and
    // id then takes out the remaining row.
    ASSERT_EQ(downloads_.removeOne("/same.avi"), 0);
    EXPECT_EQ(cli(downloadsFile_, "SELECT id, begin FROM VYSDDownload"), "B|20200102000000\n");
    ASSERT_EQ(downloads_.removeOne("20200102000000", "B"), 0);
    EXPECT_EQ(cli(downloadsFile_, "SELECT count(*) FROM VYSDDownload"), "0\n");
}

TEST_F(LocalDbTest, DownloadFlagAndPathLookups) {
    // Pre-filled so the test can show that a failed lookup leaves the buffer alone.
    char buffer[640] = "untouched";
    // With no matching row, getFileFlag gives 0, the same value as a stored flag of 0, and
    // getFilePath returns -1.
    EXPECT_EQ(downloads_.getFileFlag("20200101000000", "A"), 0);
    EXPECT_EQ(downloads_.getFilePath("20200101000000", "A", buffer), -1);
    EXPECT_STREQ(buffer, "untouched");

    ASSERT_EQ(downloads_.add("A", "20200101000000", "/dl/A_1.avi"), 0);
    ASSERT_EQ(downloads_.update("20200101000000", 1, 1000LL, "A"), 0);
    EXPECT_EQ(downloads_.getFileFlag("20200101000000", "A"), 1);
    // The flag lookup needs both begin and id to match; the same begin under id B finds nothing
    // and gives 0.
    EXPECT_EQ(downloads_.getFileFlag("20200101000000", "B"), 0);
    ASSERT_EQ(downloads_.getFilePath("20200101000000", "A", buffer), 0);
    EXPECT_STREQ(buffer, "/dl/A_1.avi");

    // A row with NULL path: getFilePath still returns 0 and writes an empty string.
    cli(downloadsFile_, "INSERT INTO VYSDDownload VALUES('C','20200101000000',NULL,NULL,NULL)");
    ASSERT_EQ(downloads_.getFilePath("20200101000000", "C", buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(LocalDbTest, ClearRemovesRowsAndFilesNewestFirst) {
    const std::string kept = addRecording("A", "01/01/2020 00:00:00", 1, "a.avi");
    // Never created on disk, so deleting it fails and is reported as NO, yet clear still returns 0
    // and the row still goes.
    const std::string gone = dir_ / "gone.avi";  // its file was deleted by hand
    ASSERT_EQ(records_.add("A", "12/31/2019 00:00:00", gone.c_str()), 0);
    CaptureStderr();
    ASSERT_EQ(records_.clear(), 0);
    // The report lines have no separator. Recordings go newest first: 01/01/2020 before
    // 12/31/2019.
    EXPECT_EQ(GetCapturedStderr(),
              "remove file " + kept + " success YES" + "remove file " + gone + " success NO");
    EXPECT_FALSE(exists(kept));
    EXPECT_EQ(cli(recordsFile_, "SELECT count(*) FROM VYRecord"), "0\n");

    const std::string download = dir_ / "dl.avi";
    touch(download);
    ASSERT_EQ(downloads_.add("A", "20200101000000", download.c_str()), 0);
    ASSERT_EQ(downloads_.add("A", "20200102000000", gone.c_str()), 0);
    CaptureStderr();
    ASSERT_EQ(downloads_.clear(), 0);
    EXPECT_EQ(GetCapturedStderr(),
              "remove file " + gone + " success NO" + "remove file " + download + " success YES");
    EXPECT_FALSE(exists(download));
    EXPECT_EQ(cli(downloadsFile_, "SELECT count(*) FROM VYSDDownload"), "0\n");
}

TEST_F(LocalDbTest, RangesAndOrderFollowTheCalendar) {
    // Begins use MM/DD/YYYY, where text order differs from calendar order.
    cli(recordsFile_,
        "INSERT INTO VYRecord VALUES('A','12/15/2014 08:00:00',NULL,1,'/2014',0);"
        "INSERT INTO VYRecord VALUES('A','12/15/2013 08:00:00',NULL,1,'/2013',0);"
        "INSERT INTO VYRecord VALUES('A','01/05/2014 08:00:00',NULL,1,'/2014jan',0);");
    Delivered inRange;
    // As text, "12/15/2014" sorts between "12/01/2013" and "12/31/2013", so a text compare would
    // let the 2014 row in; only the 2013 row may come back.
    ASSERT_EQ(records_.find(Delivered::collect, &inRange, "12/01/2013 00:00:00", "12/31/2013 23:59:59"), 0);
    EXPECT_EQ(inRange.beginsOfRecords(), std::vector<std::string>{"12/15/2013 08:00:00"});
    Delivered acrossYears;
    // As text, "12/01/2013" is greater than "01/31/2014", so a text range would be empty; by
    // calendar both rows fall inside, in ascending order.
    ASSERT_EQ(records_.find(Delivered::collect, &acrossYears, "12/01/2013 00:00:00", "01/31/2014 00:00:00", "A"), 0);
    EXPECT_EQ(acrossYears.beginsOfRecords(),
              (std::vector<std::string>{"12/15/2013 08:00:00", "01/05/2014 08:00:00"}));
    Delivered listed;
    records_.list(Delivered::collect, &listed);
    // Newest first by calendar. Text order would wrongly put 12/15/2013 before 01/05/2014.
    EXPECT_EQ(listed.beginsOfRecords(),
              (std::vector<std::string>{"12/15/2014 08:00:00", "01/05/2014 08:00:00", "12/15/2013 08:00:00"}));
}

TEST_F(LocalDbTest, MakingRoomDeletesOldestFirstUntilTheLimitIsPassed) {
    // 10.0 GiB is 10,737,418,240 bytes: five rows of 2^31 - 1 and one of 5
    // reach it exactly, so only the seventh row passes it.
    std::vector<std::string> paths;
    // Five rows of INT_MAX bytes each, so the running total goes past 32-bit range and must be
    // summed without overflow.
    for (int i = 0; i < 5; ++i)
        paths.push_back(addRecording("A", "01/0" + std::to_string(i + 1) + "/2021 00:00:00", 2147483647,
                                     "big" + std::to_string(i) + ".avi"));
    paths.push_back(addRecording("A", "01/06/2021 00:00:00", 5, "five.avi"));
    paths.push_back(addRecording("A", "01/07/2021 00:00:00", 1, "one.avi"));
    const std::string last = addRecording("A", "01/08/2021 00:00:00", 1, "last.avi");
    CaptureStderr();
    // The argument is in GiB. Sizes are summed oldest first, and the rows up to and including the
    // one that passes the limit are deleted with their files: seven rows, totalling 10,737,418,241
    // bytes.
    ASSERT_EQ(records_.removeWithSize(10.0f), 0);
    GetCapturedStderr();
    // All seven go, the 1-byte one.avi included, because it is the row that passes the limit;
    // last.avi, the newest, stays.
    for (const std::string& p : paths) EXPECT_FALSE(exists(p)) << p;
    EXPECT_TRUE(exists(last));
    EXPECT_EQ(cli(recordsFile_, "SELECT path FROM VYRecord"), last + "\n");

    // Less than the limit in all: every row and file goes.
    CaptureStderr();
    // Only last.avi is left, 1 byte in all, far under the limit, and it is still deleted.
    ASSERT_EQ(records_.removeWithSize(10.0f), 0);
    EXPECT_EQ(GetCapturedStderr(), "remove file " + last + " success YES");
    EXPECT_EQ(cli(recordsFile_, "SELECT count(*) FROM VYRecord"), "0\n");
}

TEST_F(LocalDbTest, MakingRoomGoesByDateAndSparesFilesInUse) {
    const std::string december = addRecording("A", "12/20/2023 10:00:00", 100, "dec.avi");
    const std::string january = addRecording("A", "01/05/2024 10:00:00", 100, "jan.avi");
    const std::string later = addRecording("A", "02/01/2024 10:00:00", 100, "feb.avi");
    CaptureStderr();
    // Rows of 100 bytes each; the oldest by calendar is December 2023, although "01/05/2024" sorts
    // first as text, and it alone passes the limit.
    ASSERT_EQ(records_.removeWithSize(1e-9f), 0);  // a limit of 1 byte: one row passes it
    EXPECT_EQ(GetCapturedStderr(), "remove file " + december + " success YES");
    EXPECT_TRUE(exists(january));

    // The recorder's open file is never deleted, nor counted.
    CaptureStderr();
    // The second argument lists paths that are neither deleted nor counted; january is skipped, so
    // later, the only counted row, passes the limit and goes.
    ASSERT_EQ(records_.removeWithSize(1e-9f, {january}), 0);
    EXPECT_EQ(GetCapturedStderr(), "remove file " + later + " success YES");
    EXPECT_TRUE(exists(january));
    EXPECT_EQ(cli(recordsFile_, "SELECT path FROM VYRecord"), january + "\n");
    CaptureStderr();
    // Only the listed file remains; with nothing countable, nothing is deleted and nothing is
    // printed.
    ASSERT_EQ(records_.removeWithSize(10.0f, {january}), 0);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_TRUE(exists(january));
}

// Another process holding the file's write lock for a while delays a
// listing or a write; it neither cuts the listing nor fails the write.
TEST_F(LocalDbTest, WaitsForAnotherProcessHoldingTheLock) {
    ASSERT_EQ(records_.add("A", "01/01/2020 00:00:00", "/a"), 0);
    for (const bool writeFirst : {false, true}) {
        SCOPED_TRACE(writeFirst ? "write" : "list");
        // The holder takes an exclusive lock, inserts a 'held' row, prints "locked", sleeps half a
        // second and commits.
        const std::string holder = "sqlite3 " + q(recordsFile_) +
                                   " 'BEGIN EXCLUSIVE;' \"INSERT INTO VYRecord (id) VALUES('held');\""
                                   " '.shell echo locked' '.shell sleep 0.5' 'COMMIT;'";
        FILE* p = popen(holder.c_str(), "r");
        ASSERT_NE(p, nullptr);
        char line[64] = {};
        // Reading the "locked" line first guarantees the lock is held before the object's call
        // starts.
        ASSERT_NE(fgets(line, sizeof line, p), nullptr);
        ASSERT_STREQ(line, "locked\n");
        if (writeFirst) {
            EXPECT_EQ(records_.add("B", "01/02/2020 00:00:00", "/b"), 0);
        } else {
            Delivered out;
            ASSERT_EQ(records_.list(Delivered::collect, &out), 0);
            // Seeing the held row shows the listing waited for the commit instead of failing or
            // stopping early.
            EXPECT_EQ(out.records.size(), 2u);  // the row before and the one the holder committed
        }
        // Exit status 0 shows the holder's COMMIT succeeded, so its row counts.
        EXPECT_EQ(pclose(p), 0);
    }
    // 4 rows: the first one, the row held in each of the two passes, and B.
    EXPECT_EQ(cli(recordsFile_, "SELECT count(*) FROM VYRecord"), "4\n");
}

// Every failure line, byte for byte. An object without a connection cannot
// prepare; triggers made with the tool refuse the writes.
TEST_F(LocalDbTest, FailureLines) {
    // Never initialised, so these objects have no connection and every statement fails to prepare.
    VYLocalRecordInfoDao noRecords;
    VYSDDownloadRecordDao noDownloads;
    VYAlarmInfoDao noAlarms;
    Delivered out;
    char buffer[640];
    struct Case {
        const char* expected;
        int result;
        // std::function lets the lambdas capture by reference; the earlier Case tables could use
        // plain function pointers only because their lambdas capture nothing.
        std::function<int()> call;
    };
    // Each entry gives the exact stderr text and the return value. Both add calls print nothing,
    // getFileFlag returns 0 rather than -1, and the alarm find prints its range before failing.
    const std::vector<Case> unprepared = {
        {"", -1, [&] { return noRecords.add("a", "b", "c"); }},
        {"prepare delete stmt fail.\n", -1, [&] { return noRecords.update("e", "p", 1LL); }},
        {"prepare delete stmt fail.\n", -1, [&] { return noRecords.update("p", 1); }},
        {"prepare delete stmt fail.\n", -1, [&] { return noRecords.removeOne("p"); }},
        {"prepare stmt fail\n", -1, [&] { return noRecords.list(Delivered::collect, &out); }},
        {"prepare stmt fail\n", -1, [&] { return noRecords.find(Delivered::collect, &out, "a", "b", "c"); }},
        {"prepare stmt fail\n", -1, [&] { return noRecords.find(Delivered::collect, &out, "a", "b"); }},
        {"prepare stmt fail\n", -1, [&] { return noRecords.find(Delivered::collect, &out, "a"); }},
        {"prepare stmt fail\n", -1, [&] { return noRecords.clear(); }},
        {"prepare stmt fail\n", -1, [&] { return noRecords.removeWithSize(10.0f); }},
        {"prepare stmt fail\n", -1, [&] { return noDownloads.add("a", "b", "c"); }},
        {"prepare delete stmt fail.\n", -1, [&] { return noDownloads.update("b", 1, 1LL, "i"); }},
        {"prepare delete stmt fail.\n", -1, [&] { return noDownloads.update("b", 1, "i"); }},
        {"prepare delete stmt fail.\n", -1, [&] { return noDownloads.removeOne("p"); }},
        {"prepare delete stmt fail.\n", -1, [&] { return noDownloads.removeOne("b", "i"); }},
        {"prepare stmt fail\n", 0, [&] { return noDownloads.getFileFlag("b", "i"); }},
        {"prepare stmt fail\n", -1, [&] { return noDownloads.getFilePath("b", "i", buffer); }},
        {"prepare stmt fail\n", -1, [&] { return noDownloads.list(Delivered::collect, &out); }},
        {"prepare stmt fail\n", -1, [&] { return noDownloads.find(Delivered::collect, &out, "a", "b", "c"); }},
        {"prepare stmt fail\n", -1, [&] { return noDownloads.find(Delivered::collect, &out, "a", "b"); }},
        {"prepare stmt fail\n", -1, [&] { return noDownloads.find(Delivered::collect, &out, "a"); }},
        {"prepare stmt fail\n", -1, [&] { return noDownloads.clear(); }},
        {"", -1, [&] { return noAlarms.add("a", "b", "c", "d"); }},
        {"prepare stmt fail\n", -1, [&] { return noAlarms.list(Delivered::collect, &out); }},
        {"begin a, end bprepare stmt fail\n", -1, [&] { return noAlarms.find(Delivered::collect, &out, "a", "b"); }},
        {"prepare delAll stmt fail.\n", -1, [&] { return noAlarms.clear(); }},
    };
    for (size_t i = 0; i < unprepared.size(); ++i) {
        SCOPED_TRACE(i);
        CaptureStderr();
        EXPECT_EQ(unprepared[i].call(), unprepared[i].result);
        EXPECT_EQ(GetCapturedStderr(), unprepared[i].expected);
    }
    // Not one failed call reached the receiver, not even with an end code.
    EXPECT_TRUE(out.types.empty());  // no callback at all

    ASSERT_EQ(records_.add("A", "01/01/2020 00:00:00", "/p"), 0);
    ASSERT_EQ(downloads_.add("A", "20200101000000", "/p"), 0);
    ASSERT_EQ(alarms_.add("A", "2020-01-01 00:00:00", "u", "d"), 0);
    // BEFORE triggers that raise ABORT let every statement prepare but make each write fail when
    // it runs.
    for (const auto& [file, table] : {std::pair{recordsFile_, "VYRecord"}, std::pair{downloadsFile_, "VYSDDownload"},
                                      std::pair{alarmsFile_, "VYAlarmInfoTable"}}) {
        std::string sql;
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            sql += std::string("CREATE TRIGGER refuse_") + op + " BEFORE " + op + " ON " + table +
                   " BEGIN SELECT RAISE(ABORT, 'refused'); END;";
        // Creating triggers yields no rows, so any output here would be an error from the tool.
        ASSERT_EQ(cli(file, sql), "");
    }
    // The add messages carry no trailing newline, while the update, delete and delAll messages do.
    const std::vector<Case> refused = {
        {"add VYRecord Table failed.", -1, [&] { return records_.add("a", "b", "c"); }},
        {"VYRecord update fail.\n", -1, [&] { return records_.update("e", "/p", 1LL); }},
        {"VYRecord update fail.\n", -1, [&] { return records_.update("/p", 1); }},
        {"VYRecord delete one fail.\n", -1, [&] { return records_.removeOne("/p"); }},
        {"add VYSDDownload Table failed.", -1, [&] { return downloads_.add("a", "b", "c"); }},
        {"VYSDDownload update fail.\n", -1, [&] { return downloads_.update("20200101000000", 1, 1LL, "A"); }},
        {"VYSDDownload update fail.\n", -1, [&] { return downloads_.update("20200101000000", 1, "A"); }},
        {"VYSDDownload delete one fail.\n", -1, [&] { return downloads_.removeOne("/p"); }},
        {"VYSDDownload delete one fail.\n", -1, [&] { return downloads_.removeOne("20200101000000", "A"); }},
        {"add Ro Alarm Info Table failed.", -1, [&] { return alarms_.add("a", "b", "c", "d"); }},
        {"VYAlarmInfoTable delAll fail.\n", -1, [&] { return alarms_.clear(); }},
    };
    for (size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(i);
        CaptureStderr();
        EXPECT_EQ(refused[i].call(), refused[i].result);
        EXPECT_EQ(GetCapturedStderr(), refused[i].expected);
    }
    // Nothing changed.
    EXPECT_EQ(cli(recordsFile_, "SELECT * FROM VYRecord"), "A|01/01/2020 00:00:00|||/p|0\n");
    EXPECT_EQ(cli(downloadsFile_, "SELECT * FROM VYSDDownload"), "A|20200101000000||/p|0\n");
    EXPECT_EQ(cli(alarmsFile_, "SELECT count(*) FROM VYAlarmInfoTable"), "1\n");
}

// Runs without the fixture, so each object's init result can be checked directly.
TEST(LocalDbInitTest, OpenFailuresLeaveNoConnection) {
    TempDir dir;
    const std::string notADatabase = dir / "text.db";
    // 4096 bytes of 'x' are not an SQLite header, so opening the file works but the first
    // statement fails.
    mediatest::writeFile(notADatabase, std::string(4096, 'x').data(), 4096);
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {dir / "missing/folder/x.db", "sqlite3 open fail\n"},
        {notADatabase, "Create VYRecord table fail: \nfile is not a database\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        VYLocalRecordInfoDao dao;
        CaptureStderr();
        EXPECT_EQ(dao.init(c.path.c_str()), -1);
        EXPECT_EQ(GetCapturedStderr(), c.expected);
        CaptureStderr();
        // After a failed init, the object behaves like one that was never initialised: statements
        // fail to prepare.
        EXPECT_EQ(dao.removeOne("/p"), -1);
        EXPECT_EQ(GetCapturedStderr(), "prepare delete stmt fail.\n");
    }
    VYSDDownloadRecordDao downloads;
    VYAlarmInfoDao alarms;
    CaptureStderr();
    EXPECT_EQ(downloads.init(notADatabase.c_str()), -1);
    EXPECT_EQ(alarms.init(notADatabase.c_str()), -1);
    EXPECT_EQ(GetCapturedStderr(),
              "Create VYSDDownload table fail: \nfile is not a database\n"
              "Create VYAlarmInfoTable table fail: \nfile is not a database\n");
    // Its length is unchanged, so the failed init did not overwrite the file.
    EXPECT_EQ(mediatest::readFile(notADatabase).size(), 4096u);  // the foreign file is left as it was
}

}  // namespace
