#pragma once
// The network dialog of one LAN camera: wired address settings on the first
// tab, WiFi (scan, network, security, address) on the second. OK sends the
// settings of the tab that is showing.
#include <QDialog>
#include <QMap>
#include <QString>
#include <QTimer>

#include "gui/VYAnswerWait.h"
#include "gui/dialogs/ssidlist.h"

class Ui_ConfigureNetwork;

class ConfigureNetwork : public QDialog {
    Q_OBJECT
public:
    ConfigureNetwork(QString devId, unsigned int lanHandle, QWidget* parent = nullptr);
    ~ConfigureNetwork() override;

    // 0 wired, 1 WiFi; other values are ignored.
    void setCurrentTableWidget(const int& tab);
    // 1 when filled, -1 for a null, empty or short text.
    int setDevIPInfo(char* text);
    int setDevWifiInfo(char* text);
    // True when the dialog was closed by a WiFi change.
    bool isWifiConfigure();
    // 1 when sent, -1 after a warning.
    int applyWired();
    int applyWireless();
    // One scan list and the camera's network count (GUI thread).
    void addSsidInfo(char* text, int count);

    int FindMapSsidInfo(const QString& name);
    int FindMapSsidInfo(const QString& name, _SsidInfo& record);
    int AddMapSsidInfo(QString& name, _SsidInfo& record);
    void comboBox_name_currentIndexChanged(const QString& name);
    // Connected by hand to the name box's editTextChanged.
    void on_comboBox_name_textChanged(const QString& text);

    static constexpr int kMaxSsidNames = 256;
    static constexpr int kScanMs = 5000;

signals:
    void signalUpdateSsidNum(QString num);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_comboBox_ipDHCP_currentIndexChanged(int index);
    void on_lineEdit_IP_textChanged(QString);
    void on_lineEdit_mask_textChanged(QString);
    void on_lineEdit_gateway_textChanged(QString);
    void on_lineEdit_DNS_textChanged(QString);

    void on_pushButton_clicked();
    void slotGetSsidTimeOut();
    void on_comboBox_type_currentIndexChanged(int index);
    void on_comboBox_data_currentIndexChanged(int);
    void on_comboBox_wifiDHCP_currentIndexChanged(int index);
    void on_comboBox_wifiDHCP_currentIndexChanged(const QString&);
    void on_lineEdit_wifiIP_textChanged(QString);
    void on_lineEdit_wifiMask_textChanged(QString);
    void on_lineEdit_wifiGateway_textChanged(QString);
    void on_lineEdit_pDNS_textChanged(QString);
    void on_lineEdit_aDNS_textChanged(QString);
    void on_lineEdit_pwd_textChanged(QString);
    void on_checkBox_showPwd_stateChanged(int state);

private:
    // The dialog takes the height of the tab shown, not of the tallest one.
    void fitShownTab();
    void enableOk(bool on = true);
    void applyWiredDhcpRule(int index);
    void changeSafeTypeIndex(const QString& text);
    void changeEnTypeIndex(const QString& text);
    void appendSsid(const _SsidInfo& record);
    void emitSsidCount();
    int warn(const QString& message);
    // 1 when every field holds an address, -1 after a warning.
    int checkAddresses(const QString& ip, const QString& mask, const QString& gateway, const QString& dns,
                       const QString& badDns);

    Ui_ConfigureNetwork* ui;
    unsigned int lanHandle;
    bool wifiConfigured = false;
    bool ssidFilling = false;
    QString devId;
    QString devVersion;
    QString wifiMac;
    QString wifiKeyType;
    QTimer ssidTimer;
    VYAnswerWait scanWait;  // a scan until its first list
    bool scanUnanswered = false;  // the last scan's time ran out: its lists are dropped
    QMap<QString, _SsidInfo> ssidMap;
};
