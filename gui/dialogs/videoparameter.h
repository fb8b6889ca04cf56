#pragma once
// Camera Properties: the image, stream and alarm parameters of the camera
// playing in one tile, read from the client's cached description and sent
// one command per changed parameter.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QTimer>

#include "gui/VYAnswerWait.h"

class QAbstractButton;

namespace Ui {
class VideoParameter;
}

class VideoParameter : public QDialog {
    Q_OBJECT
public:
    explicit VideoParameter(QWidget* parent = nullptr);
    ~VideoParameter() override;

    // -1 for a null device id (nothing stored); else stores the camera,
    // titles the dialog, loads the form and returns 1.
    int setVideoPareameter(int tile, const char* devid, int lanHandle, bool isLan, unsigned channel);
    // Fills the form from the cached description; -1 when nothing loaded.
    int procPlayDevInfo();
    // Sends every changed parameter in the fixed order.
    void pushButton_applay_clicked();
    void setApplyFuncFlag(const bool& value);

    int m_iWidget = 0;

signals:
    void signalResolutionChanged(int iNum);

public slots:
    // Press-and-hold repeat of the data-rate buttons.
    void slotChangeStream();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Until the camera's description reaches the cache.
    void pollDescription();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_buttonBox_rejected();
    void on_comboBox_sharp_currentIndexChanged(int index);
    void on_comboBox_bright_currentIndexChanged(int index);
    void on_comboBox_saturat_currentIndexChanged(int index);
    void on_comboBox_contrast_currentIndexChanged(int index);
    void on_comboBox_hue_currentIndexChanged(int index);
    void on_comboBox_exposure_currentIndexChanged(int index);
    void on_comboBox_frameRate_currentIndexChanged(int index);
    void on_comboBox_resolution_currentIndexChanged(int index);
    void on_comboBox_frequency_currentIndexChanged(int index);
    void on_comboBox_alarm_currentIndexChanged(int index);
    void on_comboBox_audioalarm_currentIndexChanged(int index);
    void on_checkBox_bodyalarm_stateChanged(int state);
    void on_lineEdit_dataRate_textChanged(const QString& text);
    void on_horizontalSlider_dRate_valueChanged(int value);
    void on_pushButton_dRateDown_pressed();
    void on_pushButton_dRateUp_pressed();
    void on_pushButton_dRateDown_released();
    void on_pushButton_dRateUp_released();

private:
    enum Param {
        Sharpness, Hue, Brightness, Exposure, Saturation, Contrast, Resolution, Frequency, FrameRate,
        DataRate, MotionSensitivity, AudioAlarm, BodySensor, ParamCount
    };
    // An edit outside a load: store, flag, enable Apply.
    bool edited(Param param);
    void restore();
    void stepDataRate(int delta);
    void setApplyEnabled(bool enabled);
    // The controls the description fills, disabled and empty until it is read.
    QList<QWidget*> inputs() const;
    void showUnread();
    Ui::VideoParameter* ui;
    int m_iHandle = -1;
    bool m_bLan = true;
    unsigned m_uChannel = 0;
    int m_iDataRate = 0;
    int m_iResolution = 0;
    int m_iSharpness = 0;
    int m_iBrightness = 0;
    int m_iSaturation = 0;
    int m_iContrast = 0;
    int m_iFrameRate = 0;
    int m_iSensitivity = 0;
    int m_iInfrared = 0;
    int m_iFrequency = 0;
    int m_iSpeed = 0;
    int m_iHue = 0;
    int m_iExposure = 0;
    int m_iAudioAlarm = 0;
    bool m_bBodySensor = false;
    bool m_changed[ParamCount] = {};
    bool m_bLoading = false;
    QByteArray m_devid;     // at most 63 bytes
    QByteArray m_infoText;  // the last text read
    QTimer m_repeatTimer;
    VYAnswerWait m_wait;
    QTimer m_pollTimer;
};
