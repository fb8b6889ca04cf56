#pragma once
// The program's start: single instance, settings store names, data folder,
// language, style sheet, the main window centred and shown, the event loop.
// The executables pass a factory that builds their main window.

#include <QApplication>

class QWidget;

class VYMainWindowFactory {
public:
    virtual ~VYMainWindowFactory() = default;
    // Builds the main window without parent (and records it in g_pWidget).
    virtual QWidget* create() = 0;
    // Starts the client side once the window shows (Widget::initCAMT).
    virtual void start(QWidget* window) = 0;
};

// Runs the program; 0 at once when another instance runs, else the event
// loop's result.
int camtroveMain(int argc, char** argv, VYMainWindowFactory& factory);

// Names the settings store and the application ("vy", "camtrove") and
// computes userInfoDir. Needs the application object.
void vyNameSettingsStore(QCoreApplication& app);

// Reads "PAGE0_sysLanguage"; below 1 it stores the detected index. Loads
// that catalogue into myappTranslator, installs the translator and returns
// the index.
int applyStartLanguage(QCoreApplication& app);

// Makes the resources of the gui library known (static library).
void vyInitGuiResources();
