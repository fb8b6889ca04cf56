#include "gui/dialogs/videosearch.h"

VideoSearch::VideoSearch(QWidget* parent) : QDialog(parent) {}
