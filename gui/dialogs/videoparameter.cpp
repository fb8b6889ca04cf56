#include "gui/dialogs/videoparameter.h"

VideoParameter::VideoParameter(QWidget* parent) : QDialog(parent) {}

int VideoParameter::setVideoPareameter(int tile, const char* devid, int handle, bool isLan, unsigned channel)
{
    if (!devid)
        return -1;
    m_iWidget = tile;
    m_strDevid = QString::fromLatin1(devid);
    m_iHandle = handle;
    m_bLan = isLan;
    m_uChannel = channel;
    setWindowTitle(QStringLiteral("%1(%2)").arg(windowTitle(), m_strDevid));
    return 1;
}
