/*
 * Supplies the note voucher's settings for a production note: the reference from D1 printed in
 * control D1, the location from LocationList1 captioned "Issued From", and quantities from
 * stockin.
 */
#include "layouts/production_note.h"

ProductionNote::Kind ProductionNote::kind()
{
    Kind k;
    k.caption = QStringLiteral("Production Note");
    k.title = QStringLiteral("PRODUCTION NOTE");
    k.referenceCaption = QStringLiteral("Reference No.");
    k.referenceControl = QStringLiteral("D1");
    k.referenceBox = QStringLiteral("D1");
    k.locationCaption = QStringLiteral("Issued From");
    k.locationControl = QStringLiteral("LocTxtFrom");
    k.locationBox = QStringLiteral("LocationList1");
    k.quantityField = QStringLiteral("stockin");
    return k;
}
