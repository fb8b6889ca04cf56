// The entry function run as a program: one instance at a time, a stale lock
// of a killed instance does not block, and what a start sets up.
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest/QtTest>

#include "gui/support/gui_test_main.h"

namespace {

constexpr int kStartDeadlineMs = 180000;

struct Probe {
    QProcess process;
    QString out;

    void start()
    {
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/gui_entry_probe"), QStringList());
    }
    // Reads stdout until the probe reports its start or ends.
    bool waitStarted()
    {
        QElapsedTimer t;
        t.start();
        while (!out.contains(QLatin1String("userInfoDir=")) && t.elapsed() < kStartDeadlineMs) {
            if (process.state() == QProcess::NotRunning)
                break;
            process.waitForReadyRead(200);
            out += QString::fromLocal8Bit(process.readAllStandardOutput());
        }
        out += QString::fromLocal8Bit(process.readAllStandardOutput());
        return out.contains(QLatin1String("userInfoDir="));
    }
    QString value(const QString& key) const
    {
        const QRegularExpression re(QStringLiteral("%1=(\\S*)").arg(key));
        return re.match(out).captured(1);
    }
    ~Probe()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(30000);
        }
    }
};

}  // namespace

class EntryTest : public QObject {
    Q_OBJECT
private slots:
    void singleInstanceAndStaleLock()
    {
        Probe first;
        first.start();
        QVERIFY2(first.waitStarted(), qPrintable(first.out + first.process.readAllStandardError()));

        // What the first start set up.
        const QStringList window = first.value(QStringLiteral("window")).split(QLatin1Char(','));
        const QStringList screen = first.value(QStringLiteral("screen")).split(QLatin1Char(','));
        QCOMPARE(window.size(), 4);
        QCOMPARE(window[0].toInt(), (screen[0].toInt() - 300) / 2);
        QCOMPARE(window[1].toInt(), (screen[1].toInt() - 200) / 2);
        QVERIFY(first.value(QStringLiteral("stylesheet")).toInt() > 1000);
        QCOMPARE(first.value(QStringLiteral("deleteOnClose")), QStringLiteral("1"));
        QVERIFY(first.value(QStringLiteral("catalogue")).startsWith(QLatin1String(":/translate/CAMT_")));
        QCOMPARE(first.value(QStringLiteral("userInfoDir")),
                 GuiTestFolders::current()->dataDir() + QStringLiteral("/vy/camtrove"));
        // Forms ask for a font Linux lacks; it falls back to one it has.
        QCOMPARE(first.value(QStringLiteral("lucida")), QStringLiteral("DejaVu_Sans"));
        QVERIFY(GuiTestFolders::current()->settingsText().contains(QLatin1String("PAGE0_sysLanguage=")));

        // A second start leaves at once with 0, shows nothing.
        Probe second;
        QElapsedTimer t;
        t.start();
        second.start();
        QVERIFY(second.process.waitForFinished(kStartDeadlineMs));
        qInfo("second start left after %lld ms", t.elapsed());
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY(!QString::fromLocal8Bit(second.process.readAllStandardOutput()).contains(QLatin1String("started")));
        QCOMPARE(first.process.state(), QProcess::Running);

        // Killed without a chance to clean up: its lock and socket are stale.
        first.process.kill();
        QVERIFY(first.process.waitForFinished(kStartDeadlineMs));
        Probe third;
        third.start();
        QVERIFY2(third.waitStarted(), qPrintable(third.out + third.process.readAllStandardError()));
        QVERIFY(third.value(QStringLiteral("pid")) != first.value(QStringLiteral("pid")));
    }
};

VY_GUI_TEST_MAIN(EntryTest)
#include "entry_test.moc"
