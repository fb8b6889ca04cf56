#pragma once
// The camera texts the maintenance commands read by position, and the table
// of requests that wait for a camera's answer: the alarm e-mail and FTP
// answers carry mail and FTP credentials, so only one that was asked for
// opens a dialog, and a request whose time runs out is told to the user.

#include <QHash>
#include <QList>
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

// Requests of one kind (200 alarm e-mail, 201 FTP, or any other answer a
// camera is asked for) for one device on one side (LAN or account), each
// waiting for one answer until its deadline (kPendingMs unless given).
class VYSettingsRequests {
public:
    static constexpr int64_t kPendingMs = 30000;
    // More are not kept: a user cannot have that many dialogs in flight.
    static constexpr int kMaxPending = 64;

    struct Request {
        int kind = 0;
        QString devid;
        bool isLocal = false;
        int64_t deadline = 0;
        QString note;  // what is awaited, in words
    };

    void add(int kind, const QString& devid, bool isLocal, int64_t nowMs, int64_t waitMs = kPendingMs,
             const QString& note = QString());
    // True, and the request is gone, when one is pending and not expired; an
    // expired one stays for takeExpired.
    bool take(int kind, const QString& devid, bool isLocal, int64_t nowMs);
    // The requests whose deadline passed, removed, earliest deadline first.
    QList<Request> takeExpired(int64_t nowMs);
    // The note of the request asked for last, empty when none waits.
    QString latestNote() const;
    int pending() const { return m_requests.size(); }
    void clear() { m_requests.clear(); }

private:
    struct Entry {
        Request request;
        uint64_t order = 0;
    };
    static QString key(int kind, const QString& devid, bool isLocal);

    QHash<QString, Entry> m_requests;
    uint64_t m_order = 0;
};
