// The device record a tree item carries under Qt::UserRole + 1.
#pragma once

#include <QStandardItem>
#include <QVariant>

#include "gui/VYGuiRecords.h"

constexpr int kVyItemDataRole = Qt::UserRole + 1;

// False, with out untouched, when the item holds no device record.
inline bool vyItemRecord(const QStandardItem* item, _DevInfo& out)
{
    if (!item)
        return false;
    const QVariant data = item->data(kVyItemDataRole);
    if (data.userType() != qMetaTypeId<_DevInfo>())
        return false;
    out = data.value<_DevInfo>();
    return true;
}

inline void vySetItemRecord(QStandardItem* item, const _DevInfo& info)
{
    item->setData(QVariant::fromValue(info), kVyItemDataRole);
}
