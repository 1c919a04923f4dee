#pragma once

#include <QColor>
#include <QString>

class ReportSection;

// What every list and report layout prints at the foot of its pages: a rule across the
// width, "Date %d" at the left (PrintDateLbl), "Page  %p  of  %P" in the middle (PageNoLbl)
// and the printed-by label (PrintByLbl) at the right.
void addListPageFooter(ReportSection& footer, int width, const QString& ruleName,
                       const QColor& ruleColor);
// "Printed By: " and the logged-in user's name.
QString printedByCaption();
