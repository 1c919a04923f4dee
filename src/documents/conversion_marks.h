#pragma once

#include <QHBoxLayout>

class QLabel;
class QWidget;

// "Converted To:" and the marks the conversions wrote on a source document (text9, text10),
// shown only when there is one.
class ConversionMarks : public QHBoxLayout {
public:
    explicit ConversionMarks(QWidget* window);

    void showMarks(const QString& first, const QString& second);
    void clear() { showMarks({}, {}); }

    QLabel* ConvLbl;
    QLabel* ConvLbl1;
    QLabel* ConvLbl2;
};
