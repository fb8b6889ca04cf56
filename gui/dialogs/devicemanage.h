#pragma once
// Stand-in of the account's camera management dialog until the dialog
// itself is built: its list is kept as (device id, text) pairs.
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class DeviceManage : public QDialog {
    Q_OBJECT
public:
    explicit DeviceManage(QWidget* parent = nullptr);
    // Renames the item of devid, or appends one.
    void addDeviceListItem(const QString& devid, const QString& alias);
    // Splits the pending rename "devid&&alias"; 1, or -1 leaving the outputs.
    int getDevidAlias(QString& devid, QString& alias);
    // Gives the remembered item the pending alias; 1, or -1 without one.
    int changeItemAlias();

    QList<QPair<QString, QString>> m_items;  // device id (tool tip), text
    QString m_strPending;                    // "devid&&alias" of the last rename
    int m_iPendingItem = -1;                 // index into m_items
};
