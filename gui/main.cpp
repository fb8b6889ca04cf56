// The desktop program: the entry function with the main window.
#include <QTimer>

#include <cstdio>

#include "gui/VYAppEntry.h"
#include "gui/VYAppGlobals.h"
#include "gui/Widget.h"

namespace {

class WidgetFactory : public VYMainWindowFactory {
public:
    QWidget* create() override
    {
        if (!g_pWidget)
            g_pWidget = new Widget;
        return g_pWidget;
    }
    void start(QWidget* window) override
    {
        if (auto* w = qobject_cast<Widget*>(window))
            w->initCAMT();
#ifdef VY_FAKE_CLIENT_API
        // Tests of the fake-API build ask it to close its window once shown.
        if (qEnvironmentVariableIsSet("CAMTROVE_FAKEAPI_CLOSE")) {
            std::printf("shown=%d\n", int(window->isVisible()));
            std::fflush(stdout);
            QTimer::singleShot(0, window, &QWidget::close);
        }
#endif
    }
};

}  // namespace

int main(int argc, char** argv)
{
    WidgetFactory factory;
    const int code = camtroveMain(argc, argv, factory);
    // A mark in the log: the program's own work has ended; what follows is
    // the process's exit (and, in a sanitizer's build, its checks).
    std::fprintf(stderr, "main: returns %d\n", code);
    return code;
}
