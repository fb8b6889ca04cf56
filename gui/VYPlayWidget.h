// The video tile: one of the sixteen cells of the main window's grid, showing
// one camera's live video. Frames arrive on a framework thread through
// setCamtVData, wait in the tile's bounded queue and are decoded on the
// tile's own thread; each picture crosses to the GUI thread in the queued
// showImage signal, where it is scaled once and painted.
#pragma once

#include <atomic>
#include <cstdint>

#include <QImage>
#include <QPen>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "Utils/VYCritSection.h"
#include "Utils/VYEvent.h"
#include "Utils/VYThread.h"
#include "gui/VYGuiRecords.h"
#include "gui/VYTileDecoder.h"
#include "gui/VYTileFrameQueue.h"

class QKeyEvent;
class QLayout;
class QStandardItem;
namespace Ui {
class VYPlayWidget;
}

enum _PaintState { PaintNothing = 0, PaintWaiting = 1, PaintVideo = 2 };

// Measurement hook for benchmarks; a tile without one takes no time stamps.
// Called on the thread named at each function.
class VYTileTiming {
public:
    virtual ~VYTileTiming() = default;
    virtual int64_t now() = 0;                          // any monotonic nanoseconds
    virtual void frameRefused(int tile) = 0;            // delivery thread
    virtual void pictureDecoded(int tile) = 0;          // decode thread
    virtual void pictureShown(int tile, int64_t queued, int64_t painted) = 0; // GUI thread
};

class VYPlayWidget : public QWidget, public VYThread {
    Q_OBJECT

public:
    static constexpr int kPlayingState = 4;
    static constexpr int kTimeoutMs = 30000;
    static constexpr int kAlarmStepMs = 500;

    explicit VYPlayWidget(QWidget* parent = nullptr);
    ~VYPlayWidget() override;

    void boundPlayInfo(unsigned int handle, bool isLocal, const char* callId, const char* deviceId,
                       const char* videoType, const char* audioCodec, QStandardItem* item);
    void setConnectString(QString text);
    // Any thread; the frame's payload is handed over whatever happens to it.
    int setCamtVData(_CamtData frame);
    _PaintState setPaintState(_PaintState state);
    void getCurrentImage(QImage& picture, unsigned int& resolution);
    int closeVideo();

    void startThread();
    void stopThread();
    int initVCreatParam(short codec, unsigned int index);
    void clearStrWidgetInfo();

    void setFullScreen(bool full);
    void setToolButtonHiden(bool hide);
    void changedPTZ(int direction);
    void receiveNewAlarm();
    int widgetSnap();
    int widgetSnap(const QString& id, unsigned int channel);

    // Set before the first frame; not owned.
    void setTiming(VYTileTiming* timing) { m_timing = timing; }

    // Read and written by the main window on the GUI thread.
    short m_iZoomStep = 0;
    bool m_bRecordIconEnable = false;
    bool m_bMainMinimized = false;
    int m_iWidgetNum = -1;
    int m_iPTZDirection = 0;
    QLayout* m_pGridLayout = nullptr;
    _WidgetInfo m_widgetInfo;
    // Nominal frame size of the stream, written by the decode thread.
    std::atomic<unsigned> m_iFrameWidth{0};
    std::atomic<unsigned> m_iFrameHeight{0};

signals:
    void signalMouseEnter(int iNum);
    void signalRecord();
    void signalSpeak();
    void signalListen();
    void showImage(QImage tmpImage, double dWidth, double dHeight);
    void signalKeyPressed(QKeyEvent* event);
    void signalKeyReleased(QKeyEvent* event);
    void signalDropEvent(int iNum);
    void signalPlayTimeOut(int iNum);
    void signalClicked(WidgetInfo rWidgetInfo);
    void signalCAMTLog(QString log);
    void signalUpdate();
    void signalLanDeviceOffline(int iNum);
    void signalUpdateAVI(char* bitsStream, uint32_t bitsLen, short nFrameType);
    void signalUpdateMap(WidgetInfo newInfo, int iFlag);

public slots:
    void updateImage(QImage tmpImage, double dWidth, double dHeight);
    void slotUpdate();
    void slotPlayTimeOut();
    void slotnodata();
    void slotAlarmStop();

private slots:
    void on_toolButton_snap_clicked();
    void on_toolButton_record_clicked();
    void on_toolButton_speak_clicked();
    void on_toolButton_listen_clicked();

protected:
    void ThreadMain() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A modal dialog over the window takes the pointer from the tile.
    bool event(QEvent* event) override;

private:
    friend class TestVYPlayWidget;

    int PrcCAMTVData();
    void handOver(const VYTileDecoder::Picture& picture);
    void enterFullScreen();
    void leaveFullScreen();
    bool isPlaying() const { return m_widgetInfo.bPlaying; }
    void clickFromButton();
    void paintWaiting(class QPainter& painter);
    void paintVideo(class QPainter& painter);

    std::atomic<bool> m_bThreadRun{false};
    std::atomic<bool> m_bClosing{false};
    std::atomic<int> m_iPlayState{1};
    bool m_bMouseIn = false;
    bool m_bAlarmIconEnable = false;
    int m_iWaitCount = 0;
    int m_iWaitFrame = 1;
    int m_iOffsetX = 0;
    int m_iOffsetY = 0;
    int m_iAlarmCount = 0;
    int m_iPaintState = PaintNothing;

    Ui::VYPlayWidget* ui;
    QString m_strConnect;
    QImage m_imgShow;
    QImage m_imgFull; // as decoded; handed out through vytile::fullPicture
    QImage m_imgRec;
    QImage m_imgLastPaint;
    QImage m_imgPTZ[4];
    QPen m_penMouseIn;
    QPen m_penSelect;
    QTimer m_timerPlay;
    QTimer m_timerNoData;
    QTimer m_timerAlarm;

    VYEvent m_event;
    VYTileFrameQueue m_queue;   // owns m_queueLock
    VYTileDecoder m_decoder;    // guarded by m_decodeLock
    VYCritSection m_decodeLock;
    VYCritSection m_imageLock;

    // The newest picture waiting for the GUI thread (m_imageLock): a newer
    // one replaces it, so at most one showImage is on its way at a time.
    VYTileDecoder::Picture m_pending;
    bool m_bShowPosted = false;
    int m_stalePosted = 0;       // showImage signals on their way from before closeVideo
    int64_t m_shownStamp = 0;    // GUI thread: stamp of the picture not yet painted

    VYTileTiming* m_timing = nullptr;
};
