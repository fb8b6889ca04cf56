#include "gui/dialogs/register.h"

Register::Register(QWidget* parent) : QDialog(parent) {}

Register::~Register() = default;
