#pragma once

#include "analysis/document_filter.h"
#include "data/recordset.h"

// The side's bills or invoices and returns not cancelled (the tax kinds never), one row per
// document narrowed by the filter, in date order and then by number (sale) or the vendor's
// number as text (purchase): TranNo, TranType, TranDate, D1, Text1, TranRefShort, EmpName,
// TotAmount, TotCarriage, TotDiscount, TotExTax (less carriage, and on the purchase side
// less the taxes) and TotGross (TotExTax plus the discount), each negated for a return.
Recordset reportRows(const TradeSide& side, const DocumentFilter& filter);

// The five sums of a report's rows (TotGross, TotDiscount, TotExTax, TotCarriage,
// TotAmount); an empty amount adds nothing.
struct ReportTotals {
    double gross = 0;
    double discount = 0;
    double exTax = 0;
    double carriage = 0;
    double amount = 0;
};
ReportTotals reportTotals(const Recordset& rows);

// The side's second order after the date, on Transactions under alias t.
QString documentOrder(const TradeSide& side);
// "CASE WHEN t.TranType = <return> THEN -(x) ELSE x END": a figure net of returns.
QString signedByType(const TradeSide& side, const QString& expression);
