/*
 * Edits one LAN camera's wired or WiFi settings and sends them through the client API by its LAN
 * handle. The owner fills the tabs from the camera's own text with setDevIPInfo and
 * setDevWifiInfo. These fills pass through the change slots, so each one ends by disabling OK
 * until the user edits something. The scan button locks the tabs until ssidTimer or scanWait ends
 * the wait, while addSsidInfo merges each list into ssidMap and the name box, which are kept in
 * step by name. OK validates and sends only the tab that is showing.
 */
#include "gui/dialogs/configurenetwork.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QTabWidget>

#include "Utils/VYUtilAPI.h"
#include "clientapi/clientapi.h"
#include "gui/SettingsText.h"
#include "gui/VYGuiHelpers.h"
#include "ui_configurenetwork.h"

namespace {

// A hardware address, or the instance tag that a camera's LAN node announces
// as its "MacIP" (two decimal numbers joined by "+").
const char kMacPattern[] = "([A-Fa-f0-9]{2}:){5}[A-Fa-f0-9]{2}|[0-9]{1,10}\\+[0-9]{1,10}";

// The camera picks the network messages by this address: an empty or
// malformed one must never be sent.
bool knownMac(const QString& mac)
{
    // exactMatch needs the whole text to fit one branch: "0a:1B:2c:3D:4e:5F" and "12+345" pass,
    // while an empty text or "12+" fails.
    return QRegExp(QLatin1String(kMacPattern)).exactMatch(mac);
}

}  // namespace

ConfigureNetwork::ConfigureNetwork(QString id, unsigned int handle, QWidget* parent)
    : QDialog(parent), ui(new Ui_ConfigureNetwork), lanHandle(handle), devId(id)
{
    ui->setupUi(this);
    setWindowTitle(tr("Configure Network %1").arg(devId));
    // The validator only lets the field hold texts that are on their way to a match, so applyWired
    // still checks the whole value with knownMac.
    ui->lineEdit_mac->setValidator(
        new QRegExpValidator(QRegExp(QLatin1String(kMacPattern)), ui->lineEdit_mac));
    ui->tabWidget->setCurrentIndex(0);
    QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    QPushButton* cancel = ui->buttonBox->button(QDialogButtonBox::Cancel);
    ok->setText(tr("Ok"));
    cancel->setText(tr("Cancel"));
    ok->setDefault(false);
    ok->setAutoDefault(false);
    // Cancel is the default button, so pressing Enter closes the dialog without sending anything.
    cancel->setDefault(true);
    fitShownTab();
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &ConfigureNetwork::fitShownTab);
    connect(&ssidTimer, &QTimer::timeout, this, &ConfigureNetwork::slotGetSsidTimeOut);
    connect(this, &ConfigureNetwork::signalUpdateSsidNum, ui->label_ssidNum, &QLabel::setText);
    connect(ui->comboBox_name, &QComboBox::editTextChanged, this, &ConfigureNetwork::on_comboBox_name_textChanged);
    // When a scan times out, any lists it sends later are marked to be dropped, and the tabs that
    // the scan locked are unlocked.
    connect(&scanWait, &VYAnswerWait::timedOut, this, [this] {
        scanUnanswered = true;
        slotGetSsidTimeOut();
    });
}

ConfigureNetwork::~ConfigureNetwork()
{
    delete ui;
}

void ConfigureNetwork::fitShownTab()
{
    // A tab widget is as tall as its tallest page: the page shown bounds it.
    QTabWidget* tabs = ui->tabWidget;
    int tallest = 0;
    for (int i = 0; i < tabs->count(); ++i)
        tallest = qMax(tallest, tabs->widget(i)->sizeHint().height());
    // Example: a tab widget hint of 300 with a tallest page of 260 leaves 40 for the tab bar and
    // frame, so showing a 180 page caps the widget at 220.
    const int chrome = tabs->sizeHint().height() - tallest;
    tabs->setMaximumHeight(chrome + tabs->currentWidget()->sizeHint().height());
    // Clearing the minimum first lets adjustSize shrink the dialog when the new tab is shorter;
    // the new size then becomes the minimum.
    setMinimumSize(0, 0);
    adjustSize();
    setMinimumSize(size());
}

void ConfigureNetwork::setCurrentTableWidget(const int& tab)
{
    if (tab >= 0 && tab < ui->tabWidget->count())
        ui->tabWidget->setCurrentIndex(tab);
}

bool ConfigureNetwork::isWifiConfigure()
{
    return wifiConfigured;
}

void ConfigureNetwork::enableOk(bool on)
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(on);
}

int ConfigureNetwork::warn(const QString& message)
{
    popMessageBox(QMessageBox::Warning, QString(), message, 1);
    return -1;
}

// A fixed address's four fields; the tabs name their DNS field differently.
int ConfigureNetwork::checkAddresses(const QString& ip, const QString& mask, const QString& gateway,
                                     const QString& dns, const QString& badDns)
{
    // Fields are checked in order and only the first bad one is reported; checkIPAddress answers
    // nonzero for a text that is not an address.
    if (checkIPAddress(ip))
        return warn(tr("Invalid IP address!"));
    if (checkIPAddress(mask))
        return warn(tr("Invalid subnet mask!"));
    if (checkIPAddress(gateway))
        return warn(tr("Invalid gateway address!"));
    if (checkIPAddress(dns))
        return warn(badDns);
    return 1;
}

// ---- wired tab ------------------------------------------------------------------

int ConfigureNetwork::setDevIPInfo(char* text)
{
    // Fields by position: 0 address, 1 mask, 2 gateway, 3 DNS, 4 MAC, 5 address mode, 6 version, 7
    // login status. A text with fewer than eight fields fills nothing.
    if (!text || !*text)
        return -1;
    const SettingsText info(QString::fromLatin1(text));
    if (info.count() < 8)
        return -1;
    ui->lineEdit_IP->setText(info.value(0));
    ui->lineEdit_mask->setText(info.value(1));
    ui->lineEdit_gateway->setText(info.value(2));
    ui->lineEdit_DNS->setText(info.value(3));
    ui->lineEdit_mac->setText(info.value(4));
    const int flag = info.number(5);
    // Mode 1 selects item 0 and mode 2 selects item 1, the fixed-address item; any other value
    // leaves no current item.
    ui->comboBox_ipDHCP->setCurrentIndex(flag == 1 || flag == 2 ? flag - 1 : -1);
    // Called directly because setCurrentIndex signals only when the index changes; with no current
    // item the fields keep their enabled state.
    applyWiredDhcpRule(ui->comboBox_ipDHCP->currentIndex());
    devVersion = info.value(6);
    setWindowTitle(windowTitle() + QStringLiteral(" (V2.0.%1)").arg(devVersion));
    const int status = info.number(7);
    // Statuses 1 and 200 have their own messages; every other value reports a failed login.
    if (status == 1)
        ui->label_devStatus->setText(tr("Account or password error."));
    else if (status == 200)
        ui->label_devStatus->setText(tr("Login success."));
    else
        ui->label_devStatus->setText(tr("Login failed (Check the Camera network configuration)."));
    // The fills went through the change slots.
    enableOk(false);
    return 1;
}

void ConfigureNetwork::applyWiredDhcpRule(int index)
{
    // Only the two known items act: 1 enables the fixed-address fields, 0 disables them, and -1
    // leaves them as they are.
    if (index != 0 && index != 1)
        return;
    for (QWidget* field : {static_cast<QWidget*>(ui->lineEdit_IP), static_cast<QWidget*>(ui->lineEdit_mask),
                           static_cast<QWidget*>(ui->lineEdit_gateway), static_cast<QWidget*>(ui->lineEdit_DNS)})
        field->setEnabled(index == 1);
}

void ConfigureNetwork::on_comboBox_ipDHCP_currentIndexChanged(int index)
{
    applyWiredDhcpRule(index);
    enableOk();
}

void ConfigureNetwork::on_lineEdit_IP_textChanged(QString) { enableOk(); }
void ConfigureNetwork::on_lineEdit_mask_textChanged(QString) { enableOk(); }
void ConfigureNetwork::on_lineEdit_gateway_textChanged(QString) { enableOk(); }
void ConfigureNetwork::on_lineEdit_DNS_textChanged(QString) { enableOk(); }

int ConfigureNetwork::applyWired()
{
    const QString ip = ui->lineEdit_IP->text();
    const QString mask = ui->lineEdit_mask->text();
    const QString gateway = ui->lineEdit_gateway->text();
    const QString dns = ui->lineEdit_DNS->text();
    const QString mac = ui->lineEdit_mac->text();
    const bool fixed = ui->comboBox_ipDHCP->currentIndex() == 1;
    // Addresses are checked only in fixed mode; with DHCP the fields are sent as they stand.
    if (fixed && checkAddresses(ip, mask, gateway, dns, tr("Invalid DNS server!")) < 0)
        return -1;
    if (!knownMac(mac))
        return warn(tr("Unknown camera MAC address!"));
    QString text;
    // The same MAC goes into both mac and newmac. A false from fill means some value could not be
    // written into the text.
    if (!SettingsText::fill(QStringLiteral("ip=%1;netwet=%2;netmask=%3;dns=%4;mac=%5;newmac=%6;"),
                            {ip, gateway, mask, dns, mac, mac}, &text))
        return warn(tr("The text contains characters that cannot be sent."));
    // Without a current item the camera is asked for DHCP, never for mode 0.
    SetLanDevIP(fixed ? 2 : 1, int(lanHandle), text.toLatin1().constData());
    return 1;
}

void ConfigureNetwork::on_buttonBox_accepted()
{
    int result;
    // Tab 1 is WiFi; any other tab sends the wired settings.
    if (ui->tabWidget->currentIndex() == 1) {
        result = applyWireless();
        if (result >= 1)
            wifiConfigured = true;
    } else {
        result = applyWired();
        if (result >= 1)
            wifiConfigured = false;
    }
    // After a warning the dialog stays open with the user's input, and wifiConfigured keeps its
    // earlier value.
    if (result < 1)
        return;
    accept();
}

void ConfigureNetwork::on_buttonBox_rejected()
{
    reject();
}

void ConfigureNetwork::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

// ---- WiFi tab ---------------------------------------------------------------------

int ConfigureNetwork::FindMapSsidInfo(const QString& name)
{
    // Returns -1 for an empty name, 1 when ssidMap holds the name, and 0 otherwise.
    if (name.isEmpty())
        return -1;
    return ssidMap.contains(name) ? 1 : 0;
}

int ConfigureNetwork::FindMapSsidInfo(const QString& name, _SsidInfo& record)
{
    const int found = FindMapSsidInfo(name);
    // record is written only on a hit; on 0 or -1 the caller's value is left as it was.
    if (found == 1)
        record = ssidMap.value(name);
    return found;
}

int ConfigureNetwork::AddMapSsidInfo(QString& name, _SsidInfo& record)
{
    if (name.isEmpty())
        return -1;
    // QMap::insert replaces the record of a name that is already stored.
    ssidMap.insert(name, record);
    return 1;
}

// Lists a new name (up to the cap) and stores the newer record of a known one.
void ConfigureNetwork::appendSsid(const _SsidInfo& record)
{
    QString name = record.sid;
    _SsidInfo copy = record;
    if (FindMapSsidInfo(name) == 0) {
        // A name past the cap is neither listed nor stored, so each name stored here also has a
        // row in the box.
        if (ui->comboBox_name->count() >= kMaxSsidNames)
            return;
        ui->comboBox_name->addItem(name);
    }
    AddMapSsidInfo(name, copy);
}

void ConfigureNetwork::emitSsidCount()
{
    emit signalUpdateSsidNum(QString::number(ui->comboBox_name->count()));
}

int ConfigureNetwork::setDevWifiInfo(char* text)
{
    // Fields by position: 1 to 4 the addresses, 5 the MAC used by scan and apply, 6 address mode,
    // 7 network name, 8 security type, 9 key type, 10 encryption. Field 0 is not read, and a text
    // with fewer than eleven fields fills nothing.
    if (!text || !*text)
        return -1;
    const SettingsText info(QString::fromLatin1(text));
    if (info.count() < 11)
        return -1;
    ui->lineEdit_wifiIP->setText(info.value(1));
    ui->lineEdit_wifiMask->setText(info.value(2));
    ui->lineEdit_wifiGateway->setText(info.value(3));
    ui->lineEdit_pDNS->setText(info.value(4));
    wifiMac = info.value(5);
    const int flag = info.number(6);
    ui->comboBox_wifiDHCP->setCurrentIndex(flag == 1 || flag == 2 ? flag - 1 : -1);
    // Called directly for the same reason as the wired rule: setCurrentIndex may not signal.
    on_comboBox_wifiDHCP_currentIndexChanged(ui->comboBox_wifiDHCP->currentIndex());
    const QString name = info.value(7);
    if (!isNoSsidName(name)) {
        // ssidFilling stops the name box's edit change from resetting the security type while the
        // stored settings are applied.
        ssidFilling = true;
        appendSsid(_SsidInfo{name, info.value(10), info.value(8), info.value(8)});
        // Security must come before encryption: the type slot may enable the encryption box, and
        // changeEnTypeIndex then has the last word.
        changeSafeTypeIndex(info.value(8));
        changeEnTypeIndex(info.value(10));
        emitSsidCount();
        ssidFilling = false;
    }
    // Kept so that applyWireless can send it back unchanged as keytype.
    wifiKeyType = info.value(9);
    enableOk(false);
    return 1;
}

void ConfigureNetwork::addSsidInfo(char* text, int count)
{
    // A list after its scan's deadline is dropped: that scan ends as unanswered only.
    if (!scanUnanswered && scanWait.waiting() && !scanWait.answered(VYAnswerWait::WifiScan, devId, true))
        scanUnanswered = true;
    // Lists stay dropped until the next scan clears scanUnanswered.
    if (scanUnanswered)
        return;
    ssidFilling = true;
    // A null text with count 0 adds nothing, but the first name's settings and the count below are
    // still refreshed.
    if (text || count != 0) {
        for (const _SsidInfo& record : parseSsidList(QString::fromLatin1(text ? text : "")))
            appendSsid(record);
    }
    // The first listed name's security settings are applied, whatever the name box shows.
    if (ui->comboBox_name->count() > 0)
        comboBox_name_currentIndexChanged(ui->comboBox_name->itemText(0));
    emitSsidCount();
    ssidFilling = false;
}

void ConfigureNetwork::comboBox_name_currentIndexChanged(const QString& name)
{
    _SsidInfo record;
    // An unknown or empty name leaves the security boxes unchanged.
    if (FindMapSsidInfo(name, record) != 1)
        return;
    changeSafeTypeIndex(record.safeType);
    changeEnTypeIndex(record.enType);
}

void ConfigureNetwork::on_comboBox_name_textChanged(const QString& text)
{
    if (!ssidFilling) {
        // An exact, case-sensitive match loads that network's stored settings; any other text
        // resets the security type to item 0.
        if (ui->comboBox_name->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
            comboBox_name_currentIndexChanged(text);
        else
            ui->comboBox_type->setCurrentIndex(0);
    }
    enableOk();
}

void ConfigureNetwork::changeSafeTypeIndex(const QString& text)
{
    // The comparison is case-sensitive: "WPA2PSK" and "wpa2" give 2 and "WPA-PSK" gives 1. An
    // empty or unknown type gives 3, which turns the password off.
    int index = 3;
    if (text == QLatin1String("WEP"))
        index = 0;
    else if (text == QLatin1String("WPA-PSK") || text == QLatin1String("WPAPSK"))
        index = 1;
    else if (text == QLatin1String("WPA2-PSK") || text == QLatin1String("wpa2") || text == QLatin1String("WPA2PSK"))
        index = 2;
    ui->comboBox_type->setCurrentIndex(index);
}

void ConfigureNetwork::changeEnTypeIndex(const QString& text)
{
    // Enabled first so that only an unknown encryption leaves the box disabled, showing item 0.
    ui->comboBox_data->setEnabled(true);
    if (text == QLatin1String("AES")) {
        ui->comboBox_data->setCurrentIndex(0);
    } else if (text == QLatin1String("TKIP")) {
        ui->comboBox_data->setCurrentIndex(1);
    } else {
        ui->comboBox_data->setCurrentIndex(0);
        ui->comboBox_data->setEnabled(false);
    }
}

void ConfigureNetwork::on_comboBox_type_currentIndexChanged(int index)
{
    // Item 0 takes a password but no encryption choice, items 1 and 2 take both, and item 3 takes
    // neither; with no current item (-1) nothing changes.
    switch (index) {
    case 0:
        ui->comboBox_data->setEnabled(false);
        ui->lineEdit_pwd->setEnabled(true);
        ui->checkBox_showPwd->setEnabled(true);
        break;
    case 1:
    case 2:
        ui->comboBox_data->setEnabled(true);
        ui->lineEdit_pwd->setEnabled(true);
        ui->checkBox_showPwd->setEnabled(true);
        break;
    case 3:
        ui->comboBox_data->setEnabled(false);
        ui->lineEdit_pwd->setEnabled(false);
        ui->checkBox_showPwd->setEnabled(false);
        break;
    default:
        break;
    }
    enableOk();
}

void ConfigureNetwork::on_comboBox_data_currentIndexChanged(int) { enableOk(); }

void ConfigureNetwork::on_comboBox_wifiDHCP_currentIndexChanged(int index)
{
    // Same rule as on the wired tab, applied to five fields including the second DNS.
    if (index != 0 && index != 1)
        return;
    for (QWidget* field :
         {static_cast<QWidget*>(ui->lineEdit_wifiIP), static_cast<QWidget*>(ui->lineEdit_wifiMask),
          static_cast<QWidget*>(ui->lineEdit_wifiGateway), static_cast<QWidget*>(ui->lineEdit_pDNS),
          static_cast<QWidget*>(ui->lineEdit_aDNS)})
        field->setEnabled(index == 1);
}

void ConfigureNetwork::on_comboBox_wifiDHCP_currentIndexChanged(const QString&) { enableOk(); }
void ConfigureNetwork::on_lineEdit_wifiIP_textChanged(QString) { enableOk(); }
void ConfigureNetwork::on_lineEdit_wifiMask_textChanged(QString) { enableOk(); }
void ConfigureNetwork::on_lineEdit_wifiGateway_textChanged(QString) { enableOk(); }
void ConfigureNetwork::on_lineEdit_pDNS_textChanged(QString) { enableOk(); }
void ConfigureNetwork::on_lineEdit_aDNS_textChanged(QString) { enableOk(); }
void ConfigureNetwork::on_lineEdit_pwd_textChanged(QString) { enableOk(); }

void ConfigureNetwork::on_checkBox_showPwd_stateChanged(int state)
{
    // A partially checked state leaves the echo mode as it is.
    if (state == Qt::Unchecked)
        ui->lineEdit_pwd->setEchoMode(QLineEdit::Password);
    else if (state == Qt::Checked)
        ui->lineEdit_pwd->setEchoMode(QLineEdit::Normal);
}

void ConfigureNetwork::on_pushButton_clicked()
{
    // wifiMac comes from setDevWifiInfo; without a known MAC, no scan is asked for.
    if (!knownMac(wifiMac)) {
        warn(tr("Unknown camera MAC address!"));
        return;
    }
    setCursor(Qt::WaitCursor);
    // The tabs stay locked until ssidTimer or scanWait ends the wait; a list arriving in
    // addSsidInfo does not unlock them.
    ui->tabWidget->setEnabled(false);
    // Both the timer and scanWait run for kScanMs, 5000 ms, and either one ends the wait.
    ssidTimer.start(kScanMs);
    DoLanGetWifiSid(int(lanHandle), wifiMac.toLatin1().constData(), 0);
    // Cleared so that lists from this scan are accepted again.
    scanUnanswered = false;
    scanWait.await(VYAnswerWait::WifiScan, devId, true, tr("Waiting for the WiFi scan of camera %1...").arg(devId),
                   kScanMs);
}

void ConfigureNetwork::slotGetSsidTimeOut()
{
    // Each step is guarded, so a second call from the other of the two timeouts changes nothing.
    if (cursor().shape() != Qt::ArrowCursor)
        setCursor(Qt::ArrowCursor);
    if (ssidTimer.isActive())
        ssidTimer.stop();
    if (!ui->tabWidget->isEnabled())
        ui->tabWidget->setEnabled(true);
}

int ConfigureNetwork::applyWireless()
{
    const QString ip = ui->lineEdit_wifiIP->text();
    const QString mask = ui->lineEdit_wifiMask->text();
    const QString gateway = ui->lineEdit_wifiGateway->text();
    const QString dns = ui->lineEdit_pDNS->text();
    const QString name = ui->comboBox_name->currentText();
    const QString encryption = ui->comboBox_data->currentText();
    // Sent by position so that a translated list still names the camera's type.
    static const char* const kSecurity[] = {"WEP", "WPAPSK", "WPA2PSK"};
    const int type = ui->comboBox_type->currentIndex();
    // Items 0 to 2 send WEP, WPAPSK or WPA2PSK; item 3, or no item, sends an empty type, which
    // needs no password.
    const QString security = type >= 0 && type <= 2 ? QLatin1String(kSecurity[type]) : QString();
    const QString password = ui->lineEdit_pwd->text();
    const bool fixed = ui->comboBox_wifiDHCP->currentIndex() == 1;

    // Checks run in order: the name, the password when the type needs one, the addresses in fixed
    // mode, then the camera MAC. The first failure warns and stops.
    if (name.isEmpty())
        return warn(tr("SSID can not be empty!"));
    if (!security.isEmpty() && password.isEmpty())
        return warn(tr("Password can not be empty!"));
    if (fixed && checkAddresses(ip, mask, gateway, dns, tr("Invalid Preferred DNS server!")) < 0)
        return -1;
    if (!knownMac(wifiMac))
        return warn(tr("Unknown camera MAC address!"));

    QByteArray scrambled = password.toLatin1();
    const bool hadNul = scrambled.contains('\0');
    // EncodeStr changes the bytes in place, and the scrambled form, not the typed password, goes
    // into pswd.
    EncodeStr(scrambled.data());
    QString text;
    // A zero byte would cut the text short; fill refuses what would read back
    // differently.
    if (hadNul || scrambled.contains('\0') ||
        !SettingsText::fill(QStringLiteral("entype=%1;sid=%2;stype=%3;option=;keytype=%4;pswd=%5;mac=%6;ip=%7;"
                                           "netmask=%8;netwet=%9;dns=%10;"),
                            {encryption, name, security, wifiKeyType, QString::fromLatin1(scrambled), wifiMac, ip,
                             mask, gateway, dns},
                            &text))
        return warn(tr("The text contains characters that cannot be sent."));
    // Fixed mode is sent as 2, and DHCP or no item as 1.
    SetLanWifi(fixed ? 2 : 1, 1, int(lanHandle), text.toLatin1().constData());
    return 1;
}
