#pragma once
// Every modal run of the GUI goes through one runner: message boxes and
// dialogs (exec), file and colour dialogs, and popup menus. The program uses
// the real one; tests install a runner that scripts the answers and records
// what was shown.

#include <QColor>
#include <QColorDialog>
#include <QPoint>
#include <QString>

class QAction;
class QDialog;
class QMenu;
class QWidget;

enum class VYFileDialogKind {
    ExistingDirectory,
    OpenFileName,
    SaveFileName,
};

class VYModalRunner {
public:
    virtual ~VYModalRunner() = default;
    // Runs the dialog (a QMessageBox too) modally; its exec() result.
    virtual int execDialog(QDialog* dialog) = 0;
    // Pops the menu up at pos; the chosen action or null.
    virtual QAction* execMenu(QMenu* menu, const QPoint& pos) = 0;
    // The chosen path, empty when cancelled.
    virtual QString fileDialog(VYFileDialogKind kind, QWidget* parent, const QString& caption,
                               const QString& dir, const QString& filter) = 0;
    // The chosen colour, invalid when cancelled.
    virtual QColor colorDialog(const QColor& initial, QWidget* parent, const QString& title,
                               QColorDialog::ColorDialogOptions options) = 0;
};

// The runner in use; the real one unless a test installed another.
VYModalRunner& modalRunner();
// Installs runner (not owned); null puts the real one back. GUI thread only.
void setModalRunner(VYModalRunner* runner);

// Shorthands over modalRunner().
int runDialog(QDialog* dialog);
QAction* runMenu(QMenu* menu, const QPoint& pos);
QString runFileDialog(VYFileDialogKind kind, QWidget* parent, const QString& caption,
                      const QString& dir = QString(), const QString& filter = QString());
QColor runColorDialog(const QColor& initial, QWidget* parent = nullptr, const QString& title = QString(),
                      QColorDialog::ColorDialogOptions options = QColorDialog::ColorDialogOptions());
