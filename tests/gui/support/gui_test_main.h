#pragma once
// Entry of a GUI test program: temporary folders, no GL under X, the
// application object (offscreen), the settings store named as the program
// names it, the gui resources, then the QtTest run with the warning guard in
// place.
//
//   class MyTest : public QObject { Q_OBJECT private slots: ... };
//   VY_GUI_TEST_MAIN(MyTest)
//   #include "my_test.moc"

#include <QApplication>
#include <QtTest/QtTest>

#include "gui/support/gui_test_folders.h"

// Runs the test object under QtTest with the warning guard; nonzero when a
// test failed or a forbidden warning came from another thread.
int vyRunGuiTest(QObject* test, int argc, char** argv);
// Before the application object: under X, Qt is to load no GL driver.
void vyPrepareGuiTestProcess();
// Names the settings store, computes userInfoDir, loads the gui resources.
void vyPrepareGuiTest(QApplication& app);

#define VY_GUI_TEST_MAIN(TestClass)                       \
    int main(int argc, char** argv)                       \
    {                                                     \
        GuiTestFolders vyTestFolders;                     \
        vyPrepareGuiTestProcess();                        \
        QApplication vyTestApp(argc, argv);               \
        vyPrepareGuiTest(vyTestApp);                      \
        TestClass vyTestObject;                           \
        return vyRunGuiTest(&vyTestObject, argc, argv);   \
    }
