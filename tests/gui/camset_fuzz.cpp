// Any text as the cached video parameters, the cached SD state, an alarm
// e-mail answer and an FTP answer, read by the settings dialogs: filled or
// ignored, never a fault. The dialogs live for the whole run; each input is
// one more load into them.
#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <string>

#include "clientapi/clientapi.h"
#include "clientapi/fake/clientapi_fake.h"
#include "gui/dialogs/alarmconfig.h"
#include "gui/dialogs/sdcardconfigure.h"
#include "gui/dialogs/videoparameter.h"

namespace {

struct Dialogs {
    VideoParameter video;
    AlarmConfig alarm;
    QString id = QStringLiteral("F");
    SDCardConfigure sd{id, 1};
};

// Both live until the process ends.
QApplication* g_app = nullptr;
Dialogs* g_dialogs = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    g_app = new QApplication(*argc, *argv);
    g_dialogs = new Dialogs;
    // Fonts and styles are set up on first use: once here, outside the runs.
    clientapi_fake::SetLanSysInfo(LanInfoKind::VideoParam, "F",
                                  "stream=99;sha=9;bri=9;sat=9;con=9;rate=9;enc=9;sens=9;iropen=9;frequency=60;"
                                  "speed=9;hue=9;exposure=9;aualarm=2;thalarm=2;");
    g_dialogs->video.setVideoPareameter(0, "F", 1, true, 0);
    g_dialogs->video.adjustSize();
    g_dialogs->sd.adjustSize();
    g_dialogs->alarm.adjustSize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const QString qtext = QString::fromUtf8(text.c_str());
    clientapi_fake::SetLanSysInfo(LanInfoKind::VideoParam, "F", text);
    clientapi_fake::SetLanSysInfo(LanInfoKind::SDInfo, "F", text);
    g_dialogs->video.procPlayDevInfo();
    g_dialogs->sd.procSDInfo();
    g_dialogs->sd.setFTPInfo(qtext, size % 2 == 0);
    g_dialogs->alarm.setAlarmInfo(QStringLiteral("F"), 1, true, qtext);
    clientapi_fake::ClearCalls();
    return 0;
}
