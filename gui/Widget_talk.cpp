// Talk and listen: the two panel buttons, the audio calls to the camera of
// the selected tile, and the sound devices with their bridge devices.
#include <QAudioFormat>
#include <QDebug>
#include <QSettings>

#include <cstring>

#include "Utils/VYAutoLock.h"
#include "clientapi/clientapi.h"
#include "gui/RepletQIODevice.h"
#include "gui/VYAudioFactory.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "ui_Widget.h"

namespace {

bool validTile(int tile) { return tile >= 0 && tile < VY_TILE_COUNT; }

// True only for a valid tile that has a play widget and is playing.
bool playing(int tile) { return validTile(tile) && arrWidgetPlay[tile] && arrWidgetPlay[tile]->m_widgetInfo.bPlaying; }

// Shared by the microphone input and the speaker output. At 16-bit mono 8000 Hz, this is 16000
// bytes per second.
QAudioFormat pcmFormat()
{
    QAudioFormat f;
    f.setSampleRate(8000);
    f.setChannelCount(1);
    f.setSampleSize(16);
    f.setCodec(QStringLiteral("audio/pcm"));
    // Host order: the encoders read host-order words.
    f.setByteOrder(QAudioFormat::LittleEndian);
    f.setSampleType(QAudioFormat::SignedInt);
    return f;
}

// Reads the tile's tree-item record; false without an item.
bool tileRecord(int tile, QStandardItem*& item, _DevInfo& info)
{
    // The caller must pass a tile that has a play widget, because it is used without a check. A
    // record that cannot be read becomes a default one, yet the result is still true.
    item = arrWidgetPlay[tile]->m_widgetInfo.pItem;
    if (!item)
        return false;
    if (!vyItemRecord(item, info))
        info = _DevInfo();
    return true;
}

// The member pointer selects bSpeaking or bListening, so one loop serves both buttons. Only one
// tile may talk, and one may listen, at a time.
bool otherTile(int tile, bool _WidgetInfo::*flag)
{
    for (int i = 0; i < VY_TILE_COUNT; ++i)
        if (i != tile && arrWidgetPlay[i] && arrWidgetPlay[i]->m_widgetInfo.*flag)
            return true;
    return false;
}

// An account camera the user may only watch.
bool deniedAudio(int tile)
{
    QStandardItem* item = arrWidgetPlay[tile]->m_widgetInfo.pItem;
    _DevInfo info;
    // Local cameras and items without a readable record are never refused. An account camera needs
    // permission 3.
    return item && vyItemRecord(item, info) && !info.isLocal && info.iPermission != 3;
}

// The rules a talk or listen press must pass; a refused press unchecks its
// button. True when refused.
bool refuseAudioPress(Widget& w, QPushButton* button, QLabel* log, int tile, bool _WidgetInfo::*flag)
{
    // Checked in this order: a tile that is not playing is refused silently; a busy other tile and
    // a denied permission each log why.
    if (!playing(tile)) {
        button->setChecked(false);
        return true;
    }
    if (otherTile(tile, flag)) {
        log->setText(Widget::tr("Only support a single monitor!"));
        button->setChecked(false);
        return true;
    }
    if (deniedAudio(tile)) {
        emit w.signalCAMTLog(Widget::tr("Permission denied"));
        button->setChecked(false);
        return true;
    }
    return false;
}

}  // namespace

void Widget::on_pB_speak_clicked()
{
    const int tile = selectWidget;
    if (refuseAudioPress(*this, ui->pB_speak, ui->label_log, tile, &_WidgetInfo::bSpeaking))
        return;
    // Disabled until the call settles. startSpeak and stopSpeak turn it back on.
    ui->pB_speak->setEnabled(false);
    // The same button toggles, choosing by the tile's current talk flag.
    if (arrWidgetPlay[tile]->m_widgetInfo.bSpeaking) {
        closeSpeak(tile);
    } else if (openSpeak(tile) != 1) {
        // Nothing was placed, so no start or stop will enable it.
        ui->pB_speak->setEnabled(true);
        ui->pB_speak->setChecked(false);
    }
}

void Widget::on_pB_listenIn_clicked()
{
    const int tile = selectWidget;
    if (refuseAudioPress(*this, ui->pB_listenIn, ui->label_log, tile, &_WidgetInfo::bListening))
        return;
    ui->pB_listenIn->setEnabled(false);
    if (arrWidgetPlay[tile]->m_widgetInfo.bListening) {
        closeListen(tile);
    } else if (openListen(tile) != 1) {
        ui->pB_listenIn->setEnabled(true);
        ui->pB_listenIn->setChecked(false);
    }
}

// Returns −1 when the tile is not playing or the invite failed, 0 when the tile has no tree item,
// and 1 when a call was placed. Only 1 leaves the button checked.
int Widget::openSpeak(int tile)
{
    if (!playing(tile))
        return -1;
    QStandardItem* item = nullptr;
    _DevInfo info;
    if (!tileRecord(tile, item, info))
        return 0;
    // Zeroed first, so a callid that is still empty after the invite counts as failure.
    std::memset(info.speakCallid, 0, sizeof info.speakCallid);
    if (info.isLocal) {
        if (vy_DoLanAudioSayInvite(info.speakCallid, info.iHandle, 0, 0, info.nChannel) < 0 || !info.speakCallid[0])
            return -1;
    } else {
        if (vy_DoWanAudioSayInvite(info.speakCallid, info.devid, 0, info.videoType, info.nChannel) < 0 ||
            !info.speakCallid[0])
            return -1;
        iCallType = 1;
        // Account calls record the call type, and for every type except "vydvr" also an entry for
        // the device under wanCallLock.
        if (std::strcmp(info.videoType, "vydvr") != 0) {
            VYAutoLock lock(&wanCallLock);
            wanCallHash[QString::fromLatin1(info.devid, int(::strnlen(info.devid, sizeof info.devid)))] = 105;
        }
    }
    // Forces a terminator, in case the call id filled the whole array.
    info.speakCallid[sizeof info.speakCallid - 1] = '\0';
    initSpeakAudioAsPCM();
    if (!pSpeakDevice)
        pSpeakDevice = new RepletQIODevice(this);
    pSpeakDevice->setAudioType(info.audioType);
    arrWidgetPlay[tile]->m_widgetInfo.bSpeaking = true;
    // Saves the call id into the tree item. closeSpeak reads it back from there to close the call.
    vySetItemRecord(item, info);
    // An account call starts the microphone when its success comes.
    if (info.isLocal)
        startSpeak();
    speakWidget = tile;
    ui->pB_speak->setChecked(true);
    return 1;
}

int Widget::openListen(int tile)
{
    if (!playing(tile))
        return -1;
    QStandardItem* item = nullptr;
    _DevInfo info;
    if (!tileRecord(tile, item, info))
        return 0;
    std::memset(info.listenCallid, 0, sizeof info.listenCallid);
    if (info.isLocal) {
        if (vy_DoLanAudioInvite(info.listenCallid, info.iHandle, 0, info.videoType, info.nChannel) < 0 ||
            !info.listenCallid[0])
            return -1;
    } else {
        if (vy_DoWanAudioInvite(info.listenCallid, info.devid, 0, info.videoType, info.nChannel) < 0 ||
            !info.listenCallid[0])
            return -1;
        // Like openSpeak, but with call type 2 and the listen callid.
        iCallType = 2;
        if (std::strcmp(info.videoType, "vydvr") != 0) {
            VYAutoLock lock(&wanCallLock);
            wanCallHash[QString::fromLatin1(info.devid, int(::strnlen(info.devid, sizeof info.devid)))] = 105;
        }
    }
    info.listenCallid[sizeof info.listenCallid - 1] = '\0';
    // Playback is not started here. startListen starts it and enables the button again.
    ui->pB_listenIn->setEnabled(false);
    if (!pListenDevice) {
        // Built outside the lock and published under listenLock, the lock stopListen also holds
        // while it tears the device down.
        auto* device = new RepletQIODevice(this);
        VYAutoLock lock(&listenLock);
        pListenDevice = device;
    }
    pListenDevice->setAudioType(info.audioType);
    initListenAudioAsPCM(false);
    arrWidgetPlay[tile]->m_widgetInfo.bListening = true;
    listenWidget = tile;
    vySetItemRecord(item, info);
    ui->pB_listenIn->setChecked(true);
    return 1;
}

int Widget::closeSpeak(int tile)
{
    if (!playing(tile))
        return -1;
    QStandardItem* item = nullptr;
    _DevInfo info;
    if (!tileRecord(tile, item, info))
        return 0;
    // The microphone stops before the call closes. closeListen does the opposite: it closes the
    // call, then stops playback.
    stopSpeak();
    if (info.isLocal)
        vy_DoLanClose(info.speakCallid);
    else
        vy_DoMonCloseDialog(info.devid, info.speakCallid);
    arrWidgetPlay[tile]->m_widgetInfo.bSpeaking = false;
    speakWidget = -1;
    ui->pB_speak->setChecked(false);
    return 1;
}

int Widget::closeListen(int tile)
{
    if (!playing(tile))
        return -1;
    QStandardItem* item = nullptr;
    _DevInfo info;
    if (!tileRecord(tile, item, info))
        return 0;
    if (info.isLocal)
        vy_DoLanClose(info.listenCallid);
    else
        vy_DoMonCloseDialog(info.devid, info.listenCallid);
    stopListen();
    arrWidgetPlay[tile]->m_widgetInfo.bListening = false;
    listenWidget = -1;
    ui->pB_listenIn->setChecked(false);
    return 1;
}

int Widget::startSpeak()
{
    if (!ui->pB_speak->isEnabled())
        ui->pB_speak->setEnabled(true);
    // Returns 0 when initSpeakAudioAsPCM could not create an input. The button is re-enabled all
    // the same.
    if (!pAudioInput)
        return 0;
    if (!pSpeakDevice)
        pSpeakDevice = new RepletQIODevice(this);
    // Swaps bytes when the input delivers big-endian samples, since the encoders read host-order
    // words.
    pSpeakDevice->setSwapBytes(pAudioInput->format().byteOrder() == QAudioFormat::BigEndian);
    pSpeakDevice->start(1);
    pAudioInput->start(pSpeakDevice);
    return 1;
}

void Widget::startListen()
{
    if (!ui->pB_listenIn->isEnabled())
        ui->pB_listenIn->setEnabled(true);
    if (!pAudioOutput)
        return;
    if (!pListenDevice) {
        auto* device = new RepletQIODevice(this);
        VYAutoLock lock(&listenLock);
        pListenDevice = device;
    }
    // The callback asks again for every frame until the output runs.
    if (pAudioOutput->state() != QAudio::StoppedState)
        return;
    pListenDevice->start(2);
    // UniqueConnection keeps the connection single across the many calls.
    connect(pAudioOutput, &VYAudioStream::stateChanged, this, &Widget::stateChanged, Qt::UniqueConnection);
    pAudioOutput->start(pListenDevice);
}

// Both the input and the device are deleted, so openSpeak creates them again next time.
int Widget::stopSpeak()
{
    if (!ui->pB_speak->isEnabled())
        ui->pB_speak->setEnabled(true);
    if (pAudioInput) {
        if (pAudioInput->state() != QAudio::StoppedState)
            pAudioInput->stop();
        delete pAudioInput;
        pAudioInput = nullptr;
    }
    if (pSpeakDevice) {
        pSpeakDevice->stop();
        delete pSpeakDevice;
        pSpeakDevice = nullptr;
    }
    return 1;
}

int Widget::stopListen()
{
    if (!ui->pB_listenIn->isEnabled())
        ui->pB_listenIn->setEnabled(true);
    // The whole teardown runs under listenLock, as pListenDevice and pAudioOutput are assigned
    // under it.
    VYAutoLock lock(&listenLock);
    if (pAudioOutput) {
        if (pAudioOutput->state() != QAudio::StoppedState) {
            pAudioOutput->suspend();
            pAudioOutput->stop();
        }
        delete pAudioOutput;
        pAudioOutput = nullptr;
    }
    if (pListenDevice) {
        pListenDevice->stop();
        delete pListenDevice;
        pListenDevice = nullptr;
    }
    return 1;
}

int Widget::initSpeakAudioAsPCM()
{
    if (!pAudioInput) {
        pAudioInput = audioFactory().createInput(pcmFormat(), this);
        if (pAudioInput)
            pAudioInput->setBufferSize(640);
    }
    return 1;
}

int Widget::initListenAudioAsPCM(bool)
{
    if (!pAudioOutput) {
        // Created outside the lock and then published under it. The bool argument is ignored.
        VYAudioOutput* output = audioFactory().createOutput(pcmFormat(), this);
        VYAutoLock lock(&listenLock);
        pAudioOutput = output;
    }
    return 1;
}

void Widget::slotCloseSpeak(AudioOrVideo106 aType)
{
    QSettings settings(vyOrgnizationName, vyApplicationName);
    // Type 2 stops listening and type 1 stops talking; each clears its saved setting. Any other
    // type is ignored without a message.
    if (aType.iType == 2) {
        stopListen();
        settings.setValue(QLatin1String(vykeys::kOpenListen), 0);
    } else if (aType.iType == 1) {
        stopSpeak();
        settings.setValue(QLatin1String(vykeys::kOpenSpeak), 0);
    } else {
        return;
    }
    popMessageBox(QMessageBox::Warning, QString(), tr("The requesting camera audio failed!"), 1);
}

void Widget::stateChanged(QAudio::State state)
{
    // Only logs the state; nothing reacts to it.
    qDebug() << "state is changed============ " << int(state);
}
