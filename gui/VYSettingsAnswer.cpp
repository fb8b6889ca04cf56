#include "gui/VYSettingsAnswer.h"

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
    return QStringLiteral("%1|%2|%3").arg(kind).arg(isLocal ? 1 : 0).arg(devid);
}

void VYSettingsRequests::dropExpired(int64_t nowMs)
{
    for (auto it = m_deadlines.begin(); it != m_deadlines.end();) {
        if (nowMs > it.value())
            it = m_deadlines.erase(it);
        else
            ++it;
    }
}

void VYSettingsRequests::add(int kind, const QString& devid, bool isLocal, int64_t nowMs)
{
    dropExpired(nowMs);
    const QString k = key(kind, devid, isLocal);
    if (!m_deadlines.contains(k) && m_deadlines.size() >= kMaxPending) {
        // The oldest request gives way.
        auto oldest = m_deadlines.begin();
        for (auto it = m_deadlines.begin(); it != m_deadlines.end(); ++it) {
            if (it.value() < oldest.value())
                oldest = it;
        }
        m_deadlines.erase(oldest);
    }
    m_deadlines.insert(k, nowMs + kPendingMs);
}

bool VYSettingsRequests::take(int kind, const QString& devid, bool isLocal, int64_t nowMs)
{
    auto it = m_deadlines.find(key(kind, devid, isLocal));
    if (it == m_deadlines.end())
        return false;
    const bool live = nowMs <= it.value();
    m_deadlines.erase(it);
    return live;
}
