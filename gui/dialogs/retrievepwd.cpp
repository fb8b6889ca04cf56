/*
 * Sends a password-retrieval request for an account name and email to the configured account
 * server, and keeps both so the owner can read them after the dialog closes. setCurrentUser may
 * prefill the name; OK checks name, email and server in turn, stores the values, sends their
 * Latin-1 bytes and accepts.
 */
#include "gui/dialogs/retrievepwd.h"

#include <QEvent>

#include "clientapi/clientapi.h"
#include "gui/VYLanguage.h"
#include "gui/dialogs/accountinput.h"
#include "ui_retrievepwd.h"

RetrievePwd::RetrievePwd(QWidget* parent) : QDialog(parent), ui(new Ui::RetrievePwd)
{
    ui->setupUi(this);
    accountinput::labelButtons(ui->buttonBox, tr("Ok"), tr("Cancel"));
    adjustSize();
    setMinimumSize(size());
}

RetrievePwd::~RetrievePwd() { delete ui; }

void RetrievePwd::setCurrentUser(QString& user)
{
    if (!user.isEmpty())
        ui->lineEdit_name->setText(user);
}

int RetrievePwd::getRetrieveInfo(QString& user, QString& email)
{
    // Both are non-empty only once an OK has passed every check.
    if (m_strUser.isEmpty() || m_strEmail.isEmpty())
        return 0;
    user = m_strUser;
    email = m_strEmail;
    return 1;
}

void RetrievePwd::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void RetrievePwd::on_buttonBox_accepted()
{
    if (ui->lineEdit_name->text().isEmpty()) {
        accountinput::warn(tr("Please input user name."));
        return;
    }
    // The name is stored before the email and server checks, so a refused OK still replaces it.
    m_strUser = ui->lineEdit_name->text();
    if (ui->lineEdit_email->text().isEmpty()) {
        accountinput::warn(tr("Please input Email."));
        return;
    }
    const char* host = getHostAddress();
    if (!*host) {
        accountinput::warn(tr("No account server is configured.") + QLatin1Char('\n') + accountServerHint());
        return;
    }
    m_strEmail = ui->lineEdit_email->text();
    // The byte arrays live to the end of the method, keeping the pointers valid for the call.
    const QByteArray name = m_strUser.toLatin1();
    const QByteArray email = m_strEmail.toLatin1();
    DoFindUserPasswd(name.constData(), email.constData(), host);
    accept();
}

void RetrievePwd::on_buttonBox_rejected() { reject(); }
