// The preferences dialog against the settings file itself: what an opening
// writes back, which keys a change writes, and the buttons that act on
// folders, files and keys at once.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <functional>

#include "gui/QtColorButton.h"
#include "gui/VYAppGlobals.h"
#include "gui/VYLanguage.h"
#include "gui/dialogs/preferences.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/recording_opener.h"
#include "gui/support/scripted_modal_runner.h"

namespace {

// Every key the dialog may write.
const QStringList kAllKeys = {
    "closeMainWindow", "autoPlayLastDevice", "PAGE0_Notify", "PAGE0_autoUpgrade", "PAGE0_sysLanguage",
    "PAGE0_penColor", "PAGE1_AVTime", "PAGE1_PARTITIONSIZE", "PAGE1_RESERVESIZE", "PAGE_RESERVESIZE_CHECK",
    "PAGE1_RecordSetting", "PAGE1_CRFolder", "PAGE1_CFFolder", "PAGE2_CLARecord", "PAGE2_SLARecord",
    "PAGE2_CLACapture", "PAGE2_SLACapture", "PAGE2_CLAMusic", "PAGE2_LAMusicFile", "PAGE3_system",
    "PAGE3_video", "PAGE3_list", "PAGE3_ptz", "PAGE3_alarm", "PAGE3_parameter", "PAGE3_user", "PAGE3_LUser",
    "PAGE3_device", "PAGE3_LDevice", "PAGE3_time", "PAGE3_timeDate", "LastSettingIndex"};

// Value that markAllKeys writes under every key; writtenKeys then reports each key whose file
// value is no longer exactly this text.
const char kMarker[] = "untouched";

template <class T>
T* child(QObject& parent, const char* name)
{
    // The lookup is by object name and type together, so a widget renamed in the form, or of
    // another class, is not found.
    T* w = parent.findChild<T*>(QLatin1String(name));
    // qFatal ends the whole test run instead of returning null, so every caller dereferences the
    // result without checking it.
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// The caller owns the returned object; each caller wraps it in QScopedPointer, so its writes reach
// the file when the scope closes and the object is destroyed.
QSettings* store() { return new QSettings(vyOrgnizationName, vyApplicationName); }

// Empties the store and writes the given values, flushed when st goes out of scope, before any
// dialog is built; with no argument it leaves an empty store.
void resetStore(const QVariantMap& values = {})
{
    QScopedPointer<QSettings> st(store());
    st->clear();
    for (auto it = values.begin(); it != values.end(); ++it)
        st->setValue(it.key(), it.value());
}

// The settings file's "key=value" lines, sorted.
QStringList fileLines()
{
    QStringList lines;
    // Reads the settings file's raw text, so values appear exactly as written to disk rather than
    // as QSettings would convert them back.
    for (const QString& line : GuiTestFolders::current()->settingsText().split(QLatin1Char('\n'))) {
        // Drops blank lines and section headers such as a bracketed group name, keeping only
        // key=value lines.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('[')))
            lines << line;
    }
    // Sorting makes comparisons independent of write order; the expected lists below must follow
    // this byte order, where uppercase sorts before lowercase and '1' before '_'.
    lines.sort();
    return lines;
}

// The value text of key in the settings file.
QString fileValue(const QString& key)
{
    for (const QString& line : fileLines()) {
        // The '=' in the prefix stops a key from matching a longer key that begins with it.
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    // Kept apart from an empty value: a line "PAGE1_CFFolder=" returns "", while a missing key
    // returns this text.
    return QStringLiteral("<absent>");
}

void markAllKeys()
{
    QScopedPointer<QSettings> st(store());
    // Run after the dialog has opened, this overwrites whatever the opening wrote, so later writes
    // by the dialog stand out against the marker.
    for (const QString& key : kAllKeys)
        st->setValue(key, QLatin1String(kMarker));
}

// The keys that no longer hold the marker.
QStringList writtenKeys()
{
    QStringList out;
    for (const QString& key : kAllKeys) {
        // A key missing from the file also counts as written, because "<absent>" differs from the
        // marker.
        if (fileValue(key) != QLatin1String(kMarker))
            out << key;
    }
    // Sorted so the result can be compared with a literal list.
    out.sort();
    return out;
}

void touchFile(const QString& path)
{
    // Opening for writing creates an empty file, which closes when f goes out of scope; the
    // contents do not matter to the tests, only the name.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
}

}  // namespace

class PreferencesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test slot, so every test starts from an empty settings store.
    void init() { resetStore(); }

    void firstOpeningWritesTheDefaults()
    {
        // Stored language numbers start at 1: the combo box index checked further down is this
        // number minus one.
        const QString language = QString::number(findLanguageIndex());
        {
            preferences p;
            // Building the dialog on an empty store writes exactly these eight keys at once,
            // before any button is pressed.
            QCOMPARE(fileLines(), (QStringList{"PAGE0_sysLanguage=" + language, "PAGE1_CFFolder=", "PAGE1_CRFolder=",
                                              "PAGE1_PARTITIONSIZE=50", "PAGE1_RESERVESIZE=10",
                                              "PAGE1_RecordSetting=false", "PAGE_RESERVESIZE_CHECK=false",
                                              "closeMainWindow=3"}));
            QVERIFY(child<QCheckBox>(p, "checkBox_neetEnquiry")->isChecked());
            QVERIFY(child<QCheckBox>(p, "checkBox_RecordVOnly")->isChecked());
            QVERIFY(!child<QCheckBox>(p, "checkBox_RecordAAV")->isChecked());
            QVERIFY(child<QCheckBox>(p, "checkBox_hidenIcon")->isChecked());
            QCOMPARE(child<QComboBox>(p, "comboBox_language")->currentIndex(), language.toInt() - 1);
            QCOMPARE(child<QtColorButton>(p, "colorButton")->color(), QColor(Qt::black));
            QCOMPARE(child<QStackedWidget>(p, "stackedWidget")->currentIndex(), 0);
            QVERIFY(!child<QPushButton>(p, "pushButton_ok")->isEnabled());
            QVERIFY(!child<QPushButton>(p, "pushButton_apply")->isEnabled());
            QCOMPARE(child<QListWidget>(p, "listWidget")->count(), 2);
            // Unticking loop recording's group disables what it holds.
            QVERIFY(!child<QSpinBox>(p, "spinBox_resResSize")->isEnabled());
            // Loop recording's group starts unticked, so the reserve size box is disabled along
            // with it.
            QVERIFY(!child<QWidget>(p, "page_2")->isEnabled());
        }
        // Checked only after the dialog's scope has closed: LastSettingIndex is expected to be
        // written when the dialog is destroyed, not while it is open.
        QVERIFY(fileLines().contains(QStringLiteral("LastSettingIndex=0")));
    }

    // Stored values, one action, and what the file and the form show after.
    void edgeCases()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString d = temp.path();
        // The relative-folder case expects a relative path to be resolved against this working
        // directory.
        const QString cwd = QDir::currentPath();
        struct Case {
            const char* name;
            QVariantMap stored;
            // Runs on the open dialog; noAct checks only what the opening itself wrote.
            std::function<void(preferences&)> act;  // after the opening, before the check
            // Only the keys listed here are checked; an empty map checks the form alone.
            QMap<QString, QString> file;            // expected values in the file
            std::function<bool(preferences&)> form;
        };
        auto apply = [](preferences& p) { child<QPushButton>(p, "pushButton_apply")->click(); };
        // Builds an action that types a path into the recording folder field and presses Apply, so
        // the file shows the folder as the dialog stores it.
        auto recordFolder = [apply](const QString& text) {
            return [apply, text](preferences& p) {
                child<QLineEdit>(p, "lineEdit_RFolder")->setText(text);
                apply(p);
            };
        };
        auto noAct = [](preferences&) {};
        auto anyForm = [](preferences&) { return true; };
        auto ticked = [](const char* box) {
            return [box](preferences& p) { return child<QCheckBox>(p, box)->isChecked(); };
        };
        // Out-of-range values are expected to be replaced on opening: close 0 and 7 become 3,
        // partition 5 or 301 becomes 50, reserve 5 becomes 10 but reserve 1000 becomes 900, and
        // alarm view 150 becomes 99. A folder is stored with "/Videos" appended unless it already
        // ends in "Videos" with that exact case.
        const QList<Case> cases = {
            {"close 0", {{"closeMainWindow", 0}}, noAct, {{"closeMainWindow", "3"}}, ticked("checkBox_neetEnquiry")},
            {"close 7", {{"closeMainWindow", 7}}, noAct, {{"closeMainWindow", "3"}}, ticked("checkBox_neetEnquiry")},
            {"close 2", {{"closeMainWindow", 2}}, noAct, {{"closeMainWindow", "2"}}, ticked("checkBox_exitSoftware")},
            {"close box unticked",
             {{"closeMainWindow", 1}},
             [apply](preferences& p) {
                 // Unticking the minimise box leaves no close choice ticked, and Apply is then
                 // expected to store 3.
                 child<QCheckBox>(p, "checkBox_minSoftware")->setChecked(false);
                 apply(p);
             },
             {{"closeMainWindow", "3"}},
             [](preferences& p) {
                 return !child<QCheckBox>(p, "checkBox_neetEnquiry")->isChecked()
                        && !child<QCheckBox>(p, "checkBox_exitSoftware")->isChecked();
             }},
            {"partition 5", {{"PAGE1_PARTITIONSIZE", 5}}, noAct, {{"PAGE1_PARTITIONSIZE", "50"}},
             [](preferences& p) { return child<QSpinBox>(p, "spinBox_parSize")->value() == 50; }},
            {"partition 301", {{"PAGE1_PARTITIONSIZE", 301}}, noAct, {{"PAGE1_PARTITIONSIZE", "50"}}, anyForm},
            {"reserve 5", {{"PAGE1_RESERVESIZE", 5}}, noAct, {{"PAGE1_RESERVESIZE", "10"}}, anyForm},
            {"reserve 1000", {{"PAGE1_RESERVESIZE", 1000}}, noAct, {{"PAGE1_RESERVESIZE", "900"}},
             [](preferences& p) { return child<QSpinBox>(p, "spinBox_resResSize")->value() == 900; }},
            {"alarm view 150", {{"PAGE1_AVTime", 150}}, noAct, {{"PAGE1_AVTime", "99"}}, anyForm},
            {"language 12", {{"PAGE0_sysLanguage", 12}}, noAct,
             {{"PAGE0_sysLanguage", QString::number(findLanguageIndex())}}, anyForm},
            {"language 5 kept", {{"PAGE0_sysLanguage", 5}}, noAct, {{"PAGE0_sysLanguage", "5"}},
             [](preferences& p) { return child<QComboBox>(p, "comboBox_language")->currentText() == "German"; }},
            {"last page 1", {{"LastSettingIndex", 1}}, noAct, {},
             [](preferences& p) {
                 // The restored page must agree in three places: the stack, the dialog's own page
                 // index and the list's selected row.
                 return child<QStackedWidget>(p, "stackedWidget")->currentIndex() == 1 && p.m_iCurrentPage == 1
                        && child<QListWidget>(p, "listWidget")->currentRow() == 1;
             }},
            {"last page 2 restores nothing", {{"LastSettingIndex", 2}}, noAct, {},
             [](preferences& p) { return child<QListWidget>(p, "listWidget")->currentRow() == -1; }},
            {"last page -1 restores nothing", {{"LastSettingIndex", -1}}, noAct, {},
             [](preferences& p) { return child<QListWidget>(p, "listWidget")->currentRow() == -1; }},
            {"stored folder normalised", {{"PAGE1_CRFolder", d + "//rec/./"}, {"PAGE1_CFFolder", d}}, noAct,
             {{"PAGE1_CRFolder", d + "/rec/Videos"}, {"PAGE1_CFFolder", d + "/Captures"}},
             [d](preferences& p) { return child<QLineEdit>(p, "lineEdit_CFFolder")->text() == d + "/Captures"; }},
            {"folder D/rec", {}, recordFolder(d + "/rec"), {{"PAGE1_CRFolder", d + "/rec/Videos"}},
             [d](preferences& p) { return child<QLineEdit>(p, "lineEdit_RFolder")->text() == d + "/rec/Videos"; }},
            {"folder D/rec/", {}, recordFolder(d + "/rec/"), {{"PAGE1_CRFolder", d + "/rec/Videos"}}, anyForm},
            {"folder D/rec/Videos", {}, recordFolder(d + "/rec/Videos"), {{"PAGE1_CRFolder", d + "/rec/Videos"}},
             anyForm},
            {"folder D/rec/videos", {}, recordFolder(d + "/rec/videos"),
             {{"PAGE1_CRFolder", d + "/rec/videos/Videos"}}, anyForm},
            {"folder relative", {}, recordFolder("rel/x"), {{"PAGE1_CRFolder", cwd + "/rel/x/Videos"}}, anyForm},
            {"folder emptied", {{"PAGE1_CRFolder", d + "/Videos"}}, recordFolder(QString()), {{"PAGE1_CRFolder", ""}},
             anyForm},
            {"sound and video",
             {},
             [apply](preferences& p) {
                 // Ticking sound and video is expected to untick video only, so the two boxes act
                 // as one choice.
                 child<QCheckBox>(p, "checkBox_RecordAAV")->setChecked(true);
                 apply(p);
             },
             {{"PAGE1_RecordSetting", "true"}},
             [](preferences& p) { return !child<QCheckBox>(p, "checkBox_RecordVOnly")->isChecked(); }},
        };
        for (const Case& c : cases) {
            // Each case starts from its own stored values alone, so no case sees what an earlier
            // one wrote.
            resetStore(c.stored);
            {
                preferences p;
                // The action runs after the constructor, so the dialog's writes on opening have
                // already reached the file.
                c.act(p);
                // File values are checked while the dialog is still open; what the destructor
                // writes cannot affect them.
                for (auto it = c.file.begin(); it != c.file.end(); ++it)
                    QVERIFY2(fileValue(it.key()) == it.value(),
                             qPrintable(QStringLiteral("%1: %2=%3").arg(c.name, it.key(), fileValue(it.key()))));
                QVERIFY2(c.form(p), c.name);
            }
        }
    }

    // Which keys a change writes: every key holds a marker after the
    // opening, and only the changed groups replace it.
    void changedGroupsOnly()
    {
        {
            preferences p;
            // Marked after the opening, so only what OK writes can replace the marker.
            markAllKeys();
            child<QCheckBox>(p, "checkBox_autoPlay")->setChecked(true);
            QVERIFY(child<QPushButton>(p, "pushButton_ok")->isEnabled());
            child<QPushButton>(p, "pushButton_ok")->click();
            // Ticking auto-play writes closeMainWindow too, so the two keys are expected to be
            // saved as one group.
            QCOMPARE(writtenKeys(), (QStringList{"autoPlayLastDevice", "closeMainWindow"}));
            QCOMPARE(fileValue("autoPlayLastDevice"), QStringLiteral("true"));
            QCOMPARE(p.result(), int(QDialog::Accepted));
        }
        // Clears the marker values before the second dialog opens, so its opening sees an empty
        // store as the first one did.
        resetStore();
        {
            preferences p;
            markAllKeys();
            QSignalSpy language(&p, &preferences::signalLangSwitch);
            child<QComboBox>(p, "comboBox_language")->setCurrentIndex(child<QComboBox>(p, "comboBox_language")->findText("French"));
            child<QPushButton>(p, "pushButton_apply")->click();
            QCOMPARE(language.count(), 1);
            // The signal carries the same number that is stored for French.
            QCOMPARE(language.at(0).at(0).toInt(), 4);
            // The language choice is saved together with the pen colour, as one group.
            QCOMPARE(writtenKeys(), (QStringList{"PAGE0_penColor", "PAGE0_sysLanguage"}));
            QCOMPARE(fileValue("PAGE0_sysLanguage"), QStringLiteral("4"));
            // Apply becomes disabled again once the changes are written.
            QVERIFY(!child<QPushButton>(p, "pushButton_apply")->isEnabled());
            // Another change, French still chosen: no second switch.
            child<QCheckBox>(p, "checkBox_autoPlay")->toggle();
            child<QPushButton>(p, "pushButton_apply")->click();
            // Still one signal: Apply only emits the switch when the chosen language differs from
            // the stored one.
            QCOMPARE(language.count(), 1);
            // Cancel after a change saves nothing.
            markAllKeys();
            child<QCheckBox>(p, "checkBox_autoPlay")->toggle();
            child<QPushButton>(p, "pushButton_cancel")->click();
            QCOMPARE(writtenKeys(), QStringList{});
            QCOMPARE(p.result(), int(QDialog::Rejected));
        }
    }

    void colourAndLanguageEvent()
    {
        // idtimePen is shared program state; it is set to black first so the dialog opens on
        // black, and it is put back at the end so later tests also start from black.
        idtimePen.setColor(Qt::black);
        preferences p;
        ScriptedModalRunner runner;
        auto* button = child<QtColorButton>(p, "colorButton");
        auto* apply = child<QPushButton>(p, "pushButton_apply");
        // ScriptedModalRunner gives the next colour dialog this answer; choosing the colour
        // already shown does not mark the group as changed.
        runner.answerColor(QColor(Qt::black));  // the colour shown: nothing marked
        button->click();
        QVERIFY(!apply->isEnabled());
        runner.answerColor(QColor(Qt::red));
        button->click();
        QVERIFY(apply->isEnabled());
        apply->click();
        // Apply changes the shared pen as well as the file.
        QCOMPARE(idtimePen.color(), QColor(Qt::red));
        {
            QScopedPointer<QSettings> st(store());
            QCOMPARE(st->value("PAGE0_penColor").value<QColor>(), QColor(Qt::red));
        }
        // Reset marks the group even on black, and Apply writes it.
        child<QPushButton>(p, "resetColorButton")->click();
        QVERIFY(apply->isEnabled());
        // A language change refreshes the texts and disables Apply.
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the LanguageChange at once, so the checks below see the retranslated
        // dialog.
        QCoreApplication::sendEvent(&p, &change);
        // Retranslating disables Apply even though the reset had marked a change.
        QVERIFY(!apply->isEnabled());
        QCOMPARE(p.windowTitle(), QStringLiteral("Preferences"));
        // Still red: the reset was never applied, so the shared pen keeps the applied colour.
        QCOMPARE(idtimePen.color(), QColor(Qt::red));
        idtimePen.setColor(Qt::black);
    }

    void clearOnlyTheProgramsFiles()
    {
        QTemporaryDir temp;
        const QString d = temp.path();
        // Only names in the program's own patterns are expected to go: the IMGcam .jpg and .png
        // captures and the two cam...avi recordings; the .jpeg file, other names and the uppercase
        // extensions stay.
        for (const char* name : {"IMGcam1_20240101_120000.jpg", "IMGcam1_20240101_120001.png", "a.jpg", "c.JPG",
                                 "e.bmp", "cam1_240101_120000.avi", "cam_1_240101_120000_2.avi", "mine.avi",
                                 "x.AVI", "IMGcam1_20240101_120000.jpeg"})
            touchFile(d + "/" + name);
        // Files in a subfolder are expected to survive, so clearing does not descend into folders.
        QVERIFY(QDir(d).mkdir("sub"));
        touchFile(d + "/sub/IMGcam1_20240101_120002.jpg");
        resetStore({{"PAGE1_CFFolder", d}, {"PAGE1_CRFolder", d}});
        // Opening rewrites the stored folders in normalised form, for example with a subfolder
        // appended.
        preferences p;  // the opening normalises the stored folders
        {
            QScopedPointer<QSettings> st(store());
            // Writes the plain folder back after the opening, so clearing works on d itself, where
            // the test files are.
            st->setValue("PAGE1_CFFolder", d);
            st->setValue("PAGE1_CRFolder", d);
        }
        // Snapshot taken so the test can show that clearing files writes nothing to the settings.
        const QString before = GuiTestFolders::current()->settingsText();
        ScriptedModalRunner runner;
        // Answers the confirmation with No; nothing may be deleted, so all ten files remain.
        runner.clickButton("No");
        child<QPushButton>(p, "pushButton_ClearPFile")->click();
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records[0].informativeText, QStringLiteral("Confirm to delete these capture files?"));
        QCOMPARE(QDir(d).entryList(QDir::Files).size(), 10);

        // Answers are used in order: Yes for the confirmation, then Ok for the success message,
        // giving records 1 and 2.
        runner.clickButton("Yes");
        runner.clickButton("Ok");
        child<QPushButton>(p, "pushButton_ClearPFile")->click();
        QCOMPARE(runner.records[2].informativeText, QStringLiteral("Clear success!"));
        QCOMPARE(runner.records[2].icon, QMessageBox::Information);
        // The recording clear adds its confirmation as record 3.
        runner.clickButton("Yes");
        runner.clickButton("Ok");
        child<QPushButton>(p, "pushButton_ClearRFile")->click();
        QCOMPARE(runner.records[3].informativeText, QStringLiteral("Confirm to delete these avi files?"));
        QStringList left = QDir(d).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        left.sort();
        // Six files and the folder "sub" remain once both clears have run.
        QCOMPARE(left, (QStringList{"IMGcam1_20240101_120000.jpeg", "a.jpg", "c.JPG", "e.bmp", "mine.avi", "sub", "x.AVI"}));
        QVERIFY(QFile::exists(d + "/sub/IMGcam1_20240101_120002.jpg"));
        QCOMPARE(GuiTestFolders::current()->settingsText(), before);
    }

    void clearWithoutFolderWarns()
    {
        preferences p;  // no folder stored
        ScriptedModalRunner runner;
        child<QPushButton>(p, "pushButton_ClearRFile")->click();
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records[0].icon, QMessageBox::Warning);
        // The two spaces are where the empty folder name falls within the message.
        QCOMPARE(runner.records[0].informativeText, QStringLiteral("Directory  does not exist!"));
    }

    void chooseAndOpenFolders()
    {
        QTemporaryDir temp;
        const QString d = temp.path();
        preferences p;
        ScriptedModalRunner runner;
        RecordingOpener opener;
        auto* field = child<QLineEdit>(p, "lineEdit_RFolder");
        auto* apply = child<QPushButton>(p, "pushButton_apply");
        // Open with an empty stored folder does nothing.
        child<QPushButton>(p, "pushButton_ORFolder")->click();
        QVERIFY(opener.opened.isEmpty());

        // An empty answer stands for a cancelled dialog: the field stays empty and Apply stays
        // disabled.
        runner.answerFile(QString());  // cancelled
        child<QPushButton>(p, "pushButton_CRFolder")->click();
        QVERIFY(field->text().isEmpty());
        QVERIFY(!apply->isEnabled());
        runner.answerFile(d + "/Videos");
        child<QPushButton>(p, "pushButton_CRFolder")->click();
        QCOMPARE(field->text(), d + "/Videos");
        // Choosing the parent folder also gives d/Videos, because the dialog appends the
        // subfolder.
        runner.answerFile(d);
        child<QPushButton>(p, "pushButton_CRFolder")->click();
        QCOMPARE(field->text(), d + "/Videos");
        QCOMPARE(runner.records.last().title, QStringLiteral("Recording Folder"));
        QCOMPARE(runner.records.last().fileKind, VYFileDialogKind::ExistingDirectory);
        // Empty rather than "<absent>": the opening wrote the key with an empty value, and
        // choosing a folder does not store it.
        QCOMPARE(fileValue("PAGE1_CRFolder"), QString());  // not stored before Apply
        QVERIFY(apply->isEnabled());
        apply->click();
        QCOMPARE(fileValue("PAGE1_CRFolder"), d + "/Videos");

        // Open uses the stored folder, made when missing, not the field.
        field->setText(d + "/other");
        child<QPushButton>(p, "pushButton_ORFolder")->click();
        QCOMPARE(opener.opened, QStringList{d + "/Videos"});
        // Open creates the stored folder when it is missing, before opening it.
        QVERIFY(QDir(d + "/Videos").exists());
    }

    void resetsWriteAtOnce()
    {
        preferences p;
        auto* size = child<QSpinBox>(p, "spinBox_parSize");
        auto* apply = child<QPushButton>(p, "pushButton_apply");
        // A reset writes its key straight to the file; when the value is already 50 it leaves
        // Apply disabled.
        child<QPushButton>(p, "pushButton_resetSize")->click();  // already 50
        QCOMPARE(fileValue("PAGE1_PARTITIONSIZE"), QStringLiteral("50"));
        QVERIFY(!apply->isEnabled());
        size->setValue(120);
        apply->click();
        QCOMPARE(fileValue("PAGE1_PARTITIONSIZE"), QStringLiteral("120"));
        child<QPushButton>(p, "pushButton_resetSize")->click();
        QCOMPARE(size->value(), 50);
        QCOMPARE(fileValue("PAGE1_PARTITIONSIZE"), QStringLiteral("50"));
        // After 120 had been applied, the reset writes 50 straight away and still enables Apply.
        QVERIFY(apply->isEnabled());
        // Ticking the loop recording group enables the reserve size box, which starts disabled.
        child<QGroupBox>(p, "groupBox_loopRecord")->setChecked(true);
        child<QSpinBox>(p, "spinBox_resResSize")->setValue(300);
        child<QPushButton>(p, "pushButton_resetResSize")->click();
        QCOMPARE(fileValue("PAGE1_RESERVESIZE"), QStringLiteral("10"));
        child<QPushButton>(p, "pushButton_cancel")->click();
        // Cancel does not undo what a reset has already written.
        QCOMPARE(fileValue("PAGE1_PARTITIONSIZE"), QStringLiteral("50"));
    }

    void clearLoginRecordsOnlySignals()
    {
        preferences p;
        // Snapshot used to show that the clear button writes nothing to the settings file.
        const QString before = GuiTestFolders::current()->settingsText();
        QSignalSpy spy(&p, &preferences::signalClearLoginInfo);
        child<QPushButton>(p, "pushButton_ClearLRecords")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(GuiTestFolders::current()->settingsText(), before);
        QVERIFY(!child<QPushButton>(p, "pushButton_apply")->isEnabled());
    }

    void alarmSoundAndLogButtons()
    {
        preferences p;
        ScriptedModalRunner runner;
        RecordingOpener opener;
        // The slot is called by name through invokeMethod, so renaming the slot makes this check
        // fail.
        QVERIFY(QMetaObject::invokeMethod(&p, "on_pushButton_OAMFile_clicked"));
        // With no alarm file stored the message has an empty name, hence the two spaces.
        QCOMPARE(runner.records.at(0).informativeText, QStringLiteral("File  does not exist!"));
        {
            QScopedPointer<QSettings> st(store());
            // Stored after the dialog opened; the choose button reads the store when clicked, so
            // the file dialog starts in this file's folder.
            st->setValue("PAGE2_LAMusicFile", "/nowhere/alarm.mp3");
        }
        runner.answerFile(QStringLiteral("/music/new.mp3"));
        QVERIFY(QMetaObject::invokeMethod(&p, "on_pushButton_CAMFile_clicked"));
        QCOMPARE(runner.records.at(1).dir, QStringLiteral("/nowhere"));
        QCOMPARE(runner.records.at(1).filter, QStringLiteral("Image Files (*.mp3 *.mp4)"));
        QCOMPARE(child<QLineEdit>(p, "lineEdit_LAMusic")->text(), QStringLiteral("/music/new.mp3"));
        // Choosing a file only fills the field; nothing is opened.
        QVERIFY(opener.opened.isEmpty());
        auto* log = child<QTableWidget>(p, "tableWidget_log");
        QVERIFY(log->horizontalHeaderItem(0));
        QVERIFY(QMetaObject::invokeMethod(&p, "on_pushButton_clear_clicked"));
        // QTableWidget::clear removes the header items as well as the cells, so the header is gone
        // afterwards.
        QVERIFY(!log->horizontalHeaderItem(0));
    }
};

VY_GUI_TEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
