#pragma once

#include "layouts/catalogue_chart.h"

// The chart of inventory items (StockList1), with the number of items of each category.
class StockList1 : public CatalogueChart {
public:
    explicit StockList1(Recordset& source);
};
