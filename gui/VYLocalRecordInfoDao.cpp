/*
 * Keeps one SQLite row per recording in table VYRecord. add inserts the id, begin and path; the
 * update overloads then fill in end, size or flag by path; the finders stream rows to a callback
 * through vydb::list. Begin times stay "MM/dd/yyyy" text and are rearranged into a sortable key
 * inside each query, so ranges and orderings follow dates. clear and removeWithSize walk the rows
 * and delete each one through removeOne, and removeWithSize also deletes the file.
 */
#include "gui/VYLocalRecordInfoDao.h"

namespace {

// "MM/dd/yyyy hh:mm:ss" rearranged to "yyyyMMdd hh:mm:ss", so that text
// order is time order.
#define VY_DATE_KEY(x) "(substr(" x ",7,4)||substr(" x ",1,2)||substr(" x ",4,2)||substr(" x ",11))"
// SQLite's substr is 1-based: characters 7-10 are the year, 1-2 the month, 4-5 the day, and 11
// onward the space and clock, so the key starts with yyyyMMdd. The macro pastes its argument three
// times.
#define VY_BEGIN_KEY VY_DATE_KEY("`begin`")

const char* const kCreate =
    "CREATE TABLE IF NOT EXISTS VYRecord (`id` VARCHAR(32), `begin` VARCHAR(32), `end` VARCHAR(32), "
    "`size` int, `path` VARCHAR, `flag` int DEFAULT 0)";
// Numbered parameters let one bound begin or end value feed all three substr calls its key expands
// to, and ?3 takes id after them in the order the arguments are passed to list.
const char* const kFindRangeId = "SELECT * FROM VYRecord WHERE " VY_BEGIN_KEY " >= " VY_DATE_KEY("?1")
                                 " AND " VY_BEGIN_KEY " <= " VY_DATE_KEY("?2") " AND `id` = ?3";
const char* const kFindRange = "SELECT * FROM VYRecord WHERE " VY_BEGIN_KEY " >= " VY_DATE_KEY("?1")
                               " AND " VY_BEGIN_KEY " <= " VY_DATE_KEY("?2");
const char* const kNewestFirst = "SELECT * FROM VYRecord ORDER BY " VY_BEGIN_KEY " DESC";
const char* const kOldestFirst = "SELECT * FROM VYRecord ORDER BY " VY_BEGIN_KEY " ASC";

// These are the positions of SELECT * columns and follow the CREATE order, so adding or moving a
// table column means changing this enum too.
enum Column { kId, kBegin, kEnd, kSize, kPath, kFlag };

// Text columns are copied, bounded by each field's size; size and flag are read as integers.
void fill(const vydb::Statement& s, _VYLocalRecordInfo* r) {
    s.copyText(kId, r->id, sizeof r->id);
    s.copyText(kBegin, r->begin, sizeof r->begin);
    s.copyText(kEnd, r->end, sizeof r->end);
    r->size = s.integer(kSize);
    s.copyText(kPath, r->path, sizeof r->path);
    r->flag = s.integer(kFlag);
}

}  // namespace

int VYLocalRecordInfoDao::init(const char* path) {
    return m_db.open(path, kCreate, "Create VYRecord table fail: \n%s\n");
}

int VYLocalRecordInfoDao::add(const char* id, const char* begin, const char* path) {
    // flag starts at 0, and end and size stay NULL until the first update for that path.
    return vydb::write(m_db.get(), "INSERT INTO VYRecord (`id`, `begin`, `path`, `flag`) VALUES(?,?,?, 0)", nullptr,
                       "add VYRecord Table failed.", id, begin, path);
}

int VYLocalRecordInfoDao::update(const char* end, const char* path, long long size) {
    // size is narrowed to int before binding, so only values that fit in 32 bits come back
    // unchanged.
    return vydb::write(m_db.get(), "UPDATE VYRecord SET `end` = ?, `size` = ? WHERE `path` = ?",
                       "prepare delete stmt fail.\n", "VYRecord update fail.\n", end, static_cast<int>(size), path);
}

int VYLocalRecordInfoDao::update(const char* path, int flag) {
    return vydb::write(m_db.get(), "UPDATE VYRecord SET `flag` = ? WHERE `path` = ?", "prepare delete stmt fail.\n",
                       "VYRecord update fail.\n", flag, path);
}

int VYLocalRecordInfoDao::removeOne(const char* path) {
    return vydb::write(m_db.get(), "DELETE FROM VYRecord WHERE `path` = ?", "prepare delete stmt fail.\n",
                       "VYRecord delete one fail.\n", path);
}

int VYLocalRecordInfoDao::find(SqliteRowCallback callback, void* context, const char* begin, const char* end,
                               const char* id) {
    return vydb::list<_VYLocalRecordInfo>(m_db.get(), kFindRangeId, callback, context, VYROW_RECORD,
                                          VYROW_RECORD_END, kSize, fill, begin, end, id);
}

int VYLocalRecordInfoDao::find(SqliteRowCallback callback, void* context, const char* begin, const char* end) {
    return vydb::list<_VYLocalRecordInfo>(m_db.get(), kFindRange, callback, context, VYROW_RECORD,
                                          VYROW_RECORD_END, kSize, fill, begin, end);
}

int VYLocalRecordInfoDao::find(SqliteRowCallback callback, void* context, const char* id) {
    return vydb::list<_VYLocalRecordInfo>(m_db.get(), "SELECT * FROM VYRecord WHERE `id` = ?", callback, context,
                                          VYROW_RECORD, VYROW_RECORD_END, kSize, fill, id);
}

int VYLocalRecordInfoDao::list(SqliteRowCallback callback, void* context) {
    return vydb::list<_VYLocalRecordInfo>(m_db.get(), kNewestFirst, callback, context, VYROW_RECORD,
                                          VYROW_RECORD_END, kSize, fill);
}

int VYLocalRecordInfoDao::clear() {
    // Walks the rows newest first and hands each path to removeOne.
    return vydb::removeListed(m_db.get(), kNewestFirst, kPath, [this](const char* path) { removeOne(path); });
}

int VYLocalRecordInfoDao::removeWithSize(float gigabytes, const std::set<std::string>& spared) {
    vydb::Statement s(m_db.get(), kOldestFirst);
    if (!s.ok()) {
        vydb::report("prepare stmt fail\n");
        return -1;
    }
    // The byte limit is computed in float, so 1.5 gives 1610612736. Example with 600 MiB rows and
    // 1 GiB: after one row the total is 629145600, not yet over 1073741824, so a second row goes
    // and 1258291200 ends the loop.
    const float bytes = gigabytes * 1024.0f * 1024.0f * 1024.0f;
    const long long limit = static_cast<long long>(bytes);
    long long removed = 0;
    // The loop stops at the first row that lifts the total past the limit, or at the end of the
    // table.
    while (removed <= limit && s.nextRow()) {
        const std::string path = s.wholeText(kPath);
        // A spared row is skipped and adds nothing to the total.
        if (spared.count(path) != 0) continue;
        const int size = s.integer(kSize);
        removeOne(path.c_str());
        vydb::removeFileReported(path.c_str());
        removed += size;
    }
    // Returns 0 even when single deletions fail; -1 only when the query cannot be prepared.
    return 0;
}
