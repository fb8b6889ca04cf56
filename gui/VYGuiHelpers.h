#pragma once
// Small helpers shared by the main window and the dialogs.

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// A modal box through the modal runner, titled with the program's name; both
// texts shown as plain text, each paragraph ("\n") of the informative text
// on at most two lines where the screen allows.
// type 1: "Ok"; type 2: "Yes", "No". Returns 0 for "Ok" or "Yes", 1 for "No"
// (also when the box is closed or Escape is pressed).
int popMessageBox(QMessageBox::Icon icon, const QString& text, const QString& informativeText,
                  unsigned type);

// True when text is NOT an IPv4 address: exactly four decimal octets 0-255
// separated by '.', nothing else.
bool checkIPAddress(QString text);

// A file-name part built from a device id or user name: keeps [A-Za-z0-9_.-],
// turns every other character and every ".." into "_", never empty.
QString fileNamePart(const QString& text);

// The resource's bytes up to the first NUL as Latin-1; empty when missing.
QString loadStyleSheet(const QString& resource);

// Centres the window on its screen.
void centreWindow(QWidget* window);

// Runs `explain` when the user presses `target` while it is disabled: a
// disabled button takes no click and would otherwise say nothing.
void explainDisabledPress(QWidget* target, std::function<void()> explain);
