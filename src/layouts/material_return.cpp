/*
 * Supplies the settings that make NoteVoucher print a material return note. These are the
 * reference number, the location and quantities from the stockin field. It keeps Kind's default of
 * printing amounts.
 */
#include "layouts/material_return.h"

MaterialReturn::Kind MaterialReturn::kind()
{
    Kind k;
    k.caption = QStringLiteral("MATERIAL RETURN NOTE");
    k.title = QStringLiteral("MATERIAL RETURN NOTE");
    k.referenceCaption = QStringLiteral("Reference No.");
    k.referenceControl = QStringLiteral("D1");
    k.referenceBox = QStringLiteral("D1");
    k.locationCaption = QStringLiteral("Location");
    k.locationControl = QStringLiteral("LocTxtFrom");
    k.locationBox = QStringLiteral("LocationList1");
    k.quantityField = QStringLiteral("stockin");
    return k;
}
