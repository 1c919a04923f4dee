/*
 * Fills the Kind that InventoryIssue passes to NoteVoucher: captions, title, the control and box
 * names for the requisition number and issuing location, and stockout as quantity field.
 */
#include "layouts/inventory_issue.h"

InventoryIssue::Kind InventoryIssue::kind()
{
    Kind k;
    k.caption = QStringLiteral("Inventory Issue Note");
    k.title = QStringLiteral("INVENTORY ISSUE NOTE");
    k.referenceCaption = QStringLiteral("Requisition No.");
    k.referenceControl = QStringLiteral("D1");
    k.referenceBox = QStringLiteral("D1");
    k.locationCaption = QStringLiteral("Issued From");
    k.locationControl = QStringLiteral("LocTxtFrom");
    k.locationBox = QStringLiteral("LocationList1");
    k.quantityField = QStringLiteral("stockout");
    return k;
}
