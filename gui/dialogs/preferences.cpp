/*
 * Loads each of the four pages from QSettings at construction, then tracks edits per change group:
 * every control's slot calls mark(), which sets the group's flag in m_changed and lights Ok and
 * Apply. Apply and Ok run the four save routines, which write only flagged groups and clear their
 * flags, so unchanged keys are never rewritten. The recording page is the exception: it is written
 * back at every opening. Folder, file and reset buttons act at once, and most of them read the
 * stored value rather than the field text, so they see only what was last saved. The destructor
 * records the last page shown.
 */
#include "gui/dialogs/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>

#include "gui/VYAppGlobals.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYLanguage.h"
#include "gui/VYModalRunner.h"
#include "gui/VYOpener.h"
#include "gui/VYSettingsKeys.h"
#include "ui_preferences.h"

namespace {

// Keys of the pages that only this dialog and the recorder name.
const char kNotify[] = "PAGE0_Notify";
// Store keys for values only this dialog and the recorder use; the shared keys come from vykeys.
const char kAutoUpgrade[] = "PAGE0_autoUpgrade";
const char kRecordFolder[] = "PAGE1_CRFolder";
const char kPartitionSize[] = "PAGE1_PARTITIONSIZE";
const char kReserveSize[] = "PAGE1_RESERVESIZE";
const char kRecordSetting[] = "PAGE1_RecordSetting";
const char kAlarmRecordOn[] = "PAGE2_CLARecord";
const char kAlarmRecordTime[] = "PAGE2_SLARecord";
const char kAlarmCaptureOn[] = "PAGE2_CLACapture";
const char kAlarmCaptureTime[] = "PAGE2_SLACapture";
const char kAlarmMusicOn[] = "PAGE2_CLAMusic";
const char kAlarmMusicFile[] = "PAGE2_LAMusicFile";
const char kLogSystem[] = "PAGE3_system";
const char kLogVideo[] = "PAGE3_video";
const char kLogList[] = "PAGE3_list";
const char kLogPtz[] = "PAGE3_ptz";
const char kLogAlarm[] = "PAGE3_alarm";
const char kLogParameter[] = "PAGE3_parameter";
const char kLogUser[] = "PAGE3_user";
const char kLogUserName[] = "PAGE3_LUser";
const char kLogDevice[] = "PAGE3_device";
const char kLogDeviceName[] = "PAGE3_LDevice";
const char kLogTime[] = "PAGE3_time";
const char kLogTimeDate[] = "PAGE3_timeDate";

// Partition size in MB used when the stored value lies outside 10 to 300, and by the reset button.
constexpr int kDefaultPartitionMb = 50;
// Smallest reserve size in GB; a smaller or missing stored value is raised to it.
constexpr int kMinReserveGb = 10;

// Appended to chosen recording folders, so picking D:/rec yields D:/rec/Videos.
const QString kVideosEnding = QStringLiteral("/Videos");
const QString kCapturesEnding = QStringLiteral("/Captures");

// Only the names the recorder and the snapshots write; anything else the
// user keeps in the folder stays.
const QRegularExpression kRecordingName(QStringLiteral("^[A-Za-z0-9_.-]+_[0-9]{6}_[0-9]{6}(_[0-9]+)?\\.avi$"));
const QRegularExpression kSnapshotName(
    QStringLiteral("^IMG[A-Za-z0-9_.-]+_[0-9]{8}_[0-9]{6}(_[0-9]+)?\\.(jpg|png)$"));

// The caller owns the returned store; every caller here wraps it in QScopedPointer so it is
// destroyed, and its writes flushed, when the scope ends.
QSettings* openStore()
{
    return new QSettings(vyOrgnizationName, vyApplicationName);
}

// A missing key yields an empty string.
QString storedText(const char* key)
{
    QScopedPointer<QSettings> st(openStore());
    return st->value(QLatin1String(key)).toString();
}

// Empty stays empty; otherwise the ending is added unless there, and the
// path made absolute and clean.
QString normalisedFolder(const QString& text, const QString& ending)
{
    // An empty field is kept empty rather than turned into the working directory plus the ending.
    if (text.isEmpty())
        return text;
    QString path = text;
    if (!path.endsWith(ending))
        path += ending;
    // A relative path is made absolute against the working directory, so rec becomes the working
    // directory followed by /rec/Videos.
    return QDir::cleanPath(QDir(path).absolutePath());
}

}  // namespace

preferences::preferences(QWidget* parent) : QDialog(parent), ui(new Ui::preferences)
{
    ui->setupUi(this);
    initWidgetInterface();
    // Loading the pages fires the change slots, which mark groups; clearing the flags and the
    // buttons afterwards makes a freshly opened dialog show nothing to apply.
    m_changed.fill(false);
    ui->pushButton_ok->setEnabled(false);
    ui->pushButton_apply->setEnabled(false);
    adjustSize();
    setMinimumSize(size());
    // The clear-login-records button only emits a signal; this dialog clears nothing itself.
    connect(ui->pushButton_ClearLRecords, &QPushButton::clicked, this, &preferences::signalClearLoginInfo);
    connect(ui->colorButton, &QtColorButton::colorChanged, this, &preferences::colorChanged);
}

preferences::~preferences()
{
    {
        // The store is closed in its own scope before ui is deleted, since the row is read from
        // the list widget.
        QScopedPointer<QSettings> st(openStore());
        st->setValue(QLatin1String(vykeys::kLastSettingIndex), ui->listWidget->currentRow());
    }
    delete ui;
}

void preferences::setCurrentInterface(int page)
{
    // Both counts are checked so the list and the stack never point at different pages.
    if (page < 0 || page >= kPageCount || page >= ui->listWidget->count())
        return;
    ui->stackedWidget->setCurrentIndex(page);
    ui->listWidget->setCurrentRow(page);
    m_iCurrentPage = page;
}

void preferences::changeEvent(QEvent* event)
{
    // ui is tested before use because it is deleted in the destructor.
    if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        // retranslateUi can reset the language combo, so the stored language is selected again.
        refreshLanguageCombox();
    }
    QDialog::changeEvent(event);
}

void preferences::mark(Group group)
{
    // The flag stays set until the group's save routine takes it.
    m_changed[group] = true;
    enableApplyButton(true);
}

bool preferences::takeFlag(Group group)
{
    // Reads and clears in one step, so each change is written once per Apply or Ok.
    const bool set = m_changed[group];
    m_changed[group] = false;
    return set;
}

void preferences::enableApplyButton(const bool& enabled)
{
    // setEnabled is called only when the state differs.
    if (ui->pushButton_ok->isEnabled() != enabled)
        ui->pushButton_ok->setEnabled(enabled);
    if (ui->pushButton_apply->isEnabled() != enabled)
        ui->pushButton_apply->setEnabled(enabled);
}

// Loading

void preferences::initWidgetInterface()
{
    int last;
    {
        QScopedPointer<QSettings> st(openStore());
        // A missing key gives 0, the first page.
        last = st->value(QLatin1String(vykeys::kLastSettingIndex)).toInt();
    }
    // An out-of-range stored page leaves the page set in the form, and m_iCurrentPage follows
    // whatever the stack shows.
    if (last >= 0 && last < ui->listWidget->count() && last < kPageCount) {
        ui->stackedWidget->setCurrentIndex(last);
        ui->listWidget->setCurrentRow(last);
    }
    m_iCurrentPage = ui->stackedWidget->currentIndex();
    initStackedWidget_0();
    initStackedWidget_1();
    initStackedWidget_2();
    initStackedWidget_3();
}

void preferences::selectStoredLanguage(QSettings& st)
{
    // The store holds the language 1-based while the combo is 0-based: stored 2 selects combo
    // index 1.
    int index = st.value(QLatin1String(vykeys::kSysLanguage)).toInt();
    // A missing key reads as 0 and fails this test, so the language from findLanguageIndex is
    // chosen and written back.
    if (index < 1 || index > ui->comboBox_language->count()) {
        index = findLanguageIndex();
        st.setValue(QLatin1String(vykeys::kSysLanguage), index);
    }
    ui->comboBox_language->setCurrentIndex(index - 1);
}

void preferences::refreshLanguageCombox()
{
    {
        QScopedPointer<QSettings> st(openStore());
        selectStoredLanguage(*st);
    }
    // Reselecting the language fires the combo's slot, which lights the buttons; they are turned
    // off again here.
    enableApplyButton(false);
}

void preferences::initStackedWidget_0()
{
    QScopedPointer<QSettings> st(openStore());
    int close = st->value(QLatin1String(vykeys::kCloseMainWindow)).toInt();
    // Codes: 1 minimise, 2 exit, 3 ask. A missing value reads 0 and is replaced by 3 in the store.
    if (close < 1 || close > 3) {
        close = 3;
        st->setValue(QLatin1String(vykeys::kCloseMainWindow), close);
    }
    // All three are cleared before one is set, so exactly one ends checked whatever the boxes
    // held.
    ui->checkBox_neetEnquiry->setChecked(false);
    ui->checkBox_minSoftware->setChecked(false);
    ui->checkBox_exitSoftware->setChecked(false);
    if (close == 3)
        ui->checkBox_neetEnquiry->setChecked(true);
    else if (close == 2)
        ui->checkBox_exitSoftware->setChecked(true);
    else
        ui->checkBox_minSoftware->setChecked(true);
    ui->checkBox_autoPlay->setChecked(st->value(QLatin1String(vykeys::kAutoPlayLastDevice)).toBool());
    const bool notify = st->value(QLatin1String(kNotify)).toBool();
    ui->checkBox_showIcon->setChecked(notify);
    // The show and hide boxes always hold opposite states.
    ui->checkBox_hidenIcon->setChecked(!notify);
    ui->checkBox_autoUpgrade->setChecked(st->value(QLatin1String(kAutoUpgrade)).toBool());
    selectStoredLanguage(*st);
    QColor color = st->value(QLatin1String(vykeys::kPenColor)).value<QColor>();
    // A missing or unreadable colour falls back to black.
    if (!color.isValid())
        color = Qt::black;
    ui->colorButton->setColor(color);
}

void preferences::initStackedWidget_1()
{
    {
        QScopedPointer<QSettings> st(openStore());
        ui->lineEdit_RFolder->setText(st->value(QLatin1String(kRecordFolder)).toString());
        int partition = st->value(QLatin1String(kPartitionSize)).toInt();
        // A stored 5 or 400 is replaced by 50 and written back; 10 and 300 themselves are kept.
        if (partition < 10 || partition > 300) {
            partition = kDefaultPartitionMb;
            st->setValue(QLatin1String(kPartitionSize), partition);
        }
        ui->spinBox_parSize->setValue(partition);
        int reserve = st->value(QLatin1String(kReserveSize)).toInt();
        // A missing reserve reads 0 and becomes 10 in the store.
        if (reserve < kMinReserveGb) {
            reserve = kMinReserveGb;
            st->setValue(QLatin1String(kReserveSize), reserve);
        }
        ui->spinBox_resResSize->setValue(reserve);  // the box clamps above 900
        ui->groupBox_loopRecord->setChecked(st->value(QLatin1String(vykeys::kReserveSizeCheck)).toBool());
        const bool sound = st->value(QLatin1String(kRecordSetting)).toBool();
        ui->checkBox_RecordAAV->setChecked(sound);
        ui->checkBox_RecordVOnly->setChecked(!sound);
        ui->lineEdit_CFFolder->setText(st->value(QLatin1String(vykeys::kSnapshotFolder)).toString());
        ui->spinBox_AVTime->setValue(st->value(QLatin1String(vykeys::kAlarmVideoTime)).toInt());
    }
    // The page is written back at every opening: folders normalised, sizes
    // as the boxes hold them.
    m_changed[kRecordingGroup] = true;
    m_changed[kSnapshotGroup] = true;
    saveStackedWidget_1();
}

void preferences::initStackedWidget_2()
{
    QScopedPointer<QSettings> st(openStore());
    ui->groupBox_LARecord->setChecked(st->value(QLatin1String(kAlarmRecordOn)).toBool());
    ui->spinBox_LARecord->setValue(st->value(QLatin1String(kAlarmRecordTime)).toInt());
    ui->groupBox_LACapture->setChecked(st->value(QLatin1String(kAlarmCaptureOn)).toBool());
    ui->spinBox_LACapture->setValue(st->value(QLatin1String(kAlarmCaptureTime)).toInt());
    ui->groupBox_LAMusic->setChecked(st->value(QLatin1String(kAlarmMusicOn)).toBool());
    ui->lineEdit_LAMusic->setText(st->value(QLatin1String(kAlarmMusicFile)).toString());
}

void preferences::initStackedWidget_3()
{
    QScopedPointer<QSettings> st(openStore());
    auto flag = [&st](const char* key) { return st->value(QLatin1String(key)).toBool(); };
    ui->checkBox_system->setChecked(flag(kLogSystem));
    ui->checkBox_video->setChecked(flag(kLogVideo));
    ui->checkBox_list->setChecked(flag(kLogList));
    ui->checkBox_ptz->setChecked(flag(kLogPtz));
    ui->checkBox_alarm->setChecked(flag(kLogAlarm));
    ui->checkBox_para->setChecked(flag(kLogParameter));
    ui->checkBox_user->setChecked(flag(kLogUser));
    ui->lineEdit_user->setText(st->value(QLatin1String(kLogUserName)).toString());
    ui->lineEdit_user->setEnabled(flag(kLogUser));
    ui->checkBox_device->setChecked(flag(kLogDevice));
    ui->lineEdit_device->setText(st->value(QLatin1String(kLogDeviceName)).toString());
    ui->lineEdit_device->setEnabled(flag(kLogDevice));
    ui->checkBox_time->setChecked(flag(kLogTime));
    const QDate date = st->value(QLatin1String(kLogTimeDate)).toDate();
    if (date.isValid())
        ui->dateEdit_time->setDate(date);
    ui->dateEdit_time->setEnabled(flag(kLogTime));
}

// Saving

void preferences::saveStackedWidget_0()
{
    QScopedPointer<QSettings> st(openStore());
    if (takeFlag(kCloseGroup)) {
        // Minimise wins over exit, and if none is checked the code is 3.
        const int close = ui->checkBox_minSoftware->isChecked() ? 1 : ui->checkBox_exitSoftware->isChecked() ? 2 : 3;
        st->setValue(QLatin1String(vykeys::kCloseMainWindow), close);
        // The auto-play box shares the close group, so it is written with the close choice.
        st->setValue(QLatin1String(vykeys::kAutoPlayLastDevice), ui->checkBox_autoPlay->isChecked());
    }
    if (takeFlag(kNotifyGroup)) {
        const bool show = ui->checkBox_showIcon->isChecked();
        st->setValue(QLatin1String(kNotify), show);
        // The tray follows the new choice at once, without waiting for a restart.
        emit signalSetTrayIcon(show);
    }
    if (takeFlag(kUpgradeGroup))
        st->setValue(QLatin1String(kAutoUpgrade), ui->checkBox_autoUpgrade->isChecked());
    if (takeFlag(kAppearanceGroup)) {
        const int index = ui->comboBox_language->currentIndex();
        // The language is rewritten and announced only when it differs from the stored one; index
        // 0 is stored as 1.
        if (index >= 0 && st->value(QLatin1String(vykeys::kSysLanguage)).toInt() != index + 1) {
            st->setValue(QLatin1String(vykeys::kSysLanguage), index + 1);
            // The store is synced before the signal goes out, so the new value is already written
            // when receivers run.
            st->sync();
            emit signalLangSwitch(index + 1);
        }
        const QColor color = ui->colorButton->color();
        st->setValue(QLatin1String(vykeys::kPenColor), color);
        idtimePen.setColor(color);
    }
}

void preferences::saveStackedWidget_1()
{
    QScopedPointer<QSettings> st(openStore());
    // The flag is read here and cleared only after setText, because putting the normalised folder
    // back into the field fires textChanged, which marks the group again; clearing first would
    // leave it set.
    if (m_changed[kRecordingGroup]) {
        const QString folder = normalisedFolder(ui->lineEdit_RFolder->text(), kVideosEnding);
        ui->lineEdit_RFolder->setText(folder);
        st->setValue(QLatin1String(kRecordFolder), folder);
        st->setValue(QLatin1String(kPartitionSize), ui->spinBox_parSize->value());
        st->setValue(QLatin1String(kReserveSize), ui->spinBox_resResSize->value());
        st->setValue(QLatin1String(vykeys::kReserveSizeCheck), ui->groupBox_loopRecord->isChecked());
        st->setValue(QLatin1String(kRecordSetting), ui->checkBox_RecordAAV->isChecked());
        m_changed[kRecordingGroup] = false;
    }
    if (m_changed[kSnapshotGroup]) {
        const QString folder = normalisedFolder(ui->lineEdit_CFFolder->text(), kCapturesEnding);
        ui->lineEdit_CFFolder->setText(folder);
        st->setValue(QLatin1String(vykeys::kSnapshotFolder), folder);
        m_changed[kSnapshotGroup] = false;
    }
    if (takeFlag(kAlarmViewGroup))
        st->setValue(QLatin1String(vykeys::kAlarmVideoTime), ui->spinBox_AVTime->value());
}

void preferences::saveStackedWidget_2()
{
    QScopedPointer<QSettings> st(openStore());
    if (takeFlag(kAlarmRecordGroup)) {
        st->setValue(QLatin1String(kAlarmRecordOn), ui->groupBox_LARecord->isChecked());
        st->setValue(QLatin1String(kAlarmRecordTime), ui->spinBox_LARecord->value());
    }
    if (takeFlag(kAlarmCaptureGroup)) {
        st->setValue(QLatin1String(kAlarmCaptureOn), ui->groupBox_LACapture->isChecked());
        st->setValue(QLatin1String(kAlarmCaptureTime), ui->spinBox_LACapture->value());
    }
    if (takeFlag(kAlarmMusicGroup)) {
        st->setValue(QLatin1String(kAlarmMusicOn), ui->groupBox_LAMusic->isChecked());
        st->setValue(QLatin1String(kAlarmMusicFile), ui->lineEdit_LAMusic->text());
    }
}

void preferences::saveStackedWidget_3()
{
    // With no filter change the store is not opened at all.
    if (!takeFlag(kLogFilterGroup))
        return;
    QScopedPointer<QSettings> st(openStore());
    st->setValue(QLatin1String(kLogSystem), ui->checkBox_system->isChecked());
    st->setValue(QLatin1String(kLogVideo), ui->checkBox_video->isChecked());
    st->setValue(QLatin1String(kLogList), ui->checkBox_list->isChecked());
    st->setValue(QLatin1String(kLogPtz), ui->checkBox_ptz->isChecked());
    st->setValue(QLatin1String(kLogAlarm), ui->checkBox_alarm->isChecked());
    st->setValue(QLatin1String(kLogParameter), ui->checkBox_para->isChecked());
    st->setValue(QLatin1String(kLogUser), ui->checkBox_user->isChecked());
    st->setValue(QLatin1String(kLogUserName), ui->lineEdit_user->text());
    st->setValue(QLatin1String(kLogDevice), ui->checkBox_device->isChecked());
    st->setValue(QLatin1String(kLogDeviceName), ui->lineEdit_device->text());
    st->setValue(QLatin1String(kLogTime), ui->checkBox_time->isChecked());
    st->setValue(QLatin1String(kLogTimeDate), ui->dateEdit_time->date());
}

// Change slots

void preferences::on_listWidget_currentRowChanged(int currentRow)
{
    // Rows outside the page count leave the page and m_iCurrentPage unchanged.
    if (currentRow >= 0 && currentRow < kPageCount) {
        ui->stackedWidget->setCurrentIndex(currentRow);
        m_iCurrentPage = currentRow;
    }
}

void preferences::on_checkBox_minSoftware_stateChanged(int state)
{
    // Checking one close choice unchecks the other two; unchecking leaves the rest alone, so none
    // may be checked, which saves as 3.
    if (state == Qt::Checked) {
        ui->checkBox_exitSoftware->setChecked(false);
        ui->checkBox_neetEnquiry->setChecked(false);
    }
    mark(kCloseGroup);
}

void preferences::on_checkBox_exitSoftware_stateChanged(int state)
{
    if (state == Qt::Checked) {
        ui->checkBox_minSoftware->setChecked(false);
        ui->checkBox_neetEnquiry->setChecked(false);
    }
    mark(kCloseGroup);
}

void preferences::on_checkBox_neetEnquiry_stateChanged(int state)
{
    if (state == Qt::Checked) {
        ui->checkBox_minSoftware->setChecked(false);
        ui->checkBox_exitSoftware->setChecked(false);
    }
    mark(kCloseGroup);
}

void preferences::on_checkBox_autoPlay_stateChanged(int) { mark(kCloseGroup); }

void preferences::on_checkBox_showIcon_stateChanged(int)
{
    // Setting the partner fires its slot, which sets this box to the state it already has; no
    // signal follows, so the mirroring stops after one step.
    ui->checkBox_hidenIcon->setChecked(!ui->checkBox_showIcon->isChecked());
    mark(kNotifyGroup);
}

void preferences::on_checkBox_hidenIcon_stateChanged(int)
{
    ui->checkBox_showIcon->setChecked(!ui->checkBox_hidenIcon->isChecked());
    mark(kNotifyGroup);
}

void preferences::on_checkBox_autoUpgrade_stateChanged(int) { mark(kUpgradeGroup); }
void preferences::on_comboBox_language_currentIndexChanged(int) { mark(kAppearanceGroup); }
void preferences::colorChanged(const QColor&) { mark(kAppearanceGroup); }
void preferences::on_lineEdit_RFolder_textChanged(QString) { mark(kRecordingGroup); }
void preferences::on_spinBox_parSize_valueChanged(QString) { mark(kRecordingGroup); }
void preferences::on_spinBox_resResSize_valueChanged(int) { mark(kRecordingGroup); }
void preferences::on_groupBox_loopRecord_clicked(bool) { mark(kRecordingGroup); }

void preferences::on_checkBox_RecordAAV_stateChanged(int)
{
    // Same mirroring as the tray-icon pair: with sound and video only always hold opposite states.
    ui->checkBox_RecordVOnly->setChecked(!ui->checkBox_RecordAAV->isChecked());
    mark(kRecordingGroup);
}

void preferences::on_checkBox_RecordVOnly_stateChanged(int)
{
    ui->checkBox_RecordAAV->setChecked(!ui->checkBox_RecordVOnly->isChecked());
    mark(kRecordingGroup);
}

void preferences::on_lineEdit_CFFolder_textChanged(QString) { mark(kSnapshotGroup); }
void preferences::on_spinBox_AVTime_valueChanged(QString) { mark(kAlarmViewGroup); }
void preferences::on_groupBox_LARecord_clicked(bool) { mark(kAlarmRecordGroup); }
void preferences::on_spinBox_LARecord_valueChanged(QString) { mark(kAlarmRecordGroup); }
void preferences::on_groupBox_LACapture_clicked(bool) { mark(kAlarmCaptureGroup); }
void preferences::on_spinBox_LACapture_valueChanged(QString) { mark(kAlarmCaptureGroup); }
void preferences::on_groupBox_LAMusic_clicked(bool) { mark(kAlarmMusicGroup); }
void preferences::on_lineEdit_LAMusic_textChanged(QString) { mark(kAlarmMusicGroup); }
void preferences::on_checkBox_system_stateChanged(int) { mark(kLogFilterGroup); }
void preferences::on_checkBox_video_stateChanged(int) { mark(kLogFilterGroup); }
void preferences::on_checkBox_list_stateChanged(int) { mark(kLogFilterGroup); }
void preferences::on_checkBox_ptz_stateChanged(int) { mark(kLogFilterGroup); }
void preferences::on_checkBox_alarm_stateChanged(int) { mark(kLogFilterGroup); }
void preferences::on_checkBox_para_stateChanged(int) { mark(kLogFilterGroup); }

void preferences::on_checkBox_user_stateChanged(int)
{
    // The user name field is editable only while its filter is on; the date and device filters
    // below follow the same rule.
    ui->lineEdit_user->setEnabled(ui->checkBox_user->isChecked());
    mark(kLogFilterGroup);
}

void preferences::on_checkBox_device_stateChanged(int)
{
    ui->lineEdit_device->setEnabled(ui->checkBox_device->isChecked());
    mark(kLogFilterGroup);
}

void preferences::on_checkBox_time_stateChanged(int)
{
    ui->dateEdit_time->setEnabled(ui->checkBox_time->isChecked());
    mark(kLogFilterGroup);
}

void preferences::on_lineEdit_user_textChanged(QString) { mark(kLogFilterGroup); }
void preferences::on_lineEdit_device_textChanged(QString) { mark(kLogFilterGroup); }
void preferences::on_dateEdit_time_dateChanged(QDate) { mark(kLogFilterGroup); }

void preferences::on_pushButton_apply_clicked()
{
    saveStackedWidget_0();
    saveStackedWidget_1();
    saveStackedWidget_2();
    saveStackedWidget_3();
    // The dialog stays open with the buttons off until the next change.
    enableApplyButton(false);
}

void preferences::on_pushButton_ok_clicked()
{
    saveStackedWidget_0();
    saveStackedWidget_1();
    saveStackedWidget_2();
    saveStackedWidget_3();
    // Ok saves exactly as Apply does, then closes.
    accept();
}

void preferences::on_pushButton_cancel_clicked()
{
    // Marked but unsaved changes are dropped; changes the folder, file and reset buttons already
    // wrote stay.
    reject();
}

// Folders, files and resets

void preferences::chooseFolder(const char* key, const QString& caption, const QString& ending, QLineEdit* field)
{
    // The dialog starts in the stored folder, not in the field's text; a cancelled dialog returns
    // empty and changes nothing.
    QString folder = runFileDialog(VYFileDialogKind::ExistingDirectory, this, caption, storedText(key));
    if (folder.isEmpty())
        return;
    // The ending is added only when missing, so picking D:/rec/Videos keeps it as it is.
    if (!folder.endsWith(ending))
        folder += ending;
    // Setting the field marks the group, so the folder reaches the store on Apply or Ok.
    field->setText(folder);
}

void preferences::openFolder(const char* key)
{
    const QString folder = storedText(key);
    // An empty stored value would name the working directory.
    if (folder.isEmpty())
        return;  // would name the working directory
    // A saved folder not yet on disk is created before it is opened.
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    openExternal(folder);
}

void preferences::clearFiles(const char* key, const QString& question, bool pictures)
{
    const QString folder = storedText(key);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        popMessageBox(QMessageBox::Warning, QString(), tr("Directory %1 does not exist!").arg(folder), 1);
        return;
    }
    // Only plain files directly in the folder are listed; subfolders are not searched.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    // Anything but the first answer, 0, leaves the files in place.
    if (popMessageBox(QMessageBox::Question, QString(), question, 2) != 0)
        return;
    const QRegularExpression& ours = pictures ? kSnapshotName : kRecordingName;
    for (const QFileInfo& file : files) {
        // Only names the recorder or the snapshots write are removed; any other file stays.
        if (ours.match(file.fileName()).hasMatch())
            QFile::remove(file.filePath());
    }
    popMessageBox(QMessageBox::Information, QString(), tr("Clear success!"), 1);
}

void preferences::on_pushButton_CRFolder_clicked()
{
    chooseFolder(kRecordFolder, tr("Recording Folder"), kVideosEnding, ui->lineEdit_RFolder);
}

void preferences::on_pushButton_ORFolder_clicked()
{
    openFolder(kRecordFolder);
}

void preferences::on_pushButton_CSFolder_clicked()
{
    chooseFolder(vykeys::kSnapshotFolder, tr("Capture File Folder"), kCapturesEnding, ui->lineEdit_CFFolder);
}

void preferences::on_pushButton_OSFolder_clicked()
{
    openFolder(vykeys::kSnapshotFolder);
}

void preferences::on_pushButton_ClearRFile_clicked()
{
    clearFiles(kRecordFolder, tr("Confirm to delete these avi files?"), false);
}

void preferences::on_pushButton_ClearPFile_clicked()
{
    clearFiles(vykeys::kSnapshotFolder, tr("Confirm to delete these capture files?"), true);
}

void preferences::on_pushButton_resetSize_clicked()
{
    // Setting the box also fires its slot and marks the recording group, while the default is
    // written to the store at once.
    ui->spinBox_parSize->setValue(kDefaultPartitionMb);
    QScopedPointer<QSettings> st(openStore());
    st->setValue(QLatin1String(kPartitionSize), kDefaultPartitionMb);
}

void preferences::on_pushButton_resetResSize_clicked()
{
    // The reserve goes back to its minimum, 10, both in the box and in the store.
    ui->spinBox_resResSize->setValue(kMinReserveGb);
    QScopedPointer<QSettings> st(openStore());
    st->setValue(QLatin1String(kReserveSize), kMinReserveGb);
}

void preferences::on_resetColorButton_clicked()
{
    ui->colorButton->setColor(Qt::black);
    // Only marked here; the black colour is stored on Apply or Ok.
    mark(kAppearanceGroup);
}

void preferences::on_pushButton_CAMFile_clicked()
{
    const QString stored = storedText(kAlarmMusicFile);
    const int slash = stored.lastIndexOf(QLatin1Char('/'));
    // The dialog starts in the stored file's folder: /music/a.mp3 starts in /music, and a value
    // without a slash is used whole.
    const QString start = slash >= 0 ? stored.left(slash) : stored;
    const QString file = runFileDialog(VYFileDialogKind::OpenFileName, this, tr("Alarm Music File"), start,
                                       QStringLiteral("Image Files (*.mp3 *.mp4)"));
    // Picking the stored file again leaves the field and the group unmarked.
    if (!file.isEmpty() && file != stored)
        ui->lineEdit_LAMusic->setText(file);
}

void preferences::on_pushButton_OAMFile_clicked()
{
    const QString stored = storedText(kAlarmMusicFile);
    // The stored path is checked, not the field, so an unapplied choice cannot be opened yet.
    if (stored.isEmpty() || !QFile::exists(stored)) {
        popMessageBox(QMessageBox::Warning, QString(), tr("File %1 does not exist!").arg(stored), 1);
        return;
    }
    openExternal(stored);
}

void preferences::on_pushButton_clear_clicked()
{
    // QTableWidget::clear removes the items, headers included, but keeps the row and column
    // counts; the log filters and the store are untouched.
    ui->tableWidget_log->clear();
}
