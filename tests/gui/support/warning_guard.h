#pragma once
// Fails the running test on a Qt warning that means a connection or an
// invocation went wrong: "No matching signal", "QObject::connect",
// "QMetaObject::", "Cannot queue arguments". Install it after QtTest has
// started logging (VY_GUI_TEST_MAIN does); it passes every message on to
// the handler it found.

#include <QString>
#include <QStringList>

namespace WarningGuard {

void install();
void uninstall();
bool isForbidden(const QString& message);
// Every forbidden warning seen since install.
QStringList violations();

}  // namespace WarningGuard
