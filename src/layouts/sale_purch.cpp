/*
 * Lays out the invoices summary. The title block sits on top. Each type gets a shaded header with
 * column headings, and each document prints on one line. A group footer carries the type's gross
 * totals, and a report footer carries the net totals. sideCaptions picks the title and which of
 * the two document-number columns is shown.
 */
#include "layouts/sale_purch_layouts.h"

namespace {

constexpr int Width = 10515;

} // namespace

SalePurch::SalePurch(ReportPeriod period)
    : SalePurchLayout(period, Width, QStringLiteral("Details"))
{
    addTitleBlock();
    ReportSection& head = addTypeHeader(700);
    addHeadings(head, {
                          {"Label6", "Invoice No.", 0, 1100, Center},
                          {"Label7", "Date", 1100, 900, Center},
                          {"Label8", "Party Name", 2000, 3300},
                          {"Label9", "Gross Amount", 5300, 1700, Right},
                          {"Label10", "Carriage / Freight", 7000, 1600, Right},
                          {"Lbl6", "Amount ", 8600, 1915, Right, {}, Symbol},
                      });
    // Text2 (TranRefShort) and Text11 (D1) occupy the same slot at 0. showDocumentColumn shows
    // Text2 for sales and Text11 for purchases.
    addDetail({
        {"Text2", "TranRefShort", 0, 1100, Center},
        {"Text11", "D1", 0, 1100, Center},
        {"TranDate", "TranDate", 1100, 900, Center, QStringLiteral("dd-MM-yy")},
        {"Text1", "Text1", 2000, 3300, Left, {}, Grows},
        {"TrExclAmount", "TrExclAmount", 5300, 1700, Right, Amount},
        {"Carriage", "Carriage", 7000, 1600, Right, Amount},
        {"TrAmount", "TrAmount", 8600, 1915, Right, Amount},
    });

    ReportSection& foot = *group(0).footer;
    foot.height = 400;
    // The rule runs from 5300 for Width - 5300 = 5215, reaching the right edge above the three
    // amount columns.
    foot.addLine(QStringLiteral("Line3"), {5300, 20, Width - 5300, 0});
    addFields(foot, 60, {{"TypeFooter", "TypeName", 0, 3000, Right, {}, Bold}});
    addLabels(foot, 60, {{"Label4", "-- Gross Total  ", 3000, 2300, Left, {}, Symbol}});
    addTotals(foot, 60,
              {
                  {"GrExclAmount", "TrExclAmount", 5300, 1700, Right, Amount},
                  {"GrCarriage", "Carriage", 7000, 1600, Right, Amount},
                  {"GrAmount", "TrAmount", 8600, 1915, Right, Amount},
              });

    // The report totals sum TotExTax, TotCarriage and TotAmount, not the columns that the group
    // totals add.
    addReportTotals({"TLbl", "Net Total  ", 2000, 3300, Right, {}, Symbol},
                    {
                        {"NetExTax", "TotExTax", 5300, 1700, Right, Amount},
                        {"NetCarriage", "TotCarriage", 7000, 1600, Right, Amount},
                        {"NetAmount", "TotAmount", 8600, 1915, Right, Amount},
                    });
}

void SalePurch::sideCaptions(bool purchase)
{
    control(QStringLiteral("ReportLabel")).caption =
        purchase ? QStringLiteral("Purchase Report") : QStringLiteral("Sale Report");
    showDocumentColumn(purchase, QStringLiteral("Text2"), QStringLiteral("Text11"));
}
