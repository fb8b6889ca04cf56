#include "gui/dialogs/changedevalias.h"

ChangeDevAlias::ChangeDevAlias(QWidget* parent) : QDialog(parent) {}

ChangeDevAlias::~ChangeDevAlias() = default;

void ChangeDevAlias::setDevid(QString devid, QString aliasText, bool isLan)
{
    m_strDevid = devid;
    alias = aliasText;
    m_bLan = isLan;
}
