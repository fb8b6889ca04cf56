#pragma once
// Process-wide state of the GUI: names of the settings store, the per-user
// data folder, the translator, and the tile and selection globals. All of it
// belongs to the GUI thread except listenWidget, which the audio callback
// reads on a framework thread.

#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTranslator>

#include <atomic>

class VYPlayWidget;
class Widget;

extern QString vyOrgnizationName;   // "vy" once main has named the store
extern QString vyApplicationName;   // "camtrove"
extern QString userInfoDir;         // databases and thumbnails
extern QTranslator myappTranslator; // the application's one translator
extern QString strWindowTitle;
// The program's name as the user sees it: the main window's title begins
// with it and message boxes carry it as theirs.
constexpr char kProgramName[] = "OrbitLensApp";

constexpr int VY_TILE_COUNT = 16;
extern VYPlayWidget* arrWidgetPlay[VY_TILE_COUNT];
extern int selectWidget;
extern int speakWidget;
extern std::atomic<int> listenWidget;
extern int oldWidgetNum;
extern bool bEmitSignal;
extern QPen idtimePen;
// Read by the client API's callbacks on their threads.
extern std::atomic<Widget*> g_pWidget;
extern QRect arrWidgetRect[VY_TILE_COUNT];
extern QPoint cursorPoint;
