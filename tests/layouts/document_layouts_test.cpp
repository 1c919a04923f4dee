/*
 * Renders each document layout against a fake printing window and a temporary database, then
 * checks the resulting PageModel: which controls print, their text, and where they sit. The
 * fixture makes a QWidget whose named children are the line edits, date picker, Cancel box and
 * words label that the layouts read. handOver writes StockFlow rows and stores the query in the
 * AppState singleton's VoucherRst. print points voucher layouts at the temporary logo, renders
 * through ReportRunner and expects the layout to have closed VoucherRst. Each print therefore
 * needs its own handOver, called after resetState and any mode settings and before the layout is
 * built.
 */
#include "data/database.h"
#include "layouts/delivery_challan.h"
#include "layouts/invoice.h"
#include "layouts/invoice6.h"
#include "layouts/invoice_a5.h"
#include "layouts/purchase_order.h"
#include "layouts/sale_invoice_layout.h"
#include "layouts/sale_order.h"
#include "report/report_runner.h"
#include "support/temp_database.h"
#include "ui/app_state.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One stock line for handOver: discount is an amount taken off quantity times rate, and serials
// and packing are stored as text, so {2.75, 1234.5} gives a gross of 3394.875 and an ItemValue of
// the same.
struct Line {
    double quantity;
    double rate;
    double discount = 0;
    const char* serials = "";
    const char* packing = "";
};

// A printing window as the layouts see it: named boxes, the date picker, the Cancel box and
// the words label; and the saved lines in VoucherRst.
class DocumentLayoutTest : public ::testing::Test {
protected:
    // gtest builds a fresh fixture for each test, so every test starts with this window, and all
    // children are parented to m_window so Qt deletes them with it.
    DocumentLayoutTest()
    {
        // The layouts print this date as TranDate; the first test expects "05-03-2024" from it.
        auto* date = new QDateEdit(QDate(2024, 3, 5), &m_window);
        date->setObjectName(QStringLiteral("TrDate"));
        // Kept as a member so tests can tick it; when ticked, the purchase order and invoice tests
        // expect CLbl on every page.
        m_cancel = new QCheckBox(&m_window);
        m_cancel->setObjectName(QStringLiteral("CancelOption"));
        // The words label is printed verbatim as WrdsLbl, whatever the totals are.
        auto* words = new QLabel(QStringLiteral("Rs one thousand and 00/100 only."), &m_window);
        words->setObjectName(QStringLiteral("AmtWords"));
        set("DocNo", "17");
        set("PartyNameTxt", "Bilal & Sons");
        set("PartyAddress", "4 Canal Bank");
        set("PartyTel", "042-111");
        set("Terms", "30 days");
    }
    // Every test begins from the logged-in state, not from whatever a previous test left in the
    // singleton.
    void SetUp() override { resetState(); }
    // The main window's state as a login leaves it.
    static void resetState()
    {
        // The layouts read the business lines from this shared singleton; the company-block test
        // expects CoName and CoTel to come from these values.
        AppState& s = AppState::instance();
        s.reset();
        s.BizName = QStringLiteral("Acme Traders");
        s.BizAdd = QStringLiteral("1 Mill Road");
        s.BizTel = QStringLiteral("Tel: 555-0100");
        s.BizEMail = QStringLiteral("E-Mail: shop@acme.test");
        s.BizGST = QStringLiteral("Sales Tax Regn. No.: 12-34");
        s.CurrencySymbol = QStringLiteral("Rs");
        s.UName = QStringLiteral("Admin");
    }
    // Clears the singleton, including VoucherRst and InvoiceType, so nothing leaks into the next
    // test.
    void TearDown() override { AppState::instance().reset(); }

    // Reuses an existing box of that name instead of adding a second one, because findChild would
    // return only one of two boxes with the same name and a later set would seem to do nothing.
    void set(const char* name, const QString& text)
    {
        auto* box = m_window.findChild<QLineEdit*>(QString::fromLatin1(name));
        if (!box) {
            box = new QLineEdit(&m_window);
            box->setObjectName(QString::fromLatin1(name));
        }
        box->setText(text);
    }
    // The totals boxes of the invoice window as it shows them.
    void invoiceTotals(double gross, double lineDiscounts, double discount, double carriage,
                       double received = 0)
    {
        // Net is gross less both discounts plus carriage: 1000, 50, 20 and 30 give GTotal 930 and
        // NetTotal 960, the "960.00" expected as T4. The lambda writes negatives in parentheses
        // after a space and uses no thousands separators, so 1500 is shown as "1500.00" and -70 as
        // " (70.00)".
        const double net = gross - lineDiscounts - discount + carriage;
        const auto shown = [](double v) {
            return v < 0 ? QStringLiteral(" (%1)").arg(-v, 0, 'f', 2) : QString::number(v, 'f', 2);
        };
        set("GrTot", shown(gross));
        set("Disc", shown(lineDiscounts));
        set("Discount", shown(discount));
        set("GTotal", shown(gross - lineDiscounts - discount));
        set("Carriage", shown(carriage));
        set("NetTotal", shown(net));
        set("Received", shown(received));
        set("Balance", shown(net - received));
    }

    // Writes one StockFlow row per Line, with serials counting from 1, names "Item 1", "Item 2", …
    // and unit 'pcs'. The quantity column name is spliced into the SQL text because a column name
    // can't be a bound parameter; StockIn is used for purchase orders and StockOut otherwise.
    void handOver(const std::vector<Line>& lines, const char* quantity = "StockOut")
    {
        Database& db = m_db.db();
        // addDocument returns the TranNo that ties the inserted rows to this document and is used
        // to select them back.
        const qint64 tranNo = m_db.addDocument(32, QDate(2024, 3, 5), {});
        int serial = 0;
        for (const Line& l : lines) {
            ++serial;
            // ItemValue is gross less the line's discount; a negative quantity such as {-1,
            // 1234.5} gives a gross of -1234.5, which the purchase order prints as "(1,234.50)".
            const double gross = l.quantity * l.rate;
            db.execute(
                QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, "
                               "ProductSerials, %1, Unit, Rate, GrossAmt, DiscAmt, ItemValue, "
                               "Packing) VALUES (?, ?, 'A', ?, ?, ?, 'pcs', ?, ?, ?, ?, ?)")
                    .arg(QString::fromLatin1(quantity)),
                {tranNo, serial, QStringLiteral("Item %1").arg(serial),
                 QString::fromLatin1(l.serials), l.quantity, l.rate, gross, l.discount,
                 gross - l.discount, QString::fromLatin1(l.packing)});
        }
        // Ordered by Serial so the layouts meet the lines in the order they were handed over.
        AppState::instance().VoucherRst = db.query(
            QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"), {tranNo});
    }

    // The logo lives in the temporary database folder, so it only exists in a test after writeLogo
    // has run.
    QString logoFile() const { return m_db.folder() + QStringLiteral("/mylogo.jpg"); }
    void writeLogo()
    {
        QImage logo(60, 40, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        // A failing ASSERT here returns only from writeLogo; the calling test goes on without a
        // logo.
        ASSERT_TRUE(logo.save(logoFile()));
    }

    // Only VoucherLayout subclasses take a logo path. The EXPECT after rendering checks that the
    // layout closed VoucherRst, which is why every print is preceded by its own handOver.
    PageModel print(ReportLayout& layout)
    {
        if (auto* voucher = dynamic_cast<VoucherLayout*>(&layout))
            voucher->logoFile = logoFile();
        PageModel model = ReportRunner::render(layout);
        EXPECT_FALSE(AppState::instance().VoucherRst.isOpen()) << "the layout closes VoucherRst";
        return model;
    }

    // Returns -1 for a control that did not print, so a missing item shows as a failed comparison
    // rather than a null dereference.
    static int top(const Page& page, const char* control)
    {
        const PageItem* item = page.find(QString::fromLatin1(control));
        return item ? item->rect.top() : -1;
    }

    TempDatabase m_db;
    QWidget m_window;
    QCheckBox* m_cancel = nullptr;
};

using Make = std::function<std::unique_ptr<ReportLayout>(const QWidget*)>;

// A factory that builds layout L on the given window, so the case table can hold different layout
// types side by side.
template <class L> Make make()
{
    return [](const QWidget* w) { return std::make_unique<L>(w); };
}

// InvoiceType is set when the factory runs, after the loop's resetState and settings, because
// resetState would otherwise clear it before the single-argument saleInvoiceLayout is called.
Make invoiceCode(int code)
{
    return [code](const QWidget* w) {
        AppState::instance().InvoiceType = code;
        return saleInvoiceLayout(w);
    };
}

// Company expects the business lines, Letterhead expects them, the logo and HeadLine to be absent,
// and Blank expects an empty CoName with HeadLine still printed.
enum class Block { Company, Letterhead, Blank };

// Which company block prints and where the page starts, for every document layout and mode.
TEST_F(DocumentLayoutTest, CompanyBlockOrOwnLetterhead)
{
    // docNoTop is the top margin plus DocNo's designed place: the purchase order in company mode
    // gives 300 + 1872 = 2172, and with the letterhead POTM of 2000 it gives 3872. The comma
    // operators in the settings lambdas run both assignments in order.
    const struct {
        const char* what;
        Make layout;
        std::function<void(AppState&)> settings;
        Block block;
        int docNoTop;      // on the paper: the top margin plus the designed place
        bool logo;         // the logo prints when the file is there
        const char* title; // printed whatever the mode
    } cases[] = {
        {"purchase order, company", make<PurchaseOrder>(), [](AppState& s) { s.POType = 1; },
         Block::Company, 300 + 1872, true, "PURCHASE ORDER"},
        {"purchase order, letterhead", make<PurchaseOrder>(),
         [](AppState& s) { s.POType = 2, s.POTM = 2000; }, Block::Letterhead, 2000 + 1872, false,
         "PURCHASE ORDER"},
        {"purchase order, unknown mode", make<PurchaseOrder>(),
         [](AppState& s) { s.POType = 0, s.POTM = 2000; }, Block::Blank, 300 + 1872, true,
         "PURCHASE ORDER"},
        {"sale order ignores the challan's letterhead", make<SaleOrder>(),
         [](AppState& s) { s.DCType = 2, s.DCTM = 2000; }, Block::Company, 300 + 1872, true,
         "SALE ORDER"},
        {"challan, company", make<DeliveryChallan>(), [](AppState& s) { s.DCType = 1; },
         Block::Company, 300 + 1872, true, "DELIVERY CHALLAN"},
        {"challan, letterhead", make<DeliveryChallan>(),
         [](AppState& s) { s.DCType = 2, s.DCTM = 1200; }, Block::Letterhead, 1200 + 1872, false,
         "DELIVERY CHALLAN"},
        {"challan, unknown mode", make<DeliveryChallan>(), [](AppState& s) { s.DCType = 3; },
         Block::Blank, 300 + 1872, true, "DELIVERY CHALLAN"},
        {"invoice 1", invoiceCode(1), {}, Block::Company, 300 + 1872, true, "SALE INVOICE"},
        {"invoice 11", invoiceCode(11), [](AppState& s) { s.InvoiceTM = 2000; }, Block::Letterhead,
         2000 + 1872, false, "SALE INVOICE"},
        {"invoice 2", invoiceCode(2), {}, Block::Company, 300 + 1872, true, "SALE INVOICE"},
        {"invoice 12", invoiceCode(12), [](AppState& s) { s.InvoiceTM = 4000; }, Block::Letterhead,
         4000 + 1872, false, "SALE INVOICE"},
        {"invoice 3", invoiceCode(3), {}, Block::Company, 100 + 1152, false, "SALE INVOICE"},
        {"invoice 13", invoiceCode(13), [](AppState& s) { s.InvoiceTM = 2000; }, Block::Letterhead,
         2000 + 1152, false, "SALE INVOICE"},
        {"invoice 4", invoiceCode(4), {}, Block::Company, 200 + 1008, false, nullptr},
        {"invoice 14", invoiceCode(14), [](AppState& s) { s.InvoiceTM = 1500; }, Block::Letterhead,
         1500 + 1008, false, nullptr},
        {"receipt 6", invoiceCode(6), {}, Block::Company, 200 + 1008, false, nullptr},
        {"receipt 7", invoiceCode(7), {}, Block::Company, 200 + 1008, false, nullptr},
        {"receipt 16 has no letterhead", invoiceCode(16), [](AppState& s) { s.InvoiceTM = 2000; },
         Block::Company, 200 + 1008, false, nullptr},
        {"receipt 17", invoiceCode(17), [](AppState& s) { s.InvoiceTM = 2000; }, Block::Company,
         200 + 1008, false, nullptr},
    };
    // The logo and totals are written once and stay for every case; the state is reset per case so
    // a previous case's POTM, DCTM or InvoiceTM can't carry over.
    writeLogo();
    invoiceTotals(100, 0, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetState();
        if (c.settings)
            c.settings(AppState::instance());
        handOver({{1, 100}}, "StockOut");
        // The layout is built after the settings, since the invoice factories set InvoiceType at
        // this point.
        std::unique_ptr<ReportLayout> layout = c.layout(&m_window);
        ASSERT_TRUE(layout);
        const PageModel model = print(*layout);
        ASSERT_EQ(model.pageCount(), 1);
        const Page& page = model.pages[0];
        EXPECT_EQ(top(page, "DocNo"), c.docNoTop);
        EXPECT_EQ(model.textsOf("DocNo"), QStringList{"17"});
        EXPECT_EQ(model.textsOf("TranDate"), QStringList{"05-03-2024"});
        EXPECT_EQ(model.textsOf("PartyName"), QStringList{"Bilal & Sons"});
        EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Prepared By: Admin"});
        if (c.title) {
            EXPECT_EQ(model.textsOf("VLabel"), QStringList{c.title});
        }
        EXPECT_EQ(page.find(QStringLiteral("Logo")) != nullptr, c.logo);
        // Whether the design has a HeadLine control at all; the Company case only demands it
        // printed when the design has one.
        const bool bar = layout->findControl(QStringLiteral("HeadLine")) != nullptr;
        switch (c.block) {
        case Block::Company:
            EXPECT_EQ(model.textsOf("CoName"), QStringList{"Acme Traders"});
            EXPECT_EQ(model.textsOf("CoTel"), QStringList{"Tel: 555-0100"});
            if (bar) {
                EXPECT_TRUE(page.find(QStringLiteral("HeadLine")));
            }
            break;
        case Block::Letterhead:
            for (const char* gone :
                 {"CoName", "CoAdd", "CoTel", "CoEMail", "CoGST", "Logo", "HeadLine"})
                EXPECT_FALSE(page.find(QString::fromLatin1(gone))) << gone;
            break;
        case Block::Blank:
            EXPECT_EQ(model.textsOf("CoName"), QStringList{""});
            EXPECT_TRUE(page.find(QStringLiteral("HeadLine")));
            break;
        }
    }
}

// Without a logo, CoGST is centred across the full 10080 width from 1000. With it, the text is
// right-aligned, starts 2592 further right and is 7485 wide. The false case must run first, since
// the logo file stays once written.
TEST_F(DocumentLayoutTest, CompanyLinesStandCentredWithoutTheLogo)
{
    for (bool logo : {false, true}) {
        SCOPED_TRACE(logo ? "with the logo" : "without");
        if (logo)
            writeLogo();
        // A new handOver each pass, because the previous print closed VoucherRst.
        handOver({{1, 1}}, "StockIn");
        PurchaseOrder layout(&m_window);
        const PageModel model = print(layout);
        const PageItem* name = model.pages[0].find(QStringLiteral("CoGST"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text, "Sales Tax Regn. No.: 12-34");
        EXPECT_EQ(name->alignment, logo ? TextAlign::Right : TextAlign::Center);
        EXPECT_EQ(name->rect.left(), 1000 + (logo ? 2592 : 0));
        EXPECT_EQ(name->rect.width(), logo ? 7485 : 10080);
    }
}

TEST_F(DocumentLayoutTest, PurchaseOrderPrintsTheOrder)
{
    set("D1Dt", "31-03-2024");
    set("Conditions", "Delivery at our store.");
    m_cancel->setChecked(true);
    // Sixty lines of 10 plus one of -1234.5 run past one page and total 600 - 1234.5 = -634.5,
    // expected as "(634.50)".
    std::vector<Line> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back({1, 10});
    lines.push_back({-1, 1234.5});
    handOver(lines, "StockIn");
    PurchaseOrder layout(&m_window);
    const PageModel model = print(layout);
    EXPECT_EQ(model.caption, "Purchase Order");
    ASSERT_GT(model.pageCount(), 1);
    for (const Page& page : model.pages) {
        EXPECT_TRUE(page.find(QStringLiteral("VLabel")));
        EXPECT_TRUE(page.find(QStringLiteral("CLbl"))) << "cancelled on every page";
    }
    // The terms box prints as Nature once per page, so the list has one entry for each page.
    EXPECT_EQ(model.textsOf("Nature"), QStringList(model.pageCount(), "30 days"));
    EXPECT_EQ(model.textsOf("D1DtTxt").first(), "31-03-2024");
    EXPECT_EQ(model.textsOf("PartyAdd").first(), "4 Canal Bank");
    EXPECT_EQ(model.textsOf("Text29").last(), "(1.00)");
    EXPECT_EQ(model.textsOf("Text31").last(), "(1,234.50)");
    EXPECT_EQ(model.textsOf("Text37").last(), "pcs");
    // The total, words, terms and signatures once, after the last line.
    EXPECT_EQ(model.textsOf("Function1"), QStringList{"(634.50)"});
    EXPECT_NE(model.pages.back().find(QStringLiteral("Function1")), nullptr);
    EXPECT_EQ(model.textsOf("TLbl"), QStringList{"Total  Rs"});
    EXPECT_EQ(model.textsOf("WrdsLbl"), QStringList{"Rs one thousand and 00/100 only."});
    EXPECT_EQ(model.textsOf("TermsLbl"), QStringList{"Delivery at our store."});
    EXPECT_EQ(model.textsOf("Label16"), QStringList{"Terms & Condtions :"});

    // The second print, with Cancel unticked, must show no CLbl; it needs a new handOver because
    // the first print closed VoucherRst.
    m_cancel->setChecked(false);
    handOver({{1, 10}}, "StockIn");
    PurchaseOrder again(&m_window);
    EXPECT_TRUE(print(again).textsOf("CLbl").isEmpty());
}

TEST_F(DocumentLayoutTest, SaleOrderAndChallanPrintTheirReferences)
{
    set("D1", "PO-88");
    set("D1Dt", "01-03-2024");
    set("SupplyTime", "10:30");
    set("Vehicle", "LEA-1234");
    set("Driver", "");
    set("Desc", "Handle with care");
    // The total is 1500 × 2 - 2 × 5 = 2990, printed as "2,990.00" on the sale order; the challan
    // prints no total but shows the packing text of the first line.
    handOver({{1500, 2, 0, "", "2 cartons"}, {-2, 5}});
    SaleOrder order(&m_window);
    const PageModel sale = print(order);
    EXPECT_EQ(sale.caption, "Sale Order");
    EXPECT_EQ(sale.textsOf("PartyLbl"), QStringList{"From: M/s"});
    EXPECT_EQ(sale.textsOf("D1Txt"), QStringList{"PO-88"});
    EXPECT_EQ(sale.textsOf("D1DtTxt"), QStringList{"01-03-2024"});
    EXPECT_EQ(sale.textsOf("Nature"), QStringList{"30 days"});
    EXPECT_EQ(sale.textsOf("Text29"), (QStringList{"1,500.00", "(2.00)"}));
    EXPECT_EQ(sale.textsOf("Function1"), QStringList{"2,990.00"});
    EXPECT_EQ(sale.textsOf("TLbl"), QStringList{"Total  Rs"});

    // Handed over again for the challan, since the sale order's print closed VoucherRst.
    handOver({{1500, 2, 0, "", "2 cartons"}, {-2, 5}});
    DeliveryChallan challan(&m_window);
    const PageModel delivery = print(challan);
    EXPECT_EQ(delivery.caption, "Delivery Challan");
    EXPECT_EQ(delivery.textsOf("PartyLbl"), QStringList{"To: M/s"});
    EXPECT_EQ(delivery.textsOf("D1Txt"), QStringList{"PO-88"});
    EXPECT_EQ(delivery.textsOf("SupLbl"), QStringList{"10:30"});
    EXPECT_EQ(delivery.textsOf("VehLbl"), QStringList{"LEA-1234"});
    EXPECT_EQ(delivery.textsOf("DriverLbl"), QStringList{""});
    EXPECT_EQ(delivery.textsOf("RemLbl"), QStringList{"Handle with care"});
    EXPECT_EQ(delivery.textsOf("Text31"), (QStringList{"2 cartons", ""}));
    EXPECT_EQ(delivery.textsOf("Text29"), (QStringList{"1,500.00", "(2.00)"}));
    EXPECT_TRUE(delivery.textsOf("Function1").isEmpty());
    EXPECT_EQ(delivery.textsOf("Label14"), QStringList{"Receiver's Signatures"});
}

// An expected control with its text and its top measured from the band that Line2 starts.
struct Shown {
    const char* control;
    const char* text;
    int top; // within its band
};

// The totals block of every invoice layout with a totals reflow.
TEST_F(DocumentLayoutTest, InvoiceTotalsCloseUp)
{
    // Line2's printed top less lineTop gives the band offset, so each expected top is relative to
    // the band. In landscape the rows step by 285: with everything, T sits at 0, T1 at 576, T3 at
    // 861 and T4 at 1146. With the discount only, T3 drops out and T4 rises to 861. On A4 without
    // discounts, T1 and T2 drop out and the rows below rise by two steps of 288, 576 in all, which
    // also shrinks TBox from 2160 to 1584.
    const struct {
        const char* what;
        int code;
        double gross, lineDiscounts, discount, carriage, received;
        int lineTop; // designed top of Line2, the block's reference
        std::vector<Shown> shown;
        std::vector<const char*> left;
        int frameHeight; // TBox, when the layout has one
    } cases[] = {
        {"A5 landscape, everything",
         3,
         1000,
         50,
         20,
         30,
         0,
         0,
         {{"T", "1,000.00", 0},
          {"TLbl1", "Discount  Rs", 576},
          {"T1", "(70.00)", 576},
          {"T3", "30.00", 861},
          {"TLbl4", "Net Total  Rs", 1146},
          {"T4", "960.00", 1146}},
         {},
         0},
        {"A5 portrait, everything",
         4,
         1000,
         50,
         20,
         30,
         0,
         144,
         {{"T", "1,000.00", 144},
          {"T1", "(70.00)", 576},
          {"T3", "30.00", 861},
          {"T4", "960.00", 1146}},
         {},
         0},
        {"A5 landscape, nothing but the total",
         3,
         1000,
         0,
         0,
         0,
         0,
         0,
         {{"TLbl", "Totals  Rs", 0}},
         {"T1", "TLbl1", "T3", "TLbl3", "T4", "TLbl4"},
         0},
        {"A5 portrait, carriage only",
         4,
         1500,
         0,
         0,
         1500,
         0,
         144,
         {{"T", "1,500.00", 144}, {"T3", "1500.00", 576}, {"T4", "3000.00", 861}},
         {"T1"},
         0},
        {"A5 landscape, discount only",
         13,
         1000,
         0,
         100,
         0,
         0,
         0,
         {{"T1", "(100.00)", 576}, {"T4", "900.00", 861}},
         {"T3"},
         0},
        {"receipt, discount offset by carriage",
         6,
         1000,
         0,
         50,
         50,
         0,
         144,
         {{"Function1", "1000.00", 160},
          {"T1", "(50.00)", 576},
          {"T3", "50.00", 861},
          {"PrintByLbl", "Prepared By: Admin", 1146 + 144}},
         {"T4", "TLbl4"},
         0},
        {"receipt, nothing to add",
         17,
         1000,
         0,
         0,
         0,
         0,
         144,
         {{"PrintByLbl", "Prepared By: Admin", 720},
          {"ClosingLbl", "Thank you for your business.", 720 + 285 + 72}},
         {"T1", "T3", "T4"},
         0},
        {"A4 without discounts closes up",
         2,
         1000,
         0,
         0,
         30,
         1100,
         288,
         {{"TLbl3", "Carriage & Freight  Rs", 1008},
          {"T3", "30.00", 1008},
          {"T4", "1,030.00", 1296},
          {"T5", "1,100.00", 1728},
          {"TLbl6", "Balance  Rs", 2016},
          {"T6", " (70.00)", 2016}},
         {"T1", "TLbl1", "T2", "TLbl2"},
         1584},
        {"A4 without, a line discount",
         12,
         1000,
         5,
         0,
         0,
         0,
         288,
         {{"TLbl1", "Discount  Rs", 1008},
          {"T1", "5.00", 1008},
          {"T2", "995.00", 1296},
          {"T4", "995.00", 1872},
          {"T6", "995.00", 2592}},
         {},
         2160},
        {"A4 with the discount column",
         1,
         1000,
         5,
         0,
         0,
         0,
         288,
         {{"TLbl1", "Additional Discount  Rs", 1008},
          {"T1", "0.00", 1008},
          {"TLbl2", "Gross Total  Rs", 1296},
          {"T2", "995.00", 1296},
          {"TLbl5", "Amount Received  Rs", 2304},
          {"Function2", "5.00", 288},
          {"Function3", "995.00", 288}},
         {},
         2160},
    };
    // The single line has quantity equal to gross, rate 1 and the line discount, so the data total
    // matches the totals boxes set just before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetState();
        invoiceTotals(c.gross, c.lineDiscounts, c.discount, c.carriage, c.received);
        handOver({{c.gross, 1, c.lineDiscounts}});
        std::unique_ptr<ReportLayout> layout = invoiceCode(c.code)(&m_window);
        const PageModel model = print(*layout);
        ASSERT_EQ(model.pageCount(), 1);
        const Page& page = model.pages[0];
        // Offset of the printed band from Line2's designed place, removed from every printed top
        // before comparing.
        const int band = top(page, "Line2") - c.lineTop;
        for (const Shown& s : c.shown) {
            const PageItem* item = page.find(QString::fromLatin1(s.control));
            ASSERT_TRUE(item) << s.control;
            EXPECT_EQ(item->text, QString::fromLatin1(s.text)) << s.control;
            EXPECT_EQ(item->rect.top() - band, s.top) << s.control;
        }
        for (const char* gone : c.left)
            EXPECT_FALSE(page.find(QString::fromLatin1(gone))) << gone;
        // A frameHeight of 0 means the case's layout has no TBox to check.
        if (c.frameHeight) {
            ASSERT_TRUE(page.find(QStringLiteral("TBox")));
            EXPECT_EQ(page.find(QStringLiteral("TBox"))->rect.height(), c.frameHeight);
        }
    }
}

// Quantities and rates as each invoice design formats them, and product serials under the
// item names where the design prints them.
TEST_F(DocumentLayoutTest, InvoiceLinesByDesign)
{
    // Codes 4 and 7 print the quantity 2.75 as "3" and the rate without grouping, while codes 1 to
    // 3 keep two decimals and grouping. band is the spacing between the second and third names,
    // neither of which has serials.
    const struct {
        int code;
        const char* quantity;
        const char* rate;
        const char* unit; // nullptr: no unit column
        bool serials;
        int band; // the designed height of a line
    } cases[] = {
        {1, "2.75", "1,234.50", "pcs", true, 310}, {2, "2.75", "1,234.50", "pcs", true, 310},
        {3, "2.75", "1,234.50", "pcs", true, 315}, {4, "3", "1234.50", nullptr, false, 285},
        {7, "3", "1234.50", nullptr, false, 291},
    };
    // Zero totals, since this test looks only at the lines.
    invoiceTotals(0, 0, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Only the first line carries serials, ten of them, so its band can grow while the other
        // two keep the designed height.
        handOver({{2.75, 1234.5, 0,
                   "SN-1001, SN-1002, SN-1003, SN-1004, SN-1005, SN-1006, SN-1007, "
                   "SN-1008, SN-1009, SN-1010"},
                  {1, 1},
                  {1, 1}});
        std::unique_ptr<ReportLayout> layout = invoiceCode(c.code)(&m_window);
        const PageModel model = print(*layout);
        EXPECT_EQ(model.caption, "Sale Invoice");
        EXPECT_EQ(model.textsOf("Text29").first(), c.quantity);
        EXPECT_EQ(model.textsOf("Text30").first(), c.rate);
        EXPECT_EQ(model.textsOf("Text37").isEmpty(), c.unit == nullptr);
        const auto names = model.pages[0].itemsOf(QStringLiteral("Text18"));
        ASSERT_EQ(names.size(), 3u);
        const auto serials = model.pages[0].itemsOf(QStringLiteral("Text2"));
        EXPECT_EQ(names[2]->rect.top() - names[1]->rect.top(), c.band);
        if (!c.serials) {
            EXPECT_TRUE(serials.empty());
            continue;
        }
        ASSERT_EQ(serials.size(), 3u);
        EXPECT_TRUE(serials[0]->text.startsWith("SN-1001"));
        EXPECT_GE(serials[0]->rect.top(), names[0]->rect.bottom());
        // The band grows by the serials; a line without them takes its designed height.
        EXPECT_GT(names[1]->rect.top() - names[0]->rect.top(), c.band + 100);
    }
}

// The half-page invoices keep their totals at the foot of every page; the others print them
// once after the last line.
TEST_F(DocumentLayoutTest, LongInvoicesRepeatTheirHeaderOnEveryPage)
{
    // Totals of 60 less a discount of 10 give a net of 50, so T4 reads "50.00". State is not reset
    // in this loop: InvoiceTM is set again each pass, and invoiceCode sets the InvoiceType.
    const struct {
        int code;
        bool totalsOnEveryPage;
    } cases[] = {{1, false}, {3, true}, {14, true}, {6, false}};
    invoiceTotals(60, 0, 10, 0);
    m_cancel->setChecked(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        AppState::instance().InvoiceTM = 1000;
        handOver(std::vector<Line>(60, Line{1, 1}));
        std::unique_ptr<ReportLayout> layout = invoiceCode(c.code)(&m_window);
        const PageModel model = print(*layout);
        // Code 6 is checked separately: its header prints once and its total once, whatever the
        // number of pages.
        if (c.code == 6) {
            // The receipt is one strip: its header once at the top.
            EXPECT_EQ(model.textsOf("DocNo").size(), 1);
            EXPECT_EQ(model.textsOf("T4"), QStringList{"50.00"});
            continue;
        }
        ASSERT_GT(model.pageCount(), 1);
        for (const Page& page : model.pages) {
            EXPECT_TRUE(page.find(QStringLiteral("DocNo")));
            EXPECT_TRUE(page.find(QStringLiteral("CLbl")));
            // Comparing addresses picks out the last page: T4 must print there, and on the other
            // pages only for designs that total every page.
            EXPECT_EQ(page.find(QStringLiteral("T4")) != nullptr,
                      c.totalsOnEveryPage || &page == &model.pages.back());
        }
        // Text1 prints once per line, so all sixty lines appear across the pages.
        EXPECT_EQ(model.textsOf("Text1").size(), 60);
    }
}

// The two-argument saleInvoiceLayout maps each code n and n + 10 to the same class, with 6, 7, 16
// and 17 all giving Invoice6. The codes in the second loop must yield an empty pointer, which
// EXPECT_FALSE checks through the unique_ptr's bool conversion.
TEST_F(DocumentLayoutTest, InvoiceCodesChooseTheirLayout)
{
    const QWidget* w = &m_window;
    const struct {
        int code;
        std::function<bool(ReportLayout*)> is;
    } cases[] = {
        {1, [](ReportLayout* l) { return dynamic_cast<Invoice*>(l) != nullptr; }},
        {11, [](ReportLayout* l) { return dynamic_cast<Invoice*>(l) != nullptr; }},
        {2, [](ReportLayout* l) { return dynamic_cast<Invoice0*>(l) != nullptr; }},
        {12, [](ReportLayout* l) { return dynamic_cast<Invoice0*>(l) != nullptr; }},
        {3, [](ReportLayout* l) { return dynamic_cast<Invoice01*>(l) != nullptr; }},
        {13, [](ReportLayout* l) { return dynamic_cast<Invoice01*>(l) != nullptr; }},
        {4, [](ReportLayout* l) { return dynamic_cast<Invoice02*>(l) != nullptr; }},
        {14, [](ReportLayout* l) { return dynamic_cast<Invoice02*>(l) != nullptr; }},
        {6, [](ReportLayout* l) { return dynamic_cast<Invoice6*>(l) != nullptr; }},
        {7, [](ReportLayout* l) { return dynamic_cast<Invoice6*>(l) != nullptr; }},
        {16, [](ReportLayout* l) { return dynamic_cast<Invoice6*>(l) != nullptr; }},
        {17, [](ReportLayout* l) { return dynamic_cast<Invoice6*>(l) != nullptr; }},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ReportLayout> layout = saleInvoiceLayout(w, c.code);
        ASSERT_TRUE(layout) << c.code;
        EXPECT_TRUE(c.is(layout.get())) << c.code;
    }
    for (int none : {0, 5, 8, 9, 10, 15, 18, 255})
        EXPECT_FALSE(saleInvoiceLayout(w, none)) << none;
}

} // namespace
