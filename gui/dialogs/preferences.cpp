#include "gui/dialogs/preferences.h"

#include <QSettings>

#include "gui/VYAppGlobals.h"
#include "gui/VYSettingsKeys.h"

preferences::preferences(QWidget* parent) : QDialog(parent) {}

preferences::~preferences()
{
    QSettings settings(vyOrgnizationName, vyApplicationName);
    settings.setValue(vykeys::kLastSettingIndex, m_iCurrentPage);
}

void preferences::setCurrentInterface(int page)
{
    if (page >= 0 && page < kPageCount)
        m_iCurrentPage = page;
}
