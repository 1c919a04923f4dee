/*
 * Checks the sale order tracking query and window against a fixed set of orders and deliveries.
 * SetUp builds a temporary database with three items, resets the application state and window
 * registry, and swaps three document windows for fakes that record which transaction they were
 * asked to show. It then adds the documents. loadOrderTracking and loadTrackingDetail are tested
 * directly through the table() and detail() helpers, which turn recordsets into comparable
 * strings. The window tests then drive SaleOrdersTracking through its buttons and grids and read
 * the same recordsets back.
 */
#include "data/database.h"
#include "documents/item_lookup.h"
#include "layouts/order_track.h"
#include "report/report_runner.h"
#include "sales/sale_orders_tracking.h"
#include "sales/sales_windows.h"
#include "support/fake_document_window.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "support/tracked_documents.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/lookup_list.h"
#include "ui/modal_runner.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

namespace {

// All fixture documents fall in January 2024; only the day varies.
QDate day(int d)
{
    return QDate(2024, 1, d);
}

// Two customers' orders and what left the store against them on each delivering kind: a
// challan (moving stock) with its invoice and gate pass (not moving), an invoice with tax, an
// invoice and a gate pass that move stock, a cancelled challan, a challan whose customer is
// written differently and a sale return.
class SaleTrackingTest : public TempDatabaseTest {
protected:
    // Captures message boxes, so tests can read their text and title instead of a dialog blocking.
    MessageDouble messages;

    void SetUp() override
    {
        for (const char* code : {"A0001", "A0002", "B0001"})
            temp.addItem(QString::fromLatin1(code));
        AppState& state = AppState::instance();
        state.reset();
        // User 1 is the current user; refuse() switches to user 2, and the click test switches
        // back to 1 to open documents.
        state.NOLMUser = 1;
        state.UName = QStringLiteral("Administrator");
        state.BizName = QStringLiteral("Tarvix Traders");
        // The item list is loaded after the items are added, so it includes them.
        state.InvListRst.load();
        WindowRegistry& registry = WindowRegistry::instance();
        registry.reset();
        registerSalesWindows(registry);
        // Fakes stand in for these three document windows, so a click that opens one can be
        // checked by the TranNo it was shown.
        for (const char* window : {"GatePassesOut", "SaleInvoicesSimple", "DeliveryChallans"})
            registry.registerWindow(QString::fromLatin1(window),
                                    [] { return new FakeDocumentWindow; });

        // One item on two lines of one order (lines 1 and 4).
        add(93, 1, day(5), "Crown Stores", "PO-77",
            {{"A0001", 10.0}, {"B0001", 4.0}, {"A0002", 6.0}, {"A0001", 5.0}}, false, true);
        // A line without an item code is no order line.
        add(93, 2, day(6), "Delta Mart", "D-5", {{"A0001", 3.0}, {{}, 2.0}}, false, true);
        // A cancelled order is offered in the window's list but gives no tracking rows.
        add(93, 3, day(6), "Crown Stores", "PO-78", {{"A0001", 9.0}}, true, true);
        // The TranNos of these delivering documents are kept for the click test.
        challan = add(94, 1, day(7), "Crown Stores", "PO-77", {{"A0001", 6.0}});
        add(32, 1, day(8), "Crown Stores", "PO-77", {{"A0001", 6.0}}, false, true);
        add(30, 1, day(9), "Crown Stores", "PO-77", {{"A0001", 2.0}}, false, true);
        taxInvoice = add(31, 1, day(10), "Crown Stores", "PO-77", {{"B0001", 4.0}});
        invoice = add(32, 2, day(11), "Crown Stores", "PO-77", {{"A0002", 2.0}});
        gatePass = add(30, 2, day(12), "Crown Stores", "PO-77", {{"A0002", 5.0}});
        // A cancelled challan, whose 4 are not counted.
        add(94, 2, day(13), "Crown Stores", "PO-77", {{"A0001", 4.0}}, true);
        // The customer is written in other letters, so this line is left out of the table but
        // still shows in the detail.
        add(94, 3, day(14), "Crown stores", "PO-77", {{"A0001", 1.0}});
        // A sale return under the same reference, which the table does not count.
        add(35, 1, day(15), "Crown Stores", "PO-77", {{"A0001", 3.0}});
    }

    void TearDown() override
    {
        // Closing and resetting the singletons keeps one test's windows and state out of the next.
        WindowRegistry::instance().closeAll();
        WindowRegistry::instance().reset();
        AppState::instance().reset();
    }

    // Wraps addTrackedDocument, passing the strings D1 and StockOut, and returns the new
    // document's TranNo.
    static qint64 add(int type, int docNo, const QDate& date, const char* customer, const char* ref,
                      std::vector<TrackedDocument::Line> lines, bool cancel = false,
                      bool invledger = false)
    {
        return addTrackedDocument({type, docNo, date, QString::fromLatin1(customer), "D1",
                                   QString::fromLatin1(ref), "StockOut", std::move(lines), cancel,
                                   invledger});
    }

    // Flattens the tracking rows to customer|reference|serial|item|ordered|out|balance, with
    // quantities to two decimals and negatives in parentheses. It starts from the first record, so
    // a recordset already read can be passed again.
    static QStringList table(Recordset rs)
    {
        QStringList rows;
        const QString q = QStringLiteral("0.00;(0.00)");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rows << QStringList{rs.text("Text1"),
                                rs.text("D1"),
                                rs.text("Serial"),
                                rs.text("ItemCode"),
                                formatValue(rs.value("QtyOrder"), q),
                                formatValue(rs.value("QtyOut"), q),
                                formatValue(rs.value("Bal"), q)}
                        .join(QLatin1Char('|'));
        return rows;
    }
    // Flattens the detail rows to the delivering document's short reference and its quantity.
    static QStringList detail(Recordset rs)
    {
        QStringList rows;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rows << rs.text("TranRefShort") + QLatin1Char('|') +
                        formatValue(rs.value("StockOut"), QStringLiteral("0.00"));
        return rows;
    }

    SaleOrdersTracking& open()
    {
        auto* w = WindowRegistry::instance().activate<SaleOrdersTracking>(
            QStringLiteral("SaleOrdersTracking"));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Adds user 2 if missing, sets Operator1 to 0 for every right and to 1 for the given one, and
    // makes user 2 current; the click test shows that right then being refused.
    void refuse(int right)
    {
        db.execute("INSERT OR IGNORE INTO Users (UserID, UserName, Password, Notes) VALUES (2, "
                   "'Clerk', '', '')");
        db.execute("UPDATE userrights SET Operator1 = 0");
        db.execute("UPDATE userrights SET Operator1 = 1 WHERE RightID = ?", {right});
        AppState::instance().NOLMUser = 2;
    }

    static void click(DataGrid* grid, int row)
    {
        // The cell's rectangle is in the grid's coordinates, the click in its viewport's.
        const QPoint at = grid->viewport()->mapFrom(grid, grid->cellRect(row, 0).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }

    qint64 challan = 0;
    qint64 taxInvoice = 0;
    qint64 invoice = 0;
    qint64 gatePass = 0;
};

const QStringList WholeList = {
    "Crown Stores|PO-77|1|A0001|10.00|6.00|4.00",  "Crown Stores|PO-77|2|B0001|4.00|4.00|0.00",
    "Crown Stores|PO-77|3|A0002|6.00|7.00|(1.00)", "Crown Stores|PO-77|4|A0001|5.00|6.00|(1.00)",
    "Delta Mart|D-5|1|A0001|3.00|0.00|3.00",
};

TEST_F(SaleTrackingTest, DeliveriesCountByCustomerReferenceCustomerAndItem)
{
    // Partly on a challan (its invoice and gate pass move no stock), fully on an invoice with
    // tax, over on an invoice and a gate pass; both lines of A0001 show all of its delivery.
    EXPECT_EQ(table(loadOrderTracking(saleOrderTracking(), {})), WholeList);

    // Each filter gives a flag and a reference, then a flag and an item code; the item match
    // ignores case, as a0002 shows.
    const struct {
        OrderTrackingFilter filter;
        QStringList rows;
    } cases[] = {
        {{true, "PO-77", true, "A0001"}, {WholeList[0], WholeList[3]}},
        {{false, {}, true, "a0002"}, {WholeList[2]}},
        {{true, "D-5", false, {}}, {WholeList[4]}},
        {{true, "PO-78", false, {}}, {}}, // a cancelled order lists nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter.orderRef.toStdString() + " " + c.filter.itemCode.toStdString());
        EXPECT_EQ(table(loadOrderTracking(saleOrderTracking(), c.filter)), c.rows);
    }

    // The delivering lines, whatever customer they name.
    EXPECT_EQ(detail(loadTrackingDetail(saleOrderTracking(), "PO-77", "A0001")),
              QStringList({"D.C. 1|6.00", "D.C. 3|1.00"}));
    // For A0002 both the invoice and the gate pass count, in that order.
    EXPECT_EQ(detail(loadTrackingDetail(saleOrderTracking(), "PO-77", "A0002")),
              QStringList({"Invoice (Non Tax) 2|2.00", "O.G.P. 2|5.00"}));
}

TEST_F(SaleTrackingTest, OrdersOfOneCustomerReferenceAndDateAddUpLineByLine)
{
    // A second order under D-5 of the same date adds to its line; a delivery in other letters
    // of the item counts, one naming "d-5" does not.
    add(93, 4, day(6), "Delta Mart", "D-5", {{"A0001", 2.0}}, false, true);
    add(94, 4, day(16), "Delta Mart", "D-5", {{"a0001", 4.0}});
    add(94, 5, day(16), "Delta Mart", "d-5", {{"A0001", 7.0}});
    // 3 + 2 = 5 ordered, 4 out from the a0001 challan, balance 1.
    EXPECT_EQ(table(loadOrderTracking(saleOrderTracking(), {true, "D-5", false, {}})),
              QStringList({"Delta Mart|D-5|1|A0001|5.00|4.00|1.00"}));
    QStringList whole = WholeList;
    // The D-5 row is last in the whole list and changes in the same way.
    whole.last() = "Delta Mart|D-5|1|A0001|5.00|4.00|1.00";
    EXPECT_EQ(table(loadOrderTracking(saleOrderTracking(), {})), whole);
}

TEST_F(SaleTrackingTest, WindowOffersEveryOrderByItsReferenceAndChecksTheChoice)
{
    SaleOrdersTracking& w = open();
    EXPECT_EQ(w.windowTitle(), "Sale Orders Tracking");
    EXPECT_EQ(w.POOpt[1]->text(), "Sale Order No. && Date");
    EXPECT_TRUE(w.ViewBttn->toolTip().isEmpty());
    EXPECT_TRUE(w.PrintBttn->toolTip().isEmpty());
    // All three orders are offered, the cancelled PO-78 among them.
    ASSERT_EQ(w.OrderList->entryCount(), 3);
    EXPECT_EQ(w.OrderList->entryText(2), "PO-78  (Dated 06/01/2024) Crown Stores");

    // Option 1 tracks one order; text that matches no list entry is refused before anything loads.
    w.POOpt[1]->click();
    w.OrderList->setText("PO-79");
    w.ViewBttn->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Select correct Sale Order No.");
    EXPECT_EQ(messages.last().title, "Select Sale Order");
    EXPECT_FALSE(w.SOTrackingRst().isOpen());

    w.OrderList->setBoundValue("PO-77");
    w.ViewBttn->click();
    // Only the four PO-77 rows are listed, and the detail follows the first of them.
    EXPECT_EQ(table(w.SOTrackingRst()), WholeList.mid(0, 4));
    EXPECT_EQ(w.POTxt->text(), "PO-77");
    EXPECT_EQ(detail(w.trackingDetail()), QStringList({"D.C. 1|6.00", "D.C. 3|1.00"}));

    // The cancelled order is offered but lists nothing; the detail stays.
    w.OrderList->setBoundValue("PO-78");
    w.ViewBttn->click();
    EXPECT_EQ(w.SOTrackingRst().recordCount(), 0);
    EXPECT_EQ(detail(w.trackingDetail()), QStringList({"D.C. 1|6.00", "D.C. 3|1.00"}));

    // The item drop-down leaves the service item out.
    w.POOpt[2]->click();
    // Typing part of the service code finds nothing in the drop-down.
    QTest::keyClicks(w.ICode, "Serv");
    EXPECT_EQ(w.itemLookup()->list()->source().recordCount(), 0);
    w.ICode->setText("Service");
    EXPECT_FALSE(w.IName->text().isEmpty()) << "a service code typed in full is an item";
}

TEST_F(SaleTrackingTest, ClickOnADeliveryOpensItsWindowAfterItsRight)
{
    SaleOrdersTracking& w = open();
    // With the default option, View lists all five rows.
    w.ViewBttn->click();
    ASSERT_EQ(table(w.SOTrackingRst()), WholeList);
    WindowRegistry& registry = WindowRegistry::instance();

    // listRow picks the order line in OrderGrid and detailRow picks the delivering document in
    // DetailGrid; on A0002's line the invoice is row 0 and the gate pass row 1.
    const struct {
        int listRow;
        int detailRow;
        qint64 tranNo;
        const char* window;
        int right;
        const char* rightName;
    } cases[] = {
        {0, 0, challan, "DeliveryChallans", 92, "Saved Delivery Challans"},
        {2, 0, invoice, "SaleInvoicesSimple", 97, "Saved Sale Invoices"},
        {2, 1, gatePass, "GatePassesOut", 158, "Saved Outwards Gate Passes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        w.OrderGrid->setCurrentCell(c.listRow, 0);
        refuse(c.right);
        messages.clear();
        click(w.DetailGrid, c.detailRow);
        // The clicked document's TranNo shows in LTranNo even when opening it is refused.
        ASSERT_EQ(w.LTranNo->text(), QString::number(c.tranNo));
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text,
                  QStringLiteral("You do not have access to ") + QString::fromLatin1(c.rightName));
        EXPECT_EQ(messages.last().title, "Not Allowed");
        // A refused right opens no window.
        EXPECT_FALSE(registry.isOpen(QString::fromLatin1(c.window)));

        // Back as user 1, the same click opens the window on that transaction with no further
        // message.
        AppState::instance().NOLMUser = 1;
        click(w.DetailGrid, c.detailRow);
        auto* document = registry.find<FakeDocumentWindow>(QString::fromLatin1(c.window));
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->shown, c.tranNo);
        EXPECT_EQ(messages.count(), 1);
    }

    // An invoice with tax opens nothing and asks nothing.
    w.OrderGrid->setCurrentCell(1, 0);
    ASSERT_EQ(detail(w.trackingDetail()), QStringList({"Invoice (Tax) 1|4.00"}));
    refuse(97);
    messages.clear();
    click(w.DetailGrid, 0);
    EXPECT_EQ(w.LTranNo->text(), QString::number(taxInvoice));
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaleTrackingTest, PrintPreviewsTheSaleOrderLayout)
{
    SaleOrdersTracking& w = open();
    QStringList previews;
    // The preview dialog is rejected at once, and only its title is kept.
    ModalRunner::Scope modal([&](QDialog& dialog) {
        previews << dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    w.PrintBttn->click();
    EXPECT_EQ(previews, QStringList({"Sale Order Tracking"}));
    // Printing opens the tracking recordset itself, without View being clicked.
    ASSERT_TRUE(w.SOTrackingRst().isOpen());

    SOTrack layout(w.SOTrackingRst());
    const PageModel pages = ReportRunner::render(layout);
    EXPECT_EQ(pages.orientation, QPageLayout::Landscape);
    EXPECT_EQ(pages.textsOf("ReportLabel"), QStringList({"Detail of Sale Order"}));
    EXPECT_EQ(pages.textsOf("CoName"), QStringList({"Tarvix Traders"}));
    EXPECT_EQ(pages.textsOf("d1"), QStringList({"PO-77", "PO-77", "PO-77", "PO-77", "D-5"}));
    EXPECT_EQ(pages.textsOf("qtyoutLbl"), QStringList({"Qty Supplied"}));
    // Printed quantities drop the decimals, and negative balances keep their parentheses.
    EXPECT_EQ(pages.textsOf("qtyout"), QStringList({"6", "4", "7", "6", "0"}));
    EXPECT_EQ(pages.textsOf("bal"), QStringList({"4", "0", "(1)", "(1)", "3"}));
    EXPECT_EQ(pages.textsOf("PageNoLbl"), QStringList({"Page  1  of  1"}));
    EXPECT_EQ(pages.textsOf("PrintByLbl"), QStringList({"Printed By: Administrator"}));
    EXPECT_EQ(pages.textsOf("PrintDateLbl").size(), 1);
}

} // namespace
