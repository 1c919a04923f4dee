#pragma once

#include <QDialog>

class QLabel;

// The about box: the program's picture, closed with its close box.
class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);

    QLabel* Picture;
};
