#pragma once
// Alarm Settings: how one camera mails its alarm pictures (addresses, SMTP
// server, port, user, password, encryption, pictures per mail) and two
// alarm options, read from the camera's answer and sent back whole.
#include <QDialog>
#include <QString>

namespace Ui {
class AlarmConfig;
}

class AlarmConfig : public QDialog {
    Q_OBJECT
public:
    explicit AlarmConfig(QWidget* parent = nullptr);
    ~AlarmConfig() override;

    // Stores the camera, titles the dialog and fills the form from an
    // answer with exactly 13 separators.
    void setAlarmInfo(QString devid, int lanHandle, bool isLan, QString text);

    QString m_strDevid;
    int m_iHandle = -1;
    bool m_bLan = true;
    QString m_strAlarmInfo;  // the last answer read

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_pushButton_test_clicked();
    void on_checkBox_motionDetection_stateChanged(int state);
    void on_checkBox_alarmOutput_stateChanged(int state);
    void on_lineEdit_receiveEmail_textChanged(const QString& text);
    void on_lineEdit_senderEmail_textChanged(const QString& text);
    void on_lineEdit_server_textChanged(const QString& text);
    void on_lineEdit_port_textChanged(const QString& text);
    void on_lineEdit_user_textChanged(const QString& text);
    void on_lineEdit_password_textChanged(const QString& text);
    void on_comboBox_alarmPicture_currentIndexChanged(int index);
    void on_comboBox_encryption_currentIndexChanged(int index);

private:
    void enableOk();
    // False (after a warning) when a value cannot travel in the text.
    bool send(int flag);

    Ui::AlarmConfig* ui;
    int m_iPort = 25;
    int m_iPictures = 0;
    bool m_bAlarmOutput = false;
    bool m_bSdError = false;
    bool m_bMotionDetection = false;
    QString m_strSender;
    QString m_strReceiver;
    QString m_strServer;
    QString m_strUser;
    QString m_strPassword;
    QString m_strEmailInfo;
    int m_iEncryption = 0;
};
