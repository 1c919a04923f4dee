#pragma once

#include "layouts/add_inv_adjustment.h"

// The voucher of a stock transfer (InventoryTransfers): the stock voucher with "Transfer From"
// and "Transfer To" (the window's LocationList1 and LocationList2) in place of the one
// location, and the quantity of the source rows (stockout).
class InvTransfer : public StockVoucher {
public:
    static Kind kind();
    explicit InvTransfer(const QWidget* window) : StockVoucher(kind(), window) {}
    explicit InvTransfer(VoucherHeader header) : StockVoucher(kind(), std::move(header)) {}
};
