/*
 * Provides the process-wide modal runner. A real implementation forwards each request to the
 * blocking Qt call, a pointer names the runner in use, and the free functions look that pointer up
 * on every call, so a runner installed with setModalRunner takes effect on the next dialog or
 * menu.
 */
#include "gui/VYModalRunner.h"

#include <QDialog>
#include <QFileDialog>
#include <QMenu>

namespace {

class RealModalRunner : public VYModalRunner {
public:
    int execDialog(QDialog* dialog) override { return dialog->exec(); }

    QAction* execMenu(QMenu* menu, const QPoint& pos) override { return menu->exec(pos); }

    QString fileDialog(VYFileDialogKind kind, QWidget* parent, const QString& caption,
                       const QString& dir, const QString& filter) override
    {
        switch (kind) {
        case VYFileDialogKind::ExistingDirectory:
            return QFileDialog::getExistingDirectory(parent, caption, dir);
        case VYFileDialogKind::OpenFileName:
            return QFileDialog::getOpenFileName(parent, caption, dir, filter);
        case VYFileDialogKind::SaveFileName:
            return QFileDialog::getSaveFileName(parent, caption, dir, filter);
        }
        // Reached only for a kind value outside the enumerators; callers read the empty path as a
        // cancelled dialog.
        return QString();
    }

    QColor colorDialog(const QColor& initial, QWidget* parent, const QString& title,
                       QColorDialog::ColorDialogOptions options) override
    {
        return QColorDialog::getColor(initial, parent, title, options);
    }
};

// The real runner lives for the whole program, so the pointer can fall back to it at any time
// without allocating.
RealModalRunner g_realRunner;
VYModalRunner* g_runner = &g_realRunner;

}  // namespace

VYModalRunner& modalRunner()
{
    return *g_runner;
}

void setModalRunner(VYModalRunner* runner)
{
    // Null restores the real runner rather than leaving the pointer empty, so modalRunner() always
    // has an object to return.
    g_runner = runner ? runner : &g_realRunner;
}

int runDialog(QDialog* dialog)
{
    return modalRunner().execDialog(dialog);
}

QAction* runMenu(QMenu* menu, const QPoint& pos)
{
    return modalRunner().execMenu(menu, pos);
}

QString runFileDialog(VYFileDialogKind kind, QWidget* parent, const QString& caption,
                      const QString& dir, const QString& filter)
{
    return modalRunner().fileDialog(kind, parent, caption, dir, filter);
}

QColor runColorDialog(const QColor& initial, QWidget* parent, const QString& title,
                      QColorDialog::ColorDialogOptions options)
{
    return modalRunner().colorDialog(initial, parent, title, options);
}
