#pragma once
// One entry of a camera's SD-card file list, as the client API hands it
// over: "name=%s;nid=%d;size=%d;count=%d;", read by position.
#include <QString>

// One file of the shown page.
struct _SDFileInfo {
    QString name;
    qint64 size = 0;
    int nid = -1;
    int row = -1;
    bool downloaded = false;
    bool downloading = false;
    char callid[40] = {};
};

// Name, file number and size into info, the card's file count into count.
// False for fewer than four items; a number that does not read is 0 and a
// count below 0 reads 0.
bool readSdFileEntry(const QString& text, _SDFileInfo* info, int* count);
