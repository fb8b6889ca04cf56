/*
 * Fills the camera-id list with the LAN ids that accountinput reports, then checks the form when
 * OK is pressed and, only if every check passes, copies it into m_addDev and accepts, so the
 * opener reads m_addDev after exec() returns. The checks run in order (id present, management
 * password not blank, access password not blank, confirmation equal, both passwords Latin-1), and
 * the first failure warns and returns, leaving the dialog open with its input intact.
 */
#include "gui/dialogs/preadddev.h"

#include <QEvent>

#include "gui/dialogs/accountinput.h"
#include "ui_preadddev.h"

PreAddDev::PreAddDev(QWidget* parent) : QDialog(parent), ui(new Ui::PreAddDev)
{
    ui->setupUi(this);
    viewLanList();
    // Index 2 becomes permission 3 once accepted, through the +1 at save.
    ui->comboBox_watchPer->setCurrentIndex(2);
    accountinput::labelButtons(ui->buttonBox, tr("Ok"), tr("Cancel"));
    adjustSize();
    // The size after labelling the buttons becomes the floor, so the dialog cannot be shrunk below
    // its laid-out form.
    setMinimumSize(size());
}

PreAddDev::~PreAddDev() { delete ui; }

void PreAddDev::viewLanList()
{
    const QStringList ids = accountinput::lanDeviceIds();
    for (const QString& id : ids)
        ui->comboBox_deviceID->addItem(id);
}

void PreAddDev::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The chosen index is kept across retranslateUi so the user's choice survives the
        // relabelling of the combo.
        const int permission = ui->comboBox_watchPer->currentIndex();
        ui->retranslateUi(this);
        ui->comboBox_watchPer->setCurrentIndex(permission);
    }
}

void PreAddDev::on_buttonBox_accepted()
{
    const QString devid = ui->comboBox_deviceID->currentText();
    if (devid.isEmpty()) {
        accountinput::warn(tr("Camera ID can not be empty!"));
        return;
    }
    // Blanks alone would go out without a digest.
    const QString manage = ui->lineEdit_managePwd->text();
    if (accountinput::blankOrEmpty(manage)) {
        accountinput::warn(tr("Management password can not be empty!"));
        return;
    }
    const QString watch = ui->lineEdit_watchPwd->text();
    if (accountinput::blankOrEmpty(watch)) {
        accountinput::warn(tr("Access password can not be empty!"));
        return;
    }
    // The confirmation is compared exactly, blanks included, against the access password.
    if (ui->lineEdit_watchVerPwd->text() != watch) {
        accountinput::warn(tr("Enter the password twice inconsistent!"));
        return;
    }
    if (!accountinput::latin1Only(manage) || !accountinput::latin1Only(watch)) {
        accountinput::warn(tr("The text contains characters that cannot be sent."));
        return;
    }
    const QString alias = ui->lineEdit_alias->text();
    m_addDev.devid = devid;
    m_addDev.managePwd = manage;
    m_addDev.watchPwd = watch;
    // An empty alias falls back to the camera id.
    m_addDev.alias = alias.isEmpty() ? devid : alias;
    // Combo indexes 0, 1, 2 are stored as 1, 2, 3.
    m_addDev.permission = ui->comboBox_watchPer->currentIndex() + 1;
    accept();
}

void PreAddDev::on_buttonBox_rejected() { reject(); }
