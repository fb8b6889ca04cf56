#pragma once
// The recorder's state per tile and the free-space probe it consults before
// a file is opened.

#include <QByteArray>
#include <QString>

#include <functional>

#include "gui/VYAppGlobals.h"
#include "gui/VYFrameAssembler.h"

struct avi_handle;
struct G726State;

// One tile's recording. The flags recording and withAudio and the call id
// are read by the client API's callbacks: they change only under the main
// window's m_recordLock. Everything else belongs to the GUI thread.
struct _RecordInfo {
    bool bRecording = false;
    bool bWithAudio = false;
    bool bWaitKeyFrame = false;
    int iSizeLimit = 0;
    int iWidth = 0;
    int iHeight = 0;
    avi_handle* pAvi = nullptr;  // owned
    G726State* pG726 = nullptr;  // owned
    VYFrameAssembler frame;      // the frame being put together from fragments
    QString callid;
    QString devid;
    QString videoType;
    QString audioType;
    QString filePath;
    QString beginTime;

    // Expects the file closed and the decoder state freed; keeps the size.
    void clear();
};

extern _RecordInfo m_recordInfo[VY_TILE_COUNT];

// Free bytes of the file system holding folder; false when unknown.
using VYFreeSpaceProbe = std::function<bool(const QString& folder, qint64& freeBytes)>;
// Replaces the probe (tests); an empty one puts the file system's back.
void setFreeSpaceProbe(VYFreeSpaceProbe probe);
