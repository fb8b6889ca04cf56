// The network and motion-area dialogs over the real client API, for
// network_e2e.py: finds the camera by LAN refresh, sends the wired settings,
// scans and sends the WiFi settings, and sends one motion area.
//
//   gui_network_e2e DEVID MAC PASSWORD_HEX
//
// Prints "HANDLE <n>", "LISTED <names>", "SENT <what>", "WARN <text>" for any
// message box, then "DONE" (or "FAIL <why>" with exit 1).
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest/QtTest>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "clientapi/clientapi.h"
#include "gui/MyIPLineEdit.h"
#include "gui/VYSettingsAnswer.h"
#include "gui/dialogs/configurenetwork.h"
#include "gui/dialogs/motiondetection.h"
#include "gui/dialogs/screenshot.h"
#include "gui/support/gui_test_folders.h"
#include "gui/support/scripted_modal_runner.h"

namespace {

std::string g_devid;
std::atomic<int> g_handle{-1};
ConfigureNetwork* g_open = nullptr;  // GUI thread only

void say(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void onLan(void*, const char* devid, const char*, int handle, int, int, const char*)
{
    if (devid && g_devid == devid && handle > 0)
        g_handle = handle;
}

// As the main window does: copied here, handed to the GUI thread.
void onWifi(void*, const char* list, int count)
{
    if (!list || count == 0)
        return;
    QByteArray copy(list);
    QMetaObject::invokeMethod(qApp, [copy, count]() mutable {
        if (g_open)
            g_open->addSsidInfo(copy.data(), count);
    }, Qt::QueuedConnection);
}

template <class T>
T* part(QWidget* w, const char* name)
{
    T* child = w->findChild<T*>(QLatin1String(name));
    if (!child) {
        say(QStringLiteral("FAIL no %1").arg(QLatin1String(name)));
        std::exit(1);
    }
    return child;
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

void pressOk(QDialog& d)
{
    part<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

int run(const QString& mac, const QString& password, ScriptedModalRunner& runner)
{
    vy_InitLAN(nullptr, onLan);
    InitGetWifiSid(nullptr, onWifi);
    QElapsedTimer t;
    t.start();
    while (g_handle < 0 && t.elapsed() < 60000) {
        vy_LanRefresh();
        waitFor([] { return g_handle >= 0; }, 1000);
    }
    if (g_handle < 0) {
        say(QStringLiteral("FAIL no camera found"));
        return 1;
    }
    const int handle = g_handle;
    say(QStringLiteral("HANDLE %1").arg(handle));
    const QString devid = QString::fromStdString(g_devid);

    {
        ConfigureNetwork wired(devid, unsigned(handle));
        part<QComboBox>(&wired, "comboBox_ipDHCP")->setCurrentIndex(1);
        part<MyIPLineEdit>(&wired, "lineEdit_IP")->setText(QStringLiteral("10.0.0.9"));
        part<MyIPLineEdit>(&wired, "lineEdit_mask")->setText(QStringLiteral("255.0.0.0"));
        part<MyIPLineEdit>(&wired, "lineEdit_gateway")->setText(QStringLiteral("10.0.0.1"));
        part<MyIPLineEdit>(&wired, "lineEdit_DNS")->setText(QStringLiteral("10.0.0.2"));
        part<QLineEdit>(&wired, "lineEdit_mac")->setText(mac);
        pressOk(wired);
        if (wired.result() != QDialog::Accepted)
            return 1;
        say(QStringLiteral("SENT wired"));
    }
    {
        ConfigureNetwork wifi(devid, unsigned(handle));
        g_open = &wifi;
        wifi.setCurrentTableWidget(1);
        QByteArray info = QStringLiteral("open=0;ip=;mask=;wet=;dns=;mac=%1;flag=1;sid=(null);satype=;keytype=ASCII;"
                                         "entype=;")
                              .arg(mac)
                              .toLatin1();
        wifi.setDevWifiInfo(info.data());
        part<QPushButton>(&wifi, "pushButton")->click();
        auto* names = part<QComboBox>(&wifi, "comboBox_name");
        if (!waitFor([names] { return names->count() > 0; }, 30000)) {
            say(QStringLiteral("FAIL no scan list"));
            return 1;
        }
        QStringList listed;
        for (int i = 0; i < names->count(); ++i)
            listed << names->itemText(i);
        say(QStringLiteral("LISTED %1").arg(listed.join(QLatin1Char(','))));
        names->setCurrentIndex(0);
        part<QComboBox>(&wifi, "comboBox_type")->setCurrentIndex(2);
        part<QLineEdit>(&wifi, "lineEdit_pwd")->setText(password);
        pressOk(wifi);
        g_open = nullptr;
        if (wifi.result() != QDialog::Accepted)
            return 1;
        say(QStringLiteral("SENT wifi"));
    }
    {
        QImage picture(1280, 720, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        MotionDetection motion(handle, devid, 9, nullptr, picture);
        part<QComboBox>(&motion, "comboBox")->setCurrentIndex(5);
        part<QPushButton>(&motion, "pushButton_add")->click();
        auto* area = part<ScreenShot>(&motion, "widget");
        QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QMouseEvent move(QEvent::MouseMove, QPoint(110, 60), area->mapToGlobal(QPoint(110, 60)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(110, 60));
        part<QPushButton>(&motion, "pushButton_apply")->click();
        say(QStringLiteral("SENT motion"));
    }
    for (const ModalRecord& r : runner.records)
        say(QStringLiteral("WARN %1").arg(r.informativeText));
    // Room for the last datagram to leave before the client stops.
    waitFor([] { return false; }, 500);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    GuiTestFolders folders;
    QApplication app(argc, argv);
    // The answer deadlines stand still: a stall of the machine must not turn
    // the camera's scan into "did not answer". The round trip is what counts
    // here; the deadlines are tested on a driven clock.
    setMonotonicClock([] { return int64_t(0); });
    g_devid = argv[1];
    const QString mac = QString::fromLatin1(argv[2]);
    const QString password = QString::fromLatin1(QByteArray::fromHex(argv[3]));
    ScriptedModalRunner runner;
    const int result = run(mac, password, runner);
    vy_UnInitLAN();
    say(result == 0 ? QStringLiteral("DONE") : QStringLiteral("FAIL"));
    return result;
}
