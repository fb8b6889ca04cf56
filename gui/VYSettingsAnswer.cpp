/*
 * Parses the positional camera texts and keeps the table of requests awaiting a camera's answer,
 * keyed by kind, side and device. An answer counts only through take, and takeExpired drains the
 * requests whose time ran out. The clock is a replaceable function so tests control time.
 */
#include "gui/VYSettingsAnswer.h"

#include <algorithm>
#include <chrono>

#include "gui/SettingsText.h"

QString vyMacOfNetworkText(const QString& text)
{
    const SettingsText items(text);
    if (items.key(4) != QLatin1String("mac"))
        return QString();
    return items.value(4);
}

bool vySplitAccountAnswer(const QString& text, QString* devid, QString* body)
{
    // For "x=1;y=2;dev" the last ';' is at index 7, so the body is "x=1;y=2;".
    const int last = text.lastIndexOf(QLatin1Char(';'));
    if (last < 0)
        return false;
    const SettingsText items(text);
    const QString id = items.value(items.count() - 1);
    if (id.isEmpty())
        return false;
    if (devid)
        *devid = id;
    if (body)
        *body = text.left(last + 1);
    return true;
}

namespace {
// A function-local static, so it exists before the first use by either caller; an empty function
// tests false and falls through to the steady clock.
VYMonotonicClock& clockFn()
{
    static VYMonotonicClock fn;
    return fn;
}
}  // namespace

int64_t vyMonotonicMs()
{
    if (clockFn())
        return clockFn()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void setMonotonicClock(VYMonotonicClock clock)
{
    clockFn() = std::move(clock);
}

QString VYSettingsRequests::key(int kind, const QString& devid, bool isLocal)
{
    // The device id goes last, after the fixed-form kind and 0/1 flag: kind 200 on the LAN for
    // cam7 gives "200|1|cam7".
    return QStringLiteral("%1|%2|%3").arg(kind).arg(isLocal ? 1 : 0).arg(devid);
}

void VYSettingsRequests::add(int kind, const QString& devid, bool isLocal, int64_t nowMs, int64_t waitMs,
                             const QString& note)
{
    const QString k = key(kind, devid, isLocal);
    // An existing key never evicts anything; it is overwritten below with a fresh deadline and the
    // newest order.
    if (!m_requests.contains(k) && m_requests.size() >= kMaxPending) {
        // The request asked for first gives way.
        auto oldest = m_requests.begin();
        for (auto it = m_requests.begin(); it != m_requests.end(); ++it) {
            if (it->order < oldest->order)
                oldest = it;
        }
        m_requests.erase(oldest);
    }
    Entry& e = m_requests[k];
    e.request = Request{kind, devid, isLocal, nowMs + waitMs, note};
    e.order = ++m_order;
}

bool VYSettingsRequests::take(int kind, const QString& devid, bool isLocal, int64_t nowMs)
{
    auto it = m_requests.find(key(kind, devid, isLocal));
    // The deadline itself still counts: added at 1000 with 30000 ms, take succeeds at 31000 and
    // fails at 31001, leaving the entry for takeExpired.
    if (it == m_requests.end() || nowMs > it->request.deadline)
        return false;
    m_requests.erase(it);
    return true;
}

QList<VYSettingsRequests::Request> VYSettingsRequests::takeExpired(int64_t nowMs)
{
    QList<Request> expired;
    for (auto it = m_requests.begin(); it != m_requests.end();) {
        if (nowMs > it->request.deadline) {
            expired << it->request;
            it = m_requests.erase(it);
        } else {
            ++it;
        }
    }
    // QHash iteration order is arbitrary, so the sort gives the earliest-deadline-first order.
    std::sort(expired.begin(), expired.end(),
              [](const Request& a, const Request& b) { return a.deadline < b.deadline; });
    return expired;
}

QString VYSettingsRequests::latestNote() const
{
    const Entry* latest = nullptr;
    for (const Entry& e : m_requests) {
        if (!latest || e.order > latest->order)
            latest = &e;
    }
    return latest ? latest->request.note : QString();
}
