#include "gui/dialogs/configurenetwork.h"

ConfigureNetwork::ConfigureNetwork(QString devid, unsigned handle, QWidget* parent)
    : QDialog(parent), m_strDevid(devid), m_uHandle(handle)
{
}

void ConfigureNetwork::setCurrentTableWidget(const int& tab)
{
    if (tab == 0 || tab == 1)
        m_iCurrentTab = tab;
}

void ConfigureNetwork::setDevIPInfo(char* text)
{
    m_strIPInfo = QString::fromLatin1(text ? text : "");
}

void ConfigureNetwork::setDevWifiInfo(char* text)
{
    m_strWifiInfo = QString::fromLatin1(text ? text : "");
}

bool ConfigureNetwork::isWifiConfigure()
{
    return m_bWifiConfigure;
}

void ConfigureNetwork::addSsidInfo(char* list, int count)
{
    m_strSsidList = QString::fromLatin1(list ? list : "");
    m_iSsidCount = count;
    emit signalSsidCount(count);
}
