/*
 * Turns the camera's scan list into network records and drops nameless ones; the second field
 * fills enType, and the third fills both safeType and safeTypeCopy.
 */
#include "gui/dialogs/ssidlist.h"

#include "gui/SettingsText.h"

bool isNoSsidName(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("(null)") || name == QLatin1String(" ");
}

QVector<_SsidInfo> parseSsidList(const QString& list)
{
    QVector<_SsidInfo> out;
    // ":" inside values arrives as "^colon", so every ":" ends a record.
    for (const SettingsText& record : SettingsText::records(list)) {
        const QString name = record.value(0);
        if (isNoSsidName(name))
            continue;
        const QString safe = record.value(2);
        out.append(_SsidInfo{name, record.value(1), safe, safe});
    }
    return out;
}
