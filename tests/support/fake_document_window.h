#pragma once

#include <QWidget>

// A document window that is not built yet: it remembers which document it was asked to show.
class FakeDocumentWindow : public QWidget {
    Q_OBJECT
public:
    // Like a real document window, one made for a drill-down shows its document at once.
    explicit FakeDocumentWindow(QWidget* parent = nullptr);
    qint64 shown = 0;

public slots:
    void LoadDocument();
};
