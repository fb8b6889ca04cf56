/*
 * Sets the management password of one account camera. OK runs the shared new-password checks with
 * this dialog's warnings and stays open on the first failure. Otherwise it sends the id and
 * password in Latin-1 and closes.
 */
#include "gui/dialogs/changempwd.h"

#include <QEvent>

#include "clientapi/clientapi.h"
#include "gui/dialogs/accountinput.h"
#include "ui_changempwd.h"

ChangeMPwd::ChangeMPwd(const QString& devid, QWidget* parent)
    : QDialog(parent), ui(new Ui::ChangeMPwd), m_strDevid(devid)
{
    ui->setupUi(this);
    ui->lineEdit_devid->setText(devid);
    accountinput::labelButtons(ui->buttonBox, tr("Ok"), tr("Cancel"));
    adjustSize();
    setMinimumSize(size());
}

ChangeMPwd::~ChangeMPwd() { delete ui; }

void ChangeMPwd::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void ChangeMPwd::on_buttonBox_accepted()
{
    // Stored before the checks, so m_strPwd also holds a refused password.
    m_strPwd = ui->lineEdit_pwd->text();
    if (!accountinput::newPasswordAccepted(m_strPwd, ui->lineEdit_verifyPwd->text(),
                                           {tr("Password can not be empty!"),
                                            tr("Enter the password twice inconsistent!"),
                                            tr("The text contains characters that cannot be sent.")}))
        return;
    const QByteArray id = m_strDevid.toLatin1();
    const QByteArray pwd = m_strPwd.toLatin1();
    // The call's result is not read; the dialog closes either way.
    DoMonUpdatePasswd(id.constData(), pwd.constData(), 0);
    accept();
}

void ChangeMPwd::on_buttonBox_rejected() { reject(); }
