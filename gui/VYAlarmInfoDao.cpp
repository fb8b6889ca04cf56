/*
 * Keeps the camera alarm log in SQLite through the vydb helpers. init opens the database at path
 * and creates VYAlarmInfoTable if it is absent. add inserts one row from four texts, list and find
 * read rows into _VYAlarmInfo records that reach the callback as VYROW_ALARM, and clear empties
 * the table. Every method uses the connection that init opened, so init comes first.
 */
#include "gui/VYAlarmInfoDao.h"

#include <stdio.h>

namespace {

const char* const kCreate =
    "CREATE TABLE IF NOT EXISTS VYAlarmInfoTable (`nIndex` INTEGER PRIMARY KEY, `deviceID` VARCHAR(32), "
    "`time` VARCHAR(32), `username` VARCHAR(64), `description` VARCHAR(128))";

// Matches the column order of the table as created, which is the order SELECT * returns; fill
// skips kIndex.
enum Column { kIndex, kDeviceId, kTime, kUsername, kDescription };

// Each text goes into its field with that field's own size as the limit.
void fill(const vydb::Statement& s, _VYAlarmInfo* r) {
    s.copyText(kDeviceId, r->deviceID, sizeof r->deviceID);
    s.copyText(kTime, r->time, sizeof r->time);
    s.copyText(kUsername, r->username, sizeof r->username);
    s.copyText(kDescription, r->description, sizeof r->description);
}

}  // namespace

int VYAlarmInfoDao::init(const char* path) {
    return m_db.open(path, kCreate, "Create VYAlarmInfoTable table fail: \n%s\n");
}

int VYAlarmInfoDao::add(const char* deviceID, const char* time, const char* username, const char* description) {
    // nIndex is left out, so as INTEGER PRIMARY KEY it is assigned by SQLite.
    return vydb::write(m_db.get(),
                       "INSERT INTO VYAlarmInfoTable (`deviceID`,`time`,`username`,`description`) VALUES(?,?,?,?)",
                       nullptr, "add Ro Alarm Info Table failed.", deviceID, time, username, description);
}

int VYAlarmInfoDao::list(SqliteRowCallback callback, void* context) {
    return vydb::list<_VYAlarmInfo>(m_db.get(), "SELECT * FROM VYAlarmInfoTable ORDER BY `time` DESC", callback,
                                    context, VYROW_ALARM, 0, 0, fill);
}

int VYAlarmInfoDao::find(SqliteRowCallback callback, void* context, const char* begin, const char* end) {
    // Both bounds are inclusive and compared as text, so a row whose time equals end is returned.
    fprintf(stderr, "begin %s, end %s", begin ? begin : "(null)", end ? end : "(null)");
    return vydb::list<_VYAlarmInfo>(m_db.get(),
                                    "SELECT * FROM VYAlarmInfoTable WHERE `time` >= ? AND `time` <= ?", callback,
                                    context, VYROW_ALARM, 0, 0, fill, begin, end);
}

int VYAlarmInfoDao::clear() {
    // Removes every row but keeps the table.
    return vydb::write(m_db.get(), "DELETE FROM VYAlarmInfoTable", "prepare delAll stmt fail.\n",
                       "VYAlarmInfoTable delAll fail.\n");
}
