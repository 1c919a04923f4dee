#pragma once

#include "documents/order_tracking.h"

// Sale orders (type 93) against the stock-moving gate passes out, invoices (with and without
// tax) and delivery challans that carry the order's customer reference (D1) and its customer.
const OrderTrackingKind& saleOrderTracking();

// Sale order tracking (SaleOrdersTracking); prints SOTrack.
class SaleOrdersTracking : public OrderTracking {
    Q_OBJECT
public:
    explicit SaleOrdersTracking(QWidget* parent = nullptr);

    Recordset& SOTrackingRst() { return trackingList(); }
};
