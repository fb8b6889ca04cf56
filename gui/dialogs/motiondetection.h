#pragma once
// Motion-detection areas and alarm sensitivity of one LAN camera, marked on
// a still picture of its live video.
#include <QDialog>
#include <QImage>
#include <QString>

class Ui_MotionDetection;

class MotionDetection : public QDialog {
    Q_OBJECT
public:
    MotionDetection(int handle, QString devid, unsigned resolution, QWidget* parent, QImage snapshot);
    ~MotionDetection() override;

    void initDetections();

    int channel = 0;  // set by the opener before exec()

    static constexpr int kAreaWidth = 640;
    static constexpr int kAreaHeight = 512;

public slots:
    void slotAreaChang(int iArea);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_pushButton_add_clicked();
    void on_pushButton_clear_clicked();
    void on_pushButton_apply_clicked();

private:
    Ui_MotionDetection* ui;
    int m_iHandle;
    QString m_strDevid;
    unsigned m_uResolution;
    int m_iScale = 1;
    int m_iPictureWidth = 0;
    int m_iPictureHeight = 0;
    QImage m_imgSnapshot;
};
