#pragma once

#include "layouts/add_inv_adjustment.h"

// The voucher of a stock-reduced document (ReduceInventory): the stock voucher with its own
// title and the quantity taken out (stockout).
class RedInvAdjustment : public StockVoucher {
public:
    static Kind kind();
    explicit RedInvAdjustment(const QWidget* window) : StockVoucher(kind(), window) {}
    explicit RedInvAdjustment(VoucherHeader header) : StockVoucher(kind(), std::move(header)) {}
};
