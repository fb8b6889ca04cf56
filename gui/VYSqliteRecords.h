// Row records the three local databases hand to a listing's row callback.
#pragma once

// Plain records: every text NUL-terminated UTF-8, cut to its field; a NULL
// column reads as an empty text or 0.
struct _VYLocalRecordInfo {
    int size;
    int flag;
    char id[32];
    char begin[32];
    char end[32];
    char path[640];
};

struct _VYSDDownloadRecordInfo {
    int size;
    int flag;
    char id[32];
    char begin[32];
    char path[640];
};

struct _VYAlarmInfo {
    char deviceID[32];
    char time[32];
    char username[64];
    char description[128];
};

// record lives only for the call; type is one of the VYRowType values.
typedef void (*SqliteRowCallback)(void* record, void* context, int type);

enum VYRowType {
    VYROW_ALARM = 1,            // _VYAlarmInfo
    VYROW_RECORD = 2,           // _VYLocalRecordInfo
    VYROW_RECORD_END = 3,       // double: total size of the rows delivered
    VYROW_DOWNLOAD = 4,         // _VYSDDownloadRecordInfo
    VYROW_DOWNLOAD_END = 5,     // double, as for VYROW_RECORD_END
};
