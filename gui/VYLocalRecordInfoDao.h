// Access object of the local recordings database (table VYRecord).
#pragma once

#include <set>
#include <string>

#include "gui/VYSqliteRecords.h"
#include "gui/sqlite_detail.h"

// Times are "MM/dd/yyyy hh:mm:ss"; ranges and orderings by begin compare
// them as dates, not as text. Not for two threads at once.
class VYLocalRecordInfoDao {
public:
    int init(const char* path);

    int add(const char* id, const char* begin, const char* path);
    int update(const char* end, const char* path, long long size);  // size stored as 32 bits
    int update(const char* path, int flag);
    int removeOne(const char* path);  // every row with that path

    // Rows as VYROW_RECORD, then the VYROW_RECORD_END total.
    int find(SqliteRowCallback callback, void* context, const char* begin, const char* end, const char* id);
    int find(SqliteRowCallback callback, void* context, const char* begin, const char* end);
    int find(SqliteRowCallback callback, void* context, const char* id);
    int list(SqliteRowCallback callback, void* context);  // newest begin first

    // Deletes every row and its file, newest first.
    int clear();
    // Deletes recordings and their files oldest first until more than the
    // given gibibytes of recorded size are gone; rows whose path is spared
    // (files still being written) are passed over.
    int removeWithSize(float gigabytes, const std::set<std::string>& spared = {});

private:
    vydb::Connection m_db;
};
