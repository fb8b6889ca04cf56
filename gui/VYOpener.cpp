/*
 * Routes openExternal through a replaceable function and falls back to QDesktopServices when none
 * is set.
 */
#include "gui/VYOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
VYOpenerFn& opener()
{
    static VYOpenerFn fn;
    return fn;
}
}  // namespace

bool openExternal(const QString& path)
{
    if (opener())
        return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setOpener(VYOpenerFn fn)
{
    opener() = std::move(fn);
}
