// Fuzzes the reader of the camera's scan list: every record it keeps has a
// usable name, and a list written back from the records reads the same.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "gui/dialogs/ssidlist.h"

namespace {

QString escaped(QString v)
{
    return v.replace(QLatin1Char(';'), QLatin1String("^scolon"))
        .replace(QLatin1Char('='), QLatin1String("^equal"))
        .replace(QLatin1Char(':'), QLatin1String("^colon"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QVector<_SsidInfo> records = parseSsidList(text);
    QString again;
    for (const _SsidInfo& r : records) {
        if (isNoSsidName(r.sid) || r.safeType != r.safeTypeCopy) abort();
        // Values holding "^" are left out: a "^" before an escape word is not
        // written back as itself.
        if (r.sid.contains(QLatin1Char('^')) || r.enType.contains(QLatin1Char('^')) ||
            r.safeType.contains(QLatin1Char('^')))
            return 0;
        again += QStringLiteral("sid=%1;enc=%2;stype=%3:").arg(escaped(r.sid), escaped(r.enType), escaped(r.safeType));
    }
    const QVector<_SsidInfo> back = parseSsidList(again);
    if (back.size() != records.size()) abort();
    for (int i = 0; i < back.size(); ++i)
        if (back[i].sid != records[i].sid || back[i].enType != records[i].enType ||
            back[i].safeType != records[i].safeType)
            abort();
    return 0;
}
