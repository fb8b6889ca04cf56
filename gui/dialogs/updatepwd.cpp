/*
 * Checks the typed old password against the one given at construction. It then requires a new
 * password that is nonempty, confirmed and Latin-1 only, sends it through SysUpdatePasswd and
 * keeps it for getUpdateInfo. Each failed check warns and returns before accept().
 */
#include "gui/dialogs/updatepwd.h"

#include <QEvent>

#include "clientapi/clientapi.h"
#include "gui/dialogs/accountinput.h"
#include "ui_updatepwd.h"

UpdatePwd::UpdatePwd(QString& password, QWidget* parent)
    : QDialog(parent), ui(new Ui::UpdatePwd), m_strPassword(password)
{
    ui->setupUi(this);
    accountinput::labelButtons(ui->buttonBox, tr("Ok"), tr("Cancel"));
    adjustSize();
    setMinimumSize(size());
    ui->lineEdit_oldPwd->setFocus();
}

UpdatePwd::~UpdatePwd() { delete ui; }

int UpdatePwd::getUpdateInfo(QString& password)
{
    // This stays empty until OK gets through every check, so a cancelled or failed dialog reports
    // no change.
    if (m_strNewPassword.isEmpty())
        return 0;
    password = m_strNewPassword;
    return 1;
}

void UpdatePwd::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void UpdatePwd::on_buttonBox_accepted()
{
    if (ui->lineEdit_oldPwd->text() != m_strPassword) {
        accountinput::warn(tr("Old password is error, update password failed."));
        return;
    }
    m_strPwd = ui->lineEdit_pwd->text();
    if (m_strPwd.isEmpty()) {
        accountinput::warn(tr("Please input password."));
        return;
    }
    m_strConPwd = ui->lineEdit_conPwd->text();
    if (m_strConPwd.isEmpty() || m_strConPwd != m_strPwd) {
        accountinput::warn(tr("Enter the password for the two inconsistent."));
        return;
    }
    // This is checked before toLatin1, which would alter characters outside Latin-1 instead of
    // sending them.
    if (!accountinput::latin1Only(m_strPwd)) {
        accountinput::warn(tr("The text contains characters that cannot be sent."));
        return;
    }
    const QByteArray pwd = m_strPwd.toLatin1();
    SysUpdatePasswd(pwd.constData());
    m_strNewPassword = m_strPwd;
    accept();
}

void UpdatePwd::on_buttonBox_rejected() { reject(); }
