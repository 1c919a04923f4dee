#pragma once

#include "analysis/document_filter.h"
#include "data/recordset.h"
#include "data/stock_rules.h"

// The hierarchical sets the register and summary prints read from AppState::DetailRepRst.
// Every one selects documents not cancelled of the side's two kinds (never the tax kinds),
// narrowed by the filter; whether a document moves stock plays no part.

// Parent rows Types (TranType, TypeName: the invoice kind, then the return kind), each with
// the chapter Details of its documents: TranType, TranDate, TranRefShort, D1, Text1,
// TrAmount, Carriage, TrExclAmount and, net of returns, TotAmount, TotCarriage, TotExTax.
Recordset buildInvoicesSummary(const TradeSide& side, const DocumentFilter& filter);
// Types with Details per party name, address, Text4 and kind, in name order: TotInvoices,
// TotIncAmount, TtlCarriage, TotExcAmount and, net of returns, TotTrAmount, TotCarriage,
// TotExTax.
Recordset buildPartySummary(const TradeSide& side, const DocumentFilter& filter);
// Types with Details per document line: DocNo, D1, TranDate, TranType, Text1, Text4,
// ItemName, Unit, Rate, ItemValue, TotQty (as written) and TotExAmt (net of returns).
Recordset buildRegister(const TradeSide& side, const DocumentFilter& filter);
// Every category but "Service" (Level1, in CatID order, empty ones too) with the chapter
// level3 of its items that were traded: ItemCode, ItemName, Catid, Unit, Quantity and
// ItemValues net of returns, and MinRate, MaxRate, AvgRate over every selected line.
Recordset buildItemsSummary(const TradeSide& side, const DocumentFilter& filter);

// The one statement each of the register and the items summary reads its lines with, in the
// order they are stored (the register: TranNo, DocNo, D1, TranDate, TranType, Text1, Text4,
// ItemName, Unit, Rate, ItemValue and the invoice's and the return's quantity columns; the
// summary: ItemCode, the quantity net of returns, Rate and the value net of returns).
SqlFragment registerLinesQuery(const TradeSide& side, const DocumentFilter& filter);
SqlFragment itemsSummaryLinesQuery(const TradeSide& side, const DocumentFilter& filter);

// The builder of a print button (0 invoices summary, 1 party summary, 2 register, 3 items
// summary).
using RegisterBuilder = Recordset (*)(const TradeSide&, const DocumentFilter&);
RegisterBuilder registerBuilder(int index);
