#include "gui/support/gui_test_main.h"

#include <cstdio>

#include "gui/VYAppEntry.h"
#include "gui/support/stack_watchdog.h"
#include "gui/support/warning_guard.h"

void vyPrepareGuiTest(QApplication& app)
{
    vyInitGuiResources();
    vyNameSettingsStore(app);
}

int vyRunGuiTest(QObject* test, int argc, char** argv)
{
    QTest::qInit(test, argc, argv);
    WarningGuard::install();
    const int before = WarningGuard::violations().size();
    int rc = 0;
    {
        StackWatchdog watchdog(StackWatchdog::fromEnvironment());
        rc = QTest::qRun();
    }
    WarningGuard::uninstall();
    QTest::qCleanup();
    if (rc == 0 && WarningGuard::violations().size() > before) {
        std::fprintf(stderr, "forbidden Qt warnings:\n");
        for (const QString& v : WarningGuard::violations())
            std::fprintf(stderr, "  %s\n", qPrintable(v));
        rc = 1;
    }
    return rc;
}
