/*
 * Exercises the voucher print layouts end to end. Each test fills a bare QWidget with boxes named
 * as the printing window names them and saves stock lines into a temporary database. It hands
 * those rows to the shared AppState as VoucherRst, renders a layout through ReportRunner, and
 * inspects the resulting PageModel by control name. The fixture resets AppState before every test
 * and closes the handed-over rows afterwards, and each loop pass deletes the window's boxes before
 * refilling them. The geometry helpers at the end measure where printed letters fall, so titles
 * can be checked for overlap.
 */
#include "data/database.h"
#include "layouts/add_inv_adjustment.h"
#include "layouts/delivery_challan.h"
#include "layouts/igp.h"
#include "layouts/inv_transfer.h"
#include "layouts/inventory_issue.h"
#include "layouts/invoice.h"
#include "layouts/invoice_a5.h"
#include "layouts/material_return.h"
#include "layouts/ogp.h"
#include "layouts/p_return.h"
#include "layouts/prod_assembly.h"
#include "layouts/production_note.h"
#include "layouts/purchase_bill.h"
#include "layouts/purchase_order.h"
#include "layouts/purchase_requisition.h"
#include "layouts/red_inv_adjustment.h"
#include "layouts/s_return.h"
#include "layouts/sale_order.h"
#include "report/band_renderer.h"
#include "report/report_fonts.h"
#include "report/report_runner.h"
#include "support/temp_database.h"
#include "ui/app_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One saved line: the quantity goes into StockIn or StockOut (both may stay Null).
struct Line {
    // Every argument has a default so a case spells out only what it tests. With the default rate
    // of 10, a line holding 3 units is saved with a gross amount of 30 and, with no discount, an
    // item value of 30.
    Line(QVariant in = {}, QVariant out = {}, double rate = 10, double discount = 0,
         QString packing = {}, QString supplier = {}, QString serials = {})
        : in(std::move(in)), out(std::move(out)), rate(rate), discount(discount),
          packing(std::move(packing)), supplier(std::move(supplier)), serials(std::move(serials))
    {
    }
    // Kept as QVariant so a null value is saved as a database NULL, which differs from a zero
    // quantity; the production test relies on this to place a line with neither column set.
    QVariant in;
    QVariant out;
    // Written to both Rate and the gross amount; the notes, amount and production tests check the
    // computed amounts against it.
    double rate;
    double discount;
    // An empty packing or supplier string is saved as an empty string, not NULL, so the layouts
    // print "" for such lines.
    QString packing;
    QString supplier;
    // Only this field is turned into NULL when empty before it is saved.
    QString serials;
};

using Maker = std::function<std::unique_ptr<VoucherLayout>(const QWidget*)>;

// Wraps construction of layout type T so tables can hold mixed layout types; each call of the
// returned function builds a fresh layout given the window whose boxes it reads.
template <class T> Maker maker()
{
    return [](const QWidget* w) { return std::make_unique<T>(w); };
}

// The layouts that print one saved document, with what tells them apart.
struct LayoutCase {
    // Used only for SCOPED_TRACE, so a failing iteration names its layout.
    const char* name;
    Maker make;
    // The page model's caption, compared separately from the printed title because the two can
    // differ in case and wording, as for ProdAssembly.
    const char* caption;
    const char* title;
    // Chooses whether handOverThree and the other loops put quantities in StockOut or StockIn, so
    // the layout finds them in the column it prints.
    bool stockOut;   // the printed quantity is the line's StockOut
    // Set only for ProdAssembly; routes the hand-over through ProdAssembly::printRows, and several
    // tests skip these cases because that layout prints different columns.
    bool production; // lines handed over as the production run's print rows
};

// The shared table the general tests loop over; PReturn, OGP and InventoryIssue are the stockOut
// cases.
const LayoutCase AllLayouts[] = {
    {"PurchaseRequisition", maker<PurchaseRequisition>(), "Purchase Requisition",
     "PURCHASE REQUISITION", false, false},
    {"PurchaseBill", maker<PurchaseBill>(), "Purchase Bill", "PURCHASE INVOICE", false, false},
    {"PReturn", maker<PReturn>(), "Purchase Return", "PURCHASE RETURN", true, false},
    {"IGP", maker<IGP>(), "Inwards Gate Pass", "INWARDS GATE PASS", false, false},
    {"OGP", maker<OGP>(), "Outwards Gate Pass", "OUTWARDS GATE PASS", true, false},
    {"SReturn", maker<SReturn>(), "Sale Return", "SALE RETURN", false, false},
    {"InventoryIssue", maker<InventoryIssue>(), "Inventory Issue Note", "INVENTORY ISSUE NOTE",
     true, false},
    {"MaterialReturn", maker<MaterialReturn>(), "MATERIAL RETURN NOTE", "MATERIAL RETURN NOTE",
     false, false},
    {"ProductionNote", maker<ProductionNote>(), "Production Note", "PRODUCTION NOTE", false, false},
    {"ProdAssembly", maker<ProdAssembly>(), "Production and Assembly Note",
     "PRODUCTION & ASSEMBLY NOTE", false, true},
};

// Owns one temporary database and one window for the whole test; the window is declared after the
// database, so it is destroyed first.
class VoucherLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // AppState is a process-wide singleton, so reset() must run first; otherwise one test's
        // business details or open rows would leak into the next.
        AppState& s = AppState::instance();
        s.reset();
        s.BizName = QStringLiteral("Acme Traders");
        s.BizAdd = QStringLiteral("1 Mill Road");
        s.BizTel = QStringLiteral("Tel: 555-0100");
        s.BizEMail = QStringLiteral("E-Mail: shop@acme.test");
        s.CurrencySymbol = QStringLiteral("Rs");
        // The printed-by label is expected to end with, or equal, this user name in several tests.
        s.UName = QStringLiteral("Administrator");
    }

    // Closes the handed-over rows even when a test stops early on a failed ASSERT; the tests
    // themselves expect the layout to have already closed them after rendering.
    void TearDown() override { AppState::instance().VoucherRst.close(); }

    // The printing window's boxes, as the window names them.
    QLineEdit* text(const char* name, const QString& value)
    {
        // Parented to the window so the window owns and later deletes the box; the layout looks
        // boxes up by object name, not by pointer.
        auto* box = new QLineEdit(value, &window);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    }
    // A QDateEdit rather than a line edit, because the date tests need to tell a date box apart
    // from typed text.
    void date(const char* name, const QDate& value)
    {
        auto* box = new QDateEdit(value, &window);
        box->setObjectName(QString::fromLatin1(name));
    }
    // The combo holds a single item, which is therefore its current text, the value a layout would
    // read from it.
    void list(const char* name, const QString& value)
    {
        auto* box = new QComboBox(&window);
        box->addItem(value);
        box->setObjectName(QString::fromLatin1(name));
    }
    void label(const char* name, const QString& value)
    {
        auto* box = new QLabel(value, &window);
        box->setObjectName(QString::fromLatin1(name));
    }
    // Always creates the box, ticked or not, so layouts can read the option in both states; the
    // first test expects "CANCELLED" printed only when it is ticked.
    void cancelled(bool ticked)
    {
        auto* box = new QCheckBox(QStringLiteral("Cancel "), &window);
        box->setObjectName(QStringLiteral("CancelOption"));
        box->setChecked(ticked);
    }

    // Every box any of the layouts reads, the dates of references as typed text.
    void fillWindow(bool isCancelled = false)
    {
        // Values are picked so each surfaces distinctly: 1234.5 tests thousands separators,
        // "(5.50)" a bracketed negative, and D1Dt/D2Dt hold typed text rather than dates.
        text("DocNo", QStringLiteral("12"));
        date("TrDate", QDate(2024, 3, 5));
        text("D1", QStringLiteral("R-7"));
        text("D1Dt", QStringLiteral("next week"));
        text("D2", QStringLiteral("1234"));
        text("D2Dt", QStringLiteral("01/03/2024"));
        text("Terms", QStringLiteral("30 days"));
        text("PartyNameTxt", QStringLiteral("Bolt Supplies"));
        // The address is multi-line plain text; the amount test expects the newline kept in the
        // printed party address.
        auto* address = new QPlainTextEdit(QStringLiteral("4 Dock Lane\nPort Town"), &window);
        address->setObjectName(QStringLiteral("PartyAddress"));
        text("PartyTel", QStringLiteral("555-0199"));
        list("LocationList", QStringLiteral("Main Store"));
        list("LocationList1", QStringLiteral("Factory Store"));
        list("PartyList", QStringLiteral("Outside Works"));
        text("Desc", QStringLiteral("Urgent"));
        label("AmtWords", QStringLiteral("Dollars sixty and 00/100 only."));
        text("Discount", QStringLiteral("5.00"));
        text("GTotal", QStringLiteral("1234.5"));
        text("Carriage", QStringLiteral("0.00"));
        text("NetTotal", QStringLiteral("1234.5"));
        text("Received", QStringLiteral("1240"));
        text("Balance", QStringLiteral("(5.50)"));
        text("SupplyTime", QStringLiteral("10:15 AM"));
        text("Vehicle", QStringLiteral("Truck LX-12"));
        text("Driver", QStringLiteral("Sam"));
        text("TotL", QStringLiteral("1234.5"));
        text("TotFOH", QStringLiteral("20"));
        text("TotOS", QStringLiteral("0"));
        cancelled(isCancelled);
    }

    // The saved lines handed over as the print step does.
    void handOver(const std::vector<Line>& lines, bool production = false)
    {
        // Every call adds a new document, so repeated hand-overs within one test never mix their
        // lines.
        Database& db = m_db.db();
        const qint64 tranNo = m_db.addDocument(45, QDate(2024, 3, 5), {});
        int serial = 0;
        for (const Line& l : lines) {
            ++serial;
            const double qty = l.in.isNull() ? l.out.toDouble() : l.in.toDouble();
            const double gross = qty * l.rate;
            // Saves one row per line with Serial counting from 1 and ItemCode/ItemName derived
            // from it, so the second line prints as "Item 2", and the unit is always 'pcs'.
            db.execute(
                QStringLiteral(
                    "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, ProductSerials, "
                    "StockIn, StockOut, Unit, Rate, GrossAmt, DiscAmt, ItemValue, Packing, "
                    "Supplier) VALUES (?, ?, ?, ?, ?, ?, ?, 'pcs', ?, ?, ?, ?, ?, ?)"),
                {tranNo, serial, QStringLiteral("C%1").arg(serial),
                 QStringLiteral("Item %1").arg(serial),
                 l.serials.isEmpty() ? QVariant() : l.serials, l.in, l.out, l.rate, gross,
                 l.discount, gross - l.discount, l.packing, l.supplier});
        }
        // The rows are stored in AppState, which is where the layouts take their lines from. A
        // production run gets ProdAssembly's own print rows; any other layout gets the raw
        // StockFlow rows in Serial order.
        AppState::instance().VoucherRst =
            production ? ProdAssembly::printRows(tranNo)
                       : db.query(QStringLiteral(
                                      "SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"),
                                  {tranNo});
    }

    // Three lines whose quantities stand in the case's column.
    void handOverThree(const LayoutCase& c)
    {
        // Quantities 2, 1234.5 and -1 cover a plain number, a thousands separator ("1,234.50") and
        // a negative printed in brackets ("(1.00)").
        std::vector<Line> lines;
        for (double qty : {2.0, 1234.5, -1.0})
            lines.push_back(c.stockOut ? Line{{}, qty} : Line{qty, {}});
        handOver(lines, c.production);
    }

    // Points every voucher at a logo path in the temporary folder; that file exists only after the
    // logo test saves it, so the other tests render without a logo.
    PageModel render(ReportLayout& layout)
    {
        // Only VoucherLayout carries logoFile, so other report layouts render unchanged.
        if (auto* voucher = dynamic_cast<VoucherLayout*>(&layout))
            voucher->logoFile = logoFile();
        return ReportRunner::render(layout);
    }

    // The layout lives only for this call, so anything the tests inspect must come from the
    // returned PageModel.
    PageModel render(const LayoutCase& c)
    {
        std::unique_ptr<VoucherLayout> layout = c.make(&window);
        return render(*layout);
    }

    // Kept inside the temporary database's folder, so a saved logo cannot reach later runs through
    // a shared location.
    QString logoFile() const { return m_db.folder() + QStringLiteral("/mylogo.jpg"); }

    // Declared before the window; the fixture's helpers use it for both inserts and queries.
    TempDatabase m_db;
    QWidget window;
};

// Runs every layout both uncancelled and cancelled. Each layout must fit three lines on one page,
// print its own caption and title, and format the TrDate box's 2024-03-05 as "05-03-2024". It must
// also print the "CANCELLED" mark only when the box is ticked and leave VoucherRst closed.
TEST_F(VoucherLayoutTest, EveryLayoutPrintsItsHeaderMarkAndEndsTheHandOver)
{
    for (bool isCancelled : {false, true}) {
        for (const LayoutCase& c : AllLayouts) {
            SCOPED_TRACE(std::string(c.name) + (isCancelled ? " cancelled" : ""));
            // Deleting the previous pass's boxes first prevents findChild from finding an older
            // box with the same name.
            qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
            fillWindow(isCancelled);
            handOverThree(c);
            const PageModel model = render(c);
            ASSERT_EQ(model.pageCount(), 1);
            EXPECT_EQ(model.caption, c.caption);
            EXPECT_EQ(model.textsOf("VLabel"), QStringList{c.title});
            EXPECT_EQ(model.textsOf("DocNo"), QStringList{"12"});
            EXPECT_EQ(model.textsOf("TranDate"), QStringList{"05-03-2024"});
            EXPECT_EQ(model.textsOf("CoName"), QStringList{"Acme Traders"});
            EXPECT_EQ(model.textsOf("CLbl"),
                      isCancelled ? QStringList{"CANCELLED"} : QStringList{});
            EXPECT_TRUE(model.textsOf("PrintByLbl").value(0).endsWith("Administrator"));
            // Checked after rendering, before TearDown, so this asserts the layout itself closes
            // the handed-over rows.
            EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());
        }
    }
}

// ProdAssembly is skipped because it prints its quantities under other control names.
TEST_F(VoucherLayoutTest, LinesPrintTheirQuantitiesWithSeparatorsAndParentheses)
{
    for (const LayoutCase& c : AllLayouts) {
        if (c.production)
            continue;
        SCOPED_TRACE(c.name);
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        fillWindow();
        handOverThree(c);
        const PageModel model = render(c);
        EXPECT_EQ(model.textsOf("serial"), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(model.textsOf("itemname"), (QStringList{"Item 1", "Item 2", "Item 3"}));
        // 2 prints as "2.00", 1234.5 gains a separator as "1,234.50", and -1 is bracketed as
        // "(1.00)".
        EXPECT_EQ(model.textsOf("quantity"), (QStringList{"2.00", "1,234.50", "(1.00)"}));
        EXPECT_EQ(model.textsOf("unit"), (QStringList{"pcs", "pcs", "pcs"}));
    }
}

// Fifty one-unit lines are enough to spill onto a second page; the header items must repeat once
// per page, while the printed-by footer appears once, on the last page, with all 50 names present
// in order.
TEST_F(VoucherLayoutTest, LongDocumentRepeatsThePageHeaderAndEndsOnce)
{
    for (const LayoutCase& c : AllLayouts) {
        SCOPED_TRACE(c.name);
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        fillWindow();
        std::vector<Line> lines(50, c.stockOut ? Line{{}, 1.0} : Line{1.0, {}});
        handOver(lines, c.production);
        const PageModel model = render(c);
        ASSERT_GT(model.pageCount(), 1);
        EXPECT_EQ(model.textsOf("VLabel").size(), model.pageCount());
        EXPECT_EQ(model.textsOf("DocNo").size(), model.pageCount());
        EXPECT_EQ(model.textsOf("CoName").size(), model.pageCount());
        const QStringList printedBy = model.textsOf("PrintByLbl");
        ASSERT_EQ(printedBy.size(), 1);
        EXPECT_EQ(model.pages.back().itemsOf("PrintByLbl").size(), 1u);
        const QStringList names = model.textsOf("itemname");
        ASSERT_EQ(names.size(), 50);
        EXPECT_EQ(names.last(), "Item 50");
    }
}

// An empty hand-over must still give one page with header and footer and no item rows.
TEST_F(VoucherLayoutTest, DocumentWithoutLinesPrintsItsHeaderAndFooter)
{
    for (const LayoutCase& c : AllLayouts) {
        SCOPED_TRACE(c.name);
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        fillWindow();
        handOver({}, c.production);
        const PageModel model = render(c);
        ASSERT_EQ(model.pageCount(), 1);
        EXPECT_EQ(model.textsOf("DocNo"), QStringList{"12"});
        EXPECT_EQ(model.textsOf("PrintByLbl").size(), 1);
        EXPECT_TRUE(model.textsOf("itemname").isEmpty());
    }
}

// Runs without a logo file first, then saves a 40 by 20 blue image and repeats; within one test,
// the file stays in place for the second pass.
TEST_F(VoucherLayoutTest, CompanyLinesCentreWithoutTheLogoAndStandBesideIt)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    for (bool withLogo : {false, true}) {
        if (withLogo) {
            ASSERT_TRUE(logo.save(logoFile()));
        }
        for (const LayoutCase& c : AllLayouts) {
            if (c.production)
                continue;
            SCOPED_TRACE(std::string(c.name) + (withLogo ? " with logo" : ""));
            qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
            fillWindow();
            handOverThree(c);
            const PageModel model = render(c);
            const Page& page = model.pages.front();
            EXPECT_EQ(page.find("Logo") != nullptr, withLogo);
            for (const char* line : {"CoName", "CoAdd", "CoTel", "CoEMail"}) {
                const PageItem* item = page.find(line);
                ASSERT_NE(item, nullptr) << line;
                // The company lines switch alignment with the logo: centred when none is found,
                // right-aligned when it exists.
                EXPECT_EQ(item->alignment, withLogo ? TextAlign::Right : TextAlign::Center) << line;
                if (!withLogo) {
                    EXPECT_EQ(item->rect.width(), 10080) << line;
                }
            }
            EXPECT_EQ(page.find("CoEMail")->text, "E-Mail: shop@acme.test");
        }
    }
}

// The notes of the store and the factory: reference, location and quantity column by kind.
TEST_F(VoucherLayoutTest, NotesPrintTheirReferenceLocationAndTotal)
{
    // Per-note expectations: the caption over the D1 reference, the caption over the location and
    // which stock column the quantities go in.
    struct NoteCase {
        Maker make;
        const char* referenceCaption;
        const char* locationCaption;
        bool stockOut;
    };
    const NoteCase cases[] = {
        {maker<InventoryIssue>(), "Requisition No.", "Issued From", true},
        {maker<MaterialReturn>(), "Reference No.", "Location", false},
        {maker<ProductionNote>(), "Reference No.", "Issued From", false},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.referenceCaption + std::string(" / ") + c.locationCaption);
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        fillWindow();
        // Rates 12.5 and 3 give gross amounts of 1500 × 12.5 = 18,750 and 2 × 3 = 6, so the total
        // must read 18,756.00.
        handOver({c.stockOut ? Line{{}, 1500.0, 12.5} : Line{1500.0, {}, 12.5},
                  c.stockOut ? Line{{}, 2.0, 3} : Line{2.0, {}, 3}});
        std::unique_ptr<VoucherLayout> layout = c.make(&window);
        const PageModel model = render(*layout);
        const QStringList texts = model.texts();
        EXPECT_TRUE(texts.contains(c.referenceCaption));
        EXPECT_TRUE(texts.contains(c.locationCaption));
        EXPECT_EQ(model.textsOf("D1"), QStringList{"R-7"});
        // Expected from LocationList1 ("Factory Store") rather than LocationList, for all three
        // note kinds.
        EXPECT_EQ(model.textsOf("LocTxtFrom"), QStringList{"Factory Store"});
        EXPECT_EQ(model.textsOf("quantity"), (QStringList{"1,500.00", "2.00"}));
        EXPECT_EQ(model.textsOf("rate"), (QStringList{"12.50", "3.00"}));
        EXPECT_EQ(model.textsOf("grossamt"), (QStringList{"18,750.00", "6.00"}));
        EXPECT_EQ(model.textsOf("Function1"), QStringList{"18,756.00"});
        EXPECT_EQ(model.textsOf("TLbl"), QStringList{"Total  Rs"});
        EXPECT_EQ(model.textsOf("WrdsLbl"), QStringList{"Dollars sixty and 00/100 only."});
        EXPECT_EQ(model.textsOf("RemLbl"), QStringList{"Urgent"});
        EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Administrator"});
        // pageOf returning 0 places each signature caption on the first page.
        for (const char* signature : {"Prepared By", "Verified By", "Approved By"})
            EXPECT_EQ(model.pageOf(signature), 0) << signature;
    }
}

// The requisition has no amount block. A rate of 777 makes 777.00, 4 × 777 = 3,108.00 and the
// total 3,885.00 recognisable, so the test can assert none of them is printed.
TEST_F(VoucherLayoutTest, RequisitionPrintsSuppliersAndNoAmounts)
{
    fillWindow();
    // Replaces the typed reference date so the test sees it printed verbatim.
    window.findChild<QLineEdit*>(QStringLiteral("D1Dt"))
        ->setText(QStringLiteral("Monday, if possible"));
    handOver({{4.0, {}, 777, 0, {}, QStringLiteral("Bolt Supplies")}, {1.0, {}, 777}});
    PurchaseRequisition layout(&window);
    const PageModel model = render(layout);
    EXPECT_EQ(model.textsOf("D1Date"), QStringList{"Monday, if possible"});
    EXPECT_EQ(model.textsOf("LocTxt"), QStringList{"Main Store"});
    // The second line has no supplier and prints an empty string, keeping the column aligned with
    // the lines.
    EXPECT_EQ(model.textsOf("supplier"), (QStringList{"Bolt Supplies", ""}));
    EXPECT_EQ(model.textsOf("RemLbl"), QStringList{"Urgent"});
    EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Administrator"});
    const QStringList texts = model.texts();
    EXPECT_TRUE(texts.contains("Preferred Supplier"));
    for (const char* amount : {"777.00", "3,108.00", "3,885.00", "Dollars sixty and 00/100 only."})
        EXPECT_FALSE(texts.contains(amount)) << amount;
    EXPECT_TRUE(model.textsOf("TLbl").isEmpty());
    // The signatures in their printed order.
    EXPECT_EQ(model.textsOf("SignLbl0") + model.textsOf("SignLbl1") + model.textsOf("SignLbl2"),
              (QStringList{"Prepared By", "Verified By", "Approved By"}));
}

// The documents with a party and amounts: references, totals block and captions by kind.
TEST_F(VoucherLayoutTest, AmountDocumentsPrintPartyReferencesAndTotals)
{
    // Per-document expectations: party caption, caption of the paid/received total, reference
    // controls with their printed texts, and whether the description prints.
    struct AmountCase {
        Maker make;
        const char* partyCaption;
        const char* paidCaption;
        std::vector<std::pair<const char*, const char*>> values; // control, printed text
        bool description;
    };
    const AmountCase cases[] = {
        {maker<PurchaseBill>(),
         "From: M/s",
         "Amount Paid  Rs",
         {{"Nature", "30 days"},
          {"D1Txt", "R-7"},
          {"D1DtTxt", "next week"},
          {"D2Txt", "1234"},
          {"D2DtTxt", "01/03/2024"}},
         false},
        {maker<PReturn>(),
         "To: M/s",
         "Amount Received  Rs",
         {{"Nature", "30 days"},
          {"D2Txt", "1234"},
          {"D2DtTxt", "01-03-2024"},
          {"D1Txt", "R-7"},
          {"D1DtTxt", "next week"}},
         true},
        {maker<SReturn>(),
         "From: M/s",
         "Amount Paid  Rs",
         {{"Nature", "30 days"}, {"D1Txt", "R-7"}, {"D1DtTxt", "next week"}},
         true},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.paidCaption);
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        fillWindow();
        // The first line grosses 2 × 100 = 200 less a 10 discount, giving 190; the second is -1 ×
        // 50 = (50.00). So the gross column totals 150.00, discounts 10.00 and values 140.00.
        handOver({{2.0, {}, 100, 10}, {-1.0, {}, 50, 0}});
        std::unique_ptr<VoucherLayout> layout = c.make(&window);
        const PageModel model = render(*layout);
        const QStringList texts = model.texts();
        EXPECT_TRUE(texts.contains(c.partyCaption));
        EXPECT_EQ(model.textsOf("PartyName"), QStringList{"Bolt Supplies"});
        EXPECT_EQ(model.textsOf("PartyAdd"), QStringList{"4 Dock Lane\nPort Town"});
        EXPECT_EQ(model.textsOf("PartyTel"), QStringList{"555-0199"});
        // Purchase bill and return differ here: the bill prints D2Dt as typed ("01/03/2024"),
        // while the return is expected to reformat it as "01-03-2024".
        for (const auto& [control, value] : c.values)
            EXPECT_EQ(model.textsOf(control), QStringList{value}) << control;
        EXPECT_EQ(model.textsOf("DescLbl"), c.description ? QStringList{"Urgent"} : QStringList{});
        EXPECT_EQ(model.textsOf("grossamt"), (QStringList{"200.00", "(50.00)"}));
        EXPECT_EQ(model.textsOf("discamt"), (QStringList{"10.00", "0.00"}));
        EXPECT_EQ(model.textsOf("itemvalue"), (QStringList{"190.00", "(50.00)"}));
        EXPECT_EQ(model.textsOf("Function1"), QStringList{"150.00"});
        EXPECT_EQ(model.textsOf("Function2"), QStringList{"10.00"});
        EXPECT_EQ(model.textsOf("Function3"), QStringList{"140.00"});
        EXPECT_EQ(model.textsOf("TLbl"), QStringList{"Totals  Rs"});
        const QStringList captions = {
            "Additional Discount  Rs", "Gross Total  Rs", "Carriage & Freight  Rs",
            "Net Total  Rs",           c.paidCaption,     "Balance  Rs"};
        // The window's totals boxes formatted as amounts: "1234.5" becomes "1,234.50" and "1240"
        // becomes "1,240.00", while the Balance box's "(5.50)" is expected with a leading space.
        const QStringList values = {"5.00", "1,234.50", "0.00", "1,234.50", "1,240.00", " (5.50)"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(model.textsOf(QStringLiteral("TLbl%1").arg(i + 1)), QStringList{captions[i]});
            EXPECT_EQ(model.textsOf(QStringLiteral("T%1").arg(i + 1)), QStringList{values[i]});
        }
        EXPECT_EQ(model.textsOf("WrdsLbl"), QStringList{"Dollars sixty and 00/100 only."});
        EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Prepared By: Administrator"});
        EXPECT_TRUE(texts.contains("Authorized Signatures"));
    }
}

// With an empty currency symbol the captions keep their two trailing spaces; a totals box that is
// not a number prints its text as typed, and an empty box prints empty.
TEST_F(VoucherLayoutTest, TotalsPrintTheBoxTextWhenItIsNoNumberAndCaptionsKeepTheirBlanks)
{
    AppState::instance().CurrencySymbol.clear();
    fillWindow();
    window.findChild<QLineEdit*>(QStringLiteral("Carriage"))->setText(QStringLiteral("n/a"));
    window.findChild<QLineEdit*>(QStringLiteral("Received"))->clear();
    handOver({{1.0, {}}});
    PurchaseBill layout(&window);
    const PageModel model = render(layout);
    EXPECT_EQ(model.textsOf("T3"), QStringList{"n/a"});
    EXPECT_EQ(model.textsOf("T5"), QStringList{""});
    EXPECT_EQ(model.textsOf("TLbl"), QStringList{"Totals  "});
    EXPECT_EQ(model.textsOf("TLbl4"), QStringList{"Net Total  "});
}

// Dates from date boxes and dates typed as text.
TEST_F(VoucherLayoutTest, ReturnsPrintTheirReferenceDates)
{
    // Each typed D1Dt text is paired with what PReturn must print for it.
    struct DateCase {
        QString typed;
        const char* printed;
    };
    // Valid dd/MM/yyyy and ISO texts are reformatted to "05-03-2024". The impossible 31/02/2024,
    // free text and an empty box print exactly as typed.
    for (const DateCase& d : {DateCase{QStringLiteral("05/03/2024"), "05-03-2024"},
                              DateCase{QStringLiteral("2024-03-05"), "05-03-2024"},
                              DateCase{QStringLiteral("31/02/2024"), "31/02/2024"},
                              DateCase{QStringLiteral("soon"), "soon"}, DateCase{QString(), ""}}) {
        SCOPED_TRACE(d.typed.toStdString());
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        text("D1Dt", d.typed);
        // A date box for D2Dt shows that a leap day from a QDateEdit prints as "29-02-2024"
        // whatever D1Dt holds.
        date("D2Dt", QDate(2024, 2, 29));
        handOver({{{}, 1.0}});
        PReturn layout(&window);
        const PageModel model = render(layout);
        EXPECT_EQ(model.textsOf("D1DtTxt"), QStringList{d.printed});
        EXPECT_EQ(model.textsOf("D2DtTxt"), QStringList{"29-02-2024"});
    }
    qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // Repeats the date-box case for D1Dt on a sale return.
    date("D1Dt", QDate(2023, 12, 31));
    handOver({{1.0, {}}});
    SReturn sale(&window);
    EXPECT_EQ(render(sale).textsOf("D1DtTxt"), QStringList{"31-12-2023"});
}

TEST_F(VoucherLayoutTest, SaleReturnPrintsProductSerialsUnderTheItem)
{
    fillWindow();
    // Only the first line has serials, so exactly two productserials items are expected: the text
    // and the empty second line's.
    handOver({{1.0, {}, 10, 0, {}, {}, QStringLiteral("SN-1, SN-2")}, {1.0, {}}});
    SReturn layout(&window);
    const PageModel model = render(layout);
    const Page& page = model.pages.front();
    const std::vector<const PageItem*> serials = page.itemsOf("productserials");
    ASSERT_EQ(serials.size(), 2u);
    EXPECT_EQ(serials[0]->text, "SN-1, SN-2");
    const std::vector<const PageItem*> names = page.itemsOf("itemname");
    // The serials print below the first item's name, and the second item starts no higher than the
    // serials' bottom, so they push the next line down.
    EXPECT_GT(serials[0]->rect.top(), names[0]->rect.top());
    // The serials take their room: the next line starts below them.
    EXPECT_GE(names[1]->rect.top(), serials[0]->rect.bottom());
}

TEST_F(VoucherLayoutTest, GatePassesPrintReferencesTransportAndNoAmounts)
{
    struct PassCase {
        Maker make;
        const char* partyCaption;
        std::vector<std::pair<const char*, const char*>> values;
        bool stockOut;
    };
    // Inwards and outwards passes print the same references in a different order, and only OGP
    // takes its quantities from StockOut.
    const PassCase cases[] = {
        {maker<IGP>(),
         "From: M/s",
         {{"D2Txt", "1234"}, {"D2DtTxt", "01/03/2024"}, {"D1Txt", "R-7"}, {"D1DtTxt", "next week"}},
         false},
        {maker<OGP>(),
         "To: M/s",
         {{"D1Txt", "R-7"}, {"D1DtTxt", "next week"}, {"D2Txt", "1234"}, {"D2DtTxt", "01/03/2024"}},
         true},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.partyCaption);
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        fillWindow();
        // Rate 777 gives 3 × 777 = 2,331 and a total of 3,108; the test asserts neither is
        // printed, since gate passes show no amounts.
        const Line packed = c.stockOut ? Line{{}, 3.0, 777, 0, QStringLiteral("2 cartons")}
                                       : Line{3.0, {}, 777, 0, QStringLiteral("2 cartons")};
        handOver({packed, c.stockOut ? Line{{}, 1.0, 777} : Line{1.0, {}, 777}});
        std::unique_ptr<VoucherLayout> layout = c.make(&window);
        const PageModel model = render(*layout);
        const QStringList texts = model.texts();
        EXPECT_TRUE(texts.contains(c.partyCaption));
        for (const auto& [control, value] : c.values)
            EXPECT_EQ(model.textsOf(control), QStringList{value}) << control;
        EXPECT_EQ(model.textsOf("SupLbl"), QStringList{"10:15 AM"});
        EXPECT_EQ(model.textsOf("VehLbl"), QStringList{"Truck LX-12"});
        EXPECT_EQ(model.textsOf("DriverLbl"), QStringList{"Sam"});
        EXPECT_EQ(model.textsOf("RemLbl"), QStringList{"Urgent"});
        EXPECT_EQ(model.textsOf("packing"), (QStringList{"2 cartons", ""}));
        EXPECT_EQ(model.textsOf("quantity"), (QStringList{"3.00", "1.00"}));
        EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Prepared By: Administrator"});
        EXPECT_TRUE(texts.contains("Receiver's Signatures"));
        for (const char* amount :
             {"777.00", "2,331.00", "3,108.00", "Dollars sixty and 00/100 only."})
            EXPECT_FALSE(texts.contains(amount)) << amount;
    }
}

TEST_F(VoucherLayoutTest, ProductionRunPrintsProductsFirstThenComponentsByQuantity)
{
    fillWindow();
    // Components (StockOut) of 10, 2, 5 and 2 units, a product, and a line without quantities.
    handOver({{{}, 10.0, 1}, {{}, 2.0, 3}, {40.0, {}, 2}, {{}, 5.0, 1}, {{}, 2.0, 4}, {{}, {}, 1}},
             true);
    ProdAssembly layout(&window);
    const PageModel model = render(layout);
    // The production run prints in landscape, unlike the other tests' layouts.
    EXPECT_EQ(model.orientation, QPageLayout::Landscape);
    // The product and the line without quantities (both empty StockOut) in Serial order.
    EXPECT_EQ(model.textsOf("ItemName"),
              (QStringList{"Item 3", "Item 6", "Item 2", "Item 5", "Item 4", "Item 1"}));
    // Components come after the product rows, sorted by ascending quantity: Item 2 (2), Item 5
    // (2), Item 4 (5), Item 1 (10). Equal quantities keep Serial order.
    EXPECT_EQ(model.textsOf("Qty"), (QStringList{"", "", "2.00", "2.00", "5.00", "10.00"}));
    EXPECT_EQ(model.textsOf("Qtyout"), (QStringList{"40.00", "", "", "", "", ""}));
    EXPECT_EQ(model.textsOf("Rateout"), (QStringList{"2.00", "1.00", "", "", "", ""}));
    EXPECT_EQ(model.textsOf("unit"), (QStringList{"", "pcs", "pcs", "pcs", "pcs", "pcs"}));
    EXPECT_EQ(model.textsOf("grossamtout"), (QStringList{"80.00", "0.00", "", "", "", ""}));
    EXPECT_EQ(model.textsOf("grossamt"),
              (QStringList{"", "0.00", "6.00", "8.00", "5.00", "10.00"}));
    // Material cost is the components' gross: 2 × 3 + 2 × 4 + 5 × 1 + 10 × 1 = 29.
    EXPECT_EQ(model.textsOf("MatCost"), QStringList{"29.00"});
    EXPECT_EQ(model.textsOf("TotalValue"), QStringList{"80.00"});
    // The labour, overhead and outsourcing figures come from the TotL, TotFOH and TotOS boxes,
    // formatted as amounts.
    EXPECT_EQ(model.textsOf("LabLbl"), QStringList{"1,234.50"});
    EXPECT_EQ(model.textsOf("FOHLbl"), QStringList{"20.00"});
    EXPECT_EQ(model.textsOf("OSLbl"), QStringList{"0.00"});
    EXPECT_EQ(model.textsOf("OSParty"), QStringList{"Outside Works"});
    EXPECT_EQ(model.textsOf("LocTxt"), QStringList{"Main Store"});
    EXPECT_EQ(model.textsOf("RemLbl"), QStringList{"Urgent"});
    EXPECT_EQ(model.textsOf("PLbl"), QStringList{"Total Value of Goods Manufactured  Rs"});
    EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Administrator"});
    // Only the company's name.
    EXPECT_EQ(model.pages.front().find("Logo"), nullptr);
    EXPECT_TRUE(model.textsOf("CoAdd").isEmpty());
    const QStringList texts = model.texts();
    for (const char* heading : {"PARTICULARS", "INPUTS", "PRODUCTION OUTPUT", "Material Cost",
                                "Factory Labour", "Factory Overheads", "Outsourcing Party: "})
        EXPECT_TRUE(texts.contains(heading)) << heading;
}

// Where the letters of a one-line text stand: top-aligned, as the painter sets it.
QRectF inkOf(const PageItem& text)
{
    // Measured in the same font the report renders the item with, so widths match what gets
    // painted.
    const QFontMetricsF metrics(reportQFont(text.font));
    const double advance = metrics.horizontalAdvance(text.text);
    // Shifts the text start by alignment: in a 100-wide box with 60 of advance, centring moves it
    // 20 right and right-alignment 40.
    double left = text.rect.left();
    if (text.alignment == TextAlign::Center)
        left += (text.rect.width() - advance) / 2;
    else if (text.alignment == TextAlign::Right)
        left += text.rect.width() - advance;
    // tightBoundingRect is relative to the baseline, so the baseline is placed one ascent below
    // the box top, as for top-aligned text.
    return metrics.tightBoundingRect(text.text).translated(left, text.rect.top() + metrics.ascent());
}

// Whether letters at `ink` print over what `item` prints: a text's letters, a line, a bar, a
// picture or a frame's edges.
bool printsOver(const QRectF& ink, const PageItem& item)
{
    // Works in floating point to match the ink rectangle it is compared with.
    const QRectF r(item.rect);
    switch (item.kind) {
    case PageItem::Text:
        // An empty text paints nothing, so it never counts as printing over.
        return !item.text.isEmpty() && inkOf(item).intersects(ink);
    case PageItem::Line:
        // Widened by one unit so a horizontal or vertical rule, whose rect has zero height or
        // width, still has area to intersect.
        return r.adjusted(0, 0, 1, 1).intersects(ink);
    case PageItem::Box:
        // A filled box covers its whole area; an unfilled one paints only its four one-unit edges,
        // so letters inside a frame do not count.
        if (item.fillColor.isValid())
            return r.intersects(ink);
        return QRectF(r.topLeft(), QSizeF(r.width(), 1)).intersects(ink) ||
               QRectF(r.bottomLeft(), QSizeF(r.width(), 1)).intersects(ink) ||
               QRectF(r.topLeft(), QSizeF(1, r.height())).intersects(ink) ||
               QRectF(r.topRight(), QSizeF(1, r.height())).intersects(ink);
    case PageItem::Image:
    case PageItem::Bars:
        return r.intersects(ink);
    }
    // Reached only for a kind outside the handled cases.
    return false;
}

// Collects the control names of items whose painted marks overlap this text's letters; an empty
// list means it prints over nothing.
QStringList printedUnder(const Page& page, const PageItem& text)
{
    QStringList under;
    const QRectF ink = inkOf(text);
    // Compared by address so the text is skipped itself but a different item sharing its control
    // name is still checked.
    for (const PageItem& item : page.items)
        if (&item != &text && printsOver(ink, item))
            under << item.control;
    return under;
}

// Every voucher's title stands on one line inside its box, measured in the font the layout
// sets it in, and prints over nothing; so does the "CANCELLED" mark, except where the layout
// lays it across the foot of its blocks.
TEST_F(VoucherLayoutTest, TitlesFitTheirBoxesOnOneLineAndPrintOverNothing)
{
    struct TitleCase {
        const char* name;
        Maker make;
        bool production;
        bool markAcrossBlocks;
    };
    // Starts from the shared table and adds layouts from outside it, which all lay the cancelled
    // mark across their blocks.
    std::vector<TitleCase> cases;
    for (const LayoutCase& c : AllLayouts)
        cases.push_back({c.name, c.make, c.production, false});
    const TitleCase more[] = {
        {"PurchaseOrder", maker<PurchaseOrder>(), false, true},
        {"SaleOrder", maker<SaleOrder>(), false, true},
        {"DeliveryChallan", maker<DeliveryChallan>(), false, true},
        {"Invoice", maker<Invoice>(), false, true},
        {"Invoice0", maker<Invoice0>(), false, true},
        {"Invoice01", maker<Invoice01>(), false, true},
        {"AddInvAdjustment", maker<AddInvAdjustment>(), false, true},
        {"RedInvAdjustment", maker<RedInvAdjustment>(), false, true},
        {"InvTransfer", maker<InvTransfer>(), false, true},
    };
    cases.insert(cases.end(), std::begin(more), std::end(more));
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // Ticks the cancel option so every layout prints its "CANCELLED" mark for checking.
        fillWindow(true);
        handOver({{2.0, {}}}, c.production);
        std::unique_ptr<VoucherLayout> layout = c.make(&window);
        const PageModel model = render(*layout);
        const Page& page = model.pages.front();
        const PageItem* title = page.find("VLabel");
        ASSERT_NE(title, nullptr);
        const QFontMetricsF metrics(reportQFont(title->font));
        // The title's advance must fit within its box's width.
        EXPECT_LE(metrics.horizontalAdvance(title->text), title->rect.width()) << title->text.toStdString();
        // Its wrapped height must not exceed one line's height, so it stays on one line.
        EXPECT_LE(reportTextHeight(title->text, title->font, title->rect.width(), title->wordWrap),
                  std::ceil(metrics.height()));
        EXPECT_EQ(printedUnder(page, *title), QStringList());
        const PageItem* mark = page.find("CLbl");
        ASSERT_NE(mark, nullptr);
        // Layouts that lay the mark across their blocks are exempt from the overlap check, but
        // must still print it.
        if (!c.markAcrossBlocks) {
            EXPECT_EQ(printedUnder(page, *mark), QStringList());
        }
    }
}

} // namespace
