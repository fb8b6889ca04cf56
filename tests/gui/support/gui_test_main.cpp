#include "gui/support/gui_test_main.h"

#include <cstdio>

#include "gui/VYAppEntry.h"
#include "gui/support/stack_watchdog.h"
#include "gui/support/warning_guard.h"
#include "support/watchdog_deadline.h"

void vyPrepareGuiTestProcess()
{
    // No widget draws with GL, yet under X Qt loads a GL driver (Mesa's
    // software one under Xvfb). On some processors its CPU probe leaves a
    // block that only the driver points to; Qt unloads the driver before
    // exit and the leak check then reports it, from an unknown module.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    // QtTest aborts a test function after five minutes of its own; a starved
    // machine can take longer. Under ctest it gives up no earlier than the
    // other abort watchdogs, a minute short of ctest's time-out.
    const long seconds = vytest::AbortAfterSeconds();
    if (seconds > 300 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(static_cast<qint64>(seconds) * 1000));
}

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
