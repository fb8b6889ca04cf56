// The camera settings dialogs over the real client API, against one
// simulated camera on the LAN (started by camset_check.py inside a private
// network namespace). Each dialog is filled and its buttons pressed as a
// user would; the driver checks what the camera received.
//
//   gui_camset_e2e <device id>
//
// Output lines: HANDLE <n>, VIDEO SENT, BRIGHTNESS <shown after reopening>,
// ALARM SENT, ALARM BACK <ok|bad>, FTP SENT, FTP BACK <ok|bad>, DONE; or
// FAIL <what>. Passwords are never printed.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "clientapi/clientapi.h"
#include "gui/dialogs/alarmconfig.h"
#include "gui/dialogs/sdcardconfigure.h"
#include "gui/dialogs/videoparameter.h"

namespace {

const char kPassword[] = "p=w;d";  // both separators of the settings texts
constexpr auto kDeadline = std::chrono::seconds(60);

std::mutex g_mutex;
std::condition_variable g_wake;
std::string g_devid;
int g_handle = 0;
std::deque<std::pair<std::string, std::string>> g_answers;  // "305"/"306", text

void Lan(void*, const char* devid, const char*, int handle, int, int status, const char* audio)
{
    if (!devid)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!std::strcmp(devid, kLanDevAlarmEmail) || !std::strcmp(devid, kLanDevFtp))
        g_answers.emplace_back(devid, audio ? audio : "");
    else if (g_devid == devid && handle > 0 && status == 1)
        g_handle = handle;
    g_wake.notify_all();
}

void say(const char* format, const std::string& what = std::string())
{
    std::printf(format, what.c_str());
    std::printf("\n");
    std::fflush(stdout);
}

[[noreturn]] void fail(const std::string& what)
{
    say("FAIL %s", what);
    std::exit(1);
}

// Waits until ready() holds under the lock, calling poke() once a second.
bool waitFor(const std::function<bool()>& ready, const std::function<void()>& poke = {})
{
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    auto nextPoke = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(g_mutex);
    while (!ready()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return false;
        if (poke && now >= nextPoke) {
            nextPoke = now + std::chrono::seconds(1);
            lock.unlock();
            poke();
            lock.lock();
        }
        g_wake.wait_for(lock, std::chrono::seconds(1));
    }
    return true;
}

// Asks the camera for its e-mail (200) or FTP (201) settings; the answer text.
QString ask(int code)
{
    const std::string kind = code == CommandCode::AlarmEmail ? kLanDevAlarmEmail : kLanDevFtp;
    std::string text;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_answers.clear();
    }
    const bool got = waitFor(
        [&] {
            for (auto it = g_answers.begin(); it != g_answers.end(); ++it)
                if (it->first == kind) {
                    text = it->second;
                    g_answers.erase(it);
                    return true;
                }
            return false;
        },
        [&] { vybGetLANInfo(g_devid.c_str(), g_handle, code, 0, 0); });
    if (!got)
        fail("no answer to " + kind);
    return QString::fromUtf8(text.c_str());
}

template <class T>
T* child(QObject* parent, const char* name)
{
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        fail(std::string("no control ") + name);
    return w;
}

// An answer to a get sent before the set may still be on its way: asks
// again until the value shows or the deadline passes.
bool cameBack(const std::function<bool()>& shows)
{
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    while (!shows()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
}

std::string brightnessShown()
{
    VideoParameter d;
    d.setVideoPareameter(0, g_devid.c_str(), g_handle, true, 0);
    return child<QComboBox>(&d, "comboBox_bright")->currentText().toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    g_devid = argv[1];
    QApplication app(argc, argv);
    vy_InitLAN(nullptr, Lan);

    // The camera's handle, then its description in the cache.
    if (!waitFor([] { return g_handle > 0; }, [] { vy_LanRefresh(); }))
        fail("camera not found");
    say("HANDLE %s", std::to_string(g_handle));
    char info[1024];
    // The camera describes itself to the clients that have talked to it.
    if (!waitFor([&] { return GetLanSysInfo(info, LanInfoKind::VideoParam, g_devid.c_str()) >= 0; },
                 [] { vybGetLANInfo(g_devid.c_str(), g_handle, CommandCode::AlarmEmail, 0, 0); }))
        fail("no description");

    // Video parameters: a new brightness, shown again on reopening.
    {
        VideoParameter d;
        d.setVideoPareameter(0, g_devid.c_str(), g_handle, true, 0);
        auto* bright = child<QComboBox>(&d, "comboBox_bright");
        if (!bright->isEnabled())
            fail("brightness not offered");
        bright->setCurrentIndex(32);
        child<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Apply)->click();
    }
    say("VIDEO SENT");
    say("BRIGHTNESS %s", brightnessShown());

    // Alarm e-mail: OK sends the whole text; asked again, it comes back.
    {
        AlarmConfig d;
        d.setAlarmInfo(QString::fromStdString(g_devid), g_handle, true, ask(CommandCode::AlarmEmail));
        child<QLineEdit>(&d, "lineEdit_server")->setText("smtp.x.org");
        child<QLineEdit>(&d, "lineEdit_user")->setText("u1");
        child<QLineEdit>(&d, "lineEdit_port")->setText("465");
        child<QLineEdit>(&d, "lineEdit_password")->setText(kPassword);
        child<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    }
    say("ALARM SENT");
    say("ALARM BACK %s", cameBack([] {
            AlarmConfig d;
            d.setAlarmInfo(QString::fromStdString(g_devid), g_handle, true, ask(CommandCode::AlarmEmail));
            return child<QLineEdit>(&d, "lineEdit_password")->text() == kPassword;
        }) ? "ok" : "bad");

    // SD card and FTP: one Apply sends the recording settings and the FTP text.
    {
        QString id = QString::fromStdString(g_devid);
        SDCardConfigure d(id, unsigned(g_handle));
        d.setFTPInfo(ask(CommandCode::FtpUpload), true);
        child<QLineEdit>(&d, "lineEdit_server")->setText("ftp.x.org");
        child<QLineEdit>(&d, "lineEdit_port")->setText("21");
        child<QLineEdit>(&d, "lineEdit_pwd")->setText(kPassword);
        auto* voice = child<QCheckBox>(&d, "checkBox_voice");
        voice->setChecked(!voice->isChecked());
        child<QPushButton>(&d, "pushButton_apply")->click();
    }
    say("FTP SENT");
    say("FTP BACK %s", cameBack([] {
            QString id = QString::fromStdString(g_devid);
            SDCardConfigure d(id, unsigned(g_handle));
            d.setFTPInfo(ask(CommandCode::FtpUpload), true);
            return child<QLineEdit>(&d, "lineEdit_pwd")->text() == kPassword;
        }) ? "ok" : "bad");

    vy_UnInitLAN();
    say("DONE");
    return 0;
}
