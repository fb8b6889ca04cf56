// Access object of the SD-card downloads database (table VYSDDownload).
#pragma once

#include "gui/VYSqliteRecords.h"
#include "gui/sqlite_detail.h"

// begin is the camera's name of the SD recording, digits "yyyyMMddhhmmss",
// so text order is time order. Not for two threads at once.
class VYSDDownloadRecordDao {
public:
    int init(const char* path);

    int add(const char* id, const char* begin, const char* path);
    int update(const char* begin, int flag, long long size, const char* id);  // size stored as 32 bits
    int update(const char* begin, int flag, const char* id);
    int removeOne(const char* path);
    int removeOne(const char* begin, const char* id);

    int getFileFlag(const char* begin, const char* id);  // 0 without a row
    // Path of the first matching row into out[640]; -1 without a row.
    int getFilePath(const char* begin, const char* id, char* out);

    // Rows as VYROW_DOWNLOAD, then the VYROW_DOWNLOAD_END total.
    int find(SqliteRowCallback callback, void* context, const char* begin, const char* end, const char* id);
    int find(SqliteRowCallback callback, void* context, const char* begin, const char* end);
    int find(SqliteRowCallback callback, void* context, const char* id);
    int list(SqliteRowCallback callback, void* context);  // greatest begin first

    int clear();  // every row and its file

private:
    vydb::Connection m_db;
};
