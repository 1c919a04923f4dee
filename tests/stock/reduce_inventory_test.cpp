/*
 * Tests the reduce-inventory window: saving lines that take stock out, the cancel option,
 * numbering within its own type, browsing and find that see only its documents, and the voucher
 * printout. Stock is first put in with m_db.addDocument of type 45 so balances have something to
 * drop from, and the window's own documents are read back as type 47.
 */
#include "stock_document_fixture.h"

#include "data/stock_rules.h"
#include "documents/find_dialog.h"
#include "layouts/red_inv_adjustment.h"
#include "report/report_runner.h"
#include "stock/reduce_inventory.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ReduceInventoryTest = StockWindowTest<ReduceInventory>;

TEST_F(ReduceInventoryTest, SavesStockOutLinesAndTheBalanceDrops)
{
    // 10 of TST0001 at location 1, then 7 at location 2 given by the last argument.
    m_db.addDocument(45, QDate(2024, 1, 1), {{QStringLiteral("TST0001"), 10, {}, 25}});
    m_db.addDocument(45, QDate(2024, 1, 1), {{QStringLiteral("TST0001"), 7, {}, 17.5}}, false, false, 2);
    ReduceInventory& w = openDoc();
    EXPECT_EQ(w.windowTitle(), "Reduce Inventory Adjustments");
    EXPECT_EQ(w.Label2->text(), "REDUCE INVENTORY ADJUSTMENTS");
    EXPECT_EQ(m_costTimer, 1);
    line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("3"));  // nothing on hand: no warning
    w.SaveBttn_Click();
    ASSERT_TRUE(m_messages.empty()) << lastMessage().toStdString();

    Recordset h = db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranType = 47"));
    ASSERT_EQ(h.recordCount(), 1);
    h.moveFirst();
    EXPECT_EQ(h.value("invledger").toInt(), 0);
    Recordset lines = db().query(
        QStringLiteral("SELECT Serial, StockIn, StockOut, LocationID FROM StockFlow WHERE TranNo = ? ORDER BY Serial"),
        {h.value("TranNo")});
    ASSERT_EQ(lines.recordCount(), 2);
    lines.moveFirst();
    // Each line is stored as StockOut with StockIn NULL, at the window's location 1.
    EXPECT_TRUE(lines.isNull("StockIn"));
    EXPECT_EQ(lines.number("StockOut"), 4.0);
    EXPECT_EQ(lines.value("LocationID").toInt(), 1);
    // 10 − 4 = 6 at Main Store; with Yard's 7 the total is 13.
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 1), 6.0);
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 2), 7.0);  // other locations keep theirs
    EXPECT_EQ(balance(QStringLiteral("TST0001")), 13.0);
    // TST0002 had nothing on hand, so its balance goes to -3 without a refusal.
    EXPECT_EQ(balance(QStringLiteral("TST0002"), 1), -3.0);

    // A cancelled reduction keeps its lines and counts nowhere.
    line(0, QStringLiteral("TST0001"), QStringLiteral("5"));
    // The cancelled document's single line is stored but left out of balances, which stay at 6 and
    // 13.
    w.CancelOption->setChecked(true);
    w.SaveBttn_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                    "WHERE t.TranType = 47 AND t.Cancel = 1"),
              1);
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 1), 6.0);
    EXPECT_EQ(balance(QStringLiteral("TST0001")), 13.0);
}

TEST_F(ReduceInventoryTest, NumbersWithinItsOwnType)
{
    for (int n = 1; n <= 5; ++n)
        m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, n);
    ReduceInventory& w = openDoc();
    // Five type 45 documents numbered 1 to 5 leave this window's numbering starting at 1.
    EXPECT_EQ(w.DocNo->text(), "1");
    line(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    w.DocNo->setText(QStringLiteral("3"));
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty());
    // After saving as 3 the next number offered is 4.
    EXPECT_EQ(w.DocNo->text(), "4");

    line(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    w.DocNo->setText(QStringLiteral("3"));
    w.SaveBttn_Click();
    // Reusing 3 within type 47 is refused and no second document is written.
    EXPECT_EQ(lastMessage(), "This Serial No. already exists. Saving this would create duplicate values.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 47"), 1);
}

TEST_F(ReduceInventoryTest, BrowsesAndFindsReductionsOnly)
{
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 1);
    const qint64 first = m_db.addDocument(47, QDate(2024, 1, 2), {}, false, false, 1, 1);
    m_db.addDocument(45, QDate(2024, 1, 1), {}, false, false, 1, 2);
    const qint64 second = m_db.addDocument(47, QDate(2024, 1, 3), {}, false, false, 1, 2);
    ReduceInventory& w = openDoc();
    // Prev from a new document goes to the latest reduction, passing over the type 45 documents.
    w.PrevBttn_Click();
    EXPECT_EQ(w.shownTranNo(), second);
    w.PrevBttn_Click();
    EXPECT_EQ(w.shownTranNo(), first);
    w.NextBttn_Click();
    EXPECT_EQ(w.shownTranNo(), second);

    int listed = -1;
    QString name;
    {
        // The handler searches column 0 for 1, double-clicks the result and returns 1; the window
        // then shows that document.
        ModalRunner::Scope find([&](QDialog& dialog) {
            auto& d = static_cast<FindDialog&>(dialog);
            name = d.objectName();
            listed = d.TranRst->recordCount();
            d.ColList->setCurrentIndex(0);
            d.ValueBox->setText(QStringLiteral("1"));
            d.FindBttn_Click();
            d.TranGrid_DblClick();
            return 1;
        });
        w.EditBttn_Click();
    }
    EXPECT_EQ(name, "FindReduceAdjustments");
    // Only the two reductions are listed, not the type 45 documents.
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(w.shownTranNo(), first);
}

TEST_F(ReduceInventoryTest, PrintsTheReduceVoucher)
{
    ReduceInventory& w = openDoc();
    // 1234.5 checks grouping on the voucher: 1,234.50.
    line(0, QStringLiteral("TST0001"), QStringLiteral("1234.5"));
    w.TrDate->setDate(QDate(2024, 3, 5));
    w.CancelOption->setChecked(true);
    QString title;
    int rows = -1;
    {
        ModalRunner::Scope preview([&](QDialog& dialog) {
            title = dialog.windowTitle();
            // VoucherRst holds the one line while the preview is up.
            rows = AppState::instance().VoucherRst.recordCount();
            return 0;
        });
        w.PrintBill_Click();
    }
    EXPECT_EQ(title, "Reduce Inventory Adjustment");
    EXPECT_EQ(rows, 1);

    // The layout is rendered again here over the saved rows with a header built by hand, since the
    // handler above only counted rows.
    AppState::instance().VoucherRst = db().query(
        QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"), {w.LastSavedTranNo});
    VoucherHeader header;
    header.docNo = QStringLiteral("1");
    header.date = QDate(2024, 3, 5);
    header.location = QStringLiteral("Main Store");
    header.cancelled = true;
    RedInvAdjustment layout(header);
    const PageModel model = ReportRunner::render(layout);
    EXPECT_EQ(model.caption, "Reduce Inventory Adjustment");
    EXPECT_TRUE(model.texts().contains("REDUCE INVENTORY ADJUSTMENT"));
    EXPECT_EQ(model.textsOf("Text29"), QStringList{"1,234.50"});
    EXPECT_EQ(model.textsOf("LocTxt"), QStringList{"Main Store"});
    // The voucher date is printed day-month-year.
    EXPECT_EQ(model.textsOf("TranDate"), QStringList{"05-03-2024"});
    // With cancelled set, CLbl reads CANCELLED; rendering leaves VoucherRst closed.
    EXPECT_EQ(model.textsOf("CLbl"), QStringList{"CANCELLED"});
    EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());
}

}  // namespace
