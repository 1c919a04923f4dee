/*
 * Supplies the party voucher's settings for a purchase bill: captions, "From: M/s", five reference
 * rows and quantities from stockin. The other settings keep Kind's defaults, such as the Amounts
 * body.
 */
#include "layouts/purchase_bill.h"

PurchaseBill::Kind PurchaseBill::kind()
{
    Kind k;
    k.caption = QStringLiteral("Purchase Bill");
    k.title = QStringLiteral("PURCHASE INVOICE");
    k.numberCaption = QStringLiteral("Purchase No.");
    k.dateCaption = QStringLiteral("Purchase Date");
    k.partyCaption = QStringLiteral("From: M/s");
    // Each row is caption, control and window box. Terms fills the control Nature, and both dates
    // are copied as Text, so they print exactly as typed.
    k.references = {{QStringLiteral("Terms of Payment"), QStringLiteral("Nature"),
                     QStringLiteral("Terms"), BoxFormat::Text},
                    {QStringLiteral("Vendor Invoice No."), QStringLiteral("D1Txt"),
                     QStringLiteral("D1"), BoxFormat::Text},
                    {QStringLiteral("Vendor Invoice Date"), QStringLiteral("D1DtTxt"),
                     QStringLiteral("D1Dt"), BoxFormat::Text},
                    {QStringLiteral("Purchase Order No."), QStringLiteral("D2Txt"),
                     QStringLiteral("D2"), BoxFormat::Text},
                    {QStringLiteral("Purchase Order Date"), QStringLiteral("D2DtTxt"),
                     QStringLiteral("D2Dt"), BoxFormat::Text}};
    k.quantityField = QStringLiteral("stockin");
    return k;
}
