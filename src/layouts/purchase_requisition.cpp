/*
 * Supplies the note voucher's settings for a purchase requisition: the required-by date from D1Dt
 * into D1Date, the location from LocationList, quantities from stockin, and amounts off.
 */
#include "layouts/purchase_requisition.h"

PurchaseRequisition::Kind PurchaseRequisition::kind()
{
    Kind k;
    k.caption = QStringLiteral("Purchase Requisition");
    k.title = QStringLiteral("PURCHASE REQUISITION");
    k.referenceCaption = QStringLiteral("Required By Date");
    k.referenceControl = QStringLiteral("D1Date");
    k.referenceBox = QStringLiteral("D1Dt");
    k.locationCaption = QStringLiteral("Location");
    k.locationControl = QStringLiteral("LocTxt");
    k.locationBox = QStringLiteral("LocationList");
    k.quantityField = QStringLiteral("stockin");
    k.amounts = false;
    return k;
}
