#include "gui/dialogs/sdcardconfigure.h"

SDCardConfigure::SDCardConfigure(QString& devid, unsigned handle, QWidget* parent)
    : QDialog(parent), m_strDevid(devid), m_uHandle(handle)
{
}

void SDCardConfigure::setFTPInfo(QString text, bool isLan)
{
    m_bLan = isLan;
    if (text.count(QLatin1Char(';')) == 5)
        m_strFtpInfo = text;
}
