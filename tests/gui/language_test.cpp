// The start language as stored in the settings file, the language table and
// the catalogues in the resources.
#include <QFile>
#include <QSettings>
#include <QtTest/QtTest>

#include "gui/VYAppEntry.h"
#include "gui/VYAppGlobals.h"
#include "gui/VYLanguage.h"
#include "gui/VYSettingsKeys.h"
#include "gui/support/gui_test_main.h"

// The stored value is read from the settings file's text and not through QSettings, so the check
// shows what was really written.
class LanguageTest : public QObject {
    Q_OBJECT
private:
    // The settings file's value of the key, as text, or "absent".
    static QString storedLanguage()
    {
        const QString text = GuiTestFolders::current()->settingsText();
        // With MultilineOption, "^" and "$" match at each line, so only a line that starts with
        // the key is taken.
        const QRegularExpression re(QStringLiteral("^PAGE0_sysLanguage=(.*)$"),
                                    QRegularExpression::MultilineOption);
        const auto m = re.match(text);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("absent");
    }
    // An invalid variant removes the key, which is how the "absent" rows are set up.
    static void store(const QVariant& value)
    {
        QSettings settings(vyOrgnizationName, vyApplicationName);
        if (value.isValid())
            settings.setValue(vykeys::kSysLanguage, value);
        else
            settings.remove(vykeys::kSysLanguage);
    }

private slots:
    // Tests change the default locale, so each one is followed by a reset to the system locale.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // An absent key, 0 or -3 is replaced by the system locale's index and written back. For
    // example, German gives 5 and is stored as "5". Japanese gets 3, the same as English. The
    // stored values 5 and 12 are kept as they are.
    void startLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QLocale::Language>("locale");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("after");
        QTest::newRow("absent, German system") << QVariant() << QLocale::German << 5 << "5";
        QTest::newRow("0, French system") << QVariant(0) << QLocale::French << 4 << "4";
        QTest::newRow("-3, Chinese system") << QVariant(-3) << QLocale::Chinese << 1 << "1";
        QTest::newRow("absent, Japanese system") << QVariant() << QLocale::Japanese << 3 << "3";
        QTest::newRow("5 stays") << QVariant(5) << QLocale::Italian << 5 << "5";
        QTest::newRow("12 stays") << QVariant(12) << QLocale::English << 12 << "12";
    }
    void startLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(QLocale::Language, locale);
        QFETCH(int, index);
        QFETCH(QString, after);
        store(stored);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(applyStartLanguage(*qApp), index);
        QCOMPARE(storedLanguage(), after);
        // 12 names no catalogue: nothing is loaded and texts stay English.
        QCOMPARE(myappTranslator.filePath(),
                 index == 12 ? QString() : languageCatalogue(index) + QStringLiteral(".qm"));
        // The translator is removed, so the next row starts with no catalogue installed.
        qApp->removeTranslator(&myappTranslator);
    }

    void findLanguageIndex_data()
    {
        QTest::addColumn<QLocale::Language>("locale");
        QTest::addColumn<int>("index");
        QTest::newRow("Chinese") << QLocale::Chinese << 1;
        QTest::newRow("English") << QLocale::English << 3;
        QTest::newRow("Korean") << QLocale::Korean << 6;
        QTest::newRow("Turkish") << QLocale::Turkish << 7;
        QTest::newRow("Spanish") << QLocale::Spanish << 9;
        // Japanese maps to 3, the index English gets.
        QTest::newRow("Japanese") << QLocale::Japanese << 3;
    }
    void findLanguageIndex()
    {
        QFETCH(QLocale::Language, locale);
        QFETCH(int, index);
        QLocale::setDefault(QLocale(locale));
        // The leading "::" reaches the free function, not this slot.
        QCOMPARE(::findLanguageIndex(), index);
    }

    // Every index from 1 to VY_LANGUAGE_COUNT must have a .qm file in the resources. Each must
    // load with the name given without its suffix, and changeLanguage must install it.
    void everyCatalogueLoads()
    {
        for (int i = 1; i <= VY_LANGUAGE_COUNT; ++i) {
            const QString name = languageCatalogue(i);
            QVERIFY2(QFile::exists(name + QStringLiteral(".qm")), qPrintable(name));
            QTranslator t;
            QVERIFY2(t.load(name), qPrintable(name));
            QCOMPARE(changeLanguage(i), i);
            QCOMPARE(myappTranslator.filePath(), name + QStringLiteral(".qm"));
        }
        // Index 0 and index 10 both give the em_US catalogue name.
        QCOMPARE(languageCatalogue(0), QStringLiteral(":/translate/CAMT_em_US"));
        QCOMPARE(languageCatalogue(10), QStringLiteral(":/translate/CAMT_em_US"));
        // Index 12 leaves the translator with no file.
        QCOMPARE(changeLanguage(12), 12);
        QCOMPARE(myappTranslator.filePath(), QString());
    }

    // With both host keys removed, the address is empty. A German locale then picks the general
    // key, and a Chinese locale picks the China key.
    void hostFollowsLanguage()
    {
        QSettings settings(vyOrgnizationName, vyApplicationName);
        settings.remove(vykeys::kAccountServerHost);
        settings.remove(vykeys::kAccountServerHostChina);
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(QByteArray(getHostAddress()), QByteArray());
        settings.setValue(vykeys::kAccountServerHost, QStringLiteral("acct.example.test"));
        settings.setValue(vykeys::kAccountServerHostChina, QStringLiteral("acct-cn.example.test"));
        QCOMPARE(QByteArray(getHostAddress()), QByteArray("acct.example.test"));
        QLocale::setDefault(QLocale(QLocale::Chinese));
        QCOMPARE(QByteArray(getHostAddress()), QByteArray("acct-cn.example.test"));
    }

    void namesAndDataFolder()
    {
        QCOMPARE(vyOrgnizationName, QStringLiteral("vy"));
        QCOMPARE(vyApplicationName, QStringLiteral("camtrove"));
        // The data folder is the test's own data folder followed by the organisation and
        // application names.
        QCOMPARE(userInfoDir, GuiTestFolders::current()->dataDir() + QStringLiteral("/vy/camtrove"));
        // Entry 1 of the language table is "Taiwan"; the same index 1 is the one a Chinese locale
        // maps to above.
        QCOMPARE(QString::fromLatin1(arrLanguage[1]), QStringLiteral("Taiwan"));
    }
};

VY_GUI_TEST_MAIN(LanguageTest)
#include "language_test.moc"
