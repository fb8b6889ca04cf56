/*
 * Defines the GUI globals declared in the header: the tile table starts all null, the tile indices
 * start at -1, and g_pWidget stays null until the factory records the window.
 */
#include "gui/VYAppGlobals.h"

QString vyOrgnizationName;
QString vyApplicationName;
QString userInfoDir;
QTranslator myappTranslator;
QString strWindowTitle;

VYPlayWidget* arrWidgetPlay[VY_TILE_COUNT] = {};
int selectWidget = -1;
int speakWidget = -1;
std::atomic<int> listenWidget{-1};
int oldWidgetNum = -1;
bool bEmitSignal = false;
QPen idtimePen;
std::atomic<Widget*> g_pWidget{nullptr};
QRect arrWidgetRect[VY_TILE_COUNT];
QPoint cursorPoint(0, 0);
