/*
 * Declares the dialog's pages, its slots and the change groups; each group collects the controls
 * whose keys are saved together, and m_changed holds one flag per group between an edit and the
 * next save. The three signals hand language, login-record and tray-icon changes to the opener,
 * which connects them. The private helpers split into per-page loaders and savers, flag handling,
 * and the immediate folder and file actions shared by several buttons.
 */
#pragma once
// The Preferences dialog: language, overlay colour, what closing the main
// window does, recording and snapshot folders and sizes, alarm view time.
// Values live in the settings store; a group of keys is written only when
// one of its controls changed, on Apply or Ok.
#include <QColor>
#include <QDate>
#include <QDialog>
#include <QString>

#include <array>

class QLineEdit;
class QSettings;

namespace Ui {
class preferences;
}

class preferences : public QDialog {
    Q_OBJECT
public:
    explicit preferences(QWidget* parent = nullptr);
    ~preferences() override;
    // Shows the page when it is within the page and list counts.
    void setCurrentInterface(int page);

    // Also bounds the stored last page and the list row that may be shown.
    static constexpr int kPageCount = 4;  // System, Monitor, Local Alarm Plan, Log
    int m_iCurrentPage = 0;               // the page shown

signals:
    // Carries the 1-based language index just written to the store.
    void signalLangSwitch(int iLang);
    void signalClearLoginInfo();
    // Emitted on save with true when the tray icon should be shown.
    void signalSetTrayIcon(bool bFlag);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_listWidget_currentRowChanged(int currentRow);
    void on_checkBox_minSoftware_stateChanged(int state);
    void on_checkBox_exitSoftware_stateChanged(int state);
    void on_checkBox_neetEnquiry_stateChanged(int state);
    void on_checkBox_autoPlay_stateChanged(int);
    void on_checkBox_showIcon_stateChanged(int);
    void on_checkBox_hidenIcon_stateChanged(int);
    void on_checkBox_autoUpgrade_stateChanged(int);
    void on_comboBox_language_currentIndexChanged(int index);
    void colorChanged(const QColor&);
    void on_lineEdit_RFolder_textChanged(QString);
    void on_spinBox_parSize_valueChanged(QString);
    void on_spinBox_resResSize_valueChanged(int);
    void on_groupBox_loopRecord_clicked(bool);
    void on_checkBox_RecordAAV_stateChanged(int);
    void on_checkBox_RecordVOnly_stateChanged(int);
    void on_lineEdit_CFFolder_textChanged(QString);
    void on_spinBox_AVTime_valueChanged(QString);
    void on_groupBox_LARecord_clicked(bool);
    void on_spinBox_LARecord_valueChanged(QString);
    void on_groupBox_LACapture_clicked(bool);
    void on_spinBox_LACapture_valueChanged(QString);
    void on_groupBox_LAMusic_clicked(bool);
    void on_lineEdit_LAMusic_textChanged(QString);
    void on_checkBox_system_stateChanged(int);
    void on_checkBox_video_stateChanged(int);
    void on_checkBox_list_stateChanged(int);
    void on_checkBox_ptz_stateChanged(int);
    void on_checkBox_alarm_stateChanged(int);
    void on_checkBox_para_stateChanged(int);
    void on_checkBox_user_stateChanged(int);
    void on_checkBox_device_stateChanged(int);
    void on_checkBox_time_stateChanged(int);
    void on_lineEdit_user_textChanged(QString);
    void on_lineEdit_device_textChanged(QString);
    void on_dateEdit_time_dateChanged(QDate);
    void on_pushButton_apply_clicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();

    // Folders, files and resets, acting at once.
    void on_pushButton_CRFolder_clicked();
    void on_pushButton_ORFolder_clicked();
    void on_pushButton_CSFolder_clicked();
    void on_pushButton_OSFolder_clicked();
    void on_pushButton_ClearRFile_clicked();
    void on_pushButton_ClearPFile_clicked();
    void on_pushButton_resetSize_clicked();
    void on_pushButton_resetResSize_clicked();
    void on_resetColorButton_clicked();
    void on_pushButton_CAMFile_clicked();
    void on_pushButton_OAMFile_clicked();
    void on_pushButton_clear_clicked();

private:
    // The change groups, each saved as a whole.
    enum Group {
        // Order matters only as index into m_changed; kGroupCount must stay last so the array has
        // one flag per group.
        kCloseGroup,
        kNotifyGroup,
        kUpgradeGroup,
        kAppearanceGroup,
        kRecordingGroup,
        kSnapshotGroup,
        kAlarmViewGroup,
        kAlarmRecordGroup,
        kAlarmCaptureGroup,
        kAlarmMusicGroup,
        kLogFilterGroup,
        kGroupCount
    };

    void initWidgetInterface();
    void initStackedWidget_0();
    void initStackedWidget_1();
    void initStackedWidget_2();
    void initStackedWidget_3();
    void saveStackedWidget_0();
    void saveStackedWidget_1();
    void saveStackedWidget_2();
    void saveStackedWidget_3();
    void refreshLanguageCombox();
    // Selects the stored 1-based language in the combo, replacing an out-of-range value in the
    // given store.
    void selectStoredLanguage(QSettings& settings);
    // Turns Ok and Apply on or off together.
    void enableApplyButton(const bool& enabled);
    void mark(Group group);
    // Returns the group's flag and clears it.
    bool takeFlag(Group group);
    // Lets the user pick a folder starting from the stored one for key, adds ending when missing,
    // and puts the result into field without saving it.
    void chooseFolder(const char* key, const QString& caption, const QString& ending, QLineEdit* field);
    void openFolder(const char* key);
    // After confirming question, deletes the recorder's or, when pictures is true, the snapshot
    // files in the folder stored under key.
    void clearFiles(const char* key, const QString& question, bool pictures);

    Ui::preferences* ui;
    // Set by mark(), cleared by the savers and by the constructor once loading has fired the
    // change slots.
    std::array<bool, kGroupCount> m_changed{};
};
