#pragma once
// Input rules shared by the account and camera-password dialogs.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDialogButtonBox;

namespace accountinput {

// The alias field of a device record holds 63 bytes (UTF-8) and a terminator.
constexpr int kAliasBytes = 63;

// Every character fits in Latin-1, the one encoding passwords travel in.
bool latin1Only(const QString& text);
// Empty, or blanks only: a required password that would go out without
// its digest.
bool blankOrEmpty(const QString& text);
// A warning box with the message as informative text, one button.
void warn(const QString& message);
// The warnings of a new password's checks, in the calling dialog's words.
struct PasswordWarnings {
    QString empty;
    QString mismatch;
    QString unsendable;
};
// A new password and its repetition: false after the first failed check's
// warning. Blanks alone would go out without a digest.
bool newPasswordAccepted(const QString& password, const QString& repeated, const PasswordWarnings& warnings);
// Labels the standard buttons "Ok" and "Cancel" in the dialog's context.
void labelButtons(QDialogButtonBox* box, const QString& ok, const QString& cancel);
// The ids of the LAN entries of the device registry, in registry order,
// one per entry; the registry lock is held for the whole walk.
QStringList lanDeviceIds();

}  // namespace accountinput
