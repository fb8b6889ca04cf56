/*
 * Holds the parts of the SQLite helpers that are not templates: opening a connection that creates
 * its schema, preparing statements that stay null on failure, bounded and whole column-text
 * copies, and the standard-error reports that write, list and removeListed print.
 */
#include "gui/sqlite_detail.h"

#include <stdio.h>
#include <string.h>

namespace vydb {

namespace {
// Another connection (the recorder, a dialog, another process) may be
// writing; wait for it rather than cut a listing short or lose a write.
constexpr int kBusyTimeoutMs = 2000;
}  // namespace

int Connection::open(const char* path, const char* createSql, const char* createFailFormat) {
    // Any connection already held is closed first, so on failure m_db stays null rather than
    // keeping the old one.
    close();
    sqlite3* db = nullptr;
    if (!path || sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);  // a failed open may still hand back a handle
        report("sqlite3 open fail\n");
        return -1;
    }
    // Set before createSql runs, so the schema step also waits for other writers.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    char* error = nullptr;
    if (sqlite3_exec(db, createSql, nullptr, nullptr, &error) != SQLITE_OK) {
        fprintf(stderr, createFailFormat, error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        sqlite3_close(db);
        return -1;
    }
    m_db = db;
    return 0;
}

void Connection::close() {
    if (m_db) sqlite3_close(m_db);
    m_db = nullptr;
}

Statement::Statement(sqlite3* db, const char* sql) {
    // A null db skips prepare and leaves m_stmt null, so ok() reports false.
    if (db && sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

void Statement::copyText(int column, char* out, size_t size) const {
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    // The text is fetched before the byte count, as SQLite wants, so the count measures that text
    // form.
    const size_t n = text ? static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)) : 0;
    // The copy is cut to size - 1 bytes: n = 10 with size = 8 keeps 7 bytes and writes the NUL at
    // out[7].
    const size_t kept = n < size - 1 ? n : size - 1;
    if (kept > 0) memcpy(out, text, kept);
    out[kept] = '\0';
}

std::string Statement::wholeText(int column) const {
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    if (!text) return std::string();
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)));
}

void report(const char* line) {
    if (line) fputs(line, stderr);
}

bool removeFileReported(const char* path) {
    const bool removed = ::remove(path) == 0;
    fprintf(stderr, "remove file %s success %s", path, removed ? "YES" : "NO");
    return removed;
}

}  // namespace vydb
