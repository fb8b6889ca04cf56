// Access object of the camera alarm log (table VYAlarmInfoTable).
#pragma once

#include "gui/VYSqliteRecords.h"
#include "gui/sqlite_detail.h"

// time is "yyyy-MM-dd hh:mm:ss", so text order is time order. Not for two
// threads at once.
class VYAlarmInfoDao {
public:
    int init(const char* path);

    int add(const char* deviceID, const char* time, const char* username, const char* description);
    // Rows as VYROW_ALARM, no end call.
    int list(SqliteRowCallback callback, void* context);  // newest first
    int find(SqliteRowCallback callback, void* context, const char* begin, const char* end);
    int clear();

private:
    vydb::Connection m_db;
};
