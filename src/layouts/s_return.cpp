/*
 * Builds the sale return's voucher kind: its captions, three reference boxes, the reference pitch,
 * and the flags that turn on the description and the product serials. Line quantities are read
 * from stockin.
 */
#include "layouts/s_return.h"

SReturn::Kind SReturn::kind()
{
    Kind k;
    k.caption = QStringLiteral("Sale Return");
    k.title = QStringLiteral("SALE RETURN");
    k.partyCaption = QStringLiteral("From: M/s");
    // The references are, in order, the terms, the returned sale invoice's number and that
    // invoice's date; only the date uses BoxFormat::Date.
    k.references = {{QStringLiteral("Terms of Payment"), QStringLiteral("Nature"),
                     QStringLiteral("Terms"), BoxFormat::Text},
                    {QStringLiteral("Sale Invoice No."), QStringLiteral("D1Txt"),
                     QStringLiteral("D1"), BoxFormat::Text},
                    {QStringLiteral("Sale Invoice Date"), QStringLiteral("D1DtTxt"),
                     QStringLiteral("D1Dt"), BoxFormat::Date}};
    k.referencePitch = 576;
    k.description = true;
    k.quantityField = QStringLiteral("stockin");
    k.productSerials = true;
    return k;
}
