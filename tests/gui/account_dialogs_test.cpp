// The account-side dialogs against the recording client API: the order of
// their checks and messages, what each sends, the camera management list,
// and the LAN id choices read while discovery fills the registry.
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QtTest/QtTest>

#include <atomic>
#include <thread>

#include "Utils/cpacket.h"
#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYAppGlobals.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYSettingsKeys.h"
#include "gui/dialogs/adddevice.h"
#include "gui/dialogs/changedevalias.h"
#include "gui/dialogs/changempwd.h"
#include "gui/dialogs/changewpwd.h"
#include "gui/dialogs/devicemanage.h"
#include "gui/dialogs/preadddev.h"
#include "gui/dialogs/register.h"
#include "gui/dialogs/retrievepwd.h"
#include "gui/dialogs/updatepwd.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"

namespace {

using Fields = QMap<QString, QString>;

// The fake client API's record of calls as one string, one "Name(args)" line per call, so an empty
// string means nothing was sent.
QString calls()
{
    return QString::fromStdString(clientapi_fake::CallText());
}

// Types each field (a non-editable combo takes an index), then presses Ok.
void fillAndOk(QDialog* dialog, const Fields& fields)
{
    // QMap iterates in key order, not in the order the rows list fields. That is harmless because
    // the dialogs run their checks only when Ok is pressed.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (auto* edit = dialog->findChild<QLineEdit*>(it.key())) {
            edit->setText(it.value());
        } else if (auto* combo = dialog->findChild<QComboBox*>(it.key())) {
            // A non-editable combo takes the value as an index, so "0" picks its first item. An
            // editable one takes the text.
            if (combo->isEditable())
                combo->setEditText(it.value());
            else
                combo->setCurrentIndex(it.value().toInt());
        } else {
            // An object name that matches neither a line edit nor a combo stops the whole run, so
            // a misspelt field name cannot silently leave a field blank.
            qFatal("no field %s", qPrintable(it.key()));
        }
    }
    // Every dialog built by make is expected to hold a button box with an Ok button. Clicking it
    // runs the dialog's own checks, and any message box goes to the active ScriptedModalRunner.
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// Builds a dialog from its kind name; the caller owns and deletes it. An unknown kind stops the
// run.
QDialog* make(const QString& kind)
{
    // The login password UpdatePwd is built with, so the update rows treat exactly "old" as the
    // right old password.
    QString password = QStringLiteral("old");
    if (kind == "Register")
        return new Register;
    if (kind == "RetrievePwd")
        return new RetrievePwd;
    if (kind == "UpdatePwd")
        return new UpdatePwd(password);
    if (kind == "ChangeMPwd")
        return new ChangeMPwd(QStringLiteral("CAM1"));
    if (kind == "ChangeWPwd")
        return new ChangeWPwd(QStringLiteral("CAM1"));
    // The same dialog as ChangeWPwd with the hidden flag set; its rows check that the flag leaves
    // the sent call unchanged.
    if (kind == "ChangeWPwdHidden") {
        auto* d = new ChangeWPwd(QStringLiteral("CAM1"));
        d->setHidenFlag(true);
        return d;
    }
    if (kind == "AddDevice")
        return new AddDevice;
    if (kind == "PreAddDev")
        return new PreAddDev;
    // Both alias kinds edit camera CAM1, currently named "Door". The last argument is true only
    // for AliasLan, which keeps the alias locally instead of sending it.
    if (kind == "AliasLan" || kind == "AliasWan") {
        auto* d = new ChangeDevAlias;
        d->setDevid(QStringLiteral("CAM1"), QStringLiteral("Door"), kind == "AliasLan");
        return d;
    }
    qFatal("no dialog %s", qPrintable(kind));
}

// Adds one entry to the LAN registry under the id as its key. Adding the same id twice with
// different channels yields two entries, as lanChoicesWhileDiscoveryRuns counts.
void putRegistry(const char* id, bool local, const char* alias, unsigned channel = 0)
{
    _DevInfo info;
    info.isLocal = local;
    info.iAdmin = 1;
    info.nChannel = int(channel);
    vyCopyText(info.devid, id);
    vyCopyText(info.alias, alias);
    QString key = QString::fromLatin1(id);
    AddLANMapDevInfo(key, info, local, 1, channel);
}

// Answers the next PreAddDev with these fields.
void answerPreAdd(ScriptedModalRunner& runner, const Fields& fields)
{
    // Any other dialog gets 0 and is left untouched. For PreAddDev, returning its result hands the
    // runner Accepted only when the form passed its checks.
    runner.answer([fields](QDialog* d) {
        if (!qobject_cast<PreAddDev*>(d))
            return 0;
        fillAndOk(d, fields);
        return d->result();
    });
}

// A complete, valid PreAddDev form. Rows copy it and change a single field, so exactly one check
// fails.
const Fields kCam9 = {{"comboBox_deviceID", "CAM9"},
                      {"lineEdit_alias", "Door"},
                      {"lineEdit_managePwd", "m1"},
                      {"lineEdit_watchPwd", "w1"},
                      {"lineEdit_watchVerPwd", "w1"}};

}  // namespace

class AccountDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. Both account server keys get a host so
    // Register and RetrievePwd can send, and the call log and LAN registry are emptied so no row
    // sees another's calls or cameras.
    void init()
    {
        QSettings settings(vyOrgnizationName, vyApplicationName);
        settings.clear();
        settings.setValue(QLatin1String(vykeys::kAccountServerHost), QStringLiteral("acct.example.test"));
        settings.setValue(QLatin1String(vykeys::kAccountServerHostChina), QStringLiteral("acct.example.test"));
        clientapi_fake::Reset();
        ClearLANMAPDevInfo();
    }

    // Each row gives a dialog kind, the fields typed, the one expected warning (empty for none)
    // and the expected call text (empty for none). A dialog's rows fill everything the earlier
    // checks need, so together they pin the order of its checks.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("sent");

        // é fits in Latin-1 and can be sent. ł does not, and is used to reach the unsendable
        // check.
        const QString latin = QString::fromUtf8("p\xc3\xa9");  // Latin-1
        const QString wide = QString::fromUtf8("p\xc5\x82");   // outside it
        const QString unsendable = "The text contains characters that cannot be sent.";
        const Fields reg = {{"lineEdit_name", "bob"}, {"lineEdit_pwd", "Pw"}, {"lineEdit_conPwd", "Pw"},
                            {"lineEdit_email", "bob.example"}};
        // Takes f by value, so each row gets its own copy with one key replaced.
        auto with = [](Fields f, const QString& k, const QString& v) {
            f[k] = v;
            return f;
        };
        QTest::newRow("register all empty") << "Register" << Fields{} << "Please input your name." << "";
        QTest::newRow("register no password") << "Register" << Fields{{"lineEdit_name", "bob"}}
                                              << "Please input password." << "";
        QTest::newRow("register no verification") << "Register" << with(reg, "lineEdit_conPwd", "")
                                                  << "Enter the password for the two inconsistent." << "";
        // The verification is compared exactly: a different case or a trailing blank counts as a
        // mismatch.
        QTest::newRow("register case differs") << "Register" << with(reg, "lineEdit_conPwd", "pw")
                                               << "Enter the password for the two inconsistent." << "";
        QTest::newRow("register trailing blank") << "Register" << with(reg, "lineEdit_conPwd", "Pw ")
                                                 << "Enter the password for the two inconsistent." << "";
        QTest::newRow("register no email") << "Register" << with(reg, "lineEdit_email", "") << "Please input Email."
                                           << "";
        // Both password fields hold the same wide text, so they match and only the encoding check
        // fails. The unsendable warning therefore comes after the match check.
        QTest::newRow("register wide password")
            << "Register" << with(with(reg, "lineEdit_pwd", wide), "lineEdit_conPwd", wide) << unsendable << "";
        // The host in the sent call is the one init stored in the settings.
        QTest::newRow("register sent") << "Register" << reg << ""
                                       << "DoRegistrationUser(\"bob\",\"Pw\",\"bob.example\",\"acct.example.test\")\n";

        QTest::newRow("retrieve empty") << "RetrievePwd" << Fields{} << "Please input user name." << "";
        QTest::newRow("retrieve no email") << "RetrievePwd" << Fields{{"lineEdit_name", "bob"}}
                                           << "Please input Email." << "";
        QTest::newRow("retrieve sent") << "RetrievePwd" << Fields{{"lineEdit_name", "bob"}, {"lineEdit_email", "b@x"}}
                                       << "" << "DoFindUserPasswd(\"bob\",\"b@x\",\"acct.example.test\")\n";

        const QString oldError = "Old password is error, update password failed.";
        // "Old" and "old " both fail against "old", so the old password comparison is exact and
        // comes before the check for a new password.
        QTest::newRow("update wrong old first") << "UpdatePwd" << Fields{{"lineEdit_oldPwd", "Old"}} << oldError << "";
        QTest::newRow("update old with blank") << "UpdatePwd" << Fields{{"lineEdit_oldPwd", "old "}} << oldError << "";
        QTest::newRow("update no new") << "UpdatePwd" << Fields{{"lineEdit_oldPwd", "old"}} << "Please input password."
                                       << "";
        QTest::newRow("update no verification")
            << "UpdatePwd" << Fields{{"lineEdit_oldPwd", "old"}, {"lineEdit_pwd", "new"}}
            << "Enter the password for the two inconsistent." << "";
        QTest::newRow("update wide")
            << "UpdatePwd" << Fields{{"lineEdit_oldPwd", "old"}, {"lineEdit_pwd", wide}, {"lineEdit_conPwd", wide}}
            << unsendable << "";
        // A new password equal to the old one is not refused.
        QTest::newRow("update same as old")
            << "UpdatePwd" << Fields{{"lineEdit_oldPwd", "old"}, {"lineEdit_pwd", "old"}, {"lineEdit_conPwd", "old"}}
            << "" << "SysUpdatePasswd(\"old\")\n";

        // Each password dialog gets the same five failing rows, named after its kind.
        for (const char* k : {"ChangeMPwd", "ChangeWPwd"}) {
            const QString kind = QString::fromLatin1(k);
            QTest::newRow(qPrintable(kind + " empty")) << kind << Fields{} << "Password can not be empty!" << "";
            // A password of blanks only counts as empty, unlike the verification comparison, which
            // keeps blanks.
            QTest::newRow(qPrintable(kind + " blanks")) << kind
                                                        << Fields{{"lineEdit_pwd", "  "}, {"lineEdit_verifyPwd", "  "}}
                                                        << "Password can not be empty!" << "";
            QTest::newRow(qPrintable(kind + " no verification")) << kind << Fields{{"lineEdit_pwd", "a"}}
                                                                 << "Enter the password twice inconsistent!" << "";
            QTest::newRow(qPrintable(kind + " case")) << kind
                                                      << Fields{{"lineEdit_pwd", "a"}, {"lineEdit_verifyPwd", "A"}}
                                                      << "Enter the password twice inconsistent!" << "";
            QTest::newRow(qPrintable(kind + " wide")) << kind
                                                      << Fields{{"lineEdit_pwd", wide}, {"lineEdit_verifyPwd", wide}}
                                                      << unsendable << "";
        }
        // A Latin-1 password passes the unsendable check and is sent.
        QTest::newRow("ChangeMPwd latin-1")
            << "ChangeMPwd" << Fields{{"lineEdit_pwd", latin}, {"lineEdit_verifyPwd", latin}} << ""
            << "DoMonUpdatePasswd(\"CAM1\",\"p\xe9\",0)\n";
        // The chooser starts at index 2, which sends permission 3. The next row's index 0 sends 1.
        QTest::newRow("ChangeWPwd default permission")
            << "ChangeWPwd" << Fields{{"lineEdit_pwd", latin}, {"lineEdit_verifyPwd", latin}} << ""
            << "DoSetAccessPswd(\"CAM1\",\"p\xe9\",3,0)\n";
        QTest::newRow("ChangeWPwd watch only")
            << "ChangeWPwd" << Fields{{"lineEdit_pwd", "a"}, {"lineEdit_verifyPwd", "a"}, {"comboBox_per", "0"}} << ""
            << "DoSetAccessPswd(\"CAM1\",\"a\",1,0)\n";
        // With the hidden flag set the default permission 3 is still sent.
        QTest::newRow("ChangeWPwd hidden sends watch, record and operator")
            << "ChangeWPwdHidden" << Fields{{"lineEdit_pwd", latin}, {"lineEdit_verifyPwd", latin}} << ""
            << "DoSetAccessPswd(\"CAM1\",\"p\xe9\",3,0)\n";

        // Since comboBox_devices is editable, the empty value is typed as text.
        QTest::newRow("add no id") << "AddDevice" << Fields{{"comboBox_devices", ""}} << "Camera ID can not be empty!"
                                   << "";
        QTest::newRow("add wide password")
            << "AddDevice" << Fields{{"comboBox_devices", "CAM1"}, {"lineEdit_viewPwd", wide}} << unsendable << "";
        // An id the registry does not offer can be typed in. The alias and password go out empty.
        QTest::newRow("add bare") << "AddDevice" << Fields{{"comboBox_devices", "typed"}} << ""
                                  << "DoWanAddDev(\"typed\",\"\",\"\",0)\n";
        // A wide alias is not refused: it is sent with '?' in place of ł. A one-blank view
        // password is sent as it is, not trimmed.
        QTest::newRow("add alias in latin-1")
            << "AddDevice" << Fields{{"comboBox_devices", "CAM1"}, {"lineEdit_alias", wide}, {"lineEdit_viewPwd", " "}}
            << "" << "DoWanAddDev(\"CAM1\",\"p?\",\" \",0)\n";

        QTest::newRow("preadd no id") << "PreAddDev" << with(kCam9, "comboBox_deviceID", "")
                                      << "Camera ID can not be empty!" << "";
        // A blank management password counts as empty.
        QTest::newRow("preadd blank manage") << "PreAddDev" << with(kCam9, "lineEdit_managePwd", " ")
                                             << "Management password can not be empty!" << "";
        QTest::newRow("preadd no access") << "PreAddDev" << with(kCam9, "lineEdit_watchPwd", "")
                                          << "Access password can not be empty!" << "";
        // Verification compares exactly, so "w1 " does not match "w1".
        QTest::newRow("preadd verify") << "PreAddDev" << with(kCam9, "lineEdit_watchVerPwd", "w1 ")
                                       << "Enter the password twice inconsistent!" << "";
        QTest::newRow("preadd wide") << "PreAddDev" << with(kCam9, "lineEdit_managePwd", wide) << unsendable << "";
        // A valid form is accepted but the dialog itself sends nothing; DeviceManage sends once it
        // returns, as managementAddsOwnCamera shows.
        QTest::newRow("preadd sends nothing") << "PreAddDev" << kCam9 << "" << "";

        QTest::newRow("alias wan") << "AliasWan" << Fields{{"lineEdit_alias", "door"}} << ""
                                   << "DoWanUpdateDevName(\"CAM1\",\"door\",0)\n";
        // An empty WAN alias is sent as the camera id.
        QTest::newRow("alias wan empty is the id") << "AliasWan" << Fields{{"lineEdit_alias", ""}} << ""
                                                   << "DoWanUpdateDevName(\"CAM1\",\"CAM1\",0)\n";
        // 32 × é is 64 bytes in UTF-8, one more than the 63 allowed, so the length warning fires.
        QTest::newRow("alias too long") << "AliasWan" << Fields{{"lineEdit_alias", QString(32, QChar(0xe9))}}
                                        << "The text is too long.\nAn alias takes at most 63 bytes: a letter or "
                                           "digit takes one, other characters two or three."
                                        << "";
        // A LAN alias sends no call; lanAliasKeptInSettings shows where it goes.
        QTest::newRow("alias lan sends nothing") << "AliasLan" << Fields{{"lineEdit_alias", "Gate"}} << "" << "";
    }
    // Every message box must be a Warning. At most one may appear, because a row's warning list
    // has zero or one entry.
    void checksInOrder()
    {
        QFETCH(QString, kind);
        QFETCH(Fields, fields);
        QFETCH(QString, warning);
        QFETCH(QString, sent);
        ScriptedModalRunner runner;
        // QScopedPointer deletes the dialog when the row ends.
        QScopedPointer<QDialog> dialog(make(kind));
        fillAndOk(dialog.data(), fields);
        QStringList shown;
        for (const ModalRecord& r : runner.records) {
            QCOMPARE(r.icon, QMessageBox::Warning);
            shown << r.informativeText;
        }
        QCOMPARE(shown, warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(calls(), sent);
        // A warning keeps the dialog open with its input.
        QCOMPARE(dialog->result(), warning.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (warning.isEmpty())
            return;
        // Only line edits are compared, since a non-editable combo was set by index rather than by
        // text.
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            if (auto* edit = dialog->findChild<QLineEdit*>(it.key()))
                QCOMPARE(edit->text(), it.value());
        }
    }

    void formsAndPasswordEcho()
    {
        // Each dialog kind, checked for its title and its Ok and Cancel captions.
        const QList<QPair<QString, QString>> titles = {
            {"Register", "Create Account"}, {"RetrievePwd", "Recover Password"},
            {"UpdatePwd", "Change Login Password"}, {"ChangeMPwd", "Change Management Password"},
            {"ChangeWPwd", "Change Access Password"}, {"AddDevice", "Add Camera"}, {"PreAddDev", "Add Camera"},
            {"AliasLan", "Change Camera Alias"}};
        for (const auto& t : titles) {
            QScopedPointer<QDialog> dialog(make(t.first));
            QCOMPARE(dialog->windowTitle(), t.second);
            const auto box = dialog->findChild<QDialogButtonBox*>();
            QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Ok"));
            QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                // Any line edit whose object name contains "wd", for example lineEdit_managePwd,
                // must echo as a password; any other, for example lineEdit_alias, must not.
                const bool secret = edit->objectName().contains(QLatin1String("wd"));
                QCOMPARE(edit->echoMode() == QLineEdit::Password, secret);
            }
        }
        Register reg;
        auto* name = reg.findChild<QLineEdit*>("lineEdit_name");
        // keyClicks types one character at a time. The blank, '-' and '@' are each refused, which
        // leaves "abc9".
        QTest::keyClicks(name, QStringLiteral("a b-c@9"));
        QCOMPARE(name->text(), QStringLiteral("abc9"));
        // Pasted text with one refused character is refused whole.
        name->insert(QStringLiteral("x y"));
        name->insert(QString::fromUtf8("\xc3\xa9"));
        QCOMPARE(name->text(), QStringLiteral("abc9"));
        QCOMPARE(name->maxLength(), 63);

        // A language change refills the chooser, which shows its first item.
        ChangeWPwd w(QStringLiteral("CAM1"));
        auto* per = w.findChild<QComboBox*>("comboBox_per");
        // The chooser starts at index 2. After the language change it is refilled with its 3 items
        // and shows index 0, which the "watch only" row shows sends permission 1.
        QCOMPARE(per->currentIndex(), 2);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&w, &change);
        QCOMPARE(per->count(), 3);
        QCOMPARE(per->currentIndex(), 0);
    }

    void accountServerNeeded()
    {
        // Clearing the settings removes the hosts init stored. Both dialogs then warn once each
        // and send nothing.
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        ScriptedModalRunner runner;
        Register reg;
        fillAndOk(&reg, {{"lineEdit_name", "bob"}, {"lineEdit_pwd", "Pw"}, {"lineEdit_conPwd", "Pw"},
                         {"lineEdit_email", "e"}});
        RetrievePwd retrieve;
        fillAndOk(&retrieve, {{"lineEdit_name", "bob"}, {"lineEdit_email", "e"}});
        QCOMPARE(runner.records.size(), 2);
        // Where the address is set: the setting as read, in the settings file.
        const QString message = QStringLiteral("No account server is configured.\nIts address is read from the "
                                               "setting accountServerHost in the file %1.")
                                    .arg(QSettings(vyOrgnizationName, vyApplicationName).fileName());
        // The message names the settings file these organization and application names resolve to,
        // followed by a full stop.
        QVERIFY(message.endsWith(QLatin1String("/vy/camtrove.conf.")));
        QCOMPARE(runner.records.at(0).informativeText, message);
        QCOMPARE(runner.records.at(1).informativeText, message);
        QCOMPARE(calls(), QString());
        QString user, email;
        // 0 means no request was accepted to hand back.
        QCOMPARE(retrieve.getRetrieveInfo(user, email), 0);
    }

    void retrieveAndUpdateHandBack()
    {
        ScriptedModalRunner runner;
        RetrievePwd retrieve;
        QString current = QStringLiteral("alice");
        // setCurrentUser fills the name field, so the test clears it before typing another name.
        retrieve.setCurrentUser(current);
        auto* name = retrieve.findChild<QLineEdit*>("lineEdit_name");
        QCOMPARE(name->text(), QStringLiteral("alice"));
        name->clear();
        // No email, so this Ok warns. getRetrieveInfo then returns 0 and leaves both out-values as
        // they were.
        fillAndOk(&retrieve, {{"lineEdit_name", "bob"}});
        QString user = "u", email = "e";
        QCOMPARE(retrieve.getRetrieveInfo(user, email), 0);
        QCOMPARE(user, QStringLiteral("u"));
        // Only the email is typed. The name "bob" is still in its field because the warning kept
        // the dialog's input.
        fillAndOk(&retrieve, {{"lineEdit_email", "bob@x"}});
        QCOMPARE(retrieve.getRetrieveInfo(user, email), 1);
        QCOMPARE(user + " " + email, QStringLiteral("bob bob@x"));

        QString signIn = QStringLiteral("old");
        UpdatePwd update(signIn);
        QString fresh = QStringLiteral("none");
        // The verification is missing, so the Ok is refused and getUpdateInfo gives 0 without
        // touching fresh.
        fillAndOk(&update, {{"lineEdit_oldPwd", "old"}, {"lineEdit_pwd", "n1"}});
        QCOMPARE(update.getUpdateInfo(fresh), 0);  // refused: nothing offered
        QCOMPARE(fresh, QStringLiteral("none"));
        fillAndOk(&update, {{"lineEdit_conPwd", "n1"}});
        QCOMPARE(update.getUpdateInfo(fresh), 1);
        QCOMPARE(fresh, QStringLiteral("n1"));
    }

    // PreAddDev keeps what it accepted in m_addDev. With an empty alias the id CAM9 is kept as the
    // alias, and watch chooser index 1 becomes permission 2.
    void preAddRecordAndCancel()
    {
        ScriptedModalRunner runner;
        PreAddDev dialog;
        auto f = kCam9;
        f["lineEdit_alias"] = "";
        f["comboBox_watchPer"] = "1";
        fillAndOk(&dialog, f);
        QCOMPARE(dialog.m_addDev.alias, QStringLiteral("CAM9"));
        QCOMPARE(dialog.m_addDev.permission, 2);
        QCOMPARE(dialog.m_addDev.managePwd + dialog.m_addDev.watchPwd, QStringLiteral("m1w1"));

        DeviceManage manage;
        // The next dialog shown, the PreAddDev opened by the add button, is rejected, so
        // DeviceManage sends nothing.
        runner.reject();
        manage.findChild<QPushButton*>("pushButton_addDev")->click();
        QCOMPARE(calls(), QString());
    }

    void managementAddsOwnCamera()
    {
        ScriptedModalRunner runner;
        DeviceManage manage;
        // A listed "cam9" does not block adding "CAM9", so the already-listed check is
        // case-sensitive.
        manage.addDeviceListItem(QStringLiteral("cam9"), QStringLiteral("lower"));
        auto* add = manage.findChild<QPushButton*>("pushButton_addDev");
        answerPreAdd(runner, kCam9);
        add->click();
        // The fields go out as key=value pairs ending in ';'. popedom 3 is kCam9's default watch
        // permission.
        const QString text = QStringLiteral("devid=CAM9;pwd=m1;alias=Door;accpwd=w1;popedom=3;");
        QCOMPARE(calls(), "DoWanAddMyDev(\"" + text + "\",0)\n");
        // The parser the client API uses reads all five back.
        const QByteArray bytes = text.toLatin1();
        Dict* dict = DictCreate(bytes.constData(), size_t(bytes.size()));
        QCOMPARE(QByteArray(DictGetStr(dict, "devid")), QByteArray("CAM9"));
        QCOMPARE(QByteArray(DictGetStr(dict, "pwd")), QByteArray("m1"));
        QCOMPARE(QByteArray(DictGetStr(dict, "alias")), QByteArray("Door"));
        QCOMPARE(QByteArray(DictGetStr(dict, "accpwd")), QByteArray("w1"));
        QCOMPARE(DictGetInt(dict, "popedom"), 3);
        DictDestroy(dict);

        // Listed already: nothing sent.
        manage.addDeviceListItem(QStringLiteral("CAM9"), QStringLiteral("Door"));
        // Clearing the log and the records makes the checks below see only this click.
        clientapi_fake::ClearCalls();
        runner.records.clear();
        answerPreAdd(runner, kCam9);
        add->click();
        QCOMPARE(runner.records.last().informativeText, QStringLiteral("The Camera CAM9 already exist!"));
        QCOMPARE(calls(), QString());
    }

    // addMyDevText either fills text or returns a failure code and leaves text untouched. In
    // separators escaped, ';' and '=' are escaped and read back by the Dict parser. In odd
    // backslashes and escape word typed, a trailing backslash and a literal "^scolon" are refused.
    void addMyDevTextBounds_data()
    {
        QTest::addColumn<QString>("pwd");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("separators escaped") << "a;b=c" << "A=B" << 0 << "a;b=c";
        QTest::newRow("odd backslashes") << "a\\" << "x" << int(DeviceManage::kUnsendable) << "";
        QTest::newRow("escape word typed") << "a^scolon" << "x" << int(DeviceManage::kUnsendable) << "";
        // The other fields take 50 bytes: "devid=CAM1234567;" 17, "pwd=" and ";" 5, "alias=x;" 8,
        // "accpwd=w1;" 10, "popedom=3;" 10. A 973-byte password makes 1023 bytes and is accepted;
        // 974 makes 1024 and gives kTooLong.
        QTest::newRow("1023 bytes") << QString(1023 - 50, QLatin1Char('p')) << "x" << 0
                                    << QString(1023 - 50, QLatin1Char('p'));
        QTest::newRow("1024 bytes") << QString(1024 - 50, QLatin1Char('p')) << "x" << int(DeviceManage::kTooLong)
                                    << "";
        QTest::newRow("alias 63 bytes") << "p" << QString(63, QLatin1Char('a')) << 0 << "p";
        // 63 ASCII letters are 63 bytes and pass. 32 × é are 64 bytes in UTF-8 and give
        // kAliasTooLong.
        QTest::newRow("alias 64 bytes in utf-8") << "p" << QString(32, QChar(0xe9)) << int(DeviceManage::kAliasTooLong)
                                                 << "";
    }
    void addMyDevTextBounds()
    {
        QFETCH(QString, pwd);
        QFETCH(QString, alias);
        QFETCH(int, failure);
        QFETCH(QString, readBack);
        _AddDev dev;
        dev.devid = QStringLiteral("CAM1234567");  // with "x", "w1" and 3: 50 bytes besides pwd
        dev.managePwd = pwd;
        dev.alias = alias;
        dev.watchPwd = QStringLiteral("w1");
        dev.permission = 3;
        QByteArray text("untouched");
        QCOMPARE(DeviceManage::addMyDevText(dev, &text), failure);
        if (failure) {
            QCOMPARE(text, QByteArray("untouched"));
            return;
        }
        Dict* dict = DictCreate(text.constData(), size_t(text.size()));
        QCOMPARE(QString::fromLatin1(DictGetStr(dict, "pwd")), readBack);
        QCOMPARE(QString::fromLatin1(DictGetStr(dict, "alias")), alias);
        QCOMPARE(DictGetInt(dict, "popedom"), 3);
        DictDestroy(dict);
    }

    void managementCameraButtons()
    {
        ScriptedModalRunner runner;
        DeviceManage manage;
        manage.resize(600, 400);
        // The window is shown and exposed so the mouse clicks below land on the items' real
        // rectangles.
        manage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manage, 30000));
        auto* list = manage.findChild<QListWidget*>("listWidget_devList");
        const QStringList names = {"pushButton_cManPwd", "pushButton_cWatPwd", "pushButton_cDevAlias",
                                   "pushButton_restartDev"};
        auto enabled = [&] {
            QList<bool> out;
            for (const QString& n : names)
                out << manage.findChild<QPushButton*>(n)->isEnabled();
            return out;
        };
        // With no row selected, all four camera buttons are disabled.
        QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
        manage.addDeviceListItem(QStringLiteral("A"), QStringLiteral("Front"));
        manage.addDeviceListItem(QStringLiteral("B"), QStringLiteral("Back"));
        // A row shows the alias, and its tooltip holds the camera id.
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("B"));

        auto clickRow = [list](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        };
        clickRow(1);
        QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));
        // The background: the label's row, right of the label.
        QTest::mousePress(&manage, Qt::LeftButton, {}, QPoint(manage.width() - 2, 2));
        // The background press disables the buttons but keeps row 1 current. Clicking row 1 again
        // enables them.
        QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
        QCOMPARE(list->currentRow(), 1);
        clickRow(1);

        // Rename: nothing changes until the answer; "&&" survives.
        runner.answer([](QDialog* d) {
            fillAndOk(d, {{"lineEdit_alias", "Yard && Gate"}});
            return d->result();
        });
        manage.findChild<QPushButton*>("pushButton_cDevAlias")->click();
        // The rename is sent at once, but the row keeps "Back" until changeItemAlias runs.
        QCOMPARE(calls(), QStringLiteral("DoWanUpdateDevName(\"B\",\"Yard && Gate\",0)\n"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Back"));
        QString id, alias;
        // getDevidAlias returns 1 and hands back the pending rename's id and new alias.
        QCOMPARE(manage.getDevidAlias(id, alias), 1);
        QCOMPARE(id + "|" + alias, QStringLiteral("B|Yard && Gate"));
        list->setCurrentRow(0);
        // The rename goes to B's row even though row 0 is now current, so it is matched by id, not
        // by selection.
        QCOMPARE(manage.changeItemAlias(), 1);
        QCOMPARE(list->item(1)->text(), QStringLiteral("Yard && Gate"));
        // An unchanged alias is rejected and the pending rename stays.
        runner.answer([](QDialog* d) {
            // No field typed leaves the alias as it was, so the dialog refuses it.
            fillAndOk(d, {});
            return d->result();
        });
        clientapi_fake::ClearCalls();
        manage.findChild<QPushButton*>("pushButton_cDevAlias")->click();
        QCOMPARE(manage.getDevidAlias(id, alias), 1);
        QCOMPARE(id, QStringLiteral("B"));

        // Passwords for the current row, the chooser shown.
        QStringList opened;
        // Handlers answer dialogs in the order queued: this one the management password dialog,
        // the next the access password dialog. Each records what it saw and returns 0. Row 0 is
        // current, so both are for camera A.
        runner.answer([&opened](QDialog* d) {
            opened << QString::fromLatin1(d->metaObject()->className()) + " " +
                          d->findChild<QLineEdit*>("lineEdit_devid")->text();
            return 0;
        });
        runner.answer([&opened](QDialog* d) {
            auto* w = qobject_cast<ChangeWPwd*>(d);
            opened << QString::fromLatin1(d->metaObject()->className()) + " " + w->m_strDevid +
                          (w->findChild<QComboBox*>("comboBox_per")->isHidden() ? " hidden" : " chooser");
            return 0;
        });
        manage.findChild<QPushButton*>("pushButton_cManPwd")->click();
        manage.findChild<QPushButton*>("pushButton_cWatPwd")->click();
        QCOMPARE(opened, (QStringList{"ChangeMPwd A", "ChangeWPwd A chooser"}));

        // Reboot: No sends nothing, Yes the id.
        runner.records.clear();
        // Answers the next question box with the button named here.
        runner.clickButton(QStringLiteral("No"));
        manage.findChild<QPushButton*>("pushButton_restartDev")->click();
        QCOMPARE(runner.records.at(0).informativeText, QStringLiteral("Are you sure you want to reboot the camera A?"));
        QCOMPARE(runner.records.at(0).icon, QMessageBox::Question);
        runner.clickButton(QStringLiteral("Yes"));
        manage.findChild<QPushButton*>("pushButton_restartDev")->click();
        QCOMPARE(calls(), QStringLiteral("DoMonDevResystem(\"A\",0)\n"));

        // Without a current row the camera buttons do nothing.
        list->setCurrentRow(-1);
        clientapi_fake::ClearCalls();
        runner.records.clear();
        for (const QString& n : names)
            manage.findChild<QPushButton*>(n)->click();
        QCOMPARE(runner.records.size(), 0);
        QCOMPARE(calls(), QString());
    }

    void lanAliasKeptInSettings()
    {
        ScriptedModalRunner runner;
        ChangeDevAlias dialog;
        dialog.setDevid(QStringLiteral("CAM1"), QStringLiteral("Door"), true);
        fillAndOk(&dialog, {{"lineEdit_alias", "Gate"}});
        QCOMPARE(dialog.alias, QStringLiteral("Gate"));
        // The LAN alias is stored in the settings group LanDataListAlias under the camera id, and
        // no call is sent.
        QVERIFY(GuiTestFolders::current()->settingsText().contains(QLatin1String("[LanDataListAlias]\nCAM1=Gate")));

        ChangeDevAlias same;
        same.setDevid(QStringLiteral("CAM1"), QStringLiteral("Gate"), true);
        // An unchanged alias is refused, so nothing is stored or sent.
        fillAndOk(&same, {});
        QCOMPARE(same.result(), int(QDialog::Rejected));
        QCOMPARE(same.alias, QStringLiteral("Gate"));
        QCOMPARE(calls(), QString());
    }

    // Discovery changes the registry on its own thread while the dialogs
    // read their id choices.
    void lanChoicesWhileDiscoveryRuns()
    {
        // The same id on channels 0 and 1 makes two LAN entries. WAN1 is not local and must never
        // be offered.
        putRegistry("LAN1", true, "a", 0);
        putRegistry("LAN1", true, "b", 1);
        putRegistry("WAN1", false, "w");
        std::atomic<bool> stop{false};
        std::atomic<int> rounds{0};
        std::thread discovery([&] {
            while (!stop) {
                // Each round adds LAN2 and removes it again, so after join only the three entries
                // added above remain.
                putRegistry("LAN2", true, "x");
                QString key = QStringLiteral("LAN2");
                RemoveLANMapDevInfo(key, true, 0);
                ++rounds;
            }
        });
        // 300000 ms, 300 s, bounds the loop if the discovery thread falls behind.
        QDeadlineTimer deadline(300000);
        while (rounds < 50 && !deadline.hasExpired()) {
            // Each construction reads the registry's id choices while the other thread changes it.
            AddDevice add;
            PreAddDev pre;
            QVERIFY(add.findChild<QComboBox*>("comboBox_devices")->findText("WAN1") < 0);
        }
        stop = true;
        discovery.join();
        // Fewer than 50 rounds would mean the two threads never ran together long enough, so the
        // test fails.
        QVERIFY(rounds >= 50);
        AddDevice add;
        auto* box = add.findChild<QComboBox*>("comboBox_devices");
        QCOMPARE(box->count(), 2);  // one per entry
        // Both LAN1 entries appear, one per channel, and neither LAN2 nor WAN1 is offered.
        QCOMPARE(box->itemText(0) + box->itemText(1), QStringLiteral("LAN1LAN1"));
    }
};

// The macro supplies main for this test class.
VY_GUI_TEST_MAIN(AccountDialogsTest)
#include "account_dialogs_test.moc"
