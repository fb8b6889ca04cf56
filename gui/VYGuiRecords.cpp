/*
 * Gives both records a field-by-field copy, gives _DevInfo a full comparison, and registers the
 * records with Qt's meta-type system. Scalar fields are assigned and character arrays go through
 * vyCopyText. A new field must therefore be added by hand to operator= and, for _DevInfo, to
 * operator==. The registry erases old entries with remove(key, value), which finds them through
 * operator==, so a field left out there would let a record match one that differs in it.
 */
#include "gui/VYGuiRecords.h"

_DevInfo& _DevInfo::operator=(const _DevInfo& other)
{
    // Self-assignment returns early, so vyCopyText never copies an array onto itself.
    if (this == &other)
        return *this;
    bPlaying = other.bPlaying;
    iHandle = other.iHandle;
    nStatus = other.nStatus;
    nCount = other.nCount;
    nChannel = other.nChannel;
    iFormId = other.iFormId;
    iType = other.iType;
    iAdmin = other.iAdmin;
    iPopedom = other.iPopedom;
    iPermission = other.iPermission;
    isLocal = other.isLocal;
    iWidget = other.iWidget;
    vyCopyText(videoType, other.videoType);
    vyCopyText(audioType, other.audioType);
    vyCopyText(callid, other.callid);
    vyCopyText(speakCallid, other.speakCallid);
    vyCopyText(listenCallid, other.listenCallid);
    vyCopyText(devid, other.devid);
    vyCopyText(alias, other.alias);
    return *this;
}

bool _DevInfo::operator==(const _DevInfo& o) const
{
    // Texts compare by content with strcmp, so records are equal only when every number and every
    // text matches; a record whose nStatus or iHandle changed no longer equals its old copy.
    return bPlaying == o.bPlaying && iHandle == o.iHandle && nStatus == o.nStatus
        && nCount == o.nCount && nChannel == o.nChannel && iFormId == o.iFormId
        && iType == o.iType && iAdmin == o.iAdmin && iPopedom == o.iPopedom
        && iPermission == o.iPermission && isLocal == o.isLocal && iWidget == o.iWidget
        && std::strcmp(videoType, o.videoType) == 0 && std::strcmp(audioType, o.audioType) == 0
        && std::strcmp(callid, o.callid) == 0 && std::strcmp(speakCallid, o.speakCallid) == 0
        && std::strcmp(listenCallid, o.listenCallid) == 0 && std::strcmp(devid, o.devid) == 0
        && std::strcmp(alias, o.alias) == 0;
}

_WidgetInfo& _WidgetInfo::operator=(const _WidgetInfo& other)
{
    if (this == &other)
        return *this;
    bPlaying = other.bPlaying;
    bRecording = other.bRecording;
    bListening = other.bListening;
    bSpeaking = other.bSpeaking;
    isLocal = other.isLocal;
    iHandle = other.iHandle;
    iWidgetNum = other.iWidgetNum;
    // pItem is copied as a pointer, so both records then refer to the same item.
    pItem = other.pItem;
    vyCopyText(videoType, other.videoType);
    vyCopyText(audioType, other.audioType);
    vyCopyText(callid, other.callid);
    vyCopyText(devid, other.devid);
    return *this;
}

void vyRegisterGuiMetaTypes()
{
    // _DevInfo is registered under both spellings, so queued signals naming the type either way
    // can carry it; registration must come before such a connection first delivers.
    qRegisterMetaType<_DevInfo>("_DevInfo");
    qRegisterMetaType<_DevInfo>("DevInfo");
    qRegisterMetaType<_WidgetInfo>("WidgetInfo");
    qRegisterMetaType<_AudioOrVideo106>("AudioOrVideo106");
}
