#pragma once
// Replaces the desktop opener while it lives and keeps the paths asked for.

#include <QStringList>

#include "gui/VYOpener.h"

class RecordingOpener {
public:
    explicit RecordingOpener(bool result = true)
    {
        setOpener([this, result](const QString& path) {
            opened << path;
            return result;
        });
    }
    ~RecordingOpener() { setOpener(VYOpenerFn()); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    QStringList opened;
};
