#include "gui/dialogs/vyalarmlogdialog.h"

VYAlarmLogDialog::VYAlarmLogDialog(QWidget* parent) : QDialog(parent) {}
