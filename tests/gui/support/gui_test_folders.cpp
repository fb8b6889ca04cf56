/*
 * Creates config, data and runtime folders under one QTemporaryDir root and points the XDG
 * variables at them, so paths derived from those variables resolve inside the root. The most
 * recently constructed instance is the one current() returns.
 */
#include "gui/support/gui_test_folders.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <sys/stat.h>

namespace {
GuiTestFolders* g_current = nullptr;
}

GuiTestFolders::GuiTestFolders() : m_root(QDir::tempPath() + QStringLiteral("/vygui-XXXXXX"))
{
    QDir().mkpath(configDir());
    QDir().mkpath(dataDir());
    QDir().mkpath(runtimeDir());
    ::chmod(QFile::encodeName(runtimeDir()).constData(), 0700);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataDir()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir()));
    // Offscreen is chosen only when no platform is set, so a caller's own choice stands.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_current = this;
}

GuiTestFolders::~GuiTestFolders()
{
    // The pointer is cleared only while it still names this instance, so destroying an older
    // instance leaves a newer one current.
    if (g_current == this)
        g_current = nullptr;
}

QString GuiTestFolders::settingsText() const
{
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

GuiTestFolders* GuiTestFolders::current()
{
    return g_current;
}
