// What the three database access classes share: the owned connection, one
// statement per call, bounded column copies and the failure lines they print.
#pragma once

#include <sqlite3.h>
#include <stddef.h>

#include <string>

#include "gui/VYSqliteRecords.h"

namespace vydb {

// The one SQLite connection of an access object; closed when it goes.
class Connection {
public:
    Connection() = default;
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens (creating) the file and runs createSql; on failure prints
    // "sqlite3 open fail\n" or createFailFormat with SQLite's reason and
    // leaves no connection. 0 or -1.
    int open(const char* path, const char* createSql, const char* createFailFormat);
    void close();
    sqlite3* get() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// One prepared statement, finalized when it goes; bind numbers from 1.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_stmt != nullptr; }
    sqlite3_stmt* get() const { return m_stmt; }

    template <class... Args>
    void bind(Args... args) {
        int index = 1;
        (bindOne(index++, args), ...);
        (void)index;
    }
    bool nextRow() { return sqlite3_step(m_stmt) == SQLITE_ROW; }
    bool runDone() { return sqlite3_step(m_stmt) == SQLITE_DONE; }

    // Text of a column into out[size] (cut to size - 1 bytes, NULL empty).
    void copyText(int column, char* out, size_t size) const;
    // The whole text of a column, never cut (a path that names a file).
    std::string wholeText(int column) const;
    int integer(int column) const { return sqlite3_column_int(m_stmt, column); }

private:
    void bindOne(int index, const char* text) { sqlite3_bind_text(m_stmt, index, text, -1, SQLITE_STATIC); }
    void bindOne(int index, int value) { sqlite3_bind_int(m_stmt, index, value); }

    sqlite3_stmt* m_stmt = nullptr;
};

void report(const char* line);  // to standard error; null prints nothing

// A write: prepare, bind, step, finalize. 0 when the step reports done.
template <class... Args>
int write(sqlite3* db, const char* sql, const char* prepareFail, const char* stepFail, Args... args) {
    Statement s(db, sql);
    if (!s.ok()) {
        report(prepareFail);
        return -1;
    }
    s.bind(args...);
    if (!s.runDone()) {
        report(stepFail);
        return -1;
    }
    return 0;
}

// A listing: every row read by fill(statement, record) and handed over as
// rowType; then, when endType is not 0, the total of sizeColumn as endType.
template <class Record, class Fill, class... Args>
int list(sqlite3* db, const char* sql, SqliteRowCallback callback, void* context, int rowType, int endType,
         int sizeColumn, Fill fill, Args... args) {
    Statement s(db, sql);
    if (!s.ok()) {
        report("prepare stmt fail\n");
        return -1;
    }
    s.bind(args...);
    double total = 0.0;
    while (s.nextRow()) {
        Record record{};
        fill(s, &record);
        if (endType != 0) total += s.integer(sizeColumn);
        callback(&record, context, rowType);
    }
    if (endType != 0) callback(&total, context, endType);
    return 0;
}

// Deletes the file and prints "remove file %s success %s" (YES or NO).
bool removeFileReported(const char* path);

// For every row of sql: removeRows(path) with the path in pathColumn, then
// the file. -1 only when sql cannot be prepared.
template <class RemoveRows>
int removeListed(sqlite3* db, const char* sql, int pathColumn, RemoveRows removeRows) {
    Statement s(db, sql);
    if (!s.ok()) {
        report("prepare stmt fail\n");
        return -1;
    }
    while (s.nextRow()) {
        const std::string path = s.wholeText(pathColumn);
        removeRows(path.c_str());
        removeFileReported(path.c_str());
    }
    return 0;
}

}  // namespace vydb
