#pragma once
// SD Card Configuration: the card's capacity, its recording settings and
// formatting (LAN cameras), and the camera's FTP upload settings.
#include <QDialog>
#include <QString>

namespace Ui {
class SDCardConfigure;
}

class SDCardConfigure : public QDialog {
    Q_OBJECT
public:
    SDCardConfigure(QString& devid, unsigned handle, QWidget* parent = nullptr);
    ~SDCardConfigure() override;

    // Stores the LAN flag and fills the FTP fields from an answer with
    // exactly 5 separators.
    void setFTPInfo(QString text, bool isLan);
    // Reads the cached SD state into the recording controls.
    void procSDInfo();
    void enableSDApply(bool value);
    void enableFTPApply(bool value);

    QString m_strDevid;
    unsigned m_uHandle;
    bool m_bLan = false;
    QString m_strFtpInfo;  // the last FTP answer read

private slots:
    void on_checkBox_video_stateChanged(int state);
    void on_checkBox_external_stateChanged(int state);
    void on_checkBox_start_stateChanged(int state);
    void on_checkBox_record_stateChanged(int state);
    void on_checkBox_voice_stateChanged(int state);
    void on_comboBox_videoStream_currentIndexChanged(int index);
    void on_spinBox_videoPartition_valueChanged(int value);
    void on_comboBox_protocol_currentIndexChanged(int index);
    void on_lineEdit_server_textChanged(const QString& text);
    void on_lineEdit_port_textChanged(const QString& text);
    void on_lineEdit_user_textChanged(const QString& text);
    void on_lineEdit_pwd_textChanged(const QString& text);
    void on_pushButton_apply_clicked();
    void on_pushButton_format_clicked();

private:
    // SD commands need a LAN camera with a handle.
    bool sdReachable() const;
    void updateSdControls();

    Ui::SDCardConfigure* ui;
    bool m_bSdChanged = false;
    bool m_bFtpChanged = false;
    bool m_bMotionRec = false;
    bool m_bExternalRec = false;
    bool m_bAutoRec = false;
    bool m_bLoopRec = false;
    bool m_bSoundRec = false;
    int m_iPartition = 0;
    int m_iTotal = 0;
    int m_iUsed = 0;
    int m_iLeft = 0;
    int m_iStream = 1;
    int m_iFtpPort = 0;
    QString m_strFtpServer;
    QString m_strFtpUser;
    QString m_strFtpPassword;
    QString m_strCodeType;
};
