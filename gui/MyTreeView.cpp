#include "gui/MyTreeView.h"

#include <QKeyEvent>

MyTreeView::MyTreeView(QWidget* parent) : QTreeView(parent) {}

void MyTreeView::keyPressEvent(QKeyEvent* event) {
    QTreeView::keyPressEvent(event);
    // Key_Return and Key_Enter differ only in the lowest bit.
    if ((event->key() & ~1) == Qt::Key_Return) emit doubleClicked(currentIndex());
}
