#pragma once
// A modal runner for tests: every dialog, box, menu, file and colour dialog
// is recorded and answered from a script instead of waiting for a user.
// Constructing one installs it; destroying it puts the real runner back.
// A run without a scripted answer is rejected (dialogs), cancelled (files,
// colours) or closed (menus) and counted in unanswered.

#include <QColor>
#include <QList>
#include <QMessageBox>
#include <QStringList>

#include <deque>
#include <functional>

#include "gui/VYModalRunner.h"

struct ModalRecord {
    enum Kind { MessageBox, Dialog, Menu, FileDialog, ColorDialog };
    Kind kind = Dialog;
    QString className;            // of the dialog or menu
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;                // window title, menu title, caption
    QString text;
    QString informativeText;
    Qt::TextFormat textFormat = Qt::AutoText;
    Qt::TextFormat informativeFormat = Qt::AutoText;
    QStringList buttons;          // a box's buttons, a menu's action texts
    VYFileDialogKind fileKind = VYFileDialogKind::OpenFileName;
    QString dir;
    QString filter;
};

class ScriptedModalRunner : public VYModalRunner {
public:
    using DialogAnswer = std::function<int(QDialog* dialog)>;

    ScriptedModalRunner();
    ~ScriptedModalRunner() override;

    // Next dialog or box: any answer; its result is the run's result.
    void answer(DialogAnswer fn);
    // Next box: click the button with this text.
    void clickButton(const QString& text);
    // Next dialog or box: press Escape.
    void pressEscape();
    // Next dialog: accept (1) or reject (0).
    void accept();
    void reject();
    // Next menu: trigger the action with this text (empty: close it).
    void chooseAction(const QString& text);
    // Next file dialog: this path (empty: cancelled).
    void answerFile(const QString& path);
    // Next colour dialog: this colour (invalid: cancelled).
    void answerColor(const QColor& color);

    QList<ModalRecord> records;
    int unanswered = 0;

    int execDialog(QDialog* dialog) override;
    QAction* execMenu(QMenu* menu, const QPoint& pos) override;
    QString fileDialog(VYFileDialogKind kind, QWidget* parent, const QString& caption, const QString& dir,
                       const QString& filter) override;
    QColor colorDialog(const QColor& initial, QWidget* parent, const QString& title,
                       QColorDialog::ColorDialogOptions options) override;

private:
    std::deque<DialogAnswer> m_dialogs;
    std::deque<QString> m_menus;
    std::deque<QString> m_files;
    std::deque<QColor> m_colors;
};
