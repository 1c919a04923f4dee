#pragma once

#include "data/recordset.h"
#include "layouts/voucher_layout.h"

// The printed production run, "PRODUCTION & ASSEMBLY NOTE", landscape: the company's name,
// the run's number, date and location, and per line its code and name with its figures under
// INPUTS (a component: Qty, unit, Rate, grossamt) or PRODUCTION OUTPUT (a product: Qtyout,
// unitout, Rateout, grossamtout); after the last line the material cost (the sum of
// valueout), labour, overheads, the outsourcing party and charges, and the total value of the
// goods manufactured (the sum of valuein), the remarks and three signatures. Its lines are
// the rows of printRows(), handed over in VoucherRst. Reads the window's DocNo, TrDate,
// LocationList, PartyList, Desc, TotL, TotFOH, TotOS and CancelOption.
class ProdAssembly : public VoucherLayout {
public:
    explicit ProdAssembly(const QWidget* window);

    // The print rows of the saved run `tranNo`: one row per line, the products first in
    // Serial order, then the components by ascending quantity (equal ones in Serial order).
    static Recordset printRows(qint64 tranNo);
};
