#include "gui/dialogs/sddownloaddialog.h"

SDDownloadDialog::SDDownloadDialog(QString devid, int handle, bool isLan, QWidget* parent)
    : QDialog(parent), m_strDevid(devid), m_iHandle(handle), m_bLan(isLan)
{
}
