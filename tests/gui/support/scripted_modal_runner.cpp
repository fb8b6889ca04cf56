/*
 * Stands in as the modal runner. Every dialog, menu, file or colour request is first appended to
 * records and then answered from its own first-in, first-out queue. The script methods only push
 * onto these four queues, and each run pops the front of its kind. When a run finds its queue
 * empty, it gives the cancelling answer and adds one to unanswered.
 */
#include "gui/support/scripted_modal_runner.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QtTest/QtTest>

ScriptedModalRunner::ScriptedModalRunner()
{
    setModalRunner(this);
}

ScriptedModalRunner::~ScriptedModalRunner()
{
    setModalRunner(nullptr);
}

void ScriptedModalRunner::answer(DialogAnswer fn)
{
    m_dialogs.push_back(std::move(fn));
}

void ScriptedModalRunner::clickButton(const QString& text)
{
    answer([text](QDialog* dialog) {
        // The button is matched by exact text among every descendant button, and the dialog's
        // result is read after the click.
        const auto buttons = dialog->findChildren<QAbstractButton*>();
        for (QAbstractButton* b : buttons) {
            if (b->text() == text) {
                b->click();
                return dialog->result();
            }
        }
        // When no button matches, the test fails and the dialog is rejected so that the run still
        // returns.
        QTest::qFail(qPrintable(QStringLiteral("no button \"%1\" to click").arg(text)), __FILE__, __LINE__);
        dialog->reject();
        return dialog->result();
    });
}

void ScriptedModalRunner::pressEscape()
{
    answer([](QDialog* dialog) {
        // The dialog's own key handling decides the result, so the answer is whatever Escape does
        // to it.
        QTest::keyClick(dialog, Qt::Key_Escape);
        return dialog->result();
    });
}

void ScriptedModalRunner::accept()
{
    answer([](QDialog* dialog) {
        dialog->accept();
        return dialog->result();
    });
}

void ScriptedModalRunner::reject()
{
    answer([](QDialog* dialog) {
        dialog->reject();
        return dialog->result();
    });
}

void ScriptedModalRunner::chooseAction(const QString& text)
{
    m_menus.push_back(text);
}

void ScriptedModalRunner::answerFile(const QString& path)
{
    m_files.push_back(path);
}

void ScriptedModalRunner::answerColor(const QColor& color)
{
    m_colors.push_back(color);
}

int ScriptedModalRunner::execDialog(QDialog* dialog)
{
    ModalRecord r;
    // The run is recorded before it is answered, so unanswered runs also appear in records.
    r.className = QString::fromLatin1(dialog->metaObject()->className());
    r.title = dialog->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        r.kind = ModalRecord::MessageBox;
        r.icon = box->icon();
        r.text = box->text();
        r.informativeText = box->informativeText();
        r.textFormat = box->textFormat();
        // The informative label is found by its object name inside QMessageBox, and its format is
        // taken only when that label exists.
        if (auto* info = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            r.informativeFormat = info->textFormat();
        for (QAbstractButton* b : box->buttons())
            r.buttons << b->text();
    }
    records << r;

    // Shown as exec() would show it, so key handling and show events run.
    dialog->setResult(0);
    dialog->show();
    int result;
    if (m_dialogs.empty()) {
        ++unanswered;
        dialog->reject();
        result = dialog->result();
    } else {
        DialogAnswer fn = std::move(m_dialogs.front());
        m_dialogs.pop_front();
        result = fn(dialog);
    }
    // An answer that leaves the dialog open is hidden here, so no shown dialog outlives the run.
    if (dialog->isVisible())
        dialog->hide();
    return result;
}

QAction* ScriptedModalRunner::execMenu(QMenu* menu, const QPoint&)
{
    ModalRecord r;
    r.kind = ModalRecord::Menu;
    r.className = QString::fromLatin1(menu->metaObject()->className());
    r.title = menu->title();
    // Separators are skipped, so buttons holds only the texts of real entries.
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            r.buttons << a->text();
    }
    records << r;
    if (m_menus.empty()) {
        ++unanswered;
        return nullptr;
    }
    const QString text = m_menus.front();
    // The scripted entry is used up even when nothing matches.
    m_menus.pop_front();
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator() && a->isEnabled() && a->text() == text) {
            // A real menu triggers the action it returns.
            a->trigger();
            return a;
        }
    }
    // When no enabled action has the text, the menu acts as closed. An empty text normally ends up
    // here.
    return nullptr;
}

QString ScriptedModalRunner::fileDialog(VYFileDialogKind kind, QWidget*, const QString& caption,
                                        const QString& dir, const QString& filter)
{
    ModalRecord r;
    r.kind = ModalRecord::FileDialog;
    r.fileKind = kind;
    r.title = caption;
    r.dir = dir;
    r.filter = filter;
    records << r;
    if (m_files.empty()) {
        ++unanswered;
        // An empty path reads as a cancelled file dialog.
        return QString();
    }
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

QColor ScriptedModalRunner::colorDialog(const QColor&, QWidget*, const QString& title,
                                        QColorDialog::ColorDialogOptions)
{
    ModalRecord r;
    r.kind = ModalRecord::ColorDialog;
    r.title = title;
    records << r;
    if (m_colors.empty()) {
        ++unanswered;
        // An invalid colour reads as a cancelled colour dialog.
        return QColor();
    }
    const QColor c = m_colors.front();
    m_colors.pop_front();
    return c;
}
