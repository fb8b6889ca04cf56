// The warning guard fails a test on connection warnings and only on them.
#include <QProcess>
#include <QtTest/QtTest>

#include "gui/support/gui_test_main.h"
#include "gui/support/warning_guard.h"

// Each message check runs in this program; each probe function runs as its own process, so a probe
// that the guard fails cannot fail this test's own run.
class GuardTest : public QObject {
    Q_OBJECT
private slots:
    // The first four rows each carry a different connection or queueing mark; the font warning is
    // an ordinary one and must not count as forbidden.
    void marks_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("forbidden");
        QTest::newRow("slot") << "QMetaObject::connectSlotsByName: No matching signal for on_x()" << true;
        QTest::newRow("connect") << "QObject::connect: No such signal Foo::bar()" << true;
        QTest::newRow("invoke") << "QMetaObject::invokeMethod: No such method" << true;
        QTest::newRow("queue") << "Cannot queue arguments of type 'X'" << true;
        QTest::newRow("other") << "QFont::setPointSize: Point size <= 0" << false;
    }
    void marks()
    {
        QFETCH(QString, message);
        QFETCH(bool, forbidden);
        QCOMPARE(WarningGuard::isForbidden(message), forbidden);
    }

    void probe_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("mark");
        QTest::newRow("correct slot") << "correctSlot" << true << "";
        QTest::newRow("ordinary warning") << "plainWarning" << true << "";
        QTest::newRow("misspelt slot") << "misspeltSlot" << false << "No matching signal for on_pB_ok_clickd";
        QTest::newRow("other thread") << "offThreadWarning" << false << "forbidden Qt warnings";
    }
    // The probe program is looked up beside this test's own binary and gets one function name as
    // its only argument.
    void probe()
    {
        QFETCH(QString, function);
        QFETCH(bool, passes);
        QFETCH(QString, mark);
        QProcess p;
        // Merged channels put stdout and stderr into one log, so the mark is found wherever the
        // guard printed it.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/gui_guard_probe"), {function});
        QVERIFY(p.waitForFinished(600000));
        const QString log = QString::fromLocal8Bit(p.readAll());
        // A crash is rejected here, so only a clean exit with a nonzero code counts as the guard
        // failing the probe.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2((p.exitCode() == 0) == passes, qPrintable(log));
        // An empty mark means the row only checks the exit code.
        if (!mark.isEmpty())
            QVERIFY2(log.contains(mark), qPrintable(log));
    }
};

VY_GUI_TEST_MAIN(GuardTest)
#include "guard_test.moc"
