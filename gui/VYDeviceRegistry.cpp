/*
 * Holds the device registry and a frame list, each behind its own critical section, which the
 * functions using it hold for their whole body. add, find and remove locate an entry through
 * findMatch, which starts at the first entry for the key and compares isLocal and channel.
 * changeDeviceInfo walks by key and matches on the new record's own fields. Replacing an entry
 * erases the old one by value, which depends on _DevInfo::operator== comparing every field.
 */
#include "gui/VYDeviceRegistry.h"

#include <QtDebug>

#include <cstdlib>

#include "Utils/VYAutoLock.h"

QMultiMap<QString, _DevInfo> g_LanMAPDevInfo;
VYCritSection g_LanMapCritSec;
QList<_CamtData*> g_LancamtDataList;
VYCritSection g_CamtDataCritSec;

namespace {

// Indexed by the digit found in CheckIDOpt; index 0 is never read, because only '1' to '9' reach
// the table, and digits 8 and 9 yield 0, which grants no capability.
const unsigned gSysOptValue[10] = {0, 1, 3, 7, 11, 15, 27, 31, 0, 0};

using Registry = QMultiMap<QString, _DevInfo>;

// Walks the entries of devid from the first of its key while their own
// device-id field still names devid; the first of the kind and channel wins.
Registry::iterator findMatch(const QString& devid, bool isLocal, int channel)
{
    auto it = g_LanMAPDevInfo.find(devid);
    while (it != g_LanMAPDevInfo.end() && QString::fromLatin1(it->devid) == devid) {
        if (it->isLocal == isLocal && it->nChannel == channel)
            return it;
        ++it;
    }
    return g_LanMAPDevInfo.end();
}

}  // namespace

// Example: with no entry for (devid, false, 1), info is inserted and 1 returned; if that entry is
// playing (nStatus 2) and keepPlaying is 1, nothing changes and 2 is returned.
int AddLANMapDevInfo(QString& devid, _DevInfo& info, bool isLocal, int keepPlaying, unsigned channel)
{
    VYAutoLock lock(&g_LanMapCritSec);
    auto it = findMatch(devid, isLocal, int(channel));
    if (it == g_LanMAPDevInfo.end()) {
        g_LanMAPDevInfo.insert(devid, info);
        return 1;
    }
    if (it->nStatus == 2 && keepPlaying == 1)
        return 2;
    // The match is copied first, because remove compares against the value while erasing the
    // element it came from.
    const _DevInfo match = *it;
    // remove erases every entry under devid that equals the match in all fields, then insert adds
    // info as a new entry.
    g_LanMAPDevInfo.remove(devid, match);
    g_LanMAPDevInfo.insert(devid, info);
    return 0;
}

bool FindLANMapDevInfo(QString& devid, _DevInfo& out, bool isLocal, unsigned channel, int copyOut)
{
    VYAutoLock lock(&g_LanMapCritSec);
    auto it = findMatch(devid, isLocal, int(channel));
    if (it == g_LanMAPDevInfo.end())
        return false;
    // With any copyOut other than 1, the call only reports whether the entry exists.
    if (copyOut == 1)
        out = *it;
    return true;
}

bool RemoveLANMapDevInfo(QString& devid, bool isLocal, int channel)
{
    VYAutoLock lock(&g_LanMapCritSec);
    auto it = findMatch(devid, isLocal, channel);
    if (it == g_LanMAPDevInfo.end())
        return false;
    // erase removes just the entry at the iterator, unlike remove(key, value), which can take
    // several equal ones.
    g_LanMAPDevInfo.erase(it);
    return true;
}

bool ClearLANMAPDevInfo()
{
    VYAutoLock lock(&g_LanMapCritSec);
    if (g_LanMAPDevInfo.isEmpty())
        return false;
    g_LanMAPDevInfo.clear();
    return true;
}

int ClearLanMapDevInfoByFlag(bool isLocal)
{
    VYAutoLock lock(&g_LanMapCritSec);
    // erase returns the next entry, so the loop advances only when it keeps one.
    for (auto it = g_LanMAPDevInfo.begin(); it != g_LanMAPDevInfo.end();) {
        if (it->isLocal == isLocal)
            it = g_LanMAPDevInfo.erase(it);
        else
            ++it;
    }
    return 1;
}

int ClearLanMapDevInfoByRefresh()
{
    VYAutoLock lock(&g_LanMapCritSec);
    for (auto it = g_LanMAPDevInfo.begin(); it != g_LanMAPDevInfo.end();) {
        // Keeps account entries and playing LAN entries; every other LAN entry is dropped.
        if (it->isLocal && it->nStatus != 2)
            it = g_LanMAPDevInfo.erase(it);
        else
            ++it;
    }
    return 1;
}

int changeDeviceInfo(QString& devid, _DevInfo& info, bool, unsigned)
{
    VYAutoLock lock(&g_LanMapCritSec);
    auto it = g_LanMAPDevInfo.find(devid);
    for (; it != g_LanMAPDevInfo.end() && it.key() == devid; ++it) {
        if (it->isLocal == info.isLocal && it->nChannel == info.nChannel) {
            const _DevInfo match = *it;
            g_LanMAPDevInfo.remove(devid, match);
            g_LanMAPDevInfo.insert(devid, info);
            return 1;
        }
    }
    return 0;
}

// Example: for "XYZ2ABCDEF" (length 10), id[3] is '2', and gSysOptValue[2] is 3; with the mask
// VY_OPT_SDCARD (4), 3 & 4 is 0, so the answer is false.
bool CheckIDOpt(const char* id, unsigned mask)
{
    if (!id)
        return false;
    const std::size_t n = std::strlen(id);
    // Ids of eight or fewer characters have no character to read and grant every capability.
    if (n <= 8)
        return true;
    const char c = id[n - 7];
    if (c >= '1' && c <= '9')
        return (gSysOptValue[c - '0'] & mask) != 0;
    return true;
}

int GetDspByID(const char* id)
{
    return id ? 1 : -1;
}

int PushLanCamtData(_CamtData& data)
{
    VYAutoLock lock(&g_CamtDataCritSec);
    // The list owns a heap copy of each pushed record; PopLanCamtData deletes it after copying it
    // back.
    g_LancamtDataList.append(new _CamtData(data));
    return 1;
}

int PopLanCamtData(_CamtData& data)
{
    VYAutoLock lock(&g_CamtDataCritSec);
    const int held = g_LancamtDataList.size();
    if (held == 0)
        return 0;
    _CamtData* front = g_LancamtDataList.takeFirst();
    data = *front;
    delete front;
    // Returns the count held before the pop: with 3 entries it returns 3 and leaves 2; an empty
    // list returns 0 and leaves data untouched.
    return held;
}

int ClearLanCamtData()
{
    VYAutoLock lock(&g_CamtDataCritSec);
    for (_CamtData* d : qAsConst(g_LancamtDataList)) {
        // Each entry's pData is released with std::free, so it must come from the malloc family.
        std::free(d->pData);
        delete d;
    }
    g_LancamtDataList.clear();
    return 1;
}

int testttttt()
{
    // The lock is held for the whole dump, so the listing cannot change halfway.
    VYAutoLock lock(&g_LanMapCritSec);
    qWarning() << ".....................";
    for (auto it = g_LanMAPDevInfo.cbegin(); it != g_LanMAPDevInfo.cend(); ++it)
        qWarning("device %s=nStatus==%d==flag==%d==channel%d", it->devid, it->nStatus,
                 int(it->isLocal), it->nChannel);
    qWarning() << ".....................";
    return 0;
}
