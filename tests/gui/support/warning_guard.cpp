/*
 * Installs a process-wide Qt message handler that first forwards each message to the handler it
 * replaced, then records warnings and criticals whose text holds one of the forbidden marks. A
 * recorded message also fails the running test at once when it arrives on the application's
 * thread; from other threads it is only kept in the mutex-guarded list that violations() returns.
 * install and uninstall do nothing when repeated, through g_installed.
 */
#include "gui/support/warning_guard.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QtTest/QtTest>

namespace {

QtMessageHandler g_previous = nullptr;
bool g_installed = false;
QMutex g_mutex;
QStringList g_violations;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previous)
        g_previous(type, context, message);
    // Debug, info and fatal messages never count, whatever their text.
    if ((type != QtWarningMsg && type != QtCriticalMsg) || !WarningGuard::isForbidden(message))
        return;
    {
        // Messages can come from any thread, hence the lock around the shared list.
        QMutexLocker lock(&g_mutex);
        g_violations << message;
    }
    // Off the GUI thread the run's exit code reports it (VY_GUI_TEST_MAIN).
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        const QByteArray text = "forbidden Qt warning: " + message.toLocal8Bit();
        QTest::qFail(text.constData(), context.file ? context.file : __FILE__, context.file ? context.line : __LINE__);
    }
}

}  // namespace

namespace WarningGuard {

void install()
{
    if (g_installed)
        return;
    g_previous = qInstallMessageHandler(handler);
    g_installed = true;
}

void uninstall()
{
    if (!g_installed)
        return;
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    g_installed = false;
}

bool isForbidden(const QString& message)
{
    static const char* const kMarks[] = {"No matching signal", "QObject::connect", "QMetaObject::",
                                         "Cannot queue arguments"};
    for (const char* mark : kMarks) {
        if (message.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}

QStringList violations()
{
    QMutexLocker lock(&g_mutex);
    return g_violations;
}

}  // namespace WarningGuard
