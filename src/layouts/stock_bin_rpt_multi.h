#pragma once

#include "data/recordset.h"
#include "report/report_layout.h"

#include <QDate>

// The multi-item bin cards' choices as the cards print them.
struct StockBinMultiHeader {
    bool period = false;
    QDate from;
    QDate to;
    bool newPage = false; // every card starts on a new page
    QDate today = QDate::currentDate();
};

// The multi-item bin cards (StockBinRptMulti): one card per item of MultiBinQry with its lines
// (ChildCmd) and their stored running balance, the totals and the closing balance. The layout
// closes the recordset when its preview closes.
class StockBinRptMulti : public ReportLayout {
public:
    StockBinRptMulti(StockBinMultiHeader header, Recordset& cards);
    void DataReport_Initialize() override;
    void DataReport_Terminate() override;

private:
    StockBinMultiHeader m_header;
    Recordset& m_cards;
};
