// The scanned-network records of the camera network dialog and the reader of
// the scan list the client API hands over ("sid=..;enc=..;stype=..:" each).
#pragma once

#include <QString>
#include <QVector>

struct _SsidInfo {
    QString sid;
    QString enType;
    QString safeType;
    QString safeTypeCopy;
};

// The records in list order; pieces without a usable name ("(null)", empty or
// a single blank) are left out. Values come back unescaped.
QVector<_SsidInfo> parseSsidList(const QString& list);

// True for a name the camera reports when it has none.
bool isNoSsidName(const QString& name);
