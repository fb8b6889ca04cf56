#pragma once
// Stand-in of the Video Search dialog until the dialog itself is built.
#include <QDialog>

class VideoSearch : public QDialog {
    Q_OBJECT
public:
    explicit VideoSearch(QWidget* parent = nullptr);
};
