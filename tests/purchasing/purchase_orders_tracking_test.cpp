#include "data/database.h"
#include "documents/item_lookup.h"
#include "layouts/order_track.h"
#include "purchasing/purchase_orders_tracking.h"
#include "purchasing/purchasing_windows.h"
#include "report/report_runner.h"
#include "support/fake_document_window.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "support/tracked_documents.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/modal_runner.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

namespace {

QDate day(int d)
{
    return QDate(2024, 1, d);
}

// Orders of two vendors and what they received: gate passes moving stock, bills that do
// not (converted from a pass) and bills that do, a pass naming another vendor, a cancelled
// pass, a return, a pass whose order number is written differently, and an item whose code
// is a LIKE pattern that would also match another received item.
class PurchaseTrackingTest : public TempDatabaseTest {
protected:
    MessageDouble messages;

    void SetUp() override
    {
        for (const char* code : {"A0001", "A0002", "B0001", "C%_01", "CAB01"})
            temp.addItem(QString::fromLatin1(code));
        AppState& state = AppState::instance();
        state.reset();
        state.NOLMUser = 1;
        state.UName = QStringLiteral("Administrator");
        state.BizName = QStringLiteral("Tarvix Traders");
        state.InvListRst.load();
        WindowRegistry& registry = WindowRegistry::instance();
        registry.reset();
        registerPurchasingWindows(registry);
        for (const char* window : {"GatePassesIn", "PurchaseBillsSimple"})
            registry.registerWindow(QString::fromLatin1(window),
                                    [] { return new FakeDocumentWindow; });

        order(1, day(5), "Alpha", {{"A0001", 10.0}, {"B0001", 5.0}, {"C%_01", 4.0}});
        order(9, day(6), "Alpha", {{"A0001", 2.5}});
        order(10, day(7), "Alpha", {{"A0001", 6.0}});
        order(11, day(7), "Alpha", {{"A0001", 1.0}}, true);
        order(4, day(8), "Beta", {{"A0002", 5.0}, {"A0002", 3.0}});
        pass = receipt(20, 1, day(10), "Alpha", "1", {{"A0001", 4.0}});
        receipt(22, 1, day(11), "Alpha", "1", {{"A0001", 4.0}}, false, true);
        taxBill = receipt(21, 1, day(12), "Alpha", "1", {{"B0001", 3.0}});
        bill = receipt(22, 2, day(13), "Alpha", "1", {{"B0001", 4.0}});
        receipt(20, 2, day(14), "Beta", "1", {{"A0001", 3.0}});
        receipt(20, 3, day(15), "Alpha", "1", {{"A0001", 2.0}}, true);
        receipt(20, 4, day(16), "Alpha", "1", {{"C%_01", 1.0}, {"CAB01", 9.0}});
        receipt(20, 5, day(17), "Beta", "4", {{"A0002", 8.0}});
        receipt(25, 1, day(18), "Alpha", "1", {{"A0001", 1.0}});
        receipt(20, 6, day(19), "Alpha", "01", {{"A0001", 5.0}});
    }

    void TearDown() override
    {
        WindowRegistry::instance().closeAll();
        WindowRegistry::instance().reset();
        AppState::instance().reset();
    }

    static void order(int docNo, const QDate& date, const char* vendor,
                      std::vector<TrackedDocument::Line> lines, bool cancel = false)
    {
        addTrackedDocument({92,
                            docNo,
                            date,
                            QString::fromLatin1(vendor),
                            "D2",
                            {},
                            "StockIn",
                            std::move(lines),
                            cancel,
                            true});
    }
    static qint64 receipt(int type, int docNo, const QDate& date, const char* vendor,
                          const char* orderNo, std::vector<TrackedDocument::Line> lines,
                          bool cancel = false, bool invledger = false)
    {
        return addTrackedDocument({type, docNo, date, QString::fromLatin1(vendor), "D2",
                                   QString::fromLatin1(orderNo), "StockIn", std::move(lines),
                                   cancel, invledger});
    }

    // The list as one table: vendor|order|line|item|ordered|supplied|balance.
    static QStringList table(Recordset rs)
    {
        QStringList rows;
        const QString q = QStringLiteral("0.00;(0.00)");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rows << QStringList{rs.text("Text1"),
                                rs.text("Doc2"),
                                rs.text("Serial"),
                                rs.text("ItemCode"),
                                formatValue(rs.value("QtyOrder"), q),
                                formatValue(rs.value("QtyOut"), q),
                                formatValue(rs.value("Bal"), q)}
                        .join(QLatin1Char('|'));
        return rows;
    }
    static QStringList detail(Recordset rs)
    {
        QStringList rows;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rows << rs.text("TranRefShort") + QLatin1Char('|') +
                        formatValue(rs.value("StockIn"), QStringLiteral("0.00"));
        return rows;
    }
    static QStringList gridColumn(const DataGrid& grid, int col)
    {
        QStringList texts;
        for (int row = 0; row < grid.realRows(); ++row)
            texts << grid.displayText(row, col);
        return texts;
    }

    PurchaseOrdersTracking& open()
    {
        auto* w = WindowRegistry::instance().activate<PurchaseOrdersTracking>(
            QStringLiteral("PurchaseOrdersTracking"));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    void logInOperatorRefused(std::initializer_list<int> rights)
    {
        db.execute("INSERT OR IGNORE INTO Users (UserID, UserName, Password, Notes) VALUES (2, "
                   "'Clerk', '', '')");
        for (int right : rights)
            db.execute("UPDATE userrights SET Operator1 = 1 WHERE RightID = ?", {right});
        AppState::instance().NOLMUser = 2;
    }

    static void click(DataGrid* grid, int row)
    {
        // The cell's rectangle is in the grid's coordinates, the click in its viewport's.
        const QPoint at = grid->viewport()->mapFrom(grid, grid->cellRect(row, 0).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }

    qint64 pass = 0;
    qint64 taxBill = 0;
    qint64 bill = 0;
};

const QStringList WholeList = {
    "Alpha|1|1|A0001|10.00|4.00|6.00", "Alpha|1|2|B0001|5.00|7.00|(2.00)",
    "Alpha|1|3|C%_01|4.00|1.00|3.00",  "Alpha|10|1|A0001|6.00|0.00|6.00",
    "Alpha|9|1|A0001|2.50|0.00|2.50",  "Beta|4|1|A0002|5.00|8.00|(3.00)",
    "Beta|4|2|A0002|3.00|8.00|(5.00)",
};

TEST_F(PurchaseTrackingTest, OrderedSuppliedAndBalancePerOrderLine)
{
    // Partial supply on a pass (its bill moves no stock), over-supply on two bills, a pass of
    // another vendor, a cancelled pass, a return and "01" for order 1 count nowhere; a cancelled
    // order is not listed; orders sort as text within a vendor; two lines of one item on one
    // order each show the whole receipt.
    EXPECT_EQ(table(loadOrderTracking(purchaseOrderTracking(), {})), WholeList);

    const struct {
        OrderTrackingFilter filter;
        QStringList rows;
    } cases[] = {
        {{true, "1", true, "a0001"}, {WholeList[0]}},
        {{false, {}, true, "C%_01"}, {WholeList[2]}},
        {{false, {}, true, "A0002"}, {WholeList[5], WholeList[6]}},
        {{true, "10", false, {}}, {WholeList[3]}},
        {{true, "11", false, {}}, {}},
        {{true, "1", true, "A0002"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter.orderRef.toStdString() + " " + c.filter.itemCode.toStdString());
        EXPECT_EQ(table(loadOrderTracking(purchaseOrderTracking(), c.filter)), c.rows);
    }
}

TEST_F(PurchaseTrackingTest, ItemCodesMatchWhateverTheirCaseAndVendorsOnlyAsWritten)
{
    // A code received in other letters counts; a vendor written in other letters, a
    // cancelled pass and a code that is a pattern of another do not; a line without a code
    // is listed and never supplied.
    order(20, day(20), "Gamma", {{"B0001", 6.0}, {{}, 2.0}, {"CAB01", 3.0}});
    receipt(20, 7, day(21), "Gamma", "20", {{"b0001", 2.0}, {"c%_01", 5.0}});
    receipt(22, 3, day(22), "gamma", "20", {{"B0001", 1.0}});
    receipt(22, 4, day(23), "Gamma", "20", {{"cab01", 0.5}, {{}, 1.0}});
    receipt(20, 8, day(24), "Gamma", "20", {{"B0001", 9.0}}, true);
    EXPECT_EQ(table(loadOrderTracking(purchaseOrderTracking(), {true, "20", false, {}})),
              QStringList({"Gamma|20|1|B0001|6.00|2.00|4.00", "Gamma|20|2||2.00|0.00|2.00",
                           "Gamma|20|3|CAB01|3.00|0.50|2.50"}));
    EXPECT_EQ(table(loadOrderTracking(purchaseOrderTracking(), {})),
              WholeList +
                  QStringList({"Gamma|20|1|B0001|6.00|2.00|4.00", "Gamma|20|2||2.00|0.00|2.00",
                               "Gamma|20|3|CAB01|3.00|0.50|2.50"}));
}

TEST_F(PurchaseTrackingTest, VendorsAreListedWithoutRegardToCase)
{
    order(30, day(20), "alpha", {{"A0002", 1.0}});
    order(31, day(20), "ALPHA", {{"A0002", 2.0}});
    QStringList expected = WholeList;
    // Vendors equal but for case sort as one, by order number.
    expected.insert(4, "alpha|30|1|A0002|1.00|0.00|1.00");
    expected.insert(5, "ALPHA|31|1|A0002|2.00|0.00|2.00");
    EXPECT_EQ(table(loadOrderTracking(purchaseOrderTracking(), {})), expected);
}

TEST_F(PurchaseTrackingTest, DetailListsTheReceiptLinesOfTheOrderAndItemWhateverTheVendor)
{
    const struct {
        const char* order;
        const char* item;
        QStringList lines;
    } cases[] = {
        {"1", "A0001", {"I.G.P. 1|4.00", "I.G.P. 2|3.00"}},
        {"1", "B0001", {"Purchase (Tax) 1|3.00", "Purchase (Non Tax) 2|4.00"}},
        // The code is a value, not a pattern: CAB01 of the same pass is not its line.
        {"1", "C%_01", {"I.G.P. 4|1.00"}},
        {"1", "c%_01", {"I.G.P. 4|1.00"}},
        {"9", "A0001", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + c.item);
        EXPECT_EQ(detail(loadTrackingDetail(purchaseOrderTracking(), QString::fromLatin1(c.order),
                                            QString::fromLatin1(c.item))),
                  c.lines);
    }
}

TEST_F(PurchaseTrackingTest, WindowBuildsTheListAndTheDetailFollowsItsRow)
{
    PurchaseOrdersTracking& w = open();
    EXPECT_EQ(w.windowTitle(), "Purchase Orders Tracking");
    EXPECT_EQ(w.POOpt[1]->text(), "Purchase Order No. && Date");
    EXPECT_FALSE(w.POOpt[1]->isChecked());
    EXPECT_FALSE(w.OrderList->isEnabled());
    EXPECT_FALSE(w.ICode->isEnabled());
    EXPECT_FALSE(w.IName->isEnabled());
    EXPECT_EQ(w.OrderGrid->realRows(), 0);
    EXPECT_EQ(w.ViewBttn->toolTip(), "View Purchase Report");
    // Every order, the cancelled one too, in entry order.
    ASSERT_EQ(w.OrderList->entryCount(), 5);
    EXPECT_EQ(w.OrderList->entryText(0), "1  (Dated 05/01/2024) Alpha");
    EXPECT_EQ(w.OrderList->entryText(3), "11  (Dated 07/01/2024) Alpha");

    w.ViewBttn->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(table(w.POTrackingRst()), WholeList);
    EXPECT_EQ(gridColumn(*w.OrderGrid, 7),
              QStringList({"6.00", "(2.00)", "3.00", "6.00", "2.50", "(3.00)", "(5.00)"}));
    EXPECT_EQ(gridColumn(*w.OrderGrid, 1).first(), "05-01-2024");
    EXPECT_EQ(w.OrderGrid->column(6).caption.trimmed(), "Quantity Supplied");
    EXPECT_EQ(detail(w.trackingDetail()), QStringList({"I.G.P. 1|4.00", "I.G.P. 2|3.00"}));
    EXPECT_EQ(gridColumn(*w.DetailGrid, 0), QStringList({"I.G.P. 1", "I.G.P. 2"}));
    EXPECT_EQ(gridColumn(*w.DetailGrid, 1).first(), "10/01/2024");

    w.OrderGrid->setCurrentCell(2, 0);
    EXPECT_EQ(w.POTxt->text(), "1");
    EXPECT_EQ(w.ItemCodeTxt->text(), "C%_01");
    EXPECT_EQ(detail(w.trackingDetail()), QStringList({"I.G.P. 4|1.00"}));

    // Order 10 received nothing: an empty detail.
    w.OrderGrid->setCurrentCell(3, 0);
    EXPECT_EQ(w.DetailGrid->realRows(), 0);
}

TEST_F(PurchaseTrackingTest, FiltersAreCheckedBeforeTheListIsRebuilt)
{
    PurchaseOrdersTracking& w = open();
    w.ViewBttn->click();
    ASSERT_EQ(w.POTrackingRst().recordCount(), 7);

    w.POOpt[1]->click();
    EXPECT_TRUE(w.OrderList->isEnabled());
    w.OrderList->setText("12  (Dated 05/01/2024) Alpha");
    w.ViewBttn->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Select correct Purchase Order No.");
    EXPECT_EQ(messages.last().title, "Select Purchase Order");
    EXPECT_EQ(w.POTrackingRst().recordCount(), 7) << "nothing is rebuilt";

    w.OrderList->setBoundValue("1");
    w.POOpt[2]->click();
    EXPECT_TRUE(w.ICode->isEnabled());
    w.ICode->setText("ZZ999");
    w.ViewBttn->click();
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().text, "Select a valid item to view report");
    EXPECT_EQ(messages.last().title, "Invalid Item");

    w.ICode->setText("C%_01");
    EXPECT_EQ(w.IName->text(), "C%_01");
    w.ViewBttn->click();
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(table(w.POTrackingRst()), QStringList({WholeList[2]}));

    // Unticking keeps the texts but drops the filter.
    w.POOpt[1]->click();
    EXPECT_FALSE(w.OrderList->isEnabled());
    EXPECT_EQ(w.OrderList->boundText(), "1");
    w.ViewBttn->click();
    EXPECT_EQ(table(w.POTrackingRst()), QStringList({WholeList[2]}));

    // An empty list leaves the detail as it was.
    w.ICode->setText("A0002");
    w.POOpt[1]->click();
    w.ViewBttn->click();
    EXPECT_EQ(w.POTrackingRst().recordCount(), 0);
    EXPECT_EQ(detail(w.trackingDetail()), QStringList({"I.G.P. 4|1.00"}));
}

TEST_F(PurchaseTrackingTest, ClickOnAReceiptOpensItAfterTheBrowseRightOfItsKind)
{
    PurchaseOrdersTracking& w = open();
    w.ViewBttn->click();
    WindowRegistry& registry = WindowRegistry::instance();

    // A gate pass: right 154.
    logInOperatorRefused({154});
    click(w.DetailGrid, 0);
    ASSERT_EQ(w.LTranNo->text(), QString::number(pass));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "You do not have access to Saved Inwards Gate Passes");
    EXPECT_EQ(messages.last().title, "Not Allowed");
    EXPECT_FALSE(registry.isOpen("GatePassesIn"));

    AppState::instance().NOLMUser = 1;
    click(w.DetailGrid, 0);
    auto* gatePass = registry.find<FakeDocumentWindow>("GatePassesIn");
    ASSERT_NE(gatePass, nullptr);
    EXPECT_EQ(gatePass->shown, pass);
    EXPECT_EQ(messages.count(), 1);

    // A bill with tax has no window; a purchase bill needs right 59.
    w.OrderGrid->setCurrentCell(1, 0);
    ASSERT_EQ(w.DetailGrid->realRows(), 2);
    click(w.DetailGrid, 0);
    EXPECT_EQ(w.LTranNo->text(), QString::number(taxBill));
    EXPECT_EQ(messages.count(), 1);
    EXPECT_FALSE(registry.isOpen("PurchaseBillsSimple"));

    logInOperatorRefused({59});
    click(w.DetailGrid, 1);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().text, "You do not have access to Open Saved Purchases");
    EXPECT_FALSE(registry.isOpen("PurchaseBillsSimple"));
    AppState::instance().NOLMUser = 1;
    click(w.DetailGrid, 1);
    auto* purchase = registry.find<FakeDocumentWindow>("PurchaseBillsSimple");
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->shown, bill);
}

TEST_F(PurchaseTrackingTest, PrintRebuildsTheListAndPreviewsTheTrackingLayout)
{
    PurchaseOrdersTracking& w = open();
    QStringList previews;
    ModalRunner::Scope modal([&](QDialog& dialog) {
        previews << dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    w.PrintBttn->click();
    EXPECT_EQ(previews, QStringList({"Purchase Order Tracking"}));
    ASSERT_TRUE(w.POTrackingRst().isOpen()) << "the list stays with the window";
    EXPECT_EQ(table(w.POTrackingRst()), WholeList);

    POTrack layout(w.POTrackingRst());
    const PageModel pages = ReportRunner::render(layout);
    EXPECT_TRUE(w.POTrackingRst().isOpen());
    EXPECT_EQ(pages.caption, "Purchase Order Tracking");
    EXPECT_EQ(pages.orientation, QPageLayout::Landscape);
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(pages.textsOf("CoName"), QStringList({"Tarvix Traders"}));
    EXPECT_EQ(pages.textsOf("ReportLabel"), QStringList({"Detail of Purchase Order"}));
    const QStringList headings = {"Order No.", "Date",        "Party",        "Item Code",
                                  "Item Name", "Qty Ordered", "Qty Supplied", "Balance"};
    QStringList printedHeadings;
    for (const char* field :
         {"doc2", "trandate", "text1", "itemcode", "itemname", "qtyorder", "qtyout", "bal"})
        printedHeadings << pages.textsOf(QString::fromLatin1(field) + "Lbl");
    EXPECT_EQ(printedHeadings, headings);
    EXPECT_EQ(pages.textsOf("doc2"), QStringList({"1", "1", "1", "10", "9", "4", "4"}));
    EXPECT_EQ(pages.textsOf("trandate").first(), "05-01-24");
    EXPECT_EQ(pages.textsOf("qtyorder"), QStringList({"10", "5", "4", "6", "2.5", "5", "3"}));
    EXPECT_EQ(pages.textsOf("qtyout"), QStringList({"4", "7", "1", "0", "0", "8", "8"}));
    // Whole numbers, negative in parentheses.
    EXPECT_EQ(pages.textsOf("bal"), QStringList({"6", "(2)", "3", "6", "3", "(3)", "(5)"}));
    EXPECT_EQ(pages.textsOf("PageNoLbl"), QStringList({"Page  1  of  1"}));
    EXPECT_EQ(pages.textsOf("PrintByLbl"), QStringList({"Printed By: Administrator"}));
    EXPECT_EQ(pages.textsOf("PrintDateLbl").size(), 1);
    ASSERT_NE(pages.pages[0].find("Line1"), nullptr);
    EXPECT_EQ(pages.pages[0].find("Line1")->lineColor, QColor(0x80, 0x80, 0x80));
    const PageItem* band = pages.pages[0].find("Shape1");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->fillColor, QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(band->lineColor, QColor(0x80, 0x80, 0x80));

    // An empty list prints its headings and footer without detail lines.
    w.POOpt[2]->click();
    w.ICode->setText("CAB01");
    previews.clear();
    w.PrintBttn->click();
    EXPECT_EQ(previews.size(), 1);
    POTrack empty(w.POTrackingRst());
    const PageModel blank = ReportRunner::render(empty);
    EXPECT_TRUE(blank.textsOf("doc2").isEmpty());
    EXPECT_EQ(blank.textsOf("balLbl"), QStringList({"Balance"}));
    EXPECT_EQ(blank.textsOf("PageNoLbl"), QStringList({"Page  1  of  1"}));
}

} // namespace
