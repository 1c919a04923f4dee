/*
 * Supplies the stock voucher's caption, printed title and quantity field, stockout.
 */
#include "layouts/red_inv_adjustment.h"

RedInvAdjustment::Kind RedInvAdjustment::kind()
{
    return {QStringLiteral("Reduce Inventory Adjustment"), QStringLiteral("REDUCE INVENTORY ADJUSTMENT"),
            QStringLiteral("stockout"), false};
}
