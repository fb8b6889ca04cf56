// Sign-in against the recording client API and an in-memory secret store:
// the saved records in the settings file, the passwords in the store, the
// end of an attempt, the logout, clearing the saved accounts and the
// password take-over after a change.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QtTest/QtTest>

#include <algorithm>

#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/support/fake_secret_store.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"
#include "ui_Widget.h"

namespace {

// Host written back into the settings by init before every test; the full login call texts checked
// below end with this exact value as their third argument.
const QString kHost = QStringLiteral("acct.example.test");

// Counts the recorded fake client API calls whose text begins with prefix; rfind(prefix, 0) == 0
// is a starts-with test. A bare name such as "vy_StartLogin" therefore matches every login call
// whatever its arguments, while a full call text such as
// vy_StartLogin("bob","pw","acct.example.test") matches only that call.
int count(const std::string& prefix)
{
    const auto calls = clientapi_fake::Calls();
    return int(std::count_if(calls.begin(), calls.end(),
                             [&prefix](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// Each write opens a QSettings on the application's organization and name, the same place the
// window reads from. The temporary is destroyed at the end of the statement, and its destructor
// writes the change out.
void setSetting(const QString& key, const QVariant& value)
{
    QSettings(vyOrgnizationName, vyApplicationName).setValue(key, value);
}

QVariant setting(const QString& key)
{
    return QSettings(vyOrgnizationName, vyApplicationName).value(key);
}

// Text of the settings file in the current test folder. The tests search it both for records that
// must be there and for passwords that must never be written to disk.
QString fileText() { return GuiTestFolders::current()->settingsText(); }

// The store and the runner exist before the window and outlive it.
struct Fixture {
    // The secret store the window saves passwords to. Tests seed entries with a name to password
    // map before or after the window starts, and set failing to make saves fail.
    FakeSecretStore store;
    // Records every message box or dialog the window would show, with its kind, icon, text and
    // class name. clickButton scripts the answer to the next question.
    ScriptedModalRunner runner;
};

// Fixture is the base, so store and runner are constructed before w and destroyed after it, as the
// comment above requires.
struct Window : Fixture {
    Widget w;
    Ui::Widget* ui() { return w.ui; }
    // Every name in the user name combo, in list order.
    QStringList comboEntries()
    {
        QStringList out;
        for (int i = 0; i < ui()->comboBox_userName->count(); ++i)
            out << ui()->comboBox_userName->itemText(i);
        return out;
    }
    // The user types a name and a password.
    void type(const QString& user, const QString& password)
    {
        ui()->comboBox_userName->setEditText(user);
        ui()->lineEdit_passwd->setText(password);
    }
    // True only when all seven login-form controls have isEnabled() == on. The tests pass false to
    // check the form is locked while an attempt runs, and true to check it is unlocked once the
    // attempt ends.
    bool formEnabled(bool on)
    {
        const QWidget* form[] = {ui()->comboBox_userName, ui()->lineEdit_passwd, ui()->checkBox_autoLogin,
                                 ui()->checkBox_savePasswd, ui()->label_forgetPasswd, ui()->pushButton_login,
                                 ui()->label_register};
        return std::all_of(std::begin(form), std::end(form), [on](const QWidget* x) { return x->isEnabled() == on; });
    }
};

// Builds a device record for slotAddDevice. A local record gets handle 7 and a remote one gets -1;
// state goes into nStatus, and the id is used as both devid and alias.
_DevInfo record(const char* id, bool local, int state)
{
    _DevInfo info;
    info.iHandle = local ? 7 : -1;
    info.nStatus = state;
    info.nCount = 1;
    info.isLocal = local;
    info.iAdmin = 1;
    vyCopyText(info.devid, id);
    vyCopyText(info.alias, id);
    vyCopyText(info.videoType, "H264");
    vyCopyText(info.audioType, "G711");
    return info;
}

}  // namespace

class TestMainWindowLogin : public QObject {
    Q_OBJECT

private slots:
    // Clears every setting, writes back only the account server host, and resets the fake client
    // API. Each test therefore starts with no saved accounts and counts calls from zero.
    void init()
    {
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        setSetting(vykeys::kAccountServerHost, kHost);
        clientapi_fake::Reset();
    }

    // Runs the click test once with a working store and once with a store whose saves fail.
    void loginClickSavesTheRecordAndThePassword_data()
    {
        QTest::addColumn<bool>("storeFails");
        QTest::newRow("store takes it") << false;
        QTest::newRow("no key store") << true;
    }
    // One click must write the account record, send the login, lock the form and start the
    // attempt. The password goes to the store or, if the store fails, nowhere.
    void loginClickSavesTheRecordAndThePassword()
    {
        QFETCH(bool, storeFails);
        Window win;
        // Set before the click, because the password is saved at the click.
        win.store.failing = storeFails;
        win.type(QStringLiteral("bob"), QStringLiteral("s3cretPW"));
        win.ui()->checkBox_autoLogin->setChecked(true);
        // A fresh window starts with save password checked. Checking auto login at 346 leaves it
        // checked.
        QVERIFY(win.ui()->checkBox_savePasswd->isChecked());
        win.ui()->pushButton_login->click();

        const QString text = fileText();
        // In neither row may the typed password reach the settings file.
        QVERIFY2(!text.contains(QLatin1String("s3cretPW")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("[userInfo]")));
        if (storeFails) {
            // Nothing claims a saved password; the user is told.
            QVERIFY2(text.contains(QLatin1String("bob=bob&&false&false")), qPrintable(text));
            QVERIFY(win.store.entries.isEmpty());
            QCOMPARE(win.runner.records.size(), 1);
            QCOMPARE(win.runner.records.at(0).icon, QMessageBox::Warning);
            QCOMPARE(win.runner.records.at(0).informativeText,
                     QStringLiteral("The password could not be saved: no key store is available."));
        } else {
            // With a working store both flags stay true, and the password sits only in the store,
            // keyed by the user name.
            QVERIFY2(text.contains(QLatin1String("bob=bob&&true&true")), qPrintable(text));
            QCOMPARE(win.store.entries.value(QStringLiteral("bob")), QStringLiteral("s3cretPW"));
            QCOMPARE(win.runner.records.size(), 0);
        }
        // Exactly one login call, with name, password and host in that order.
        QCOMPARE(count("vy_StartLogin(\"bob\",\"s3cretPW\",\"acct.example.test\")"), 1);
        QCOMPARE(win.comboEntries(), QStringList{QStringLiteral("bob")});
        QCOMPARE(win.ui()->lineEdit_passwd->text(), QStringLiteral("s3cretPW"));
        QCOMPARE(win.w.iAccountMode, 0);
        // The wait cursor, the 10000 ms timer and the locked form together show an attempt in
        // flight until one of the ends tested below.
        QCOMPARE(win.w.cursor().shape(), Qt::WaitCursor);
        QVERIFY(win.w.loginTimer.isActive());
        QCOMPARE(win.w.loginTimer.interval(), 10000);
        QVERIFY(win.formEnabled(false));
        QCOMPARE(win.ui()->label_log->text(), QStringLiteral("Logging......"));
    }

    // With save password off, a password stored earlier under the same name is removed at the
    // click. The record shows false for both flags, and the typed password, not the stored one, is
    // sent.
    void savePasswordOffRemovesTheStoredOne()
    {
        Window win;
        win.store.entries.insert(QStringLiteral("bob"), QStringLiteral("old"));
        win.type(QStringLiteral("bob"), QStringLiteral("typed"));
        win.ui()->checkBox_savePasswd->setChecked(false);
        win.ui()->pushButton_login->click();
        QVERIFY(win.store.entries.isEmpty());
        QVERIFY(fileText().contains(QLatin1String("bob=bob&&false&false")));
        QCOMPARE(count("vy_StartLogin(\"bob\",\"typed\","), 1);
    }

    // The three ways an attempt ends. Each row gives the stacked page expected afterwards, whether
    // the client is logged out, and the text of the information box, if any.
    void endOfAnAttempt_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("loggedOut");
        QTest::addColumn<QString>("box");
        QTest::newRow("success") << "success" << 1 << false << "";
        QTest::newRow("refusal") << "refusal" << 0 << true
                                 << "User name or password error, please input correct user name and password!";
        QTest::newRow("time-out") << "timeout" << 0 << true << "";
    }
    // Starts an attempt, then ends it by the success signal, the failure signal or the timer's
    // timeout.
    void endOfAnAttempt()
    {
        QFETCH(QString, end);
        QFETCH(int, page);
        QFETCH(bool, loggedOut);
        QFETCH(QString, box);
        Window win;
        win.type(QStringLiteral("bob"), QStringLiteral("pw"));
        win.ui()->pushButton_login->click();
        QVERIFY(win.formEnabled(false));
        // The success and failure signals are emitted on the window directly. The timeout is
        // invoked through the meta-object, so it runs as if the timer had fired, without a 10 s
        // wait.
        if (end == QLatin1String("success"))
            emit win.w.loginsuccessed();
        else if (end == QLatin1String("refusal"))
            emit win.w.loginfailed();
        else
            QVERIFY(QMetaObject::invokeMethod(&win.w.loginTimer, "timeout"));

        // Every end restores the arrow cursor, unlocks the form and stops the timer.
        QCOMPARE(win.w.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(win.formEnabled(true));
        QVERIFY(!win.w.loginTimer.isActive());
        QCOMPARE(win.ui()->stackedWidget->currentIndex(), page);
        // Only a refusal or a time-out calls vy_QuitCamt, and then once. Success makes no such
        // call and shows the logout label.
        QCOMPARE(count("vy_QuitCamt()"), loggedOut ? 1 : 0);
        QCOMPARE(win.ui()->label_logout->isVisibleTo(&win.w), !loggedOut);
        QCOMPARE(win.runner.records.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(win.runner.records.at(0).icon, QMessageBox::Information);
            QCOMPARE(win.runner.records.at(0).informativeText, box);
        }
        if (loggedOut) {
            // A failed attempt leaves no current login user in the settings.
            QVERIFY(!setting(vykeys::kCurrentLoginUserName).isValid());
        } else {
            QCOMPARE(win.ui()->label_logout->text(), QStringLiteral("bob"));
            // A success records bob both as the last login and as the current login user.
            QCOMPARE(setting(vykeys::kLastLogin).toString(), QStringLiteral("bob"));
            QCOMPARE(setting(vykeys::kCurrentLoginUserName).toString(), QStringLiteral("bob"));
            QVERIFY(win.ui()->label_log->text().isEmpty());
        }
        // A failed attempt keeps the record written at the click.
        QVERIFY(fileText().contains(QLatin1String("bob=bob&&false&true")));
    }

    // Records are written under userInfo/ before the window starts. In the test's own records the
    // third field is the auto-login flag and the fourth the save-password flag. In "auto true,
    // save false" both boxes come out unchecked and no password is shown, though the store holds
    // pw1. In "no lastLogin: first key" amy is picked though bob is written first.
    void savedAccountsLoadAtStart_data()
    {
        QTest::addColumn<QStringList>("records");  // key=value
        QTest::addColumn<QString>("lastLogin");
        QTest::addColumn<QString>("stored");       // bob's password in the store
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("autoBox");
        QTest::addColumn<bool>("saveBox");
        QTest::newRow("auto and save")
            << QStringList{"bob=bob&&true&true"} << "bob" << "pw1" << "bob" << "pw1" << true << true;
        QTest::newRow("auto true, save false")
            << QStringList{"bob=bob&&true&false"} << "bob" << "pw1" << "bob" << "" << false << false;
        QTest::newRow("no lastLogin: first key")
            << QStringList{"bob=bob&&false&true", "amy=amy&&false&false"} << "" << "pw1" << "amy" << "" << false
            << false;
        QTest::newRow("lastLogin picks")
            << QStringList{"bob=bob&&false&true", "amy=amy&&false&false"} << "bob" << "pw1" << "bob" << "pw1"
            << false << true;
        QTest::newRow("old record, empty store")
            << QStringList{"bob=bob&legacy&false&true"} << "bob" << "" << "bob" << "legacy" << false << true;
        // Listed up to its "&"; the key then names no entry.
        QTest::newRow("name with &") << QStringList{"bo&b=bo&b&&false&true"} << "" << "" << "" << "" << false
                                     << false;
    }
    // Each record is split at its first '='. For example "bob=bob&&true&true" becomes the key
    // userInfo/bob with the value bob&&true&true.
    void savedAccountsLoadAtStart()
    {
        QFETCH(QStringList, records);
        QFETCH(QString, lastLogin);
        QFETCH(QString, stored);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, autoBox);
        QFETCH(bool, saveBox);
        for (const QString& r : records) {
            const int eq = r.indexOf(QLatin1Char('='));
            setSetting(QStringLiteral("userInfo/") + r.left(eq), r.mid(eq + 1));
        }
        if (!lastLogin.isEmpty())
            setSetting(vykeys::kLastLogin, lastLogin);
        // Made before the Widget, so the store already holds bob's password when the constructor
        // loads the saved accounts.
        Fixture fx;
        if (!stored.isEmpty())
            fx.store.entries.insert(QStringLiteral("bob"), stored);
        Widget w;
        QCOMPARE(w.ui->comboBox_userName->currentText(), user);
        QCOMPARE(w.ui->lineEdit_passwd->text(), password);
        // The password the window would send must equal the one shown.
        QCOMPARE(w.strPassword, password);
        QCOMPARE(w.ui->checkBox_autoLogin->isChecked(), autoBox);
        QCOMPARE(w.ui->checkBox_savePasswd->isChecked(), saveBox);
        // One combo entry per record. The "name with &" row also counts its entry, though no
        // account is selected.
        QCOMPARE(w.ui->comboBox_userName->count(), records.size());
        if (QTest::currentDataTag() == QByteArrayLiteral("name with &"))
            QCOMPARE(w.ui->comboBox_userName->itemText(0), QStringLiteral("bo"));
        // An old record's password moves into the store; its field is blanked.
        if (QTest::currentDataTag() == QByteArrayLiteral("old record, empty store")) {
            QCOMPARE(fx.store.entries.value(QStringLiteral("bob")), QStringLiteral("legacy"));
            QVERIFY(!fileText().contains(QLatin1String("legacy")));
            QVERIFY(fileText().contains(QLatin1String("bob=bob&&false&true")));
        }
    }

    // Old records carrying a password and an extra fifth field. If the store fails, the record is
    // kept as it was. If the store already holds a password, that password is shown and the field
    // in the record is blanked.
    void oldRecordsWithAPassword_data()
    {
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<QString>("held");  // already in the store
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("record");
        QTest::newRow("store fails: record kept")
            << true << "" << "legacy" << "bob=bob&legacy&false&true&extra";
        QTest::newRow("store holds one: it wins, field blanked")
            << false << "newer" << "newer" << "bob=bob&&false&true&extra";
    }
    // Writes one old record and sets the store up before the window starts, then checks what is
    // shown and what is left in the file.
    void oldRecordsWithAPassword()
    {
        QFETCH(bool, storeFails);
        QFETCH(QString, held);
        QFETCH(QString, shown);
        QFETCH(QString, record);
        setSetting(QStringLiteral("userInfo/bob"), QStringLiteral("bob&legacy&false&true&extra"));
        Fixture fx;
        if (!held.isEmpty())
            fx.store.entries.insert(QStringLiteral("bob"), held);
        fx.store.failing = storeFails;
        Widget w;
        QCOMPARE(w.ui->lineEdit_passwd->text(), shown);
        QVERIFY2(fileText().contains(record), qPrintable(fileText()));
        // When the store works, the held password is not overwritten by the one in the old record.
        if (!storeFails)
            QCOMPARE(fx.store.entries.value(QStringLiteral("bob")), held);
    }

    // With no saved accounts, autoLogin returns -1 and nothing is sent.
    void noSavedAccounts()
    {
        Window win;
        QCOMPARE(win.ui()->comboBox_userName->count(), 0);
        QVERIFY(win.ui()->comboBox_userName->currentText().isEmpty());
        QCOMPARE(win.w.autoLogin(), -1);
        QCOMPARE(count("vy_StartLogin"), 0);
        // A click without a name only warns.
        win.ui()->pushButton_login->click();
        QCOMPARE(win.runner.records.size(), 1);
        QCOMPARE(win.runner.records.at(0).informativeText, QStringLiteral("User name is empty!"));
        QCOMPARE(count("vy_StartLogin"), 0);
    }

    // Two saved accounts, both with stored passwords, are added before any name is typed, so
    // loading them comes from the store.
    void typingNames()
    {
        setSetting(QStringLiteral("userInfo/bob"), QStringLiteral("bob&&true&true"));
        setSetting(QStringLiteral("userInfo/amy"), QStringLiteral("amy&&false&true"));
        Window win;
        win.store.entries.insert(QStringLiteral("bob"), QStringLiteral("bobpw"));
        win.store.entries.insert(QStringLiteral("amy"), QStringLiteral("amypw"));

        // A listed name loads its account.
        win.ui()->comboBox_userName->setEditText(QStringLiteral("bob"));
        QCOMPARE(win.ui()->lineEdit_passwd->text(), QStringLiteral("bobpw"));
        QVERIFY(win.ui()->checkBox_autoLogin->isChecked());

        // Any other name empties the password, checks save, unchecks auto.
        win.ui()->comboBox_userName->setEditText(QStringLiteral("carl"));
        // An unlisted name selects no saved account, so the index is -1.
        QCOMPARE(win.w.iUserIndex, -1);
        QVERIFY(win.ui()->lineEdit_passwd->text().isEmpty());
        QVERIFY(win.w.strPassword.isEmpty());
        QVERIFY(win.ui()->checkBox_savePasswd->isChecked());
        QVERIFY(!win.ui()->checkBox_autoLogin->isChecked());

        // An emptied field keeps the saved password as the one sent.
        win.ui()->comboBox_userName->setEditText(QStringLiteral("amy"));
        QCOMPARE(win.ui()->lineEdit_passwd->text(), QStringLiteral("amypw"));
        win.ui()->lineEdit_passwd->clear();
        // Clearing the shown field leaves strPassword at the saved value, and the click at 569
        // sends that value.
        QCOMPARE(win.w.strPassword, QStringLiteral("amypw"));
        win.ui()->pushButton_login->click();
        QCOMPARE(count("vy_StartLogin(\"amy\",\"amypw\","), 1);
        // Ends the attempt so the form is unlocked again for the check box steps below.
        emit win.w.loginfailed();

        // The check boxes are coupled both ways.
        win.ui()->checkBox_savePasswd->setChecked(false);
        win.ui()->checkBox_autoLogin->setChecked(true);
        // Checking auto login re-checks save password.
        QVERIFY(win.ui()->checkBox_savePasswd->isChecked());
        win.ui()->checkBox_savePasswd->setChecked(false);
        // Unchecking save password unchecks auto login, which is why no record here can keep auto
        // on with save off.
        QVERIFY(!win.ui()->checkBox_autoLogin->isChecked());

        // Logging in with an unlisted name lists it without loading it.
        win.type(QStringLiteral("dave"), QStringLiteral("davepw"));
        win.ui()->pushButton_login->click();
        // The new name is added last and the typed password is kept, not replaced by a stored one.
        QCOMPARE(win.comboEntries().last(), QStringLiteral("dave"));
        QCOMPARE(win.ui()->lineEdit_passwd->text(), QStringLiteral("davepw"));
        QCOMPARE(count("vy_StartLogin(\"dave\",\"davepw\","), 1);
    }

    // A single saved record with auto on and a stored password makes the window log in while it is
    // being built. autoLogin then returns 1 and the tab widget sits on index 1.
    void autoLoginAtStart()
    {
        setSetting(QStringLiteral("userInfo/bob"), QStringLiteral("bob&&true&true"));
        Fixture fx;
        fx.store.entries.insert(QStringLiteral("bob"), QStringLiteral("bobpw"));
        Widget w;
        QCOMPARE(w.autoLogin(), 1);
        QCOMPARE(w.ui->tabWidget->currentIndex(), 1);
        QCOMPARE(count("vy_StartLogin(\"bob\",\"bobpw\",\"acct.example.test\")"), 1);
    }

    // With the host removed from the settings, login, register and forgot password each show one
    // warning and send nothing.
    void noAccountServerSendsNothing()
    {
        QSettings(vyOrgnizationName, vyApplicationName).remove(vykeys::kAccountServerHost);
        Window win;
        win.type(QStringLiteral("bob"), QStringLiteral("pw"));
        win.ui()->pushButton_login->click();
        win.w.clickedRegister();
        win.w.clickedForgetPwd();
        QCOMPARE(count("vy_StartLogin"), 0);
        // Three boxes: one for the login click, one for register, one for forgot password.
        QCOMPARE(win.runner.records.size(), 3);
        for (const ModalRecord& r : win.runner.records) {
            QCOMPARE(r.kind, ModalRecord::MessageBox);
            QCOMPARE(r.icon, QMessageBox::Warning);
            // The text names the settings file, taken from the same QSettings fileName the window
            // reads.
            QCOMPARE(r.informativeText, QStringLiteral("No account server is configured.\nIts address is read "
                                                       "from the setting accountServerHost in the file %1.")
                                            .arg(QSettings(vyOrgnizationName, vyApplicationName).fileName()));
        }
        // The test expects mode 3 after these three calls, and the form stays unlocked because no
        // attempt started.
        QCOMPARE(win.w.iAccountMode, 3);
        QVERIFY(win.formEnabled(true));
    }

    // The name field takes as much as the login call does.
    void typedNameStopsAtTheCallsLimit()
    {
        Window win;
        QLineEdit* edit = win.ui()->comboBox_userName->lineEdit();
        // 121 key clicks into the name field leave 120 characters, the most the login call takes.
        QTest::keyClicks(edit, QString(121, QLatin1Char('a')));
        QCOMPARE(edit->text(), QString(120, QLatin1Char('a')));
        win.ui()->lineEdit_passwd->setText(QStringLiteral("pw"));
        win.ui()->pushButton_login->click();
        // A 120-character name is sent whole, with no warning.
        QCOMPARE(count("vy_StartLogin(\"" + std::string(120, 'a') + "\",\"pw\","), 1);
        QCOMPARE(win.runner.records.size(), 0);
        QVERIFY(win.formEnabled(false));
    }

    // A saved name longer than the call takes (kept by an earlier version)
    // is refused with a word, before anything is written or sent.
    void savedNameOverTheLimitIsRefused()
    {
        // A 121-character name is written straight into the settings, around the field's limit.
        const QString name(121, QLatin1Char('b'));
        const QString saved = name + QStringLiteral("&&false&false");
        setSetting(QStringLiteral("userInfo/") + name, saved);
        Window win;
        // The window loads the full 121-character name from the record.
        QCOMPARE(win.w.strUserName, name);
        win.ui()->lineEdit_passwd->setText(QStringLiteral("pw"));
        win.ui()->checkBox_savePasswd->setChecked(true);
        win.ui()->pushButton_login->click();
        QCOMPARE(count("vy_StartLogin"), 0);
        QCOMPARE(win.runner.records.size(), 1);
        QCOMPARE(win.runner.records.at(0).icon, QMessageBox::Warning);
        QCOMPARE(win.runner.records.at(0).informativeText,
                 QStringLiteral("The user name is too long: at most 120 characters."));
        // The record and the store are untouched, so the refusal comes before any write.
        QCOMPARE(setting(QStringLiteral("userInfo/") + name).toString(), saved);
        QVERIFY(win.store.entries.isEmpty());
        QVERIFY(win.formEnabled(true));
    }

    // Register sets mode 1 and forgot password sets mode 2, and each opens a dialog, recorded by
    // its class name.
    void accountDialogsAndTheirResults()
    {
        Window win;
        win.w.clickedRegister();
        QCOMPARE(win.w.iAccountMode, 1);
        win.ui()->comboBox_userName->setEditText(QStringLiteral("bob"));
        win.w.clickedForgetPwd();
        QCOMPARE(win.w.iAccountMode, 2);
        QCOMPARE(win.runner.records.size(), 2);
        QCOMPARE(win.runner.records.at(0).className, QStringLiteral("Register"));
        QCOMPARE(win.runner.records.at(1).className, QStringLiteral("RetrievePwd"));
        // Closed without sending: nothing kept.
        QVERIFY(win.w.strRetrieveUser.isEmpty() && win.w.strRetrieveEmail.isEmpty());

        win.w.strRetrieveUser = QStringLiteral("bob");
        win.w.strRetrieveEmail = QStringLiteral("bob@example.test");
        win.runner.records.clear();
        // Traced against the list at 683: slotRegister 0 gives "already exists" and 1 gives
        // success. slotRegister 7 shows no box. slotRetrievePwd 1 fills in the kept user and
        // email, and 0 shows the failure text. Five calls give four boxes.
        win.w.slotRegister(0);
        win.w.slotRegister(1);
        win.w.slotRegister(7);
        win.w.slotRetrievePwd(1);
        win.w.slotRetrievePwd(0);
        QStringList shown;
        for (const ModalRecord& r : win.runner.records) {
            QCOMPARE(r.icon, QMessageBox::Information);
            shown << r.informativeText;
        }
        QCOMPARE(shown, (QStringList{
                            "User name already exists.",
                            "Registration success. Remember user name and password.",
                            "Get username bob password success, password has sended to Email bob@example.test.",
                            "The user name doesn't exist or incorrect email address.",
                        }));
        // After the retrieve results, both kept fields are cleared.
        QVERIFY(win.w.strRetrieveUser.isEmpty() && win.w.strRetrieveEmail.isEmpty());
    }

    // A successful login saves the password to the store. A later change result of 1 takes the
    // pending password over into strPassword and the store. A result of 0 keeps the old one. Both
    // results clear the pending one.
    void passwordTakeOverAfterAChange()
    {
        Window win;
        win.type(QStringLiteral("bob"), QStringLiteral("old"));
        win.ui()->pushButton_login->click();
        emit win.w.loginsuccessed();
        QCOMPARE(win.store.entries.value(QStringLiteral("bob")), QStringLiteral("old"));

        win.w.strPendingPassword = QStringLiteral("new1");
        win.w.slotChangePassword(1);
        QCOMPARE(win.w.strPassword, QStringLiteral("new1"));
        QCOMPARE(win.store.entries.value(QStringLiteral("bob")), QStringLiteral("new1"));
        QVERIFY(win.w.strPendingPassword.isEmpty());

        win.w.strPendingPassword = QStringLiteral("new2");
        win.w.slotChangePassword(0);
        QCOMPARE(win.w.strPassword, QStringLiteral("new1"));
        QCOMPARE(win.store.entries.value(QStringLiteral("bob")), QStringLiteral("new1"));
        QVERIFY(win.w.strPendingPassword.isEmpty());

        QCOMPARE(win.runner.records.size(), 2);
        QCOMPARE(win.runner.records.at(0).informativeText, QStringLiteral("Change password success."));
        QCOMPARE(win.runner.records.at(1).informativeText, QStringLiteral("Change password failed."));
        // The changed password never reaches the settings file.
        QVERIFY(!fileText().contains(QLatin1String("new1")));
    }

    // Opens one local and one remote device, then logs in and out. Logout closes only the remote
    // tile and keeps the local one playing.
    void logoutClosesOnlyAccountTiles()
    {
        setSetting(QStringLiteral("userInfo/bob"), QStringLiteral("bob&&false&true"));
        setSetting(vykeys::kLastLogin, QStringLiteral("bob"));
        Window win;
        win.w.slotAddDevice(QStringLiteral("LAN1"), record("LAN1", true, 1), true);
        win.w.slotAddDevice(QStringLiteral("WAN1"), record("WAN1", false, 1), false);
        // Double-clicking each model's first row opens the device, so two tiles play before the
        // login.
        win.w.on_treeView_lan_doubleClicked(win.w.lanModel->item(0)->index());
        win.w.on_treeView_internet_doubleClicked(win.w.wanModel->item(0)->index());
        QCOMPARE(win.w.getPlayCount(), 2);
        win.ui()->lineEdit_passwd->setText(QStringLiteral("bobpw"));
        win.ui()->pushButton_login->click();
        emit win.w.loginsuccessed();
        // Clears the call log, so the counts below see only what the logout sends.
        clientapi_fake::ClearCalls();

        win.w.slotLogout();
        QCOMPARE(win.w.getPlayCount(), 1);
        _DevInfo lan;
        QVERIFY(vyItemRecord(win.w.lanModel->item(0), lan));
        QVERIFY(lan.bPlaying);
        // One close call for the remote device, none for the local one, and one quit.
        QCOMPARE(count("vy_DoMonCloseDialog(\"WAN1\""), 1);
        QCOMPARE(count("vy_DoLanClose"), 0);
        QCOMPARE(count("vy_QuitCamt()"), 1);
        // The remote model is emptied and the remote id is no longer found in the device map; the
        // local id still is.
        QCOMPARE(win.w.wanModel->rowCount(), 0);
        QString wan = QStringLiteral("WAN1");
        _DevInfo out;
        QVERIFY(!FindLANMapDevInfo(wan, out, false, 0, 0));
        QString lanId = QStringLiteral("LAN1");
        QVERIFY(FindLANMapDevInfo(lanId, out, true, 0, 0));
        QCOMPARE(win.ui()->stackedWidget->currentIndex(), 0);
        QVERIFY(!win.ui()->label_logout->isVisibleTo(&win.w));
        QVERIFY(!setting(vykeys::kCurrentLoginUserName).isValid());
        // The last account is loaded again.
        QCOMPARE(win.ui()->comboBox_userName->currentText(), QStringLiteral("bob"));
        QCOMPARE(win.ui()->lineEdit_passwd->text(), QStringLiteral("bobpw"));
        // Closes the local tile that the logout left playing.
        win.w.closeAllVideo();
    }

    // Two saved accounts with stored passwords and a last login. The first clear is answered No,
    // the second Yes.
    void clearingSavedLogins()
    {
        setSetting(QStringLiteral("userInfo/bob"), QStringLiteral("bob&&true&true"));
        setSetting(QStringLiteral("userInfo/amy"), QStringLiteral("amy&&false&true"));
        setSetting(vykeys::kLastLogin, QStringLiteral("bob"));
        Window win;
        win.store.entries.insert(QStringLiteral("bob"), QStringLiteral("bobpw"));
        win.store.entries.insert(QStringLiteral("amy"), QStringLiteral("amypw"));

        win.runner.clickButton(QStringLiteral("No"));
        win.w.slotClearLoginInfo();
        // Answering No leaves both stored passwords and both combo entries.
        QCOMPARE(win.store.entries.size(), 2);
        QCOMPARE(win.ui()->comboBox_userName->count(), 2);

        win.runner.records.clear();
        win.runner.clickButton(QStringLiteral("Yes"));
        win.w.slotClearLoginInfo();
        // Answering Yes shows the question and then a success box.
        QCOMPARE(win.runner.records.size(), 2);
        QCOMPARE(win.runner.records.at(0).icon, QMessageBox::Question);
        QCOMPARE(win.runner.records.at(0).informativeText,
                 QStringLiteral("Are you sure you want to delete all the login information?"));
        QCOMPARE(win.runner.records.at(1).informativeText, QStringLiteral("Clear success!"));
        // Every stored password and the whole userInfo group are removed. The last login setting
        // stays, and the form is emptied, with both boxes unchecked.
        QVERIFY(win.store.entries.isEmpty());
        QVERIFY(!fileText().contains(QLatin1String("userInfo")));
        QCOMPARE(setting(vykeys::kLastLogin).toString(), QStringLiteral("bob"));
        QCOMPARE(win.ui()->comboBox_userName->count(), 0);
        QVERIFY(win.ui()->lineEdit_passwd->text().isEmpty());
        QVERIFY(!win.ui()->checkBox_autoLogin->isChecked());
        QVERIFY(!win.ui()->checkBox_savePasswd->isChecked());

        // The next logout finds no record for the last name: the form stays empty.
        win.w.slotLogout();
        QVERIFY(win.ui()->comboBox_userName->currentText().isEmpty());
        QVERIFY(win.ui()->lineEdit_passwd->text().isEmpty());
    }
};

VY_GUI_TEST_MAIN(TestMainWindowLogin)
#include "mainwindow_login_test.moc"
