// The program's entry with a plain window in place of the main window; it
// tells its test on stdout what the entry did.
#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

#include "gui/VYAppEntry.h"
#include "gui/VYAppGlobals.h"

namespace {
// camtroveMain gets the window from create and hands it to start, which prints key=value lines for
// entry_test to parse; userInfoDir comes last, and the test waits for it.
class ProbeFactory : public VYMainWindowFactory {
public:
    QWidget* create() override
    {
        auto* w = new QWidget;
        // The test checks centring against this size: on a 1280 by 800 screen the expected
        // position is (1280-300)/2 = 490, (800-200)/2 = 300.
        w->resize(300, 200);
        return w;
    }
    void start(QWidget* window) override
    {
        const QRect g = window->geometry();
        const QRect s = window->screen()->geometry();
        // The pid lets the test tell the third start from the first.
        std::printf("started pid=%d\n", int(::getpid()));
        std::printf("window=%d,%d,%d,%d screen=%d,%d\n", g.x(), g.y(), g.width(), g.height(), s.width(),
                    s.height());
        std::printf("stylesheet=%d deleteOnClose=%d\n", int(qApp->styleSheet().size()),
                    int(window->testAttribute(Qt::WA_DeleteOnClose)));
        std::printf("catalogue=%s\n", qPrintable(myappTranslator.filePath()));
        // Spaces become underscores because the test reads each value as \S*.
        std::printf("lucida=%s\n", qPrintable(QFontInfo(QFont(QStringLiteral("Lucida Grande"))).family().replace(QLatin1Char(' '), QLatin1Char('_'))));
        std::printf("userInfoDir=%s\n", qPrintable(userInfoDir));
        // Flushed so the lines reach the pipe while the probe keeps running.
        std::fflush(stdout);
    }
};
}  // namespace

int main(int argc, char** argv)
{
    ProbeFactory factory;
    return camtroveMain(argc, argv, factory);
}
