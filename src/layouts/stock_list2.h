#pragma once

#include "layouts/catalogue_chart.h"

// The price list of the catalogue (StockList2): the chart with each item's selling price in
// the currency shown beside it and over the column.
class StockList2 : public CatalogueChart {
public:
    explicit StockList2(Recordset& source);

protected:
    void initializeCaptions() override;
};
