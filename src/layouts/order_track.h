#pragma once

#include "layouts/form_recordset_layout.h"

// The printed order tracking lists: per order line the quantity ordered, supplied and the
// balance, in the order the tracking window built them, on landscape pages. The rows stay
// with the window after the preview: the layout has no terminating step.
class OrderTrack : public FormRecordsetLayout {
public:
    struct Column {
        const char* heading;
        const char* field;
        int left;
        int headingWidth;
        int fieldWidth;
        TextAlign align;
        const char* format;
    };
    // Eight columns: order reference, date, party, item code and name, ordered, supplied,
    // balance.
    using Columns = Column[8];

    OrderTrack(QString caption, const QString& title, const Columns& columns, Recordset& rows);

    void DataReport_Terminate() override {}

protected:
    void initializeCaptions() override;
};

// "Detail of Purchase Order": PurchaseOrdersTracking's POTrackingRst.
class POTrack : public OrderTrack {
public:
    explicit POTrack(Recordset& rows);
};

// "Detail of Sale Order": SaleOrdersTracking's SOTrackingRst.
class SOTrack : public OrderTrack {
public:
    explicit SOTrack(Recordset& rows);
};
