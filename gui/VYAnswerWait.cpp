#include "gui/VYAnswerWait.h"

#include <QApplication>
#include <QCursor>
#include <QStringList>

#include "gui/VYGuiHelpers.h"

namespace {

// Often enough that a message follows its deadline closely.
constexpr int kCheckMs = 250;

QPointer<QLabel>& statusLabel()
{
    static QPointer<QLabel> label;
    return label;
}

int& waitsRunning()
{
    static int n = 0;
    return n;
}

}  // namespace

VYAnswerWait::VYAnswerWait(QObject* parent) : QObject(parent)
{
    m_check.setInterval(kCheckMs);
    connect(&m_check, &QTimer::timeout, this, &VYAnswerWait::checkExpired);
}

VYAnswerWait::~VYAnswerWait()
{
    m_requests.clear();
    showState();
}

void VYAnswerWait::setStatusLabel(QLabel* label)
{
    statusLabel() = label;
}

bool VYAnswerWait::anyWaiting()
{
    return waitsRunning() > 0;
}

void VYAnswerWait::await(int kind, const QString& devid, bool isLocal, const QString& what, int64_t waitMs)
{
    m_requests.add(kind, devid, isLocal, vyMonotonicMs(), waitMs, what);
    showState();
}

bool VYAnswerWait::answered(int kind, const QString& devid, bool isLocal)
{
    // One that came too late is still told as unanswered: nothing opened.
    const bool inTime = m_requests.take(kind, devid, isLocal, vyMonotonicMs());
    showState();
    return inTime;
}

void VYAnswerWait::cancelAll()
{
    m_requests.clear();
    showState();
}

// The pointer, the status line and the check timer follow what still waits.
void VYAnswerWait::showState()
{
    const bool busy = m_requests.pending() > 0;
    if (busy != m_busy) {
        m_busy = busy;
        waitsRunning() += busy ? 1 : -1;
        if (busy)
            QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        else
            QApplication::restoreOverrideCursor();
    }
    if (busy && !m_check.isActive())
        m_check.start();
    else if (!busy)
        m_check.stop();

    QLabel* label = statusLabel();
    const QString note = m_requests.latestNote();
    if (label && note != m_shown) {
        // Only our own text is taken away: a newer message stays.
        if (!note.isEmpty())
            label->setText(note);
        else if (label->text() == m_shown)
            label->clear();
    }
    m_shown = note;
}

void VYAnswerWait::checkExpired()
{
    // A message box runs an event loop, in which this timer fires again.
    if (m_reporting)
        return;
    const QList<VYSettingsRequests::Request> expired = m_requests.takeExpired(vyMonotonicMs());
    if (expired.isEmpty())
        return;
    m_reporting = true;
    showState();
    // Whoever waited may delete this wait when told.
    const QPointer<VYAnswerWait> self(this);
    QStringList cameras;
    for (const VYSettingsRequests::Request& r : expired) {
        if (!cameras.contains(r.devid))
            cameras << r.devid;
        emit timedOut(r.kind, r.devid, r.isLocal);
    }
    for (const QString& devid : cameras)
        popMessageBox(QMessageBox::Warning, QString(), tr("The camera %1 did not answer.").arg(devid), 1);
    if (self)
        m_reporting = false;
}
