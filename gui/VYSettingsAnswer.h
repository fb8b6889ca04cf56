#pragma once
// The camera texts the maintenance commands read by position, and the
// alarm e-mail and FTP settings requests that wait for their answer: those
// answers carry mail and FTP credentials, so only one that was asked for
// opens a dialog.

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>

// The MAC address of a network text ("ip=..;mask=..;wet=..;dns=..;mac=..;"):
// the value of the fifth item when that item is "mac="; empty otherwise.
QString vyMacOfNetworkText(const QString& text);

// An account settings answer: the device id is the value of the last item
// (after the last ";"), the body is the text up to and with its last ";".
// False, outputs untouched, when there is no ";" or the id is empty.
bool vySplitAccountAnswer(const QString& text, QString* devid, QString* body);

// Milliseconds of a monotonic clock; tests install their own.
using VYMonotonicClock = std::function<int64_t()>;
int64_t vyMonotonicMs();
// An empty function puts the steady clock back.
void setMonotonicClock(VYMonotonicClock clock);

// Requests of one kind (200 alarm e-mail, 201 FTP) for one device on one
// side (LAN or account), each waiting kPendingMs for one answer.
class VYSettingsRequests {
public:
    static constexpr int64_t kPendingMs = 30000;
    // More are not kept: a user cannot have that many dialogs in flight.
    static constexpr int kMaxPending = 64;

    void add(int kind, const QString& devid, bool isLocal, int64_t nowMs);
    // True, and the request is gone, when one is pending and not expired.
    bool take(int kind, const QString& devid, bool isLocal, int64_t nowMs);
    int pending() const { return m_deadlines.size(); }
    void clear() { m_deadlines.clear(); }

private:
    static QString key(int kind, const QString& devid, bool isLocal);
    void dropExpired(int64_t nowMs);

    QHash<QString, int64_t> m_deadlines;
};
