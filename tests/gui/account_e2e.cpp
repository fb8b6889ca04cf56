// The account-side dialogs over the real client API against the test server,
// in the order a user would use them: register, recover, sign in, change the
// password twice, add cameras, rename, set the camera passwords, reboot.
//
//   gui_account_e2e <account server host>
//
// Prints "ok: ..." per step and "FAIL: ..." at the first step that fails
// (exit 1). Passwords come from the environment so that the checking script
// alone knows them.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "clientapi/clientapi.h"
#include "gui/VYAppGlobals.h"
#include "gui/VYSettingsKeys.h"
#include "gui/dialogs/adddevice.h"
#include "gui/dialogs/changedevalias.h"
#include "gui/dialogs/devicemanage.h"
#include "gui/dialogs/register.h"
#include "gui/dialogs/retrievepwd.h"
#include "gui/dialogs/updatepwd.h"
#include "gui/support/gui_test_folders.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"

namespace {

// One callback answer: the code the client API reported and its text, copied out of the callback's
// buffer.
struct Answer {
    int code;
    std::string text;
};

// g_lock guards g_answers; Wan pushes from whatever thread the client API calls it on, and waitFor
// pops on the main thread, woken through g_arrived.
std::mutex g_lock;
std::condition_variable g_arrived;
std::deque<Answer> g_answers;

// Installed with vy_InitWAN below; every answer is queued in arrival order so that waitFor can
// look for it later.
void Wan(void*, int code, char* text, int length)
{
    std::lock_guard<std::mutex> hold(g_lock);
    // The text is cut at the given length or at its first NUL, whichever comes first; a null
    // pointer or a length of zero or less queues an empty string.
    g_answers.push_back({code, text && length > 0 ? std::string(text, ::strnlen(text, size_t(length))) : ""});
    g_arrived.notify_all();
}

// vy_InitLAN needs a callback, but this test checks nothing that arrives through it.
void Lan(void*, const char*, const char*, int, int, int, const char*) {}

// The next answer with this code (earlier other ones are dropped); false
// after 60 s.
bool waitFor(int code, std::string* text = nullptr)
{
    std::unique_lock<std::mutex> hold(g_lock);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        while (!g_answers.empty()) {
            const Answer a = g_answers.front();
            g_answers.pop_front();
            if (a.code == code) {
                if (text)
                    *text = a.text;
                return true;
            }
        }
        // A wake-up with nothing matching just scans again; only a timeout with the queue empty
        // gives up, so answers arriving right at the deadline are still scanned once more.
        if (g_arrived.wait_until(hold, deadline) == std::cv_status::timeout && g_answers.empty())
            return false;
    }
}

void step(bool passed, const char* what)
{
    std::printf("%s: %s\n", passed ? "ok" : "FAIL", what);
    std::fflush(stdout);
    // Any failure ends the process at once with exit code 1: the LAN side is shut down, then _Exit
    // skips destructors and atexit handlers, so open dialogs are not torn down.
    if (!passed) {
        vy_UnInitLAN();
        std::_Exit(1);
    }
}

QString env(const char* name)
{
    const char* v = std::getenv(name);
    // An unset variable gives an empty string, not an error.
    return QString::fromLatin1(v ? v : "");
}

void fillAndOk(QDialog* dialog, const QMap<QString, QString>& fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // Fields are found by object name, a line edit first, then the edit text of a combo box; a
        // name matching neither is passed over silently.
        if (auto* edit = dialog->findChild<QLineEdit*>(it.key()))
            edit->setText(it.value());
        else if (auto* combo = dialog->findChild<QComboBox*>(it.key()))
            combo->setEditText(it.value());
    }
    // The dialog must hold a button box with an Ok button; the waits after each fillAndOk expect
    // the answer this click leads to.
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

void answerWith(ScriptedModalRunner& runner, const QMap<QString, QString>& fields)
{
    // The fields are copied into the lambda, so they are still there when the runner meets the
    // modal dialog, after this function has returned.
    runner.answer([fields](QDialog* d) {
        fillAndOk(d, fields);
        // The dialog's result after the Ok click is what the runner gets back for that modal.
        return d->result();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    // Wrong usage exits with 2, apart from the 1 of a failed step.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <account server host>\n", argv[0]);
        return 2;
    }
    GuiTestFolders folders;
    QApplication app(argc, argv);
    vyPrepareGuiTest(app);
    {
        // Both host keys point at the given server, so the client reaches it whichever key it
        // reads; the scope ends the QSettings object, which writes the values out before any
        // dialog exists.
        QSettings settings(vyOrgnizationName, vyApplicationName);
        settings.setValue(QLatin1String(vykeys::kAccountServerHost), QString::fromLatin1(argv[1]));
        settings.setValue(QLatin1String(vykeys::kAccountServerHostChina), QString::fromLatin1(argv[1]));
    }
    ScriptedModalRunner runner;
    // The callbacks are installed before the first dialog, so no answer can arrive before Wan is
    // there to queue it.
    vy_InitLAN(nullptr, Lan);
    vy_InitWAN(nullptr, Wan);

    const QString newPw = env("E2E_NEW_PW"), loginPw = env("E2E_LOGIN_PW");
    const QMap<QString, QString> newbie = {{"lineEdit_name", "newbie"}, {"lineEdit_pwd", newPw},
                                           {"lineEdit_conPwd", newPw}, {"lineEdit_email", "n@x.net"}};
    {
        Register dialog;
        fillAndOk(&dialog, newbie);
        // Both the dialog's own result and the answer code must say success.
        step(dialog.result() == QDialog::Accepted && waitFor(0), "a new name is registered (0)");
    }
    {
        Register dialog;
        fillAndOk(&dialog, newbie);
        // Same fields as above, so this passes only if the second attempt for "newbie" gets answer
        // 9.
        step(waitFor(9), "the same name again is refused (9)");
    }
    {
        RetrievePwd dialog;
        fillAndOk(&dialog, {{"lineEdit_name", "alice"}, {"lineEdit_email", "alice@x.net"}});
        QString user, email;
        // Besides answer 0, the dialog must hand the entered name back through getRetrieveInfo,
        // which then returns 1.
        step(waitFor(0) && dialog.getRetrieveInfo(user, email) == 1 && user == "alice",
             "recovery with the account's address (0)");
    }
    {
        RetrievePwd dialog;
        fillAndOk(&dialog, {{"lineEdit_name", "alice"}, {"lineEdit_email", "other@x.net"}});
        step(waitFor(1), "recovery with another address (1)");
    }

    // A negative return from vy_StartLogin fails the step before any wait.
    step(vy_StartLogin("alice", loginPw.toLatin1().constData(), argv[1]) >= 0 && waitFor(0), "alice signs in");
    std::string text;

    // Two changes in one sign-in: the second proves the first was taken over.
    QString password = loginPw;
    // password starts as the sign-in password; each round enters it as the old one, and the value
    // the dialog offers back becomes the old one of the next round.
    for (const char* name : {"E2E_NEXT_PW1", "E2E_NEXT_PW2"}) {
        const QString next = env(name);
        UpdatePwd dialog(password);
        fillAndOk(&dialog, {{"lineEdit_oldPwd", password}, {"lineEdit_pwd", next}, {"lineEdit_conPwd", next}});
        QString offered;
        step(dialog.getUpdateInfo(offered) == 1 && waitFor(4), "the password change is accepted (4)");
        password = offered;
    }

    {
        AddDevice dialog;
        fillAndOk(&dialog, {{"comboBox_devices", "cam1"}, {"lineEdit_alias", "Front"},
                            {"lineEdit_viewPwd", env("E2E_ADD_PW")}});
        // rfind from position 0 only checks that the text starts with "result=".
        step(waitFor(103, &text) && text.rfind("result=", 0) == 0, "adding a camera is answered (103)");
    }

    // The list gets one row, cam1 named Front, without any request; the later steps act on this
    // row.
    DeviceManage manage;
    manage.addDeviceListItem(QStringLiteral("cam1"), QStringLiteral("Front"));
    auto* list = manage.findChild<QListWidget*>(QStringLiteral("listWidget_devList"));
    // Each click opens a modal dialog, so its answer must be queued with the runner before the
    // click.
    auto click = [&manage](const char* name) { manage.findChild<QPushButton*>(QLatin1String(name))->click(); };

    answerWith(runner, {{"comboBox_deviceID", "cam2"}, {"lineEdit_alias", "Back"},
                        {"lineEdit_managePwd", env("E2E_MANAGE_PW")}, {"lineEdit_watchPwd", env("E2E_WATCH_PW")},
                        {"lineEdit_watchVerPwd", env("E2E_WATCH_PW")}});
    click("pushButton_addDev");
    step(waitFor(114, &text) && text == "1", "an own camera is added (114 1)");

    // setCurrentRow does not emit itemClicked, so the signal is sent by hand to make the dialog
    // take cam1 as the chosen device.
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    answerWith(runner, {{"lineEdit_alias", "Porch"}});
    click("pushButton_cDevAlias");
    QString id, alias;
    step(waitFor(112, &text) && text == "1" && manage.getDevidAlias(id, alias) == 1 && manage.changeItemAlias() == 1 &&
             list->item(0)->text() == "Porch" && id == "cam1",
         "the rename is confirmed and the row follows (112 1)");

    answerWith(runner, {{"lineEdit_pwd", env("E2E_CMPWD")}, {"lineEdit_verifyPwd", env("E2E_CMPWD")}});
    click("pushButton_cManPwd");
    step(waitFor(116, &text) && text == "1", "the management password is set (116 1)");
    answerWith(runner, {{"lineEdit_pwd", env("E2E_CWPWD")}, {"lineEdit_verifyPwd", env("E2E_CWPWD")}});
    click("pushButton_cWatPwd");
    step(waitFor(115, &text) && text == "1", "the access password is set (115 1)");

    // Queued for the question the restart button asks; the step rests on runner.unanswered being
    // zero after the click.
    runner.clickButton(QStringLiteral("Yes"));
    click("pushButton_restartDev");
    step(runner.unanswered == 0, "the reboot is asked and confirmed");

    // The normal end quits the client, then makes the same LAN shutdown call as the failure path.
    vy_QuitCamt();
    vy_UnInitLAN();
    std::printf("BYE\n");
    return 0;
}
