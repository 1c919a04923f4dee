#pragma once

#include "documents/order_tracking.h"

// Purchase orders (type 92) against the stock-moving gate passes in and purchase bills that
// name the order's number in their "Purchase Order No." (D2) and the order's vendor.
const OrderTrackingKind& purchaseOrderTracking();

// Purchase order tracking (PurchaseOrdersTracking); prints POTrack.
class PurchaseOrdersTracking : public OrderTracking {
    Q_OBJECT
public:
    explicit PurchaseOrdersTracking(QWidget* parent = nullptr);

    Recordset& POTrackingRst() { return trackingList(); }
};
