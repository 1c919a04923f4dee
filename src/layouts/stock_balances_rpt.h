#pragma once

#include "data/recordset.h"
#include "report/report_layout.h"

#include <QDate>
#include <QString>

// The stock balances window's choices as the balance reports print them.
struct StockBalancesHeader {
    QDate from;
    QDate to;
    bool brand = false;
    QString brandName;
    bool location = false;
    QString locationName;
};

// The four stock balance reports. Grouped: categories (Level1), sub-categories (level2) and
// items (level3), with sums per sub-category and category. Range: one flat list with the sums
// of all rows. "With values" adds cost and value (and, grouped, the total value of stock).
// The layout prints the window's StockBalances2 and closes it when its preview closes.
class StockBalancesReport : public ReportLayout {
public:
    enum Shape { Grouped, Range };
    StockBalancesReport(Shape shape, bool withValues, StockBalancesHeader header, Recordset& data);

    void DataReport_Initialize() override;
    void DataReport_Terminate() override;

private:
    void addColumnCaptions(ReportSection& section, int top);
    void addSums(ReportSection& section, const QString& prefix, int top);

    Shape m_shape;
    bool m_values;
    StockBalancesHeader m_header;
    Recordset& m_data;
};

// Grouped, quantities.
class StockBalRpt : public StockBalancesReport {
public:
    StockBalRpt(StockBalancesHeader header, Recordset& data)
        : StockBalancesReport(Grouped, false, std::move(header), data)
    {
    }
};
// Grouped, with values.
class StockBalRpt2 : public StockBalancesReport {
public:
    StockBalRpt2(StockBalancesHeader header, Recordset& data)
        : StockBalancesReport(Grouped, true, std::move(header), data)
    {
    }
};
// Range, quantities.
class StockBalRptRange : public StockBalancesReport {
public:
    StockBalRptRange(StockBalancesHeader header, Recordset& data)
        : StockBalancesReport(Range, false, std::move(header), data)
    {
    }
};
// Range, with values.
class StockBalRptRange2 : public StockBalancesReport {
public:
    StockBalRptRange2(StockBalancesHeader header, Recordset& data)
        : StockBalancesReport(Range, true, std::move(header), data)
    {
    }
};
