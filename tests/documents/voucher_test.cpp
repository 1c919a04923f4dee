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
        const qint64 tranNo = m_db.addDocument(45, QDate(2024, 3, 5), {});
        int serial = 0;
        for (const auto& [qty, rate] : lines) {
            ++serial;
            db.execute(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, "
                                      "Unit, Rate, GrossAmt) VALUES (?, ?, 'A', ?, ?, 'pcs', ?, ?)"),
                       {tranNo, serial, QStringLiteral("Item %1").arg(serial), qty, rate, qty * rate});
        }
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
        h.remarks = QString();
        h.amountWords = QStringLiteral("Dollars one thousand and 00/100 only.");
        h.cancelled = cancelled;
        return h;
    }

    PageModel render(AddInvAdjustment& layout)
    {
        layout.logoFile = m_db.folder() + QStringLiteral("/mylogo.jpg");
        return ReportRunner::render(layout);
    }

    TempDatabase m_db;
};

TEST_F(VoucherTest, PrintsTheHeaderLinesAndTotal)
{
    handOver({{2, 250}, {1, 500}, {-1, 1250}});
    AddInvAdjustment layout(header());
    const PageModel model = render(layout);
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_EQ(model.caption, "Add Inventory Adjustment");
    EXPECT_EQ(model.textsOf("Title"), QStringList{"ADD INVENTORY ADJUSTMENT"});
    EXPECT_EQ(model.textsOf("DocNo"), QStringList{"12"});
    EXPECT_EQ(model.textsOf("TranDate"), QStringList{"05-03-2024"});
    EXPECT_EQ(model.textsOf("LocTxt"), QStringList{"Main Store"});
    EXPECT_EQ(model.textsOf("serial"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(model.textsOf("itemname"), (QStringList{"Item 1", "Item 2", "Item 3"}));
    EXPECT_EQ(model.textsOf("quantity"), (QStringList{"2.00", "1.00", "(1.00)"}));
    EXPECT_EQ(model.textsOf("grossamt"), (QStringList{"500.00", "500.00", "(1,250.00)"}));
    EXPECT_EQ(model.textsOf("TotalAmt"), QStringList{"(250.00)"});
    EXPECT_EQ(model.textsOf("TLbl"), QStringList{"Total  Rs"});
    EXPECT_EQ(model.textsOf("WrdsLbl"), QStringList{"Dollars one thousand and 00/100 only."});
    EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Administrator"});
    EXPECT_TRUE(model.textsOf("CLbl").isEmpty());
    EXPECT_TRUE(model.texts().contains("Remarks :"));
    for (const char* caption : {"Prepared By", "Approved By", "Verified By"})
        EXPECT_TRUE(model.texts().contains(caption)) << caption;
    // The layout ends the hand-over.
    EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());
}

TEST_F(VoucherTest, CancelledDocumentIsMarked)
{
    handOver({{1, 1}});
    AddInvAdjustment layout(header(true));
    EXPECT_EQ(render(layout).textsOf("CLbl"), QStringList{"CANCELLED"});
}

TEST_F(VoucherTest, EmptyCurrencySymbolLeavesTheCaption)
{
    AppState::instance().CurrencySymbol.clear();
    handOver({{1, 1}});
    AddInvAdjustment layout(header());
    EXPECT_EQ(render(layout).textsOf("TLbl"), QStringList{"Total  "});
}

TEST_F(VoucherTest, LongDocumentRepeatsThePageHeaderAndEndsOnce)
{
    std::vector<std::pair<double, double>> lines(60, {1.0, 10.0});
    handOver(lines);
    AddInvAdjustment layout(header());
    const PageModel model = render(layout);
    ASSERT_GT(model.pageCount(), 1);
    EXPECT_EQ(model.textsOf("DocNo").size(), model.pageCount());
    QStringList serials = model.textsOf("serial");
    ASSERT_EQ(serials.size(), 60);
    EXPECT_EQ(serials.first(), "1");
    EXPECT_EQ(serials.last(), "60");
    EXPECT_EQ(model.textsOf("TotalAmt"), QStringList{"600.00"});
    EXPECT_EQ(model.pageOf("Prepared By"), model.pageCount() - 1);
}

TEST_F(VoucherTest, CompanyLinesCentreWithoutTheLogo)
{
    handOver({{1, 1}});
    AddInvAdjustment plain(header());
    const PageModel without = render(plain);
    const PageItem* name = without.pages.front().find("CoName");
    const PageItem* mark = nullptr;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Acme Traders");
    EXPECT_EQ(name->alignment, TextAlign::Center);
    EXPECT_EQ(name->rect.width(), plain.control("CLbl").width);
    EXPECT_EQ(without.pages.front().find("Logo"), mark);

    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(m_db.folder() + QStringLiteral("/mylogo.jpg")));
    handOver({{1, 1}});
    AddInvAdjustment withLogo(header());
    const PageModel with = render(withLogo);
    const PageItem* picture = with.pages.front().find("Logo");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->kind, PageItem::Image);
    for (const char* line : {"CoName", "CoAdd", "CoTel", "CoEMail"})
        EXPECT_EQ(with.pages.front().find(line)->alignment, TextAlign::Right) << line;
}

}  // namespace
