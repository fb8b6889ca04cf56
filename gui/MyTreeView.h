// A device tree view that opens the current item on Return or Enter as a
// double click would.
#pragma once

#include <QTreeView>

class MyTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit MyTreeView(QWidget* parent = nullptr);

protected:
    // Emits doubleClicked(currentIndex()), an invalid index included.
    void keyPressEvent(QKeyEvent* event) override;
};
