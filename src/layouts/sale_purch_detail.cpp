/*
 * Lays out the register of supplies and sales, or of purchases. A statement heading carries the
 * company address and GST lines. Each type gets a shaded header, and each document line prints
 * with party, registration number, item, quantity, unit, rate and value. Each type then gets a
 * gross total of values, and the report ends with a net total. sideCaptions sets the statutory
 * title and picks the document column.
 */
#include "layouts/sale_purch_layouts.h"

namespace {

constexpr int Width = 10803;

} // namespace

SalePurchDetail::SalePurchDetail(ReportPeriod period)
    : SalePurchLayout(period, Width, QStringLiteral("Details"))
{
    // With two lines the heading fills 1560 exactly: CoAdd at 760, CoGST at 1020, and the period
    // line at 1280 with height 280.
    addStatementHeading({"CoAdd", "CoGST"}, 1560);
    ReportSection& head = addTypeHeader(720);
    addHeadings(head, {
                          {"Label6", "Invoice No.", 0, 900, Center},
                          {"Label7", "Date", 900, 800, Center},
                          {"Label8", "Party Name", 1700, 2000},
                          {"Label9", "GST Regn No.", 3700, 1200},
                          {"Label10", "Item Description", 4900, 2300},
                          {"Label12", "Quantity", 7200, 1300, Center, {}, OnGrey},
                          {"Label13", "Rate", 8500, 1000, Right, {}, OnGrey},
                          {"Label14", "Value", 9500, 1303, Right, {}, OnGrey},
                      });
    // Text2 (DocNo) and Text11 (D1) share the slot at 0 and only one is shown. TotQty (800) and
    // Unit (500) together fill the 1300-wide Quantity heading.
    addDetail({
        {"Text2", "DocNo", 0, 900, Center},
        {"Text11", "D1", 0, 900, Center},
        {"TranDate", "TranDate", 900, 800, Center, QStringLiteral("dd-MM-yy")},
        {"Text1", "Text1", 1700, 2000, Left, {}, Grows},
        {"Text4", "Text4", 3700, 1200, Left, {}, Grows},
        {"ItemName", "ItemName", 4900, 2300, Left, {}, Grows},
        {"TotQty", "TotQty", 7200, 800, Right, QStringLiteral("0.00")},
        {"Unit", "Unit", 8000, 500, Center},
        {"Rate", "Rate", 8500, 1000, Right, Amount},
        {"ItemValue", "ItemValue", 9500, 1303, Right, QStringLiteral("#,##0;(#,##0)")},
    });

    ReportSection& foot = *group(0).footer;
    foot.height = 420;
    // The shade covers 40 to 360 in the 420-high footer, and the row placed at 75 sits inside it.
    shade(foot, QStringLiteral("Shape3"), 40, 320);
    addFields(foot, 75, {{"TypeFooter", "TypeName", 0, 4900, Right, {}, Bold}});
    addLabels(foot, 75, {{"Label11", "-- Gross Total  ", 4900, 2300, Left, {}, Symbol}});
    // GrValue spans 8500 to 10803, across both the Rate and Value columns.
    addTotals(foot, 75, {{"GrValue", "ItemValue", 8500, 2303, Right, Amount}});

    // The report's net value sums TotExAmt, a column other than the ItemValue that the group total
    // adds.
    addReportTotals({"TLbl", "Net Total  ", 4900, 2300, Left, {}, Symbol},
                    {{"NetValue", "TotExAmt", 8500, 2303, Right, Amount}});
}

void SalePurchDetail::sideCaptions(bool purchase)
{
    control(QStringLiteral("ReportLabel")).caption =
        purchase ? QStringLiteral("REGISTER OF PURCHASES    (Under Section 22(1)(a) of the Sales "
                                  "Tax Act, 1990)")
                 : QStringLiteral("REGISTER OF SUPPLIES AND SALES    (Under Section 22(1)(a) of "
                                  "the Sales Tax Act, 1990)");
    showDocumentColumn(purchase, QStringLiteral("Text2"), QStringLiteral("Text11"));
}
