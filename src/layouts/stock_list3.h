#pragma once

#include "layouts/form_recordset_layout.h"

// The price list of one brand (StockList3): the brand's name in a box with the "Price"
// heading and the currency, then its items (level3) with their selling prices. Reads the brand
// dialog's IBRst and closes it when its preview closes.
class StockList3 : public FormRecordsetLayout {
public:
    explicit StockList3(Recordset& source);

protected:
    void initializeCaptions() override;
};
