#pragma once
// The device registry: every known device channel, LAN and account alike,
// keyed by device id. An entry is identified by (device id, isLocal,
// channel). Each function holds g_LanMapCritSec for its whole body; whoever
// walks g_LanMAPDevInfo itself holds the lock for the whole walk (the lock is
// recursive). Lock order: a caller's onOffLineLock before g_LanMapCritSec.

#include <QList>
#include <QMultiMap>
#include <QString>

#include "Utils/VYCritSection.h"
#include "gui/VYGuiRecords.h"

extern QMultiMap<QString, _DevInfo> g_LanMAPDevInfo;
extern VYCritSection g_LanMapCritSec;

// 1 inserted as a new entry; 0 the matching entry replaced; 2 nothing changed
// because the match plays (state 2) and keepPlaying is 1. isLocal and channel
// decide the match; callers pass info's own values.
int AddLANMapDevInfo(QString& devid, _DevInfo& info, bool isLocal, int keepPlaying, unsigned channel);
// True when a matching entry exists; copied into out only when copyOut is 1.
bool FindLANMapDevInfo(QString& devid, _DevInfo& out, bool isLocal, unsigned channel, int copyOut);
// True when the matching entry was erased.
bool RemoveLANMapDevInfo(QString& devid, bool isLocal, int channel);
// True when there were entries to clear.
bool ClearLANMAPDevInfo();
// Erases every entry whose isLocal equals the argument; 1.
int ClearLanMapDevInfoByFlag(bool isLocal);
// Erases the LAN entries that do not play; account entries stay; 1.
int ClearLanMapDevInfoByRefresh();
// 1 when the entry of devid with info's isLocal and channel was replaced by
// info, 0 when there is none. The last two arguments are not read.
int changeDeviceInfo(QString& devid, _DevInfo& info, bool, unsigned);

// Capability masks asked of a device id.
enum VYDevCapability : unsigned {
    VY_OPT_SDCARD = 4,
    VY_OPT_PTZ = 8,
    VY_OPT_OPTICAL_ZOOM = 16,
};
// Whether the camera with this id has the capability: the seventh character
// from the end picks a bit set; short ids and non-digits grant everything.
bool CheckIDOpt(const char* id, unsigned mask);

int GetDspByID(const char* id);

// A frame queue nothing uses; the tiles keep their own.
extern QList<_CamtData*> g_LancamtDataList;
extern VYCritSection g_CamtDataCritSec;
int PushLanCamtData(_CamtData& data);
int PopLanCamtData(_CamtData& data);
int ClearLanCamtData();

// Dumps the registry to Qt's warning output; 0.
int testttttt();
