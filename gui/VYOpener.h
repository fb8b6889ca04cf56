#pragma once
// Opens a file, a folder or a help document with the desktop's default
// application. Tests replace the opener to see what would have been opened.

#include <QString>

#include <functional>

using VYOpenerFn = std::function<bool(const QString& path)>;

// QDesktopServices::openUrl(QUrl::fromLocalFile(path)) unless replaced.
bool openExternal(const QString& path);
// Replaces the opener; an empty function puts the desktop's back.
void setOpener(VYOpenerFn opener);
