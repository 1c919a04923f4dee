#pragma once

#include <QWidget>

// A document window that is not built yet: it remembers which document it was asked to show.
class FakeDocumentWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    qint64 shown = 0;

public slots:
    void LoadDocument();
};
