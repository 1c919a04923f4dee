#pragma once

#include "analysis/document_filter.h"
#include "data/recordset.h"
#include "data/stock_rules.h"

// Every line of one item on the side's bills or invoices (the tax kind included) and returns
// of documents not cancelled, narrowed by the filter, in date and reference order: TranNo,
// TranType, TranRefShort, D1, TranDate, Text1, EmpName, ItemCode, ItemName, Quantity, Unit,
// Rate, GrossAmount, DiscAmount, AmtExclTax. A return line carries its quantity and amounts
// negated, so that every sum over the rows is net of returns. Whether a document moves stock
// plays no part. The code is matched as a value, without regard to case.
SqlFragment itemAnalysisQuery(const TradeSide& side, const QString& itemCode,
                              const DocumentFilter& filter);
Recordset itemAnalysisRows(const TradeSide& side, const QString& itemCode,
                           const DocumentFilter& filter);
