/*
 * Configures PartyVoucher for an outward gate pass. The GatePass body prints quantities and
 * packing, with no amounts. It has a "To: M/s" party row and five reference rows. Quantities come
 * from the stockout field.
 */
#include "layouts/ogp.h"

OGP::Kind OGP::kind()
{
    Kind k;
    k.caption = QStringLiteral("Outwards Gate Pass");
    k.title = QStringLiteral("OUTWARDS GATE PASS");
    k.body = Body::GatePass;
    k.partyCaption = QStringLiteral("To: M/s");
    // All five references, the dates included, are copied as text, so they print exactly as typed
    // in the window.
    k.references = {{QStringLiteral("Purchase Order No."), QStringLiteral("D1Txt"),
                     QStringLiteral("D1"), BoxFormat::Text},
                    {QStringLiteral("Purchase Order Date"), QStringLiteral("D1DtTxt"),
                     QStringLiteral("D1Dt"), BoxFormat::Text},
                    {QStringLiteral("Delivery Challan No."), QStringLiteral("D2Txt"),
                     QStringLiteral("D2"), BoxFormat::Text},
                    {QStringLiteral("Delivery Challan Date"), QStringLiteral("D2DtTxt"),
                     QStringLiteral("D2Dt"), BoxFormat::Text},
                    {QStringLiteral("Time of Supply"), QStringLiteral("SupLbl"),
                     QStringLiteral("SupplyTime"), BoxFormat::Text}};
    k.quantityField = QStringLiteral("stockout");
    return k;
}
