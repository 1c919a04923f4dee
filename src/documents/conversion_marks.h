#pragma once

#include <QHBoxLayout>

class QLabel;
class QWidget;

// "Converted To:" and the marks the conversions wrote on a source document (text9, text10),
// shown only when there is one. A window converted into one kind of document only shows the
// one mark (ConvLbl1; ConvLbl2 is then not made).
class ConversionMarks : public QHBoxLayout {
public:
    explicit ConversionMarks(QWidget* window, int marks = 2);

    void showMarks(const QString& first, const QString& second);
    void showMark(const QString& mark) { showMarks(mark, {}); }
    void clear() { showMarks({}, {}); }

    QLabel* ConvLbl;
    QLabel* ConvLbl1;
    QLabel* ConvLbl2 = nullptr;
};
