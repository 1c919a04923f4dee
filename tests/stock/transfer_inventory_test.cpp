/*
 * Tests the inventory-transfer window, where each grid line is saved as two StockFlow rows: one
 * taking stock out at the from location and one putting the same quantity in at the to location,
 * with matching serials. rowsOf reads a document's rows in FlowId order, and open shows a saved
 * transfer by setting AppState's LedgerRef and LOpen before calling LoadDocument. The tests cover
 * saving, resaving, a failed save, location checks, find, rights and the voucher.
 */
#include "stock_document_fixture.h"

#include "documents/find_dialog.h"
#include "layouts/inv_transfer.h"
#include "report/report_runner.h"
#include "stock/inventory_transfers.h"
#include "ui/data_combo.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using TransferTest = StockWindowTest<InventoryTransfers>;

// One StockFlow row; in and out stay QVariant so a NULL side can be told from zero.
struct Row {
    qint64 flowId;
    int serial;
    QVariant in;
    QVariant out;
    int location;
};

std::vector<Row> rowsOf(Database& db, qint64 tranNo)
{
    // In FlowId order the source rows come before the destination rows, which the tests index as
    // rows[i] and rows[i + 2].
    Recordset rs = db.query(QStringLiteral("SELECT FlowId, Serial, StockIn, StockOut, LocationID FROM StockFlow "
                                           "WHERE TranNo = ? ORDER BY FlowId"),
                            {tranNo});
    std::vector<Row> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.push_back({rs.value(0).toLongLong(), rs.value(1).toInt(), rs.value(2), rs.value(3), rs.value(4).toInt()});
    return rows;
}

void open(InventoryTransfers& w, qint64 tranNo)
{
    AppState::instance().LedgerRef = tranNo;
    AppState::instance().LOpen = true;
    w.LoadDocument();
}

TEST_F(TransferTest, MovesStockWithTwoRowsPerLine)
{
    // 25 of TST0001 at Main Store so the transfer has stock to move.
    m_db.addDocument(45, QDate(2024, 1, 1), {{QStringLiteral("TST0001"), 25, {}, 62.5}});
    // Kept to show the transfer leaves TST0001's valuation cost unchanged.
    const QVariant cost = db().scalar(QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'TST0001'"));
    db().execute(QStringLiteral("UPDATE StockLevel3 SET PurchasePrice = 7 WHERE ItemCode = 'TST0002'"));
    AppState::instance().InvListRst.load();
    InventoryTransfers& w = openDoc();
    EXPECT_EQ(w.windowTitle(), "Inventory Transfers");
    EXPECT_EQ(w.Label2->text(), "INVENTORY TRANSFERS");
    EXPECT_EQ(w.LocationList1->currentText(), "Main Store");
    EXPECT_EQ(w.LocationList2->currentText(), "Main Store");
    // Unlike the opening and reduce windows, m_costTimer stays at 0 here.
    EXPECT_EQ(m_costTimer, 0);
    line(0, QStringLiteral("TST0001"), QStringLiteral("10"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("2"));
    EXPECT_EQ(w.Grid->displayText(1, 5), "7.00");  // a new line's rate is the purchase price
    w.LocationList2->setText(QStringLiteral("Yard"));
    w.SaveBttn_Click();
    ASSERT_TRUE(m_messages.empty()) << lastMessage().toStdString();

    Recordset h = db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranType = 43"));
    ASSERT_EQ(h.recordCount(), 1);
    h.moveFirst();
    EXPECT_EQ(h.value("LocationFrom").toInt(), 1);
    EXPECT_EQ(h.value("LocationTo").toInt(), 2);
    // 2 × 7 = 14 from TST0002; TST0001's 10 units add nothing.
    EXPECT_EQ(h.number("tramount"), 14.0);  // TST0001 has no purchase price
    const std::vector<Row> rows = rowsOf(db(), h.value("TranNo").toLongLong());
    ASSERT_EQ(rows.size(), 4u);
    // Line i's source is rows[i] and its destination rows[i + 2]: same serial, out at 1 and in at
    // 2 for the same quantity.
    for (int i = 0; i < 2; ++i) {
        const Row& source = rows[size_t(i)];
        const Row& destination = rows[size_t(i) + 2];
        EXPECT_EQ(source.serial, i + 1);
        EXPECT_EQ(destination.serial, i + 1);
        EXPECT_TRUE(source.in.isNull());
        EXPECT_TRUE(destination.out.isNull());
        EXPECT_EQ(destination.in.toDouble(), source.out.toDouble());
        EXPECT_EQ(source.location, 1);
        EXPECT_EQ(destination.location, 2);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE StockIn IS NOT NULL AND Rate = 7 AND ItemName = 'Nut' "
                    "AND Packs = 1 AND GrossAmt = 14"),
              1);
    // 25 − 10 = 15 left at Main Store, 10 at Yard, 25 in all.
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 1), 15.0);
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 2), 10.0);
    EXPECT_EQ(balance(QStringLiteral("TST0001")), 25.0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'TST0001'")), cost);
}

TEST_F(TransferTest, ResaveKeepsSourceRowsAndReplacesDestinationRows)
{
    db().execute(QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (3, 'Shop')"));
    InventoryTransfers& w = openDoc();
    line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("4"));
    line(2, QStringLiteral("TST0001"), QStringLiteral("5"));
    w.LocationList2->setText(QStringLiteral("Yard"));
    w.SaveBttn_Click();
    const qint64 tranNo = w.LastSavedTranNo;
    const std::vector<Row> before = rowsOf(db(), tranNo);
    ASSERT_EQ(before.size(), 6u);

    open(w, tranNo);
    // Reloading shows only the three source rows as lines.
    EXPECT_EQ(w.Grid->realRows(), 3);  // the source rows only
    EXPECT_EQ(w.Grid->displayText(1, 3), "4.00");
    EXPECT_EQ(w.LocationList2->currentText(), "Yard");
    w.LocationList2->setText(QStringLiteral("Shop"));
    w.Grid->deleteRow(1);
    w.SaveBttn_Click();
    ASSERT_TRUE(m_messages.empty()) << lastMessage().toStdString();

    const std::vector<Row> after = rowsOf(db(), tranNo);
    ASSERT_EQ(after.size(), 4u);
    // Kept source rows keep their FlowIds, the third renumbered to serial 2; destination rows are
    // new, with FlowIds past every earlier one, at location 3, each mirroring its source.
    EXPECT_EQ(after[0].flowId, before[0].flowId);
    EXPECT_EQ(after[1].flowId, before[2].flowId);
    EXPECT_EQ(after[1].serial, 2);
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_GT(after[i].flowId, before.back().flowId);
        EXPECT_EQ(after[i].location, 3);
        EXPECT_EQ(after[i].serial, after[i - 2].serial);
        EXPECT_EQ(after[i].in.toDouble(), after[i - 2].out.toDouble());
    }
    // Yard loses everything; Shop gets 3 + 5 = 8 of TST0001.
    EXPECT_EQ(balance(QStringLiteral("TST0002"), 2), 0.0);
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 3), 8.0);
}

TEST_F(TransferTest, AFailedSaveWritesNothing)
{
    // Only rows with StockIn, the destination rows, are refused, so the source rows and header of
    // the same save must be rolled back too.
    db().execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON StockFlow WHEN NEW.StockIn IS NOT NULL "
                                "BEGIN SELECT RAISE(ABORT, 'destination refused'); END"));
    InventoryTransfers& w = openDoc();
    line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    w.LocationList2->setText(QStringLiteral("Yard"));
    w.SaveBttn_Click();
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    EXPECT_TRUE(lastMessage().contains("destination refused"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 43"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 0);
    // The window stays in add mode with its line, ready to save again.
    EXPECT_TRUE(w.AddMode);
    EXPECT_EQ(w.Grid->realRows(), 1);
    EXPECT_TRUE(w.SaveBttn->isEnabled());
}

TEST_F(TransferTest, RefusesLocationsNotInTheList)
{
    // Empty or unknown names, including the prefix Yar, are refused; the from location is checked
    // first.
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"", "Yard", "Select a correct location of inventory to transfer from."},
        {"Main Store", "", "Select a correct location of inventory to transfer to."},
        {"Nowhere", "Nowhere", "Select a correct location of inventory to transfer from."},
        {"Main Store", "Yar", "Select a correct location of inventory to transfer to."},
    };
    InventoryTransfers& w = openDoc();
    line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    for (const auto& c : cases) {
        w.LocationList1->setText(QString::fromLatin1(c.from));
        w.LocationList2->setText(QString::fromLatin1(c.to));
        w.SaveBttn_Click();
        EXPECT_EQ(lastMessage(), c.message) << c.from << " / " << c.to;
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 43"), 0);

    // One location as both ends: saved without a message, the balance there unchanged.
    m_messages.clear();
    // Names match regardless of case: yard is taken as Yard, and out and in at one location
    // cancel.
    w.LocationList1->setText(QStringLiteral("Yard"));
    w.LocationList2->setText(QStringLiteral("yard"));
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty());
    // Two rows at location 2, one out and one in of 3, net 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE LocationID = 2"), 2);
    EXPECT_EQ(balance(QStringLiteral("TST0001"), 2), 0.0);
}

TEST_F(TransferTest, FindListsTransfersWithBothLocations)
{
    // One transfer to Yard with remarks, one to location 9 which StockLocation lacks, and one type
    // 45 document find must not list.
    const qint64 shown = m_db.addDocument(43, QDate(2024, 1, 2), {}, false, false, 1, 1);
    db().execute(QStringLiteral("UPDATE Transactions SET LocationTo = 2, \"Desc\" = 'Opal stock' WHERE TranNo = ?"),
                 {shown});
    const qint64 lost = m_db.addDocument(43, QDate(2024, 1, 2), {}, false, false, 1, 2);
    db().execute(QStringLiteral("UPDATE Transactions SET LocationTo = 9 WHERE TranNo = ?"), {lost});
    m_db.addDocument(45, QDate(2024, 1, 2), {}, false, false, 1, 1);
    InventoryTransfers& w = openDoc();
    QStringList seen;
    {
        ModalRunner::Scope find([&](QDialog& dialog) {
            auto& d = static_cast<FindDialog&>(dialog);
            // One row listed: the transfer to 9 drops out, and columns 3 and 4 show the from and
            // to names.
            seen << d.objectName() << d.windowTitle() << QString::number(d.TranRst->recordCount())
                 << d.TranGrid->displayText(0, 3) << d.TranGrid->displayText(0, 4);
            // Searching remarks, column 2, with an empty value prompts for remarks; pal then
            // matches Opal stock.
            d.ColList->setCurrentIndex(2);
            d.ValueBox->clear();
            d.FindBttn_Click();
            d.ValueBox->setText(QStringLiteral("pal"));
            d.FindBttn_Click();
            seen << QString::number(d.TranRst->recordCount());
            d.TranGrid_DblClick();
            return 1;
        });
        w.EditBttn_Click();
    }
    EXPECT_EQ(seen, (QStringList{"FindTransfers", "Find Inventory Transfers", "1", "Main Store", "Yard", "1"}));
    EXPECT_EQ(lastMessage(), "Give remarks to find.");
    EXPECT_EQ(w.shownTranNo(), shown);
    EXPECT_EQ(w.LocationList2->currentText(), "Yard");
}

TEST_F(TransferTest, BrowsingAsksTheTransferRight)
{
    m_db.addDocument(43, QDate(2024, 1, 1), {}, false, false, 1, 1);
    // Right 128 is set for operator 1 and NOLMUser becomes 2; Prev is then refused and the window
    // stays in add mode.
    db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID = 128"));
    AppState::instance().NOLMUser = 2;
    InventoryTransfers& w = openDoc();
    w.PrevBttn_Click();
    EXPECT_EQ(m_messages.last().title, "Not Allowed");
    EXPECT_TRUE(w.AddMode);
}

TEST_F(TransferTest, PrintsOneVoucherLinePerSourceRow)
{
    InventoryTransfers& w = openDoc();
    line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("1"));
    w.LocationList2->setText(QStringLiteral("Yard"));
    w.Desc->setText(QStringLiteral("to the yard"));
    PageModel model;
    {
        // The handler copies the pages the report runner is showing while the preview is up.
        ModalRunner::Scope preview([&](QDialog&) {
            EXPECT_NE(ReportRunner::shownPages(), nullptr);
            if (ReportRunner::shownPages())
                model = *ReportRunner::shownPages();
            return 0;
        });
        w.PrintBill_Click();
    }
    EXPECT_EQ(model.caption, "Inventory Transfer");
    EXPECT_TRUE(model.texts().contains("INVENTORY TRANSFER"));
    EXPECT_EQ(model.textsOf("LocTxtFrom"), QStringList{"Main Store"});
    EXPECT_EQ(model.textsOf("LocTxtTo"), QStringList{"Yard"});
    // Two voucher lines, one per source row, not four.
    EXPECT_EQ(model.textsOf("Text29"), (QStringList{"2.00", "1.00"}));
    EXPECT_EQ(model.textsOf("RemLbl"), QStringList{"to the yard"});
    // The single-location field LocTxt stays empty; VoucherRst is closed after the preview.
    EXPECT_TRUE(model.textsOf("LocTxt").isEmpty());
    EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());
}

}  // namespace
