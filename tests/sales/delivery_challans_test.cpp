/*
 * Tests the delivery-challan window through SaleWindowTest. Each test edits the window's widgets,
 * presses its buttons, and then checks the results in the database, the message list, the report
 * model or the intercepted dialogs. A saved challan writes one row to Transactions and one
 * StockFlow line for each non-empty grid row. AppState's InvDC flag decides whether the challan
 * shows in the item ledger. The tests also cover the save refusals in the order they are checked,
 * the lookup of a purchase-order date from sale orders, the stock panel that follows the item
 * list, and which fields an edit preserves. Further tests cover printing in both header modes and
 * the Find dialog, driven through ModalRunner.
 */
#include "documents/document_party_lookup.h"
#include "documents/find_dialog.h"
#include "documents/print_settings_dialog.h"
#include "documents/stock_panel.h"
#include "report/report_runner.h"
#include "sale_window_fixture.h"
#include "sales/delivery_challans.h"
#include "stock/ledger_query.h"
#include "support/find_search.h"
#include "ui/data_combo.h"
#include "ui/lookup_list.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

class DeliveryChallansTest : public SaleWindowTest<DeliveryChallans> {
protected:
    void SetUp() override
    {
        // Location 2 is inserted before the base SetUp runs, so "Yard" already exists when the
        // window is prepared.
        db().execute(QStringLiteral(
            "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard')"));
        SaleWindowTest::SetUp();
    }
    // Fills every header field that the later database queries and report checks compare against.
    void fillChallan()
    {
        w().PartyNameTxt->setText(QStringLiteral("Bilal & Sons"));
        w().PartyAddress->setPlainText(QStringLiteral("4 Canal Bank"));
        w().PartyTel->setText(QStringLiteral("042-111"));
        w().D1->setText(QStringLiteral("PO-7"));
        w().D1Dt->setText(QStringLiteral("01-03-2024"));
        w().Vehicle->setText(QStringLiteral("LEA-1234"));
        w().Driver->setText(QStringLiteral("Karim"));
    }
};

TEST_F(DeliveryChallansTest, WritesTheChallanAtItsLocationWithHiddenPrices)
{
    EXPECT_EQ(w().windowTitle(), "Delivery Challans");
    EXPECT_EQ(w().Label2->text(), "DELIVERY CHALLANS");
    EXPECT_EQ(w().DocNo->text(), "1");
    EXPECT_EQ(w().LocationList->text(), "Main Store");
    // SupplyTime starts at the current time in 12-hour form, with one or two hour digits, and
    // seconds.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2} [AP]M$"))
                    .match(w().SupplyTime->text())
                    .hasMatch())
        << w().SupplyTime->text().toStdString();
    // The total and its words are kept, not shown; there is no employee box.
    EXPECT_FALSE(w().TInc->isVisibleTo(&w()));
    EXPECT_FALSE(w().AmtWords->isVisibleTo(&w()));
    EXPECT_FALSE(w().EmpList->isVisibleTo(&w()));
    EXPECT_FALSE(w().Terms->isVisibleTo(&w()));
    // Looking up "TExc" returns TInc, so the window answers to both names with the same hidden
    // total box.
    EXPECT_EQ(w().findChild<QLineEdit*>(QStringLiteral("TExc")), w().TInc);
    ASSERT_NE(w().StockBox, nullptr);
    // Of the 18 grid columns, only 0, 2, 3, 4 and 17 are shown; prices and amounts stay hidden
    // even though the total is still computed.
    for (int col = 0; col < 18; ++col)
        EXPECT_EQ(!w().Grid->isColumnHidden(col),
                  col == 0 || col == 2 || col == 3 || col == 4 || col == 17)
            << col;

    fillChallan();
    w().SupplyTime->setText(QStringLiteral("10:15 AM"));
    w().LocationList->setText(QStringLiteral("Yard"));
    w().Desc->setText(QStringLiteral("fragile"));
    line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
    // Column 17 takes free packing text, which is stored in StockFlow.Packing.
    ASSERT_TRUE(typeCell(0, 17, QStringLiteral("2 cartons")));
    // Grid row 1 is left empty; the serial check below shows it is skipped on save.
    line(2, QStringLiteral("TST0002"), QStringLiteral("1"));
    // Entering quantities raises shortage warnings, so the list is cleared to leave only what the
    // save itself reports.
    m_messages.clear(); // the shortage warnings
    // The hidden total is 2 × 12.5 for the bolts plus 1 × 100, which gives 125.00.
    EXPECT_EQ(w().TInc->text(), "125.00");
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();

    // Yard is written as both LocationFrom and LocationTo, EmpID and Nature are blanked, and the
    // amount is also stored in words.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 94 AND DocNo = 1 "
                    "AND invledger = 0 AND Cancel = 0 AND EmpID = 0 AND Nature = '' "
                    "AND text1 = 'Bilal & Sons' AND text2 = '4 Canal Bank' AND text3 = '042-111' "
                    "AND D1 = 'PO-7' AND D1Date = '01-03-2024' AND text6 = '10:15 AM' "
                    "AND text7 = 'LEA-1234' AND text8 = 'Karim' AND \"Desc\" = 'fragile' "
                    "AND LocationFrom = 2 AND LocationTo = 2 AND tramount = 125 "
                    "AND WordsAmt = 'one hundred twenty-five and 00/100 only.'"),
              1);
    // group_concat compares all lines in one string. The item typed in grid row 2 becomes serial
    // 2, so the empty row 1 left no gap and no line.
    EXPECT_EQ(count("SELECT group_concat(Serial || ':' || ItemCode || ':' || StockOut || ':' || "
                    "Rate || ':' "
                    "|| GrossAmt || ':' || COALESCE(Packing, ''), ' ') = "
                    "'1:TST0001:2.0:12.5:25.0:2 cartons 2:TST0002:1.0:100.0:100.0:' "
                    "FROM (SELECT * FROM StockFlow ORDER BY Serial)"),
              1);
    // Both lines go out of location 2 with no StockIn, each counted as one pack of one piece.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE LocationID = 2 AND StockIn IS NULL "
                    "AND Packs = 1 AND PackPcs = 1"),
              2);
    // A new challan is back at the default location with the time of now.
    EXPECT_EQ(w().DocNo->text(), "2");
    EXPECT_EQ(w().LocationList->text(), "Main Store");
    EXPECT_NE(w().SupplyTime->text(), "10:15 AM");
}

TEST_F(DeliveryChallansTest, MovesStockExactlyWhenTheSettingSaysSo)
{
    // Seeds 10 bolts; with the challan kept out of the ledger, the closing stays at exactly 10.
    m_db.addDocument(45, QDate(2024, 1, 2), {{QStringLiteral("TST0001"), 10.0, {}, {}}}, false,
                     false, 2);
    struct Case {
        int invDC;
        int invledger;
        int ledgerLines; // of the challan, in the item's ledger
        double closing;
    } cases[] = {{0, 0, 1, 7}, {1, 1, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invDC);
        AppState::instance().flags.InvDC = quint8(c.invDC);
        // Earlier challans are removed each round, so the invledger query returns this round's
        // single row.
        db().execute(QStringLiteral("DELETE FROM Transactions WHERE TranType = 94"));
        fillChallan();
        w().LocationList->setText(QStringLiteral("Yard"));
        line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
        w().SaveBttn->click();
        EXPECT_EQ(count("SELECT invledger FROM Transactions WHERE TranType = 94"), c.invledger);
        LedgerChoice choice;
        choice.itemCode = QStringLiteral("TST0001");
        LedgerResult ledger = loadLedgerRows(choice);
        int challanLines = 0;
        // Walks every ledger row and counts only those of the challan's type, each of which must
        // name the Yard location.
        for (ledger.bin.moveFirst(); !ledger.bin.eof(); ledger.bin.moveNext()) {
            if (ledger.bin.value(QStringLiteral("TranType")).toInt() == 94) {
                ++challanLines;
                EXPECT_EQ(ledger.bin.text(QStringLiteral("LocationName")), "Yard");
            }
        }
        EXPECT_EQ(challanLines, c.ledgerLines);
        EXPECT_DOUBLE_EQ(ledger.closing, c.closing);
    }
    // Saving again takes the setting of the moment.
    AppState::instance().flags.InvDC = 0;
    // RetBttn brings back the last saved challan, and saving it with InvDC now at 0 rewrites
    // invledger to 0.
    w().RetBttn->click();
    w().SaveBttn->click();
    EXPECT_EQ(count("SELECT invledger FROM Transactions WHERE TranType = 94"), 0);
}

TEST_F(DeliveryChallansTest, SaveRefusalsInTheirOrder)
{
    // An existing challan numbered 12 makes the duplicate cases fail.
    m_db.addDocument(94, QDate(2024, 1, 2), {}, false, false, 1, 12);
    struct Case {
        const char* docNo;
        const char* customer;
        const char* location;
        const char* message;
    } cases[] = {
        {"12", "", "Nowhere",
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"012", "", "Nowhere",
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "", "Nowhere", "Serial number must be a numeric figure."},
        {"13", "", "Nowhere", "Select a correct customer."},
        {"13", "Bilal", "Nowhere", "Select a correct location of inventory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_messages.clear();
        w().DocNo->setText(QString::fromLatin1(c.docNo));
        w().PartyNameTxt->setText(QString::fromLatin1(c.customer));
        w().LocationList->setText(QString::fromLatin1(c.location));
        w().SaveBttn->click();
        // Exactly one message per save means checking stops at the first rule that fails.
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        // Every refusal leaves only the seeded challan in Transactions.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 94"), 1);
    }
}

TEST_F(DeliveryChallansTest, ThePurchaseOrderDateComesFromASaleOrderOfThatReference)
{
    // The third argument marks PO-9 the way the case comment below calls cancelled, so its date is
    // never taken.
    addSaleOrder("PO-7", QDate(2024, 3, 5), false);
    addSaleOrder("PO-9", QDate(2024, 4, 1), true);
    addSaleOrder("it's 50%", QDate(2024, 5, 6), false);
    struct Case {
        const char* typed;
        const char* date; // what D1Dt shows after leaving D1
    } cases[] = {
        {"PO-7", "05-03-2024"},
        {"po-7", "05-03-2024"},
        {"PO-9", "as typed"}, // only a cancelled order carries it
        {"", "as typed"},
        {"PO-", "as typed"}, // a pattern of its own, nothing added to it
        {"it's 50%", "06-05-2024"},
        {"PO-_", "05-03-2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // D1Dt is reset to a marker before each case, so "as typed" afterwards means the lookup
        // changed nothing.
        w().D1Dt->setText(QStringLiteral("as typed"));
        // The lookup runs when focus leaves D1, which is why focus moves to D1 before typing and
        // to Vehicle afterwards.
        w().D1->setFocus();
        w().D1->setText(QString::fromLatin1(c.typed));
        w().Vehicle->setFocus();
        EXPECT_EQ(w().D1Dt->text(), QString::fromLatin1(c.date));
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(DeliveryChallansTest, TheStockPanelFollowsTheItemListAndWarnsOnShortQuantities)
{
    m_db.addDocument(45, QDate(2024, 1, 2), {{QStringLiteral("TST0001"), 7.0, {}, {}}}, false,
                     false, 2);
    // The second document's 90 bolts are not part of the 7 that the panel shows below.
    m_db.addDocument(45, QDate(2024, 1, 2), {{QStringLiteral("TST0001"), 90.0, {}, {}}}, true);
    StockPanel* panel = w().StockBox;
    EXPECT_TRUE(panel->isHidden());

    // Opening the item cell shows the list on its first item and the panel beside it.
    w().Grid->setFocus();
    w().Grid->setCurrentCell(0, 0);
    // Typing a single character into the code cell opens the item list on its first item.
    QTest::keyClicks(w().Grid, QStringLiteral("T"));
    ASSERT_TRUE(w().ItemCodeList->isVisible());
    EXPECT_TRUE(panel->isVisible());
    // The panel sits against the list's right edge, at the same top.
    EXPECT_EQ(panel->pos(),
              QPoint(w().ItemCodeList->x() + w().ItemCodeList->width(), w().ItemCodeList->y()));
    EXPECT_EQ(panel->StockBalance->text(), "7 pcs");
    EXPECT_EQ(panel->CatLbl->text(), "TST (TST01)");
    EXPECT_EQ(panel->Label12->text(), "Steel bolt");
    // Completing the code to TST0002 moves the list, and the panel follows with that item's
    // balance of none, in its own unit.
    QTest::keyClicks(w().Grid, QStringLiteral("ST0002"));
    EXPECT_EQ(panel->StockBalance->text(), "0 box");
    w().Grid->cancelEdit();
    // Moving to column 2 closes the list, and the panel is hidden along with it.
    w().Grid->setCurrentCell(0, 2); // leaving the code column hides both
    EXPECT_FALSE(w().ItemCodeList->isVisible());
    EXPECT_TRUE(panel->isHidden());

    struct Case {
        const char* code;
        const char* quantity;
        bool accepted;
        bool warned;
    } cases[] = {
        {"TST0001", "7", true, false},   {"TST0001", "8", true, true},
        {"TST0001", "12x", false, true}, // refused and still warned
        {"TST0002", "1", true, true},    // nothing in hand
        {"TST0002", "0", true, false},   {"Service", "5", true, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.quantity);
        m_messages.clear();
        ASSERT_TRUE(typeCell(row, 0, QString::fromLatin1(c.code)));
        // typeCell reports whether the grid accepted the value. A refused edit stays open, so it
        // is cancelled before the next row.
        EXPECT_EQ(typeCell(row, 3, QString::fromLatin1(c.quantity)), c.accepted);
        if (!c.accepted)
            w().Grid->cancelEdit();
        // A warning appears whenever the quantity exceeds the balance: 7 of 7 passes, 8 warns, and
        // 1 of TST0002's none warns, while 0 does not. Service lines never warn.
        EXPECT_EQ(m_messages.titles(),
                  c.warned ? QStringList{"Short Item Balance"} : QStringList{});
        ++row;
    }
    // An earlier line is compared with the balance the panel shows now (the service's, none),
    // not with the 7 of its own item.
    m_messages.clear();
    // Row 0 holds bolts with 7 in hand, yet 5 warns, because the last case left the panel showing
    // Service's balance.
    ASSERT_TRUE(typeCell(0, 3, QStringLiteral("5")));
    EXPECT_EQ(m_messages.titles(), QStringList{"Short Item Balance"});
}

TEST_F(DeliveryChallansTest, ASavedChallanKeepsItsTermsMarksAndCreator)
{
    fillChallan();
    line(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    w().SaveBttn->click();
    m_messages.clear(); // the shortage warning
    const qint64 tranNo = w().LastSavedTranNo;
    // Writes values straight to the saved row to see which of them survive a reload and a second
    // save.
    db().execute(QStringLiteral("UPDATE Transactions SET Nature = 'from the order', EmpID = 3, "
                                "text9 = 'Invoice (Non Tax) No. 4', UserAdded = 5, D2 = 'x' "
                                "WHERE TranNo = ?"),
                 {tranNo});
    w().RetBttn->click();
    // shownTranNo confirms that RetBttn loaded the challan that was just saved.
    ASSERT_EQ(w().shownTranNo(), tranNo);
    EXPECT_EQ(w().ConvLbl1->text(), "Invoice (Non Tax) No. 4");
    EXPECT_TRUE(w().ConvLbl->isVisibleTo(&w()));
    EXPECT_EQ(w().Vehicle->text(), "LEA-1234");
    w().Driver->setText(QStringLiteral("Nadeem"));
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    // Nature, text9 and UserAdded are kept; EmpID goes back to 0, D2 is emptied, and the new
    // driver is stored.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND Nature = 'from the order' "
              "AND EmpID = 0 AND text9 = 'Invoice (Non Tax) No. 4' AND UserAdded = 5 AND D2 = '' "
              "AND text8 = 'Nadeem'",
              {tranNo}),
        1);
    // A new challan writes no terms.
    EXPECT_EQ(w().Terms->text(), "");
    EXPECT_TRUE(w().ConvLbl->isHidden());
}

TEST_F(DeliveryChallansTest, PrintHandsTheLayoutTheChallanInEitherHeaderMode)
{
    struct Case {
        int dcType;
        int dctm;
        bool company;
        int docNoTop;
    } cases[] = {{1, 2000, true, 300 + 1872}, {2, 1200, false, 1200 + 1872}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dcType);
        AppState::instance().DCType = c.dcType;
        AppState::instance().DCTM = c.dctm;
        fillChallan();
        w().Desc->setText(QStringLiteral("fragile"));
        line(0, QStringLiteral("TST0001"), QStringLiteral("1500"));
        ASSERT_TRUE(typeCell(0, 17, QStringLiteral("30 cartons")));
        m_messages.clear();
        PageModel model;
        {
            // The Scope ends at the closing brace, so only the print preview opened by PrintBill
            // is intercepted.
            ModalRunner::Scope preview([&](QDialog&) {
                // shownPages is checked before copying, in case no pages were handed to a preview;
                // the copy outlives the dialog.
                if (ReportRunner::shownPages())
                    model = *ReportRunner::shownPages();
                return 0;
            });
            w().PrintBill->click();
        }
        ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
        ASSERT_EQ(model.pageCount(), 1);
        EXPECT_EQ(model.caption, "Delivery Challan");
        EXPECT_EQ(model.textsOf("PartyName"), QStringList{"Bilal & Sons"});
        EXPECT_EQ(model.textsOf("PartyAdd"), QStringList{"4 Canal Bank"});
        EXPECT_EQ(model.textsOf("D1Txt"), QStringList{"PO-7"});
        EXPECT_EQ(model.textsOf("D1DtTxt"), QStringList{"01-03-2024"});
        EXPECT_EQ(model.textsOf("VehLbl"), QStringList{"LEA-1234"});
        EXPECT_EQ(model.textsOf("DriverLbl"), QStringList{"Karim"});
        EXPECT_EQ(model.textsOf("SupLbl").size(), 1);
        EXPECT_EQ(model.textsOf("RemLbl"), QStringList{"fragile"});
        // The quantity 1500 prints with grouping and two decimals, as 1,500.00.
        EXPECT_EQ(model.textsOf("Text29"), QStringList{"1,500.00"});
        EXPECT_EQ(model.textsOf("Text31"), QStringList{"30 cartons"});
        // CLbl stays empty, since the challan is not cancelled.
        EXPECT_TRUE(model.textsOf("CLbl").isEmpty());
        EXPECT_EQ(model.textsOf("CoName"), c.company ? QStringList{"Acme Traders"} : QStringList{});
        EXPECT_EQ(model.pages[0].find(QStringLiteral("DocNo"))->rect.top(), c.docNoTop);
        // After the preview closes, the window is in add mode for a new challan.
        EXPECT_TRUE(w().AddMode);
    }
}

TEST_F(DeliveryChallansTest, PrintSettingsOpenTheChallansDialog)
{
    QString shown;
    ModalRunner::Scope runner([&](QDialog& dialog) {
        shown = dialog.objectName();
        return 0;
    });
    w().SetBttn->click();
    // The dialog is identified by its objectName, since the callback cannot tell dialogs apart any
    // other way.
    EXPECT_EQ(shown, "DCSettings");
    EXPECT_EQ(w().SetBttn->text(), "Print Settings");
}

TEST_F(DeliveryChallansTest, FindDeliveryChallansSearchesByVehicleAndDriver)
{
    fillChallan();
    w().SaveBttn->click();
    fillChallan();
    w().Vehicle->setText(QStringLiteral("LHR-77"));
    w().Driver->setText(QStringLiteral("Sajid"));
    w().D1->setText(QStringLiteral("PO-8"));
    w().SaveBttn->click();
    // A location that is gone does not hide a challan.
    db().execute(QStringLiteral("UPDATE Transactions SET LocationFrom = 99 WHERE DocNo = 2"));
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();

    struct Case {
        int criterion;
        const char* value;
        QStringList docNos;
        const char* message = nullptr;
    } cases[] = {
        {2, "8", {"2"}},
        {2, "", {}, "Give purchase order no. to find."},
        {3, "", {}, "Give customer name to find."},
        {4, "LEA", {"1"}},
        {4, "", {}, "Give vehicle description to find."},
        {5, "saj", {"2"}},
        {5, "", {}, "Give driver name to find."},
        {3, "sons", {"1", "2"}},
    };
    int opened = 0;
    ModalRunner::Scope runner([&](QDialog& dialog) {
        // The cast relies on the only dialog here being the Find dialog; its objectName is checked
        // next.
        auto& find = static_cast<FindDialog&>(dialog);
        EXPECT_EQ(find.objectName(), "FindDC");
        EXPECT_EQ(find.windowTitle(), "Find Delivery Challans");
        QStringList criteria;
        for (int i = 0; i < find.ColList->count(); ++i)
            criteria << find.ColList->itemText(i);
        EXPECT_EQ(criteria, (QStringList{"Serial No.", "Date", "Purchase Order No.",
                                         "Customer Name", "Vehicle", "Driver"}));
        // Before any search, the grid lists both challans, including the one whose location was
        // removed.
        EXPECT_EQ(find.TranGrid->realRows(), 2);
        EXPECT_EQ(find.TranGrid->displayText(0, 2), "PO-7");
        EXPECT_EQ(find.TranGrid->displayText(0, 3), "01-03-2024");
        EXPECT_EQ(find.TranGrid->displayText(1, 5), "LHR-77");
        EXPECT_EQ(find.TranGrid->displayText(1, 6), "Sajid");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.criterion) + c.value);
            m_messages.clear();
            search(find, c.criterion, QString::fromLatin1(c.value));
            // A search with an empty value shows only its prompt; the listing is checked only for
            // searches that run.
            if (c.message) {
                EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.message)});
                continue;
            }
            EXPECT_EQ(listedSerials(find), c.docNos);
        }
        // Criterion 1 (Date) hides the value box and searches by TrDate, and today's date finds
        // both challans.
        find.ColList->setCurrentIndex(1);
        find.ColList_Click();
        EXPECT_FALSE(find.ValueBox->isVisibleTo(&find));
        find.TrDate->setDate(QDate::currentDate());
        find.FindBttn_Click();
        EXPECT_EQ(find.TranGrid->realRows(), 2);
        find.TranGrid->setCurrentCell(1, 0);
        // Double-clicking row 1 opens challan 2 in the window; returning 1 gives the dialog an
        // accepted result.
        find.TranGrid_DblClick();
        ++opened;
        return 1;
    });
    w().EditBttn->click();
    EXPECT_EQ(opened, 1);
    // The loaded vehicle, LHR-77, shows that the second challan is now in the window.
    EXPECT_EQ(w().Vehicle->text(), "LHR-77");
}

} // namespace
