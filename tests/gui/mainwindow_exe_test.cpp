// The fake-API program started as a process of its own, offscreen: it shows
// its main window and, asked to close it, ends cleanly.
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "gui/support/gui_test_main.h"
#include "gui/support/warning_guard.h"

// Starts the fake-API program as a child process in a throwaway home and checks its output, its
// stderr and the settings file it leaves behind.
class TestMainWindowProgram : public QObject {
    Q_OBJECT

private slots:
    void showsTheWindowAndClosesCleanly()
    {
        // Every path the program may write to lies under this temporary directory, which is
        // removed when the test ends.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString runtime = home.path() + QStringLiteral("/runtime");
        QVERIFY(QDir().mkpath(runtime));
        // Owner-only permissions (0700) are the mode Qt expects of an XDG runtime directory.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // The offscreen platform lets the window be created and shown without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("CAMTROVE_FAKEAPI_CLOSE"), QStringLiteral("1"));

        // Closing asks for confirmation unless the user chose to exit.
        {
            // The inner block ends this QSettings before the program starts, so the value is
            // written to the file the program will read.
            QSettings conf(home.path() + QStringLiteral("/config/vy/camtrove.conf"), QSettings::IniFormat);
            conf.setValue(QStringLiteral("closeMainWindow"), 2);
        }

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VY_FAKEAPI_PROGRAM), QStringList());
        // Each wait allows up to 120000 ms, that is two minutes.
        QVERIFY(program.waitForStarted(120000));
        QVERIFY(program.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // On a failure, stderr is printed so the cause is visible.
        QVERIFY2(program.exitCode() == 0, qPrintable(err));
        QVERIFY2(out.contains(QStringLiteral("shown=1")), qPrintable(out));
        // Each stderr line is checked on its own; the last piece after the final newline is empty.
        for (const QString& line : err.split(QLatin1Char('\n')))
            QVERIFY2(!WarningGuard::isForbidden(line), qPrintable(line));

        // The window's destructor ran: it wrote what it keeps for the next start.
        QSettings saved(home.path() + QStringLiteral("/config/vy/camtrove.conf"), QSettings::IniFormat);
        // Reopened only after the process has finished, so this reads what the program wrote on
        // the way out.
        QVERIFY(saved.contains(QStringLiteral("lastLogin")));
        QCOMPARE(saved.value(QStringLiteral("lastTabIndex")).toInt(), 0);
        QCOMPARE(saved.value(QStringLiteral("FIRST_USE")).toInt(), 1);
    }
};

VY_GUI_TEST_MAIN(TestMainWindowProgram)
#include "mainwindow_exe_test.moc"
