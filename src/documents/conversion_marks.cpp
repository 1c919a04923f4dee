/*
 * Lays out a caption label and one or two mark labels in a row on the window, closed by a stretch,
 * and starts with every mark empty.
 */
#include "documents/conversion_marks.h"

#include <QLabel>

ConversionMarks::ConversionMarks(QWidget* window, int marks)
{
    ConvLbl = new QLabel(QStringLiteral("Converted To:"), window);
    ConvLbl->setObjectName(QStringLiteral("ConvLbl"));
    ConvLbl1 = new QLabel(window);
    ConvLbl1->setObjectName(QStringLiteral("ConvLbl1"));
    addWidget(ConvLbl);
    addWidget(ConvLbl1);
    if (marks > 1) {
        ConvLbl2 = new QLabel(window);
        ConvLbl2->setObjectName(QStringLiteral("ConvLbl2"));
        addWidget(ConvLbl2);
    }
    addStretch(1);
    clear();
}

void ConversionMarks::showMarks(const QString& first, const QString& second)
{
    ConvLbl1->setText(first);
    if (ConvLbl2)
        ConvLbl2->setText(second);
    // Without ConvLbl2 a second mark is ignored and cannot show the caption.
    ConvLbl->setVisible(!first.isEmpty() || (ConvLbl2 && !second.isEmpty()));
}
