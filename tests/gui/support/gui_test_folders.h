#pragma once
// Temporary folders for a GUI test process: the settings store, the data
// folder and the runtime folder all live under one temporary root, so a test
// can read the settings file and leaves nothing behind. Must exist before the
// application object and the first QSettings.

#include <QString>
#include <QTemporaryDir>

class GuiTestFolders {
public:
    GuiTestFolders();
    ~GuiTestFolders();
    GuiTestFolders(const GuiTestFolders&) = delete;
    GuiTestFolders& operator=(const GuiTestFolders&) = delete;

    QString root() const { return m_root.path(); }
    QString configDir() const { return root() + QStringLiteral("/config"); }
    QString dataDir() const { return root() + QStringLiteral("/data"); }
    QString runtimeDir() const { return root() + QStringLiteral("/runtime"); }
    // ~/.config/vy/camtrove.conf of the test.
    QString settingsFile() const { return configDir() + QStringLiteral("/vy/camtrove.conf"); }
    // The settings file's text (empty before the first write).
    QString settingsText() const;

    // The folders of the running test, null outside one.
    static GuiTestFolders* current();

private:
    QTemporaryDir m_root;
};
