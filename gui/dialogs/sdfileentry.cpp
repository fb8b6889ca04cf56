/*
 * Fills a shown-page file record and the card's file total from one list entry; the record's row,
 * download flags and callid are left untouched.
 */
#include "gui/dialogs/sdfileentry.h"

#include "gui/SettingsText.h"

bool readSdFileEntry(const QString& text, _SDFileInfo* info, int* count)
{
    const SettingsText items(text);
    if (items.count() < 4)
        return false;
    info->name = items.value(0);
    info->nid = items.number(1);
    bool ok = false;
    info->size = items.value(2).toLongLong(&ok);
    if (!ok)
        info->size = 0;
    *count = qMax(0, items.number(3));
    return true;
}
