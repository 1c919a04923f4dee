/*
 * Exercises the material return window, on its own and alongside the issue note window through a
 * typed suite, over the fixture's small store. A return's lines go into stock at the chosen
 * location whatever is in hand. Save refuses a bad number, location or employee with a single
 * "Cannot Save" message. An issue and a later return move a location's ledger balance down and
 * back. Find and the ledger's drill-down open the right note and ask right 131. Printing hands the
 * layout the returned quantities. Each test starts from the fixture's fresh database and app
 * state, with every message recorded.
 */
#include "documents/document_types.h"
#include "documents/find_dialog.h"
#include "material_notes_fixture.h"
#include "production/inventory_issue_notes.h"
#include "production/material_returns.h"
#include "production/production_windows.h"
#include "report/report_runner.h"
#include "stock/ledger_query.h"
#include "ui/data_combo.h"
#include "ui/modal_runner.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <type_traits>

namespace {

using ReturnNotesTest = MaterialNoteTest<MaterialReturns>;

// Adds nothing to the fixture; it exists so TYPED_TEST can run one body over both window types
// listed next.
template <class Window> class BothNotesTest : public MaterialNoteTest<Window> {};
using BothNoteWindows = ::testing::Types<InventoryIssueNotes, MaterialReturns>;
TYPED_TEST_SUITE(BothNotesTest, BothNoteWindows);

// Issue and return notes alike are shown at the location their header names as the source,
// whatever their destination column says.
TYPED_TEST(BothNotesTest, ShowsTheNoteAtItsSourceLocation)
{
    // The tests use 54 for issue notes and 56 for return notes, as the later header and ledger
    // checks on TranType show.
    const int type = std::is_same_v<TypeParam, InventoryIssueNotes> ? 54 : 56;
    // The note is created at Yard (2) with number 5; the next line points its destination at Main
    // Store (1), so a window that read LocationTo would show the wrong name.
    const qint64 note = this->m_db.addDocument(type, QDate(2024, 3, 5), {}, false, false, 2, 5);
    this->db().execute(QStringLiteral("UPDATE Transactions SET LocationTo = 1 WHERE TranNo = ?"), {note});
    TypeParam& n = this->open();
    this->show(note);
    ASSERT_EQ(n.shownTranNo(), note);
    EXPECT_EQ(n.LocationList1->text(), "Yard");
}

TEST_F(ReturnNotesTest, PutsTheLinesBackIntoStockWhateverIsInHand)
{
    // An issue numbered 7 already exists, yet the return window still offers number 1, so
    // numbering counts type 56 headers only.
    m_db.addDocument(54, QDate(2024, 1, 1), {}, false, false, 1, 7); // issue numbers do not count
    MaterialReturns& n = open();
    EXPECT_EQ(n.windowTitle(), "Material Returns");
    EXPECT_EQ(n.Label2->text(), "MATERIAL RETURNS");
    EXPECT_EQ(n.objectName(), "MaterialReturns");
    EXPECT_EQ(m_costTimer, 1);
    EXPECT_EQ(n.DocNo->text(), "1");
    EXPECT_EQ(n.D1->maxLength(), 100);
    // The quantity column writes StockIn, which is why the saved lines below carry StockIn and a
    // NULL StockOut.
    EXPECT_EQ(n.Grid->column(3).field, "StockIn");
    QStringList captions;
    for (const QLabel* label : n.findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains("Reference No."));
    EXPECT_FALSE(captions.contains("Requisition No."));
    // The return window has no StockBox child, unlike a window that shows the stock in hand.
    EXPECT_EQ(n.findChild<QWidget*>(QStringLiteral("StockBox")), nullptr);

    n.D1->setText(QStringLiteral("Issue 7"));
    n.LocationList1->setText(QStringLiteral("Yard"));
    // Far more than was ever issued, and a negative quantity: taken without a word.
    line(0, QStringLiteral("TST0001"), QStringLiteral("99999999"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("-1"));
    ASSERT_TRUE(type(2, 0, QStringLiteral("TST0001")));
    // 99999999 was accepted on row 0 but 99999999.01 is refused here, so the quantity column's
    // upper bound sits exactly at 99999999.
    EXPECT_FALSE(type(2, 3, QStringLiteral("99999999.01")));
    EXPECT_TRUE(m_messages.empty()) << messages().toStdString();
    // Column 5 takes Nut's valuation cost of 100 from the fixture and formats it to two decimals.
    EXPECT_EQ(n.Grid->displayText(1, 5), "100.00"); // the valuation cost
    // Row 2 holds a code with no accepted quantity; deleting it leaves exactly the two lines the
    // StockFlow count below expects.
    n.Grid->deleteRow(2);
    n.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messages().toStdString();

    Recordset h = db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranType = 56"));
    ASSERT_EQ(h.recordCount(), 1);
    h.moveFirst();
    EXPECT_EQ(h.text("D1"), "Issue 7");
    // Both location columns hold Yard's 2, the text typed into LocationList1.
    EXPECT_EQ(h.value("LocationFrom").toInt(), 2);
    EXPECT_EQ(h.value("LocationTo").toInt(), 2);
    // No employee was chosen, so EmpID is stored as 0.
    EXPECT_EQ(h.value("invledger").toInt(), 0);
    EXPECT_EQ(h.value("EmpID").toInt(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND StockOut IS NULL AND "
                    "LocationID = 2 "
                    "AND ((Serial = 1 AND StockIn = 99999999) OR (Serial = 2 AND StockIn = -1))",
                    {h.value("TranNo")}),
              2);
    // After a save the window clears for a new note and offers the next free return number.
    EXPECT_EQ(n.DocNo->text(), "2");
}

// The return note's own refusals: its location text, and numbers counted among return notes.
TEST_F(ReturnNotesTest, SaveRefusals)
{
    // Return 12 exists, so 12 is a duplicate; issue 13 does not block 13 for a return.
    m_db.addDocument(56, QDate(2024, 1, 1), {}, false, false, 1, 12);
    m_db.addDocument(54, QDate(2024, 1, 1), {}, false, false, 1, 13); // an issue's number is free
    MaterialReturns& n = open();
    const char* location = "Select a correct location of inventory.";
    const char* employee = "Select a correct employee or leave it blank if you do not want to save "
                           "an employee reference.";
    const struct {
        const char* docNo;
        const char* location;
        const char* employee;
        const char* message;
    } cases[] = {
        {"", "", "", "Serial number must be a numeric figure."},
        {"12", "", "",
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"13", "", "", location},
        {"13", "Nowhere", "", location},
        {"13", "Main Store", "Zed", employee},
    };
    // The cases run in the order the window checks them: a blank number, a duplicate number, a
    // blank or unknown location, then Zed, who has Status 1. Each yields one message and no new
    // header.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        m_messages.clear();
        n.DocNo->setText(QString::fromLatin1(c.docNo));
        n.LocationList1->setText(QString::fromLatin1(c.location));
        n.EmpList->setText(QString::fromLatin1(c.employee));
        n.SaveBttn->click();
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 56"), 1);
    }
    // Number 13 and Main Store are kept from the last case; only the employee changes to the
    // active Ali, and the save goes through.
    m_messages.clear();
    n.EmpList->setText(QStringLiteral("Ali"));
    n.SaveBttn->click();
    EXPECT_TRUE(m_messages.empty()) << messages().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 56 AND DocNo = 13"), 1);
}

// An issue takes the item out of its location and a return of it puts it back, as the item
// ledger of that location reads them; a cancelled return counts no more.
TEST_F(ReturnNotesTest, IssueThenReturnMovesTheLocationsBalanceDownAndBack)
{
    // Two receipts dated yesterday: 10 at the default location 1 and 3 at Yard (2), so each
    // location starts with its own balance.
    m_db.addDocument(45, QDate::currentDate().addDays(-1),
                     {{QStringLiteral("TST0001"), 10, {}, 25}});
    m_db.addDocument(45, QDate::currentDate().addDays(-1),
                     {{QStringLiteral("TST0001"), 3, {}, 7.5}}, false, false, 2);
    // Builds the TST0001 ledger for one location; the test reads its closing balance, its total
    // out and its rows.
    auto closing = [](int location) {
        LedgerChoice choice;
        choice.itemCode = QStringLiteral("TST0001");
        choice.location = location;
        return loadLedgerRows(choice);
    };
    ASSERT_EQ(closing(1).closing, 10.0);

    {
        // The issue window lives only in this block and is destroyed before the return window
        // opens. It saves at location 1, the fixture's SLocation, which is the balance that drops.
        InventoryIssueNotes issue;
        issue.show();
        ASSERT_TRUE(typeCell(issue.Grid, 0, 0, QStringLiteral("TST0001")));
        ASSERT_TRUE(typeCell(issue.Grid, 0, 3, QStringLiteral("4")));
        m_messages.clear();
        issue.SaveBttn->click();
        ASSERT_TRUE(m_messages.empty()) << messages().toStdString();
    }
    LedgerResult ledger = closing(1);
    EXPECT_EQ(ledger.closing, 6.0);
    EXPECT_EQ(ledger.totalOut, 4.0);
    EXPECT_EQ(closing(2).closing, 3.0); // the other location keeps its stock

    MaterialReturns& n = open();
    line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    n.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messages().toStdString();
    const qint64 returned = n.LastSavedTranNo;
    ledger = closing(1);
    EXPECT_EQ(ledger.closing, 10.0);
    // The rows for location 1 are the receipt, the issue and the return, with running balances 10,
    // 10−4=6 and 6+4=10.
    ASSERT_EQ(ledger.bin.recordCount(), 3);
    QList<int> types;
    QStringList balances;
    for (ledger.bin.moveFirst(); !ledger.bin.eof(); ledger.bin.moveNext()) {
        types << ledger.bin.value("TranType").toInt();
        balances << ledger.bin.text("Balance");
    }
    EXPECT_EQ(types, (QList<int>{45, 54, 56}));
    EXPECT_EQ(balances, (QStringList{"10", "6", "10"}));

    // Cancelled, the return keeps its lines and leaves the issue alone in the ledger.
    show(returned);
    // Cancelling keeps the return's single StockFlow row, yet the closing balance falls back to 6,
    // so the ledger skips cancelled notes.
    n.CancelOption->setChecked(true);
    n.SaveBttn->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ?", {returned}), 1);
    EXPECT_EQ(closing(1).closing, 6.0);
}

TEST_F(ReturnNotesTest, FindMaterialReturnsListsReturnNotesOnly)
{
    // Return 12 gets the reference "Issue 3". Issues 12 and 13 follow to show that Find lists
    // neither.
    const qint64 twelve = m_db.addDocument(56, QDate(2024, 3, 5), {}, false, false, 1, 12);
    db().execute(QStringLiteral("UPDATE Transactions SET D1 = 'Issue 3' WHERE TranNo = ?"),
                 {twelve});
    m_db.addDocument(54, QDate(2024, 3, 5), {}, false, false, 1, 12);
    m_db.addDocument(54, QDate(2024, 3, 5), {}, false, false, 1, 13);
    MaterialReturns& n = open();
    QString title;
    QString reference;
    QStringList headings;
    int all = -1;
    int found = -1;
    {
        // The handler runs against the dialog that the Edit button opens modally, so the test can
        // inspect it and drive it without a user.
        ModalRunner::Scope find([&](QDialog& dialog) {
            auto& d = static_cast<FindDialog&>(dialog);
            title = d.objectName() + QLatin1Char('|') + d.windowTitle() + QLatin1Char('|') +
                    d.Label2->text();
            for (int c = 0; c < d.TranGrid->columnCount(); ++c)
                headings << d.TranGrid->column(c).caption;
            // Column 2 is the "Reference No." heading, filled from the header's D1.
            reference = d.TranGrid->displayText(0, 2);
            all = d.TranRst->recordCount();
            d.ValueBox->setText(QStringLiteral("12"));
            // Searching for 12 finds one row even though issue 12 shares the number, since only
            // return notes are listed.
            d.FindBttn_Click();
            found = d.TranRst->recordCount();
            // Double-clicking the found row loads that note into the return window, which the
            // shownTranNo check confirms.
            d.TranGrid_DblClick();
            return 1;
        });
        n.EditBttn->click();
    }
    EXPECT_EQ(title, "FindMaterialReturns|Find Material Returns|Material Returns");
    EXPECT_EQ(headings, (QStringList{"Serial No.", "      Date", "Reference No.", "Remarks",
                                     "     Inventory Location", "        Amount", "         Status"}));
    EXPECT_EQ(reference, "Issue 3");
    EXPECT_EQ(all, 1);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(n.shownTranNo(), twelve);

    // Opening a found note asks right 131; the dialog stays open when it is refused.
    db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID = 131"));
    AppState::instance().NOLMUser = 2;
    // Add resets the window to add mode, so staying in it afterwards proves that the refused note
    // was never loaded.
    n.AddBttn->click();
    bool stillOpen = false;
    {
        ModalRunner::Scope find([&](QDialog& dialog) {
            auto& d = static_cast<FindDialog&>(dialog);
            d.TranGrid_DblClick();
            // A result of 0 means the dialog was neither accepted nor closed by the refused
            // double-click.
            stillOpen = d.result() == 0;
            return 0;
        });
        n.EditBttn->click();
    }
    EXPECT_EQ(m_messages.last().title, "Not Allowed");
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(n.AddMode);
}

TEST_F(ReturnNotesTest, PrintHandsTheLayoutTheReturnedQuantities)
{
    MaterialReturns& n = open();
    n.D1->setText(QStringLiteral("Issue 3"));
    // 2 boxes of Nut at its valuation cost of 100 give the 200.00 gross amount checked below.
    line(0, QStringLiteral("TST0002"), QStringLiteral("2"));
    PageModel model;
    {
        // Copies the page model the report runner is previewing, so it can be checked after the
        // dialog closes.
        ModalRunner::Scope preview([&](QDialog&) {
            if (ReportRunner::shownPages())
                model = *ReportRunner::shownPages();
            return 0;
        });
        n.PrintBill->click();
    }
    EXPECT_EQ(model.caption, "MATERIAL RETURN NOTE");
    const QStringList texts = model.texts();
    for (const char* text : {"MATERIAL RETURN NOTE", "Reference No.", "Location"})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_FALSE(texts.contains("CANCELLED"));
    EXPECT_EQ(model.textsOf("D1"), QStringList{"Issue 3"});
    EXPECT_EQ(model.textsOf("LocTxtFrom"), QStringList{"Main Store"});
    EXPECT_EQ(model.textsOf("quantity"), QStringList{"2.00"});
    EXPECT_EQ(model.textsOf("grossamt"), QStringList{"200.00"});
    // Printing saved the note first, leaving one StockFlow row with StockIn 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE StockIn = 2"), 1);
}

// The ledger's drill-down opens a note of either type in its own window, after right 131.
TEST_F(ReturnNotesTest, DrillDownsOpenEachTypeInItsWindow)
{
    // The registry is emptied and given the production windows, so OpenDocumentFromList can find
    // each window by name.
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    registerProductionWindows(registry);
    const struct {
        int type;
        const char* window;
    } cases[] = {{54, "InventoryIssueNotes"}, {56, "MaterialReturns"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // Each note sits at Yard with number 4 and one line of 6 TST0001.
        const qint64 tranNo =
            m_db.addDocument(c.type, QDate(2024, 2, 3), {{QStringLiteral("TST0001"), 6.0, 6.0, {}}},
                             false, false, 2, 4);
        OpenDocumentFromList(QString::number(tranNo), QString::number(c.type), {});
        auto* note = qobject_cast<DocumentForm*>(registry.find(QString::fromLatin1(c.window)));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->shownTranNo(), tranNo);
        EXPECT_EQ(note->DocNo->text(), "4");
        // Drill-downs fill the LocationList combo, unlike the typed LocationList1 used elsewhere.
        EXPECT_EQ(note->LocationList->currentText(), "Yard");
        EXPECT_TRUE(m_messages.empty()) << messages().toStdString();
    }
    // Emptied again so the windows opened here do not outlive the test.
    registry.reset();
}

} // namespace
