/*
 * Tests the printed sale and purchase register reports over the fixture's trade documents. The
 * print helper sets the shared SaleOrPurchase code from the side, then has the builder chosen by
 * index fill the shared DetailRepRst from the side and filter. It then builds the layout for the
 * same index and period, renders it, and checks that the layout closed the set. As the tests use
 * them, index 0 is the summary by document kind, 1 the party summary, 2 the line register and 3
 * the item summary. Each test compares rendered field texts by field name.
 */
#include "analysis/register_builders.h"
#include "layouts/purch_sale_analysis.h"
#include "layouts/sale_purch_layouts.h"
#include "report/report_runner.h"
#include "trade_fixture.h"
#include "ui/app_state.h"

namespace {

// Each print over the fixture: the builder leaves its set in DetailRepRst, the layout prints
// it as the report window's preview would.
class RegisterLayoutsTest : public TradeFixture {
protected:
    void SetUp() override
    {
        TradeFixture::SetUp();
        addTradeDocuments();
    }

    // The order matters: SaleOrPurchase is set before the builder runs, and DetailRepRst is filled
    // before the layout is built.
    PageModel print(int index, const TradeSide& side, const DocumentFilter& filter = {},
                    ReportPeriod period = {})
    {
        AppState& state = AppState::instance();
        state.SaleOrPurchase = side.sideCode;
        state.DetailRepRst = registerBuilder(index)(side, filter);
        std::unique_ptr<SalePurchLayout> layout = saleOrPurchaseLayout(index, period);
        PageModel pages = ReportRunner::render(*layout);
        // Reported as a failure here, so a layout that leaves the shared set open is caught in
        // every test.
        EXPECT_FALSE(state.DetailRepRst.isOpen()) << "the layout closes the shared set";
        return pages;
    }
};

TEST_F(RegisterLayoutsTest, InvoicesSummaryGroupsByKindWithGrossAndNetSums)
{
    // With a period given, the date line reads "From … To".
    const PageModel pages = print(0, saleSide(), {}, {true, day(1, 1), day(3, 31)});
    EXPECT_EQ(pages.caption, "Sale Report");
    EXPECT_EQ(pages.textsOf("CoName"), QStringList({"Tarvix Traders"}));
    EXPECT_EQ(pages.textsOf("ReportLabel"), QStringList({"Sale Report"}));
    EXPECT_EQ(pages.textsOf("ReportDate"),
              QStringList({"For The Period From  January 01, 2024  To  March 31, 2024"}));
    EXPECT_EQ(pages.textsOf("TypeName"), QStringList({"SALES INVOICES", "SALE RETURNS"}));
    EXPECT_EQ(pages.textsOf("Text2"), QStringList({"Invoice (Non Tax) 9", "Invoice (Non Tax) 10",
                                                   "Invoice (Non Tax) 12", "S.Ret. 1"}));
    EXPECT_TRUE(pages.textsOf("Text11").isEmpty());
    EXPECT_EQ(pages.textsOf("Label4"), QStringList({"-- Gross Total  Rs", "-- Gross Total  Rs"}));
    // Invoices gross 165.00 and returns 20.00, so NetExTax is 165 − 20 = 145 and NetAmount is 175
    // − 20 = 155.
    EXPECT_EQ(pages.textsOf("GrExclAmount"), QStringList({"165.00", "20.00"}));
    EXPECT_EQ(pages.textsOf("GrCarriage"), QStringList({"10.00", "0.00"}));
    EXPECT_EQ(pages.textsOf("GrAmount"), QStringList({"175.00", "20.00"}));
    EXPECT_EQ(pages.textsOf("Lbl6").first(), "Amount Rs");
    EXPECT_EQ(pages.textsOf("TLbl"), QStringList({"Net Total  Rs"}));
    EXPECT_EQ(pages.textsOf("NetExTax"), QStringList({"145.00"}));
    EXPECT_EQ(pages.textsOf("NetCarriage"), QStringList({"10.00"}));
    EXPECT_EQ(pages.textsOf("NetAmount"), QStringList({"155.00"}));
    EXPECT_EQ(pages.textsOf("PrintByLbl"), QStringList({"Printed By: Administrator"}));
}

TEST_F(RegisterLayoutsTest, AGroupWithoutDocumentsStillPrintsItsHeadingAndTotal)
{
    DocumentFilter filter;
    // Beta Co has only purchase bill 10; the return group still prints its heading and 0.00.
    filter.party = true;
    filter.partyText = QStringLiteral("Beta Co");
    const PageModel pages = print(0, purchaseSide(), filter);
    EXPECT_EQ(pages.caption, "Purchase Report");
    EXPECT_EQ(pages.textsOf("ReportLabel"), QStringList({"Purchase Report"}));
    // With no period, the date line reads "Ended On".
    EXPECT_TRUE(pages.textsOf("ReportDate").first().startsWith("For The Period Ended On  "));
    EXPECT_EQ(pages.textsOf("TypeName"), QStringList({"PURCHASES", "PURCHASE RETURNS"}));
    EXPECT_EQ(pages.textsOf("Text11"), QStringList({"10"}));
    EXPECT_EQ(pages.textsOf("GrAmount"), QStringList({"55.00", "0.00"}));
    EXPECT_EQ(pages.textsOf("NetAmount"), QStringList({"55.00"}));
}

TEST_F(RegisterLayoutsTest, PartySummaryCountsAndSumsEachPartyOfEachKind)
{
    const PageModel pages = print(1, saleSide());
    EXPECT_EQ(pages.textsOf("ReportLabel"),
              QStringList({"SUMMARY STATEMENT UNDER SECTION 26(5) OF THE SALES TAX ACT, 1990"}));
    EXPECT_EQ(pages.textsOf("CoAdd"), QStringList({"1 Mall Road"}));
    EXPECT_EQ(pages.textsOf("CoGST"), QStringList({"Sales Tax Regn. No.: 12-34"}));
    EXPECT_EQ(pages.textsOf("CoNTN"), QStringList({"N.T.N.: 998"}));
    // "Cust One" and "cust one" are one party: invoices 9 (60.00 with 10.00 carriage) and 12.
    EXPECT_EQ(pages.textsOf("Text1"), QStringList({"Cust One", "Cust Two", "Cust One"}));
    EXPECT_EQ(pages.textsOf("Text2").first(), "Lane 3");
    EXPECT_EQ(pages.textsOf("TotInvoices"), QStringList({"2", "1", "1"}));
    // The invoice rows sum to 75 + 90 = 165 and, with carriage, 85 + 90 = 175, the group totals
    // below.
    EXPECT_EQ(pages.textsOf("TotExcAmount"), QStringList({"75.00", "90.00", "20.00"}));
    EXPECT_EQ(pages.textsOf("TtlCarriage"), QStringList({"10.00", "0.00", "0.00"}));
    EXPECT_EQ(pages.textsOf("TotIncAmount"), QStringList({"85.00", "90.00", "20.00"}));
    EXPECT_EQ(pages.textsOf("GrInvoices"), QStringList({"3", "1"}));
    EXPECT_EQ(pages.textsOf("GrExcAmount"), QStringList({"165.00", "20.00"}));
    EXPECT_EQ(pages.textsOf("GrIncAmount"), QStringList({"175.00", "20.00"}));
    EXPECT_EQ(pages.textsOf("Label4").first(), "Gross Total  Rs");
    EXPECT_EQ(pages.textsOf("NetExTax"), QStringList({"145.00"}));
    EXPECT_EQ(pages.textsOf("NetCarriage"), QStringList({"10.00"}));
    EXPECT_EQ(pages.textsOf("NetTrAmount"), QStringList({"155.00"}));
}

TEST_F(RegisterLayoutsTest, RegistersListEveryLineWithTheirExactTitles)
{
    const PageModel purchases = print(2, purchaseSide());
    EXPECT_EQ(purchases.textsOf("ReportLabel"),
              QStringList({"REGISTER OF PURCHASES    (Under Section 22(1)(a) of the Sales Tax "
                           "Act, 1990)"}));
    EXPECT_EQ(purchases.textsOf("CoGST"), QStringList({"Sales Tax Regn. No.: 12-34"}));
    // Bill 9 lists three lines, Widget and Bolt then the return, each with the vendor number.
    EXPECT_EQ(purchases.textsOf("Text11"), QStringList({"8", "10", "9", "9", "9"}));
    EXPECT_TRUE(purchases.textsOf("Text2").isEmpty());
    EXPECT_EQ(purchases.textsOf("ItemName"),
              QStringList({"Widget", "Widget", "Widget", "Bolt", "Widget"}));
    // A return shows its quantity and value as written; line values without decimals.
    EXPECT_EQ(purchases.textsOf("TotQty"), QStringList({"1.00", "4.00", "8.00", "2.00", "5.00"}));
    EXPECT_EQ(purchases.textsOf("ItemValue"), QStringList({"10", "48", "75", "100", "50"}));
    EXPECT_EQ(purchases.textsOf("Label11"), QStringList(2, "-- Gross Total  Rs"));
    // 10 + 48 + 75 + 100 = 233 for the bills, less the 50 returned, gives 183.
    EXPECT_EQ(purchases.textsOf("GrValue"), QStringList({"233.00", "50.00"}));
    EXPECT_EQ(purchases.textsOf("NetValue"), QStringList({"183.00"}));

    const PageModel sales = print(2, saleSide());
    EXPECT_EQ(sales.textsOf("ReportLabel"),
              QStringList({"REGISTER OF SUPPLIES AND SALES    (Under Section 22(1)(a) of the "
                           "Sales Tax Act, 1990)"}));
    EXPECT_EQ(sales.textsOf("Text2"), QStringList({"9", "10", "10", "12", "1"}));
    EXPECT_EQ(sales.textsOf("TotQty").last(), "1.00") << "a return's quantity as written";
    // The sale net 149.00 matches the grand total of the sale item summary.
    EXPECT_EQ(sales.textsOf("NetValue"), QStringList({"149.00"}));
}

TEST_F(RegisterLayoutsTest, ItemsSummaryPrintsEveryCategoryWithNetQuantitiesAndRates)
{
    // Lines of the service item and of an item no longer in the catalogue are left out.
    addDoc(
        {32, 20, day(1, 15), "Cust Two", "Lane 4", "", 1, {{"Service", 1, 500}, {"Z9999", 2, 9}}});
    const PageModel pages = print(3, saleSide());
    EXPECT_EQ(pages.textsOf("ReportLabel"), QStringList({"Sale Report - Item Details"}));
    // The item summary runs on index 3, where the added invoice's lines for Service and Z9999 do
    // not count.
    EXPECT_EQ(pages.textsOf("CatID"), QStringList({"EL", "HW"})) << "Service never, empty ones too";
    EXPECT_EQ(pages.textsOf("ItemCode"), QStringList({"A0001", "A0002"}));
    // A0001: 3 + 1 - 1 (returned) + 1; rates 20, 20, 20 and 25 averaged plainly.
    EXPECT_EQ(pages.textsOf("Quantity"), QStringList({"4.00", "1.00"}));
    EXPECT_EQ(pages.textsOf("ItemValues"), QStringList({"79.00", "70.00"}));
    EXPECT_EQ(pages.textsOf("MinRate"), QStringList({"20.00", "70.00"}));
    EXPECT_EQ(pages.textsOf("MaxRate"), QStringList({"25.00", "70.00"}));
    // A plain mean of the four line rates: (20 + 20 + 20 + 25) / 4 = 21.25.
    EXPECT_EQ(pages.textsOf("AvgRate"), QStringList({"21.25", "70.00"}));
    EXPECT_EQ(pages.textsOf("Unit"), QStringList({"Pcs", "Box"}));
    EXPECT_EQ(pages.textsOf("CatQuantity"), QStringList({"0.00", "5.00"}));
    EXPECT_EQ(pages.textsOf("CatValues"), QStringList({"0.00", "149.00"}));
    EXPECT_EQ(pages.textsOf("Label2").first(), "Amount Rs");
    EXPECT_EQ(pages.textsOf("Label5").first(), "Avg. Rate Rs");
    EXPECT_EQ(pages.textsOf("TLbl"), QStringList({"Grand Total  Rs"}));
    EXPECT_EQ(pages.textsOf("GrandValues"), QStringList({"149.00"}));

    DocumentFilter filter;
    filter.employee = true;
    // Only documents of employee 1 are counted.
    filter.empId = 1;
    const PageModel purchases = print(3, purchaseSide(), filter);
    EXPECT_EQ(purchases.textsOf("ReportLabel"), QStringList({"Purchase Report - Item Details"}));
    // Ali's bill and return: 8 - 5 of A0001 at 10; the tax bill not counted.
    EXPECT_EQ(purchases.textsOf("Quantity"), QStringList({"3.00", "2.00"}));
    EXPECT_EQ(purchases.textsOf("ItemValues"), QStringList({"25.00", "100.00"}));
    EXPECT_EQ(purchases.textsOf("GrandValues"), QStringList({"125.00"}));
}

TEST_F(RegisterLayoutsTest, VendorNumbersSortAndItemCodesMatchWithoutRegardToCase)
{
    // Three bills of one day; a line's code written in other letters is still its item's.
    addDoc({22, 30, day(3, 3), "Delta", "Lane 9", "b7", 1, {{"A0002", 1, 40}}});
    addDoc({22, 31, day(3, 3), "Delta", "Lane 9", "A9", 1, {{"a0001", 2, 10}}});
    addDoc({22, 32, day(3, 3), "Delta", "Lane 9", "a8", 1, {{"A0001", 1, 30}}});
    DocumentFilter filter;
    filter.party = true;
    filter.partyText = QStringLiteral("Delta");
    // Vendor numbers sort without regard to case: a8, A9, b7.
    EXPECT_EQ(print(2, purchaseSide(), filter).textsOf("Text11"), QStringList({"a8", "A9", "b7"}));
    const PageModel items = print(3, purchaseSide(), filter);
    EXPECT_EQ(items.textsOf("ItemCode"), QStringList({"A0001", "A0002"}));
    // The lines written "a0001" and "A0001" both count for A0001: 2 + 1 = 3.
    EXPECT_EQ(items.textsOf("Quantity"), QStringList({"3.00", "1.00"}));
    EXPECT_EQ(items.textsOf("ItemValues"), QStringList({"50.00", "40.00"}));
    EXPECT_EQ(items.textsOf("MinRate"), QStringList({"10.00", "40.00"}));
    EXPECT_EQ(items.textsOf("MaxRate"), QStringList({"30.00", "40.00"}));
    // Rates 10 and 30 average plainly to 20, not weighted by quantity (50 / 3).
    EXPECT_EQ(items.textsOf("AvgRate"), QStringList({"20.00", "40.00"}));
}

TEST_F(RegisterLayoutsTest, AnEmptySymbolLeavesTheBareCaptions)
{
    // With the symbol cleared, the captions keep their trailing spaces, e.g. "Net Total  ".
    AppState::instance().CurrencySymbol.clear();
    const PageModel pages = print(0, saleSide());
    EXPECT_EQ(pages.textsOf("TLbl"), QStringList({"Net Total  "}));
    EXPECT_EQ(pages.textsOf("Lbl6").first(), "Amount ");
}

} // namespace
