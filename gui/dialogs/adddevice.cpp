/*
 * Adds a camera to the account. The combo box is filled once, at construction, with the LAN ids
 * from the registry. OK requires a non-empty id and a Latin-1 password, then sends id, alias and
 * password and closes. The minimum size is pinned to the first laid-out size.
 */
#include "gui/dialogs/adddevice.h"

#include <QEvent>

#include "clientapi/clientapi.h"
#include "gui/dialogs/accountinput.h"
#include "ui_adddevice.h"

AddDevice::AddDevice(QWidget* parent) : QDialog(parent), ui(new Ui::AddDevice)
{
    ui->setupUi(this);
    viewLanList();
    accountinput::labelButtons(ui->buttonBox, tr("Ok"), tr("Cancel"));
    adjustSize();
    setMinimumSize(size());
}

AddDevice::~AddDevice() { delete ui; }

void AddDevice::viewLanList()
{
    const QStringList ids = accountinput::lanDeviceIds();
    for (const QString& id : ids)
        ui->comboBox_devices->addItem(id);
}

void AddDevice::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void AddDevice::on_buttonBox_accepted()
{
    const QString devid = ui->comboBox_devices->currentText();
    if (devid.isEmpty()) {
        accountinput::warn(tr("Camera ID can not be empty!"));
        return;
    }
    const QString password = ui->lineEdit_viewPwd->text();
    if (!accountinput::latin1Only(password)) {
        accountinput::warn(tr("The text contains characters that cannot be sent."));
        return;
    }
    // The byte arrays live until the end of the method, so the constData pointers stay valid
    // through the call.
    const QByteArray id = devid.toLatin1();
    const QByteArray alias = ui->lineEdit_alias->text().toLatin1();
    const QByteArray pwd = password.toLatin1();
    // The result of the add request is not read; the dialog closes either way.
    DoWanAddDev(id.constData(), alias.constData(), pwd.constData(), 0);
    accept();
}

void AddDevice::on_buttonBox_rejected() { reject(); }
