#include "gui/VYCallResult.h"

#include "gui/SettingsText.h"

VYCallResult parseCallResult(const QString& text)
{
    VYCallResult result;
    // Escaped separators inside values do not count.
    if (text.count(QLatin1Char(';')) != 2)
        return result;
    const SettingsText items(text);
    result.devid = items.value(0);
    result.flag = items.number(1);
    return result;
}
