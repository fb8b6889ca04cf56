#pragma once
// Value records the GUI hands between the callback bridge, the device trees,
// the tiles and the dialogs, across threads by value.

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <cstring>

class QStandardItem;

// Copies at most N-1 bytes of src and terminates; a null src empties dst.
template <std::size_t N>
inline void vyCopyText(char (&dst)[N], const char* src)
{
    std::memset(dst, 0, N);
    if (src) {
        std::size_t n = ::strnlen(src, N - 1);
        std::memcpy(dst, src, n);
    }
}
template <std::size_t N>
inline void vyCopyText(char (&dst)[N], const QByteArray& src)
{
    std::memset(dst, 0, N);
    std::size_t n = qMin<std::size_t>(std::size_t(src.size()), N - 1);
    std::memcpy(dst, src.constData(), n);
    dst[N - 1] = 0;
}
// Device ids and call ids are ASCII; aliases travel in the local 8-bit encoding.
template <std::size_t N>
inline void vyCopyText(char (&dst)[N], const QString& src)
{
    vyCopyText(dst, src.toLocal8Bit());
}

// One channel of one device.
struct _DevInfo {
    bool bPlaying = false;
    int iHandle = -1;       // LAN peer id, -1 for account devices
    int nStatus = -1;       // 0 offline, 1 online, 2 playing
    int nCount = -1;        // channels of the device
    int nChannel = 0;       // this record's channel, from 0
    int iFormId = -1;       // group of the account's device list
    int iType = -1;
    int iAdmin = -1;        // 1: the signed-in account administers it
    int iPopedom = -1;
    int iPermission = 0;    // 1 view, 3 view and control, 0 not known yet
    bool isLocal = true;
    int iWidget = -1;       // tile showing the channel, -1 none
    char videoType[16] = {};
    char audioType[16] = {};
    char callid[40] = {};
    char speakCallid[40] = {};
    char listenCallid[40] = {};
    char devid[64] = {};
    char alias[64] = {};

    _DevInfo() = default;
    _DevInfo(const _DevInfo& other) = default;
    _DevInfo& operator=(const _DevInfo& other);
    bool operator==(const _DevInfo& other) const;
    bool operator!=(const _DevInfo& other) const { return !(*this == other); }
};
typedef _DevInfo DevInfo;

// What one tile plays.
struct _WidgetInfo {
    bool bPlaying = false;
    bool bRecording = false;
    bool bListening = false;
    bool bSpeaking = false;
    bool isLocal = true;
    int iHandle = -1;
    int iWidgetNum = -1;
    QStandardItem* pItem = nullptr;  // not owned
    char videoType[16] = {};
    char audioType[16] = {};
    char callid[40] = {};
    char devid[64] = {};

    _WidgetInfo() = default;
    _WidgetInfo(const _WidgetInfo& other) = default;
    // Empty texts of the source leave the target's texts empty.
    _WidgetInfo& operator=(const _WidgetInfo& other);
};
typedef _WidgetInfo WidgetInfo;

// One received video frame on its way into a tile's queue. The payload is a
// malloc'ed copy owned by whoever holds the record; the tile frees it.
struct _CamtData {
    short nResolution = 0;  // header bits 4-7
    short nCodec = 0;       // bits 8-12: 1 MPEG-4, 2 Motion-JPEG, 4..6 H.264
    short nBits = 0;        // bits 2-3, passed on
    short nFrameType = 0;   // bits 14-15: 2 key frame
    short nFragment = 0;    // bits 0-1: 0 whole, 3 first, 2 middle, 1 last
    int nReserved = 0;
    int nLen = 0;
    int nPlayState = 4;
    unsigned int nInstance = 0;
    char* pData = nullptr;
    char callid[104] = {};
};

// 1 talk, 2 listen.
struct _AudioOrVideo106 {
    int iType = 0;
};
typedef _AudioOrVideo106 AudioOrVideo106;

Q_DECLARE_METATYPE(_DevInfo)
Q_DECLARE_METATYPE(_WidgetInfo)
Q_DECLARE_METATYPE(_AudioOrVideo106)

// Registers the records under the names queued signals use: "_DevInfo",
// "DevInfo", "WidgetInfo", "AudioOrVideo106". Safe to call more than once.
void vyRegisterGuiMetaTypes();
