/*
 * Configures PartyVoucher for a purchase return. The vendor appears under "To: M/s", followed by
 * the payment terms, then the purchase and vendor-invoice numbers with their dates. The paid row
 * of the totals reads "Amount Received". Quantities come from the stockout field.
 */
#include "layouts/p_return.h"

PReturn::Kind PReturn::kind()
{
    Kind k;
    k.caption = QStringLiteral("Purchase Return");
    k.title = QStringLiteral("PURCHASE RETURN");
    k.partyCaption = QStringLiteral("To: M/s");
    // The two dates are copied with BoxFormat::Date, while the numbers and terms print as typed.
    k.references = {{QStringLiteral("Terms of Payment"), QStringLiteral("Nature"),
                     QStringLiteral("Terms"), BoxFormat::Text},
                    {QStringLiteral("Purchase No."), QStringLiteral("D2Txt"), QStringLiteral("D2"),
                     BoxFormat::Text},
                    {QStringLiteral("Purchase Date"), QStringLiteral("D2DtTxt"),
                     QStringLiteral("D2Dt"), BoxFormat::Date},
                    {QStringLiteral("Vendor Invoice No."), QStringLiteral("D1Txt"),
                     QStringLiteral("D1"), BoxFormat::Text},
                    {QStringLiteral("Vendor Invoice Date"), QStringLiteral("D1DtTxt"),
                     QStringLiteral("D1Dt"), BoxFormat::Date}};
    // With the description row, PartyVoucher places the cancelled mark, bar and headings lower.
    k.description = true;
    k.quantityField = QStringLiteral("stockout");
    k.paidCaption = QStringLiteral("Amount Received  ");
    return k;
}
