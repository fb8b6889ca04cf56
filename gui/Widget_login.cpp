// Sign-in: the login form, the saved accounts (records in the settings, the
// passwords in the secret store), the end of an attempt, the logout and the
// results of the account dialogs.
#include <QCursor>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>

#include "Utils/VYAutoLock.h"
#include "clientapi/clientapi.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYLanguage.h"
#include "gui/VYModalRunner.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSecretStore.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "gui/dialogs/register.h"
#include "gui/dialogs/retrievepwd.h"
#include "ui_Widget.h"

namespace {

// Length of the login wait. slotTimeOut ends it and also serves as the common end of each login
// attempt.
constexpr int kLoginTimeoutMs = 10000;

// "name&password&auto&save"; fields by position, missing ones empty.
struct LoginRecord {
    QString name;
    QString password;  // only in records written before the secret store
    bool autoLogin = false;
    bool savePassword = false;
};

QString readRecordText(const QString& user)
{
    QSettings settings(vyOrgnizationName, vyApplicationName);
    settings.beginGroup(QLatin1String(vykeys::kUserInfoGroup));
    // An unknown user gives an empty string, which callers take to mean no record.
    return settings.value(user).toString();
}

LoginRecord splitRecord(const QString& text)
{
    // KeepEmptyParts keeps the empty password field, so the flags stay at positions 2 and 3.
    const QStringList f = text.split(QLatin1Char('&'), Qt::KeepEmptyParts);
    LoginRecord r;
    r.name = f.value(0);
    r.password = f.value(1);
    r.autoLogin = f.value(2) == QLatin1String("true");
    r.savePassword = f.value(3) == QLatin1String("true");
    return r;
}

// The password field is always written empty.
void writeRecord(const QString& user, bool autoLogin, bool savePassword)
{
    QSettings settings(vyOrgnizationName, vyApplicationName);
    settings.beginGroup(QLatin1String(vykeys::kUserInfoGroup));
    // writeRecord("cam1", true, false) stores "cam1&&true&false".
    settings.setValue(user, QStringLiteral("%1&&%2&%3")
                                .arg(user, autoLogin ? QStringLiteral("true") : QStringLiteral("false"),
                                     savePassword ? QStringLiteral("true") : QStringLiteral("false")));
}

// The store's password; an old record's own field when the store has none.
QString savedPassword(const QString& user, const LoginRecord& record)
{
    QString password;
    // Only an Ok read uses the store. NotFound and Failed both fall back to the record's field.
    if (secretStore().read(user, &password) == SecretStore::Ok)
        return password;
    return record.password;
}

// A record from before the secret store keeps its password in the clear:
// it moves into the store and the field is blanked. When the store cannot
// take it, the record stays as it is rather than lose the password.
void moveLegacyPassword(const QString& key)
{
    QStringList fields = readRecordText(key).split(QLatin1Char('&'), Qt::KeepEmptyParts);
    if (fields.size() < 2 || fields.at(1).isEmpty())
        return;
    QString held;
    const SecretStore::Result found = secretStore().read(key, &held);
    // On a failed read the record stays as it is. On Ok the store already holds a password: the
    // field is blanked and the stored one is kept.
    if (found == SecretStore::Failed)
        return;
    if (found == SecretStore::NotFound && secretStore().write(key, fields.at(1)) != SecretStore::Ok)
        return;
    fields[1].clear();
    QSettings settings(vyOrgnizationName, vyApplicationName);
    settings.beginGroup(QLatin1String(vykeys::kUserInfoGroup));
    settings.setValue(key, fields.join(QLatin1Char('&')));
}

bool accountServerSet()
{
    // An empty host string counts as no account server.
    return *getHostAddress() != '\0';
}

void warnNoAccountServer()
{
    popMessageBox(QMessageBox::Warning, QString(),
                  Widget::tr("No account server is configured.") + QLatin1Char('\n') + accountServerHint(), 1);
}

void inform(const QString& message)
{
    popMessageBox(QMessageBox::Information, QString(), message, 1);
}

}  // namespace

void Widget::initUserLoginInfo()
{
    QStringList keys;
    {
        QSettings settings(vyOrgnizationName, vyApplicationName);
        settings.beginGroup(QLatin1String(vykeys::kUserInfoGroup));
        // The keys are gathered first, and this settings object is closed before
        // moveLegacyPassword opens its own.
        keys = settings.childKeys();
    }
    for (const QString& key : keys) {
        moveLegacyPassword(key);
        // The combo lists the names from the records. strUserName ends as the last record's name
        // until changeUserLoginInfo runs.
        strUserName = splitRecord(readRecordText(key)).name;
        ui->comboBox_userName->addItem(strUserName);
    }
    if (keys.isEmpty())
        return;
    // Falls back to the first key when no last login is saved.
    QString user = QSettings(vyOrgnizationName, vyApplicationName).value(QLatin1String(vykeys::kLastLogin)).toString();
    if (user.isEmpty())
        user = keys.first();
    changeUserLoginInfo(user);
}

int Widget::changeUserLoginInfo(QString user)
{
    // A name that is not listed gives index -1, which clears the selection.
    ui->comboBox_userName->setCurrentIndex(
        ui->comboBox_userName->findText(user, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // strPassword is set below either way; the field's handler would only
    // ask the secret store once more.
    const QSignalBlocker quiet(ui->lineEdit_passwd);
    // These defaults (empty password, auto-login off, save on) are what an unknown or empty user
    // is left with when -1 is returned.
    ui->lineEdit_passwd->clear();
    ui->checkBox_autoLogin->setChecked(false);
    ui->checkBox_savePasswd->setChecked(true);
    if (user.isEmpty())
        return -1;
    const QString text = readRecordText(user);
    if (text.isEmpty())
        return -1;
    const LoginRecord r = splitRecord(text);
    bAutoLogin = r.autoLogin;
    bSavePassword = r.savePassword;
    ui->checkBox_autoLogin->setChecked(bAutoLogin);
    ui->checkBox_savePasswd->setChecked(bSavePassword);
    if (bSavePassword) {
        strPassword = savedPassword(user, r);
        ui->lineEdit_passwd->setText(strPassword);
    } else {
        strPassword.clear();
    }
    return 0;
}

void Widget::on_comboBox_userName_textChanged(QString text)
{
    strUserName = text;
    // A listed name loads its saved form. Any other text resets the form to the defaults.
    iUserIndex = ui->comboBox_userName->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (iUserIndex != -1) {
        on_comboBox_userName_currentIndexChanged(iUserIndex);
        return;
    }
    ui->lineEdit_passwd->clear();
    ui->checkBox_savePasswd->setChecked(true);
    ui->checkBox_autoLogin->setChecked(false);
}

void Widget::on_comboBox_userName_currentIndexChanged(int index)
{
    // Records are not loaded while bInitializing is set.
    if (bInitializing)
        return;
    strUserName = ui->comboBox_userName->itemText(index);
    changeUserLoginInfo(strUserName);
}

void Widget::on_lineEdit_passwd_textChanged(QString text)
{
    // A non-empty field becomes the password. An emptied field falls back to the saved password
    // while save is ticked and a record exists.
    if (!text.isEmpty()) {
        strPassword = text;
        return;
    }
    const QString record = readRecordText(strUserName);
    if (ui->checkBox_savePasswd->isChecked() && !strUserName.isEmpty() && !record.isEmpty())
        strPassword = savedPassword(strUserName, splitRecord(record));
    else
        strPassword.clear();
}

// Auto-login is never on without save-password.
void Widget::on_checkBox_autoLogin_stateChanged(int state)
{
    // Ticking auto-login forces save on, and the handler below clears auto-login when save is
    // unticked.
    if (state == Qt::Checked && !ui->checkBox_savePasswd->isChecked())
        ui->checkBox_savePasswd->setChecked(true);
}

void Widget::on_checkBox_savePasswd_stateChanged(int state)
{
    if (state == Qt::Unchecked && ui->checkBox_autoLogin->isChecked())
        ui->checkBox_autoLogin->setChecked(false);
}

void Widget::on_pushButton_login_clicked()
{
    if (strUserName.isEmpty()) {
        popMessageBox(QMessageBox::Warning, QString(), tr("User name is empty!"), 1);
        return;
    }
    // A saved name the field would not take: refused before anything is
    // written, as the login call would refuse it.
    if (strUserName.toLatin1().size() > kLoginUserMax) {
        popMessageBox(QMessageBox::Warning, QString(),
                      tr("The user name is too long: at most %1 characters.").arg(kLoginUserMax), 1);
        return;
    }
    if (!accountServerSet()) {
        warnNoAccountServer();
        return;
    }
    bAutoLogin = ui->checkBox_autoLogin->isChecked();
    bSavePassword = ui->checkBox_savePasswd->isChecked();

    // Written before the request goes out, whatever its outcome. Without a
    // store that takes the password nothing claims a saved one.
    bool storeFailed = false;
    // The store is written or cleared to match the save box before the record is written.
    if (bSavePassword)
        storeFailed = secretStore().write(strUserName, strPassword) != SecretStore::Ok;
    else
        secretStore().remove(strUserName);
    if (storeFailed)
        writeRecord(strUserName, false, false);
    else
        writeRecord(strUserName, bAutoLogin, bSavePassword);

    if (iUserIndex == -1
        && ui->comboBox_userName->findText(strUserName, Qt::MatchExactly | Qt::MatchCaseSensitive) == -1) {
        // Listing the name must not load it: the form stays as typed.
        const QSignalBlocker block(ui->comboBox_userName);
        ui->comboBox_userName->addItem(strUserName);
        ui->comboBox_userName->setEditText(strUserName);
    }
    if (storeFailed)
        popMessageBox(QMessageBox::Warning, QString(),
                      tr("The password could not be saved: no key store is available."), 1);
    {
        VYAutoLock lock(&wanCallLock);
        // Pending calls from an earlier session are dropped before a new login.
        wanCallHash.clear();
    }
    iAccountMode = 0;
    const QByteArray user = strUserName.toLatin1();
    const QByteArray password = strPassword.toLatin1();
    // When vy_StartLogin gives a negative value, the form stays enabled and no message is shown.
    // Otherwise the wait cursor, the timer and the disabled form last until slotTimeOut.
    if (vy_StartLogin(user.constData(), password.constData(), getHostAddress()) >= 0) {
        setCursor(Qt::WaitCursor);
        loginTimer.start(kLoginTimeoutMs);
        setLoginEnable(false);
        ui->label_log->setText(tr("Logging......"));
    }
}

void Widget::setLoginEnable(bool enable)
{
    ui->comboBox_userName->setEnabled(enable);
    ui->lineEdit_passwd->setEnabled(enable);
    ui->checkBox_autoLogin->setEnabled(enable);
    ui->checkBox_savePasswd->setEnabled(enable);
    ui->label_forgetPasswd->setEnabled(enable);
    ui->pushButton_login->setEnabled(enable);
    ui->label_register->setEnabled(enable);
}

int Widget::autoLogin()
{
    strUserName = ui->comboBox_userName->currentText();
    if (strUserName.isEmpty())
        return -1;
    // Logs in only when both boxes are ticked. It returns 1 for any non-empty name either way.
    if (ui->checkBox_autoLogin->isChecked() && ui->checkBox_savePasswd->isChecked()) {
        strPassword = ui->lineEdit_passwd->text();
        ui->tabWidget->setCurrentIndex(1);
        on_pushButton_login_clicked();
    }
    return 1;
}

void Widget::slotTimeOut()
{
    loginTimer.stop();
    // Undoes what a started login set: the cursor, the timer and the disabled form.
    if (cursor().shape() != Qt::ArrowCursor)
        setCursor(Qt::ArrowCursor);
    if (!ui->comboBox_userName->isEnabled())
        setLoginEnable(true);
    // loginSuccess switches pages before calling this, so vy_QuitCamt runs only when the stack is
    // still at index 0.
    if (ui->stackedWidget->currentIndex() == 0)
        vy_QuitCamt();
}

void Widget::loginSuccess()
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    {
        QSettings settings(vyOrgnizationName, vyApplicationName);
        // The last login chooses the form at the next start. The current user name is removed
        // again at logout.
        settings.setValue(QLatin1String(vykeys::kLastLogin), strUserName);
        settings.setValue(QLatin1String(vykeys::kCurrentLoginUserName), strUserName);
    }
    ui->label_logout->setText(strUserName);
    ui->label_logout->setVisible(true);
    ui->label_log->clear();
    slotTimeOut();
}

void Widget::loginFailed()
{
    slotTimeOut();
    inform(tr("User name or password error, please input correct user name and password!"));
}

void Widget::clickedLogout()
{
    if (!logoutMenu)
        return;
    // The menu is rebuilt on each click.
    logoutMenu->clear();
    addMenuActions(logoutMenu);
    runMenu(logoutMenu, QCursor::pos());
}

void Widget::slotLogout()
{
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    for (int n = 0; n < VY_TILE_COUNT; ++n) {
        VYPlayWidget* tile = arrWidgetPlay[n];
        // Only WAN tiles that are playing are closed; LAN tiles keep playing.
        if (!tile || !tile->m_widgetInfo.bPlaying || tile->m_widgetInfo.isLocal)
            continue;
        iCurrentWidget = n;
        CloseLan(tile->m_widgetInfo.pItem, false);
        wanRefrush();
    }
    if (wanModel)
        wanModel->clear();
    ClearLanMapDevInfoByFlag(false);
    vy_QuitCamt();
    // A closing window needs no form again, nor a trip to the secret store.
    if (!bClosing) {
        strUserName = QSettings(vyOrgnizationName, vyApplicationName).value(QLatin1String(vykeys::kLastLogin)).toString();
        changeUserLoginInfo(strUserName);
    }
    ui->label_logout->clear();
    ui->label_logout->hide();
    // Removes the current-user key that loginSuccess wrote.
    QSettings(vyOrgnizationName, vyApplicationName).remove(QLatin1String(vykeys::kCurrentLoginUserName));
    VYAutoLock lock(&wanCallLock);
    wanCallHash.clear();
}

void Widget::clickedRegister()
{
    if (!accountServerSet()) {
        warnNoAccountServer();
        return;
    }
    iAccountMode = 1;
    Register dialog;
    runDialog(&dialog);
}

void Widget::clickedForgetPwd()
{
    if (!accountServerSet()) {
        warnNoAccountServer();
        return;
    }
    // iAccountMode marks which account dialog is open, as login sets 0 and register sets 1.
    iAccountMode = 2;
    RetrievePwd dialog;
    dialog.setCurrentUser(strUserName);
    runDialog(&dialog);
    // The user and email are kept for slotRetrievePwd's message, which clears them afterwards.
    dialog.getRetrieveInfo(strRetrieveUser, strRetrieveEmail);
    qDebug() << "re======" << strRetrieveUser << strRetrieveEmail;
}

void Widget::slotRegister(int iRet)
{
    if (iRet == 0)
        inform(tr("User name already exists."));
    else if (iRet == 1)
        inform(tr("Registration success. Remember user name and password."));
}

void Widget::slotRetrievePwd(int iRet)
{
    if (iRet == 0)
        inform(tr("The user name doesn't exist or incorrect email address."));
    else if (iRet == 1)
        inform(tr("Get username %1 password success, password has sended to Email %2.")
                   .arg(strRetrieveUser, strRetrieveEmail));
    strRetrieveUser.clear();
    strRetrieveEmail.clear();
}

// The change-password opener leaves the new password pending; an accepted
// change makes it the one a login and the next change use.
void Widget::slotChangePassword(int iRet)
{
    // The pending password is taken and cleared first, so any later result cannot apply it again.
    const QString fresh = strPendingPassword;
    strPendingPassword.clear();
    if (iRet == 0) {
        inform(tr("Change password failed."));
    } else if (iRet == 1) {
        if (!fresh.isEmpty()) {
            strPassword = fresh;
            // The store is updated only when the user's record has save on. A failed write is not
            // reported.
            if (splitRecord(readRecordText(strUserName)).savePassword)
                secretStore().write(strUserName, fresh);
        }
        inform(tr("Change password success."));
    }
}

void Widget::slotClearLoginInfo()
{
    // Any answer other than 0 leaves everything in place.
    if (popMessageBox(QMessageBox::Question, QString(),
                      tr("Are you sure you want to delete all the login information?"), 2) != 0)
        return;
    {
        QSettings settings(vyOrgnizationName, vyApplicationName);
        settings.beginGroup(QLatin1String(vykeys::kUserInfoGroup));
        const QStringList keys = settings.childKeys();
        // Each user's secret is removed before the group that lists the users is deleted.
        for (const QString& key : keys)
            secretStore().remove(key);
        settings.endGroup();
        settings.remove(QLatin1String(vykeys::kUserInfoGroup));
    }
    ui->comboBox_userName->clear();
    ui->lineEdit_passwd->clear();
    ui->checkBox_autoLogin->setChecked(false);
    // Unlike the form's defaults, save is left unticked here.
    ui->checkBox_savePasswd->setChecked(false);
    inform(tr("Clear success!"));
}
