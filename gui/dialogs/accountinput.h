#pragma once
// Input rules shared by the account and camera-password dialogs.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDialogButtonBox;

namespace accountinput {

// Every character fits in Latin-1, the one encoding passwords travel in.
bool latin1Only(const QString& text);
// Empty, or blanks only: a required password that would go out without
// its digest.
bool blankOrEmpty(const QString& text);
// A warning box with the message as informative text, one button.
void warn(const QString& message);
// Labels the standard buttons "Ok" and "Cancel" in the dialog's context.
void labelButtons(QDialogButtonBox* box, const QString& ok, const QString& cancel);
// The ids of the LAN entries of the device registry, in registry order,
// one per entry; the registry lock is held for the whole walk.
QStringList lanDeviceIds();

}  // namespace accountinput
