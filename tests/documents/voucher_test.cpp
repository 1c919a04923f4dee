/*
 * Tests the printed Add Inventory Adjustment voucher by rendering AddInvAdjustment into a
 * PageModel and checking named texts, positions and page breaks. SetUp fills the business details
 * the header prints. handOver stores a document's lines and opens AppState's VoucherRst over them;
 * the layout reads that recordset and closes it by the end of its render, so each render needs a
 * fresh handOver. header supplies the remaining document fields, and render points the layout at a
 * logo file that exists only after a test saves one.
 */
#include "data/database.h"
#include "documents/document_writer.h"
#include "layouts/add_inv_adjustment.h"
#include "report/report_runner.h"
#include "support/temp_database.h"
#include "ui/app_state.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class VoucherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Known business, currency and user values give the company lines, total caption and user
        // name fixed text; the reset first clears whatever an earlier test left.
        AppState& s = AppState::instance();
        s.reset();
        s.BizName = QStringLiteral("Acme Traders");
        s.BizAdd = QStringLiteral("1 Mill Road");
        s.BizTel = QStringLiteral("Tel: 555-0100");
        s.BizEMail = QStringLiteral("E-Mail: shop@acme.test");
        s.CurrencySymbol = QStringLiteral("Rs");
        s.UName = QStringLiteral("Administrator");
    }

    // The saved lines of a document, as the print step hands them over.
    void handOver(const std::vector<std::pair<double, double>>& lines)
    {
        Database& db = m_db.db();
        // The document is type 45 with no lines. Its lines are inserted straight into StockFlow
        // below, so quantity and rate can be chosen freely, with GrossAmt precomputed as qty times
        // rate.
        const qint64 tranNo = m_db.addDocument(45, QDate(2024, 3, 5), {});
        int serial = 0;
        for (const auto& [qty, rate] : lines) {
            // Serial counts from 1; it is both the line number printed in Text1 and the order in
            // which VoucherRst reads the lines.
            ++serial;
            db.execute(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, "
                                      "Unit, Rate, GrossAmt) VALUES (?, ?, 'A', ?, ?, 'pcs', ?, ?)"),
                       {tranNo, serial, QStringLiteral("Item %1").arg(serial), qty, rate, qty * rate});
        }
        // The select list comes from lineSelectList, so these rows carry the columns the layout
        // reads; ordering by Serial fixes the printed order.
        AppState::instance().VoucherRst = db.query(
            QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ? ORDER BY Serial").arg(lineSelectList()),
            {tranNo});
    }

    static VoucherHeader header(bool cancelled = false)
    {
        VoucherHeader h;
        h.docNo = QStringLiteral("12");
        h.date = QDate(2024, 3, 5);
        h.location = QStringLiteral("Main Store");
        // Remarks stay empty, yet the Remarks caption is still expected to print.
        h.remarks = QString();
        // The amount in words prints as given rather than being derived from the lines, so it need
        // not match their total.
        h.amountWords = QStringLiteral("Dollars one thousand and 00/100 only.");
        h.cancelled = cancelled;
        return h;
    }

    PageModel render(AddInvAdjustment& layout)
    {
        // Rendering always looks in the temporary folder; without a saved mylogo.jpg there, the
        // voucher prints without a logo.
        layout.logoFile = m_db.folder() + QStringLiteral("/mylogo.jpg");
        return ReportRunner::render(layout);
    }

    TempDatabase m_db;
};

TEST_F(VoucherTest, PrintsTheHeaderLinesAndTotal)
{
    // Gross amounts are 2×250=500, 1×500=500 and -1×1250=-1250, so the total is -250. Negatives
    // print in parentheses, as (1.00), (1,250.00) and (250.00).
    handOver({{2, 250}, {1, 500}, {-1, 1250}});
    AddInvAdjustment layout(header());
    const PageModel model = render(layout);
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_EQ(model.caption, "Add Inventory Adjustment");
    EXPECT_EQ(model.textsOf("VLabel"), QStringList{"ADD INVENTORY ADJUSTMENT"});
    EXPECT_EQ(model.textsOf("DocNo"), QStringList{"12"});
    EXPECT_EQ(model.textsOf("TranDate"), QStringList{"05-03-2024"});
    EXPECT_EQ(model.textsOf("LocTxt"), QStringList{"Main Store"});
    EXPECT_EQ(model.textsOf("Text1"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(model.textsOf("Text18"), (QStringList{"Item 1", "Item 2", "Item 3"}));
    EXPECT_EQ(model.textsOf("Text29"), (QStringList{"2.00", "1.00", "(1.00)"}));
    EXPECT_EQ(model.textsOf("Text31"), (QStringList{"500.00", "500.00", "(1,250.00)"}));
    EXPECT_EQ(model.textsOf("Function1"), QStringList{"(250.00)"});
    // The caption joins Total, two spaces and the currency symbol Rs.
    EXPECT_EQ(model.textsOf("TLbl"), QStringList{"Total  Rs"});
    EXPECT_EQ(model.textsOf("WrdsLbl"), QStringList{"Dollars one thousand and 00/100 only."});
    EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Administrator"});
    // CLbl prints nothing for a document that is not cancelled.
    EXPECT_TRUE(model.textsOf("CLbl").isEmpty());
    EXPECT_TRUE(model.texts().contains("Remarks :"));
    for (const char* caption : {"Prepared By", "Approved By", "Verified By"})
        EXPECT_TRUE(model.texts().contains(caption)) << caption;
    // The layout ends the hand-over.
    EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());
}

TEST_F(VoucherTest, SignaturesStandInTheirOrderWithTheUserUnderPreparedBy)
{
    handOver({{1, 1}});
    AddInvAdjustment layout(header());
    const PageModel model = render(layout);
    // The signatures print once, at the end, so the last page is the one measured.
    const Page& page = model.pages.back();
    const struct {
        const char* label;
        const char* caption;
        const char* line;
        int left; // from the page's left edge, in twips
    } signatures[] = {{"Label10", "Prepared By", "Line16", 0},
                      {"Label4", "Verified By", "Line3", 4176},
                      {"Label11", "Approved By", "Line17", 8352}};
    const PageItem* first = page.find("Label10");
    ASSERT_NE(first, nullptr);
    // Positions are taken relative to Prepared By rather than the page edge. The three captions
    // then sit 4176 twips apart on one shared top.
    const int margin = first->rect.left();
    for (const auto& s : signatures) {
        SCOPED_TRACE(s.label);
        const PageItem* label = page.find(s.label);
        const PageItem* rule = page.find(s.line);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(label->text, s.caption);
        EXPECT_EQ(label->rect.left() - margin, s.left);
        EXPECT_EQ(rule->rect.left(), label->rect.left());
        EXPECT_EQ(rule->rect.top(), label->rect.top()) << "the line runs along the caption's top";
        EXPECT_EQ(label->rect.top(), first->rect.top());
    }
    const PageItem* user = page.find("PrintByLbl");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->rect.left(), first->rect.left());
    // The user's name prints under Prepared By at the same left, 288 twips below its top.
    EXPECT_EQ(user->rect.top() - first->rect.top(), 288);
}

// Long item and location names print whole: their boxes grow instead of cutting them.
TEST_F(VoucherTest, LongNamesGrowInsteadOfBeingCut)
{
    handOver({{1, 1}});
    const QString longName = QStringLiteral("Stainless steel hexagon socket head cap screw ").repeated(4);
    // Every StockFlow row gets the long name; here that is the single line handOver added.
    m_db.db().execute(QStringLiteral("UPDATE StockFlow SET ItemName = ?"), {longName});
    // VoucherRst was queried before this update, so it is requeried to pick up the long name.
    AppState::instance().VoucherRst.requery();
    VoucherHeader h = header();
    h.location = QStringLiteral("The far warehouse behind the railway station ").repeated(3);
    AddInvAdjustment layout(h);
    const PageModel model = render(layout);
    const Page& page = model.pages.front();
    for (const auto& [name, text] : {std::pair{"Text18", longName}, std::pair{"LocTxt", h.location}}) {
        SCOPED_TRACE(name);
        const PageItem* item = page.find(name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text, text);
        // Heights above 285 twips mean the boxes grew to fit their text.
        EXPECT_GT(item->rect.height(), 285);
    }
}

TEST_F(VoucherTest, CancelledDocumentIsMarked)
{
    handOver({{1, 1}});
    AddInvAdjustment layout(header(true));
    // Passing true for cancelled makes CLbl print CANCELLED.
    EXPECT_EQ(render(layout).textsOf("CLbl"), QStringList{"CANCELLED"});
}

TEST_F(VoucherTest, EmptyCurrencySymbolLeavesTheCaption)
{
    AppState::instance().CurrencySymbol.clear();
    handOver({{1, 1}});
    AddInvAdjustment layout(header());
    // With no symbol, the caption keeps its two trailing spaces.
    EXPECT_EQ(render(layout).textsOf("TLbl"), QStringList{"Total  "});
}

TEST_F(VoucherTest, LongDocumentRepeatsThePageHeaderAndEndsOnce)
{
    // Sixty lines of 1 at 10 force more than one page and total 600.00.
    std::vector<std::pair<double, double>> lines(60, {1.0, 10.0});
    handOver(lines);
    AddInvAdjustment layout(header());
    const PageModel model = render(layout);
    ASSERT_GT(model.pageCount(), 1);
    // DocNo prints once per page, showing that the header repeats. The serials still print once
    // each, 1 to 60 in order.
    EXPECT_EQ(model.textsOf("DocNo").size(), model.pageCount());
    QStringList serials = model.textsOf("Text1");
    ASSERT_EQ(serials.size(), 60);
    EXPECT_EQ(serials.first(), "1");
    EXPECT_EQ(serials.last(), "60");
    EXPECT_EQ(model.textsOf("Function1"), QStringList{"600.00"});
    // Prepared By prints only on the final page, whose index is pageCount()-1.
    EXPECT_EQ(model.pageOf("Prepared By"), model.pageCount() - 1);
}

TEST_F(VoucherTest, CompanyLinesCentreWithoutTheLogo)
{
    handOver({{1, 1}});
    AddInvAdjustment plain(header());
    const PageModel without = render(plain);
    const PageItem* name = without.pages.front().find("CoName");
    // A null pointer of the same type lets EXPECT_EQ compare directly with find's result.
    const PageItem* mark = nullptr;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Acme Traders");
    EXPECT_EQ(name->alignment, TextAlign::Center);
    // With no logo, the company name spans the same width as CLbl and is centred in it.
    EXPECT_EQ(name->rect.width(), plain.control("CLbl").width);
    EXPECT_EQ(without.pages.front().find("Logo"), mark);

    // A 40×20 blue image saved as mylogo.jpg in the folder render reads is enough for the layout
    // to print a logo.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(m_db.folder() + QStringLiteral("/mylogo.jpg")));
    // The first render closed VoucherRst, so the lines are handed over again before the second
    // render.
    handOver({{1, 1}});
    AddInvAdjustment withLogo(header());
    const PageModel with = render(withLogo);
    const PageItem* picture = with.pages.front().find("Logo");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->kind, PageItem::Image);
    // With a logo, the four company lines align right instead of centring.
    for (const char* line : {"CoName", "CoAdd", "CoTel", "CoEMail"})
        EXPECT_EQ(with.pages.front().find(line)->alignment, TextAlign::Right) << line;
}

}  // namespace
