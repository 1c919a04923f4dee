/*
 * Gives StockVoucher the transfer's caption, title, quantity field stockout and flag.
 */
#include "layouts/inv_transfer.h"

InvTransfer::Kind InvTransfer::kind()
{
    return {QStringLiteral("Inventory Transfer"), QStringLiteral("INVENTORY TRANSFER"), QStringLiteral("stockout"),
            true};
}
