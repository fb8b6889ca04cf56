/*
 * Collects a new account's name, password and email, checks them in a fixed order and sends a
 * registration to the configured account server. On OK each field becomes a zero-padded Latin-1
 * copy in a 64-byte member, and those members are what DoRegistrationUser receives. The dialog
 * accepts only after that call; any failed check shows a warning and leaves it open.
 */
#include "gui/dialogs/register.h"

#include <QEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cstring>

#include "clientapi/clientapi.h"
#include "gui/VYLanguage.h"
#include "gui/dialogs/accountinput.h"
#include "ui_register.h"

namespace {

// 63 bytes plus the terminator fill a 64-byte member; the same count caps the line edits and
// appears in the too-long warning.
constexpr int kFieldBytes = 63;

// The field's Latin-1 bytes into a 64-byte member; false when they do not fit.
bool copyField(const QString& text, char (&field)[64])
{
    const QByteArray bytes = text.toLatin1();
    // Example: a 63-byte text fits with the last byte left as terminator; a 64-byte text returns
    // false and leaves the member as it was.
    if (bytes.size() > kFieldBytes)
        return false;
    // Zeroing first also clears what a longer earlier value left behind.
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return true;
}

}  // namespace

Register::Register(QWidget* parent) : QDialog(parent), ui(new Ui::Register)
{
    ui->setupUi(this);
    ui->lineEdit_name->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-zA-Z0-9]*")), ui->lineEdit_name));
    // The members hold 63 bytes: the fields say so instead of cutting later.
    for (QLineEdit* edit : {ui->lineEdit_name, ui->lineEdit_pwd, ui->lineEdit_conPwd, ui->lineEdit_email})
        edit->setMaxLength(kFieldBytes);
    accountinput::labelButtons(ui->buttonBox, tr("Ok"), tr("Cancel"));
    adjustSize();
    setMinimumSize(size());
}

Register::~Register()
{
    // The password copy is wiped before the dialog goes.
    std::memset(m_szPassword, 0, sizeof(m_szPassword));
    delete ui;
}

void Register::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void Register::on_buttonBox_accepted()
{
    const QString name = ui->lineEdit_name->text();
    const QString password = ui->lineEdit_pwd->text();
    const QString verify = ui->lineEdit_conPwd->text();
    const QString email = ui->lineEdit_email->text();
    if (name.isEmpty()) {
        accountinput::warn(tr("Please input your name."));
        return;
    }
    if (password.isEmpty()) {
        accountinput::warn(tr("Please input password."));
        return;
    }
    if (verify.isEmpty() || verify != password) {
        accountinput::warn(tr("Enter the password for the two inconsistent."));
        return;
    }
    if (email.isEmpty()) {
        accountinput::warn(tr("Please input Email."));
        return;
    }
    // Checked before copyField because toLatin1 replaces characters Latin-1 cannot hold, which
    // would send a different password.
    if (!accountinput::latin1Only(password)) {
        accountinput::warn(tr("The text contains characters that cannot be sent."));
        return;
    }
    // The copies run in order and stop at the first that is too long, so earlier members may
    // already hold the new text when the warning shows.
    if (!copyField(name, m_szName) || !copyField(password, m_szPassword) || !copyField(email, m_szEmail)) {
        accountinput::warn(tr("The text is too long.") + QLatin1Char('\n') +
                           tr("Each field takes at most %1 characters.").arg(kFieldBytes));
        return;
    }
    const char* host = getHostAddress();
    // An empty host string stops here: nothing is sent and the dialog stays open.
    if (!*host) {
        accountinput::warn(tr("No account server is configured.") + QLatin1Char('\n') + accountServerHint());
        return;
    }
    DoRegistrationUser(m_szName, m_szPassword, m_szEmail, host);
    accept();
}

void Register::on_buttonBox_rejected() { reject(); }
