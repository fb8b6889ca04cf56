#include "gui/dialogs/devicemanage.h"

DeviceManage::DeviceManage(QWidget* parent) : QDialog(parent) {}

void DeviceManage::addDeviceListItem(const QString& devid, const QString& alias)
{
    for (auto& item : m_items) {
        if (item.first == devid) {
            item.second = alias;
            return;
        }
    }
    m_items.append(qMakePair(devid, alias));
}

int DeviceManage::getDevidAlias(QString& devid, QString& alias)
{
    const int sep = m_strPending.indexOf(QLatin1String("&&"));
    if (m_strPending.isEmpty() || sep < 0)
        return -1;
    devid = m_strPending.left(sep);
    alias = m_strPending.mid(sep + 2);
    return 1;
}

int DeviceManage::changeItemAlias()
{
    QString devid, alias;
    if (m_iPendingItem < 0 || m_iPendingItem >= m_items.size() || getDevidAlias(devid, alias) < 0)
        return -1;
    m_items[m_iPendingItem].second = alias;
    return 1;
}
