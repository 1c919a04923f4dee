#pragma once

#include "data/recordset.h"
#include "report/report_layout.h"

#include <QDate>
#include <QRect>
#include <QString>
#include <optional>

// What the item ledger shows above and below its lines when it prints them.
struct StockBinHeader {
    QString itemCode;
    QString itemName;
    bool period = false;
    QDate from;
    QDate to;
    bool location = false;
    QString locationName;
    QString broughtForwardCaption;        // "Balance Brought Forward" or empty
    std::optional<double> broughtForward; // none when the ledger shows none
    double closing = 0;
    QDate today = QDate::currentDate();
};

// The single-item bin card (StockBinRpt): the ledger's lines with their running balance, the
// brought-forward balance at the top of every page, and the totals and closing balance.
class StockBinRpt : public ReportLayout {
public:
    StockBinRpt(StockBinHeader header, Recordset bin);
    void DataReport_Initialize() override;

private:
    StockBinHeader m_header;
    Recordset m_bin;
};

// The columns the bin cards share (left edge and width in twips).
struct BinColumn {
    int left;
    int width;
};
namespace BinColumns {
constexpr BinColumn Date{0, 1152};
constexpr BinColumn Document{1152, 1008};
constexpr BinColumn Party{2160, 3024};
constexpr BinColumn In{5184, 1440};
constexpr BinColumn Out{6624, 1440};
constexpr BinColumn Balance{8064, 1455};
constexpr BinColumn Unit{9504, 570};
constexpr int Width = 10074;
} // namespace BinColumns

// A cell of a bin card's column, `top` twips down the section.
inline QRect binCell(const BinColumn& column, int top, int height = 250)
{
    return {column.left, top, column.width, height};
}

// The column captions of a bin card ("Date" ... "Unit") in `section`, `top` twips down.
void addBinCaptions(ReportSection& section, int top);
// The fields of a card's line, quantities in `quantityFormat`, read from the child `member`.
void addBinLine(ReportSection& detail, const QString& quantityFormat, const QString& member = {});

// "Ledger For The Period Ended On  <today>" or "Ledger For The Period From  <from>  To  <to>".
QString binPeriodCaption(bool period, const QDate& from, const QDate& to, const QDate& today);
