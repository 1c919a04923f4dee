#pragma once

#include "data/recordset.h"
#include "data/stock_rules.h"

#include <QList>
#include <QString>

// What tells the tracking of one kind of order from another: which documents are the orders,
// how an order is named, which documents deliver against it and where the quantity stands.
struct OrderTrackingKind {
    int orderType = 0;
    // The order reference as the list shows it (a field of the list and of the order list's
    // bound column), and the expression over the order header `t` that gives it.
    QString orderRefField;
    QString orderRefExpr;
    QString orderListBound;
    // The column of a delivering header that names the order.
    QString deliveryRefColumn;
    // The line column that holds the quantity, on the orders and the deliveries alike.
    QString quantityColumn;
    QList<int> deliveryTypes;
    // Order lines without an item code are listed (and never supplied) or left out.
    bool linesWithoutItem = true;
};

// The choice of the tracking window: an empty value is no filter.
struct OrderTrackingFilter {
    bool byOrder = false;
    QString orderRef;
    bool byItem = false;
    QString itemCode;
};

// One row per line of the orders that are not cancelled, ordered by party, order reference
// (as text) and line: <orderRefField>, TranDate, Serial, ItemCode, ItemName, Text1, QtyOrder,
// QtyOut, Bal. The supplied quantity is what the stock-moving, not cancelled deliveries that
// name the order and the same party carry of the line's item; every line of that item on the
// order shows all of it.
Recordset loadOrderTracking(const OrderTrackingKind& kind, const OrderTrackingFilter& filter);

// The two statements loadOrderTracking runs, each read once: the order lines, then the lines
// of the stock-moving deliveries that name an order of the kind. The lines are matched to the
// deliveries by order reference, party and item code in memory.
struct OrderTrackingQueries {
    SqlFragment orderedLines;
    SqlFragment suppliedLines;
};
OrderTrackingQueries orderTrackingQueries(const OrderTrackingKind& kind,
                                          const OrderTrackingFilter& filter);

// The delivering lines of one order reference and item, whatever party they name, by date:
// TranNo, DocNo, TranDate, TranRefShort, TranType, <deliveryRefColumn>, Text1, Cancel,
// invledger, ItemCode, StockIn, StockOut, Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue.
Recordset loadTrackingDetail(const OrderTrackingKind& kind, const QString& orderRef,
                             const QString& itemCode);

// Every order of the kind, cancelled ones too, in entry order: tranno, the order reference
// (as <orderListBound>), PODesc ("reference  (Dated dd/mm/yyyy) party") and text1.
Recordset loadOrderList(const OrderTrackingKind& kind);
