/*
 * Keeps one SQLite table of SD-card recordings downloaded from cameras, with the local file path,
 * a size and a flag per row, addressed by device id and the recording's begin text. Each method
 * passes one SQL text, its failure messages where it writes, and its bound values to the vydb
 * helpers. The listing reads share fill, which copies one SELECT * row into a record by column
 * position. init must open the connection before any other call.
 */
#include "gui/VYSDDownloadRecordDao.h"

#include <string>

namespace {

// The Column enum and fill rely on this column order, so a new or moved column must be mirrored
// there.
const char* const kCreate =
    "CREATE TABLE IF NOT EXISTS VYSDDownload (`id` VARCHAR(32), `begin` VARCHAR(32), `size` int, "
    "`path` VARCHAR, `flag` int DEFAULT 0)";
const char* const kNewestFirst = "SELECT * FROM VYSDDownload ORDER BY `begin` DESC";
const char* const kUpdateFail = "VYSDDownload update fail.\n";
const char* const kDeleteFail = "VYSDDownload delete one fail.\n";
const char* const kPrepareWriteFail = "prepare delete stmt fail.\n";

enum Column { kId, kBegin, kSize, kPath, kFlag };

// Each copyText is given the record field's own size as its limit.
void fill(const vydb::Statement& s, _VYSDDownloadRecordInfo* r) {
    s.copyText(kId, r->id, sizeof r->id);
    s.copyText(kBegin, r->begin, sizeof r->begin);
    r->size = s.integer(kSize);
    s.copyText(kPath, r->path, sizeof r->path);
    r->flag = s.integer(kFlag);
}

}  // namespace

int VYSDDownloadRecordDao::init(const char* path) {
    return m_db.open(path, kCreate, "Create VYSDDownload table fail: \n%s\n");
}

// The size column has no default and is not listed here, so a new row holds NULL size until the
// first update that sets one.
int VYSDDownloadRecordDao::add(const char* id, const char* begin, const char* path) {
    return vydb::write(m_db.get(), "INSERT INTO VYSDDownload (`id`, `begin`, `path`, `flag`) VALUES(?,?,?, 0)",
                       "prepare stmt fail\n", "add VYSDDownload Table failed.", id, begin, path);
}

int VYSDDownloadRecordDao::update(const char* begin, int flag, long long size, const char* id) {
    return vydb::write(m_db.get(), "UPDATE VYSDDownload SET `size` = ?, `flag` = ? WHERE `begin` = ? AND `id` = ?",
                       kPrepareWriteFail, kUpdateFail, static_cast<int>(size), flag, begin, id);
}

int VYSDDownloadRecordDao::update(const char* begin, int flag, const char* id) {
    return vydb::write(m_db.get(), "UPDATE VYSDDownload SET `flag` = ? WHERE `begin` = ? AND `id` = ?",
                       kPrepareWriteFail, kUpdateFail, flag, begin, id);
}

int VYSDDownloadRecordDao::removeOne(const char* path) {
    return vydb::write(m_db.get(), "DELETE FROM VYSDDownload WHERE `path` = ?", kPrepareWriteFail, kDeleteFail,
                       path);
}

// The values bind as id then begin to follow the placeholders, the reverse of the parameter order.
int VYSDDownloadRecordDao::removeOne(const char* begin, const char* id) {
    return vydb::write(m_db.get(), "DELETE FROM VYSDDownload WHERE `id` = ? AND `begin` = ?", kPrepareWriteFail,
                       kDeleteFail, id, begin);
}

// Returns 0 both when the statement cannot be prepared and when no row matches, so neither can be
// told apart from a stored flag of 0.
int VYSDDownloadRecordDao::getFileFlag(const char* begin, const char* id) {
    vydb::Statement s(m_db.get(), "SELECT `flag` FROM VYSDDownload WHERE `begin` = ? AND `id` = ?");
    if (!s.ok()) {
        vydb::report("prepare stmt fail\n");
        return 0;
    }
    s.bind(begin, id);
    return s.nextRow() ? s.integer(0) : 0;
}

// Only the first matching row is read, and the copy is limited to the size of the record's path
// field, so out needs that much room.
int VYSDDownloadRecordDao::getFilePath(const char* begin, const char* id, char* out) {
    vydb::Statement s(m_db.get(), "SELECT `path` FROM VYSDDownload WHERE `begin` = ? AND `id` = ?");
    if (!s.ok()) {
        vydb::report("prepare stmt fail\n");
        return -1;
    }
    s.bind(begin, id);
    if (!s.nextRow()) return -1;
    s.copyText(0, out, sizeof(_VYSDDownloadRecordInfo::path));
    return 0;
}

// Both bounds are inclusive text comparisons, which follow time order because begin values are
// fixed-width digits.
int VYSDDownloadRecordDao::find(SqliteRowCallback callback, void* context, const char* begin, const char* end,
                                const char* id) {
    return vydb::list<_VYSDDownloadRecordInfo>(
        m_db.get(), "SELECT * FROM VYSDDownload WHERE `begin` >= ? AND `begin` <= ? AND `id` = ?", callback, context,
        VYROW_DOWNLOAD, VYROW_DOWNLOAD_END, kSize, fill, begin, end, id);
}

int VYSDDownloadRecordDao::find(SqliteRowCallback callback, void* context, const char* begin, const char* end) {
    return vydb::list<_VYSDDownloadRecordInfo>(m_db.get(),
                                               "SELECT * FROM VYSDDownload WHERE `begin` >= ? AND `begin` <= ?",
                                               callback, context, VYROW_DOWNLOAD, VYROW_DOWNLOAD_END, kSize, fill,
                                               begin, end);
}

int VYSDDownloadRecordDao::find(SqliteRowCallback callback, void* context, const char* id) {
    return vydb::list<_VYSDDownloadRecordInfo>(m_db.get(), "SELECT * FROM VYSDDownload WHERE `id` = ?", callback,
                                               context, VYROW_DOWNLOAD, VYROW_DOWNLOAD_END, kSize, fill, id);
}

int VYSDDownloadRecordDao::list(SqliteRowCallback callback, void* context) {
    return vydb::list<_VYSDDownloadRecordInfo>(m_db.get(), kNewestFirst, callback, context, VYROW_DOWNLOAD,
                                               VYROW_DOWNLOAD_END, kSize, fill);
}

// For each listed path the lambda deletes every row holding that path, so rows that share a path
// all go with the first of them; removeOne's results are dropped.
int VYSDDownloadRecordDao::clear() {
    return vydb::removeListed(m_db.get(), kNewestFirst, kPath, [this](const char* path) { removeOne(path); });
}
