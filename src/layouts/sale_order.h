#pragma once

#include "layouts/voucher_layout.h"

// The printed sale order ("SALE ORDER"), always with the company block. Reads from the
// window: DocNo, TrDate, Terms, PartyNameTxt, PartyAddress, PartyTel, D1 (customer's order
// reference), D1Dt (delivery date as typed), AmtWords, CancelOption; from the main window the
// company lines, CurrencySymbol and UName.
class SaleOrder : public VoucherLayout {
public:
    explicit SaleOrder(const QWidget* window);
};
