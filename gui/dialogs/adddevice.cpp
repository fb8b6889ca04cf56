#include "gui/dialogs/adddevice.h"

AddDevice::AddDevice(QWidget* parent) : QDialog(parent) {}

AddDevice::~AddDevice() = default;
