/*
 * Asks twice for a camera's access password and, unless the chooser is hidden, for the permission
 * it grants. On OK it checks the two entries, sends them with DoSetAccessPswd and closes accepted.
 * setHidenFlag(true) hides the chooser, so OK sends a fixed permission of 3. m_strPwd and
 * m_iPermission keep what OK last read.
 */
#include "gui/dialogs/changewpwd.h"

#include <QEvent>

#include "clientapi/clientapi.h"
#include "gui/dialogs/accountinput.h"
#include "ui_changewpwd.h"

ChangeWPwd::ChangeWPwd(const QString& devid, QWidget* parent)
    : QDialog(parent), ui(new Ui::ChangeWPwd), m_strDevid(devid)
{
    ui->setupUi(this);
    ui->lineEdit_devid->setText(devid);
    accountinput::labelButtons(ui->buttonBox, tr("Ok"), tr("Cancel"));
    adjustSize();
    setMinimumSize(size());
}

ChangeWPwd::~ChangeWPwd() { delete ui; }

void ChangeWPwd::setHidenFlag(bool hide)
{
    if (!hide)
        return;
    m_bHiden = true;
    ui->label_4->hide();
    ui->comboBox_per->hide();
    // The hints are taken after hiding, so the dialog shrinks to the remaining rows and cannot be
    // stretched taller.
    resize(sizeHint());
    setMinimumSize(sizeHint());
    setMaximumHeight(sizeHint().height());
}

void ChangeWPwd::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // Clearing drops the user's choice: after the refill the first entry is current again.
    ui->comboBox_per->clear();
    // The order fixes the value sent on OK, which is the index plus one: "Allow watch" sends 1 and
    // the last entry sends 3.
    ui->comboBox_per->addItems({tr("Allow watch"), tr("Allow watch and record"),
                                tr("Allow watch, record and operator")});
}

void ChangeWPwd::on_buttonBox_accepted()
{
    m_strPwd = ui->lineEdit_pwd->text();
    // When the entries are rejected, nothing is sent and the dialog stays open.
    if (!accountinput::newPasswordAccepted(m_strPwd, ui->lineEdit_verifyPwd->text(),
                                           {tr("Password can not be empty!"),
                                            tr("Enter the password twice inconsistent!"),
                                            tr("The text contains characters that cannot be sent.")}))
        return;
    // Without the chooser (a camera shared with the account) full control:
    // the server decides what the account may grant.
    m_iPermission = m_bHiden ? 3 : ui->comboBox_per->currentIndex() + 1;
    const QByteArray id = m_strDevid.toLatin1();
    const QByteArray pwd = m_strPwd.toLatin1();
    DoSetAccessPswd(id.constData(), pwd.constData(), m_iPermission, 0);
    accept();
}

void ChangeWPwd::on_buttonBox_rejected() { reject(); }
