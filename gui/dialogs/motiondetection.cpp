#include "gui/dialogs/motiondetection.h"

MotionDetection::MotionDetection(int handle, QString devid, unsigned resolution, QWidget* parent,
                                 QImage snapshot)
    : QDialog(parent), m_iHandle(handle), m_strDevid(devid), m_uResolution(resolution), m_imgSnapshot(snapshot)
{
}
