#pragma once
// Stand-in of the motion-detection area dialog until the dialog itself is
// built.
#include <QDialog>
#include <QImage>
#include <QString>

class MotionDetection : public QDialog {
    Q_OBJECT
public:
    MotionDetection(int handle, QString devid, unsigned resolution, QWidget* parent, QImage snapshot);

    int channel = 0;  // set by the opener before exec()
    int m_iHandle;
    QString m_strDevid;
    unsigned m_uResolution;
    QImage m_imgSnapshot;
};
