#pragma once

#include "data/recordset.h"
#include "report/report_layout.h"

#include <QDate>
#include <QString>

// The analysis window's choices as the printed analysis shows them.
struct ItemAnalysisHeader {
    QString itemName;
    bool period = false;
    QDate from;
    QDate to;
};

// The printed item analysis of either side (AppState::SaleOrPurchase: 1 purchase, 3 sale):
// the window's analysis lines, returns in parentheses, and the net sums. The recordset stays
// the window's: the layout neither closes nor keeps it.
class PurchSaleAnalysis : public ReportLayout {
public:
    PurchSaleAnalysis(ItemAnalysisHeader header, const Recordset& analysis);

    void DataReport_Initialize() override;

private:
    ItemAnalysisHeader m_header;
    Recordset m_analysis;
};

// "For The Period Ended On  " today, or "For The Period From  " from "  To  " to, each date
// as "mmmm dd, yyyy": the period line of the analysis, register and summary prints.
QString periodLine(bool period, const QDate& from, const QDate& to);
