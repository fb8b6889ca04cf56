#pragma once
// Stand-in of the camera network dialog until the dialog itself is built.
#include <QDialog>
#include <QString>

class ConfigureNetwork : public QDialog {
    Q_OBJECT
public:
    ConfigureNetwork(QString devid, unsigned handle, QWidget* parent = nullptr);
    // 0 wired, 1 WiFi; other values are ignored.
    void setCurrentTableWidget(const int& tab);
    void setDevIPInfo(char* text);
    void setDevWifiInfo(char* text);
    // True after an accepted WiFi change.
    bool isWifiConfigure();
    // Takes a scanned-network list and emits signalSsidCount(count).
    void addSsidInfo(char* list, int count);

    QString m_strDevid;
    unsigned m_uHandle;
    int m_iCurrentTab = 0;
    QString m_strIPInfo;
    QString m_strWifiInfo;
    QString m_strSsidList;
    int m_iSsidCount = 0;
    bool m_bWifiConfigure = false;

signals:
    void signalSsidCount(int count);
};
