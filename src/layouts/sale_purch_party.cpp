/*
 * Lays out the party summary statement. The fixed statutory title sits on top, followed by the
 * company name, its address, GST and NTN lines, and the period line. Each type then gets a shaded
 * header, with one line per party showing its address, invoice count, gross, carriage and net
 * totals. Each type gets totals of those, and the report ends with net totals. sideCaptions does
 * nothing, so the title is the same for both sides.
 */
#include "layouts/sale_purch_layouts.h"

namespace {

constexpr int Width = 10515;

} // namespace

SalePurchParty::SalePurchParty(ReportPeriod period)
    : SalePurchLayout(period, Width, QStringLiteral("Details"))
{
    // With three lines the heading needs 1860: lines at 760, 1020 and 1280, then the period line
    // at 1540, ending at 1820.
    addStatementHeading(
        {"CoAdd", "CoGST", "CoNTN"}, 1860,
        QStringLiteral("SUMMARY STATEMENT UNDER SECTION 26(5) OF THE SALES TAX ACT, 1990"));
    ReportSection& head = addTypeHeader(700);
    addHeadings(head, {
                          {"Label6", "Party", 0, 2800},
                          {"Label7", "Address", 2800, 2600},
                          {"Label8", "No of Invoices", 5400, 1100, Center},
                          {"Label9", "Gross Total", 6500, 1400, Right},
                          {"Label10", "Carriage", 7900, 1100, Right},
                          {"Label11", "Net Total", 9000, 1515, Right},
                      });
    addDetail({
        {"Text1", "Text1", 0, 2800, Left, {}, Grows},
        {"Text2", "Text2", 2800, 2600, Left, {}, Grows},
        {"TotInvoices", "TotInvoices", 5400, 1100, Center},
        {"TotExcAmount", "TotExcAmount", 6500, 1400, Right, Amount},
        {"TtlCarriage", "TtlCarriage", 7900, 1100, Right, Amount},
        {"TotIncAmount", "TotIncAmount", 9000, 1515, Right, Amount},
    });

    ReportSection& foot = *group(0).footer;
    foot.height = 400;
    // The rule runs from 5400 to the right edge at 10515, over the count and amount columns.
    foot.addLine(QStringLiteral("Line3"), {5400, 20, Width - 5400, 0});
    addLabels(foot, 60, {{"Label4", "Gross Total  ", 2800, 2600, Right, {}, Symbol}});
    // GrInvoices sums the parties' invoice counts, giving the type's number of invoices.
    addTotals(foot, 60,
              {
                  {"GrInvoices", "TotInvoices", 5400, 1100, Center},
                  {"GrExcAmount", "TotExcAmount", 6500, 1400, Right, Amount},
                  {"GrCarriage", "TtlCarriage", 7900, 1100, Right, Amount},
                  {"GrIncAmount", "TotIncAmount", 9000, 1515, Right, Amount},
              });

    // The report footer has no invoice count, and it sums TotExTax, TotCarriage and TotTrAmount
    // rather than the detail columns.
    addReportTotals({"TLbl", "Net Total  ", 2800, 2600, Right, {}, Symbol},
                    {
                        {"NetExTax", "TotExTax", 6500, 1400, Right, Amount},
                        {"NetCarriage", "TotCarriage", 7900, 1100, Right, Amount},
                        {"NetTrAmount", "TotTrAmount", 9000, 1515, Right, Amount},
                    });
}
