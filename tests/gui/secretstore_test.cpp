// The keychain store where no secret service can be reached (the session
// bus address points nowhere): every call fails within its deadline instead
// of hanging, nothing falls back to a clear-text file, and a login click
// reports the password as not saved while the login goes on.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest/QtTest>

#include <algorithm>

#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYSecretStore.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"
#include "ui_Widget.h"

namespace {

constexpr int kDeadlineMs = 5000;
// Far beyond the deadline: only a hang exceeds it.
constexpr qint64 kHangMs = 120000;

QStringList filesUnder(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

}  // namespace

class TestSecretStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QByteArray nowhere = "unix:path=" + QFile::encodeName(GuiTestFolders::current()->root()) + "/no-bus";
        qputenv("DBUS_SESSION_BUS_ADDRESS", nowhere);
        qunsetenv("DISPLAY");
    }

    void everyCallFailsWithoutASecretService()
    {
        KeychainSecretStore store(kDeadlineMs);
        QElapsedTimer t;
        t.start();
        QCOMPARE(store.write(QStringLiteral("bob"), QStringLiteral("s3cretPW")), SecretStore::Failed);
        QString password = QStringLiteral("untouched");
        QCOMPARE(store.read(QStringLiteral("bob"), &password), SecretStore::Failed);
        QCOMPARE(password, QStringLiteral("untouched"));
        QCOMPARE(store.remove(QStringLiteral("bob")), SecretStore::Failed);
        QVERIFY2(t.elapsed() < kHangMs, qPrintable(QString::number(t.elapsed())));
        // No clear-text fallback anywhere under the test's folders.
        for (const QString& file : filesUnder(GuiTestFolders::current()->root())) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(!f.readAll().contains("s3cretPW"), qPrintable(file));
        }
    }

    void loginClickReportsNotSaved()
    {
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        QSettings(vyOrgnizationName, vyApplicationName)
            .setValue(vykeys::kAccountServerHost, QStringLiteral("acct.example.test"));
        clientapi_fake::Reset();
        ScriptedModalRunner runner;
        QElapsedTimer t;
        t.start();
        {
            Widget w;
            w.ui->comboBox_userName->setEditText(QStringLiteral("bob"));
            w.ui->lineEdit_passwd->setText(QStringLiteral("s3cretPW"));
            w.ui->pushButton_login->click();
        }
        QVERIFY(t.elapsed() < kHangMs);
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records.at(0).informativeText,
                 QStringLiteral("The password could not be saved: no key store is available."));
        QVERIFY(!GuiTestFolders::current()->settingsText().contains(QLatin1String("s3cretPW")));
        const auto calls = clientapi_fake::Calls();
        QVERIFY(std::find(calls.begin(), calls.end(),
                          "vy_StartLogin(\"bob\",\"s3cretPW\",\"acct.example.test\")") != calls.end());
    }
};

VY_GUI_TEST_MAIN(TestSecretStore)
#include "secretstore_test.moc"
