/*
 * Checks typed text before the account dialogs send it: whether it fits Latin-1 and whether a
 * password is blank. Also shows warnings, labels dialog buttons and lists the LAN ids in the
 * device registry. newPasswordAccepted runs its checks in a fixed order and shows the warning of
 * the first failure only.
 */
#include "gui/dialogs/accountinput.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include <cstring>

#include "Utils/VYAutoLock.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYGuiHelpers.h"

namespace accountinput {

bool latin1Only(const QString& text)
{
    // Any code above 0xff fails. Empty text passes.
    for (const QChar c : text) {
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
}

bool blankOrEmpty(const QString& text)
{
    // Only the space character counts as blank, so a tab fails. Empty text returns true.
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

void warn(const QString& message)
{
    popMessageBox(QMessageBox::Warning, QString(), message, 1);
}

bool newPasswordAccepted(const QString& password, const QString& repeated, const PasswordWarnings& warnings)
{
    const QString* fault = nullptr;
    // The blank check runs first, so "  " against "x" reports empty, not mismatch.
    if (blankOrEmpty(password))
        fault = &warnings.empty;
    else if (repeated != password)
        fault = &warnings.mismatch;
    else if (!latin1Only(password))
        fault = &warnings.unsendable;
    if (fault)
        warn(*fault);
    return !fault;
}

void labelButtons(QDialogButtonBox* box, const QString& ok, const QString& cancel)
{
    if (QPushButton* b = box->button(QDialogButtonBox::Ok))
        b->setText(ok);
    if (QPushButton* b = box->button(QDialogButtonBox::Cancel))
        b->setText(cancel);
}

QStringList lanDeviceIds()
{
    QStringList ids;
    VYAutoLock lock(&g_LanMapCritSec);
    // The walk is read-only; only LAN entries give an id.
    for (auto it = g_LanMAPDevInfo.cbegin(); it != g_LanMAPDevInfo.cend(); ++it) {
        if (it.value().isLocal)
            ids << QString::fromLatin1(it.value().devid, int(::strnlen(it.value().devid, sizeof(it.value().devid))));
    }
    return ids;
}

}  // namespace accountinput
