/*
 * Exercises the material issue notes form through the MaterialNoteTest fixture, which opens the
 * form, fills grid lines, shows saved transactions and collects messages. Tests save notes and
 * read the header from Transactions and the lines from StockFlow, edit a note under another user,
 * walk the save refusals, browse and delete, and check the item list and short-balance warning.
 * The find dialog and print preview run through ModalRunner::Scope handlers that act in place of
 * the user while those dialogs are open. addDocument takes the transaction type, date and lines,
 * then the location and document number.
 */
#include "documents/find_dialog.h"
#include "documents/stock_panel.h"
#include "material_notes_fixture.h"
#include "production/inventory_issue_notes.h"
#include "report/report_runner.h"
#include "ui/data_combo.h"
#include "ui/lookup_list.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using IssueNotesTest = MaterialNoteTest<InventoryIssueNotes>;

TEST_F(IssueNotesTest, WritesTheNoteAtItsLocationWithItsLinesInGridOrder)
{
    // Its number 9 would raise the next serial if it counted, yet the form starts at 1.
    m_db.addDocument(47, QDate(2024, 1, 1), {}, false, false, 1, 9); // other types do not count
    InventoryIssueNotes& n = open();
    EXPECT_EQ(n.windowTitle(), "Material Issue Notes");
    EXPECT_EQ(n.Label2->text(), "MATERIAL ISSUE NOTES");
    EXPECT_EQ(n.objectName(), "InventoryIssueNotes");
    // Opening the form starts the cost timer once.
    EXPECT_EQ(m_costTimer, 1);
    EXPECT_EQ(n.DocNo->text(), "1");
    EXPECT_EQ(n.D1->maxLength(), 100);
    EXPECT_EQ(n.LocationList1->objectName(), "LocationList1");
    // The location box opens on the default, Main Store.
    EXPECT_EQ(n.LocationList1->text(), "Main Store");
    EXPECT_EQ(n.Grid->column(3).field, "StockOut");
    QStringList captions;
    for (const QLabel* label : n.findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains("Requisition No."));
    EXPECT_TRUE(captions.contains("Inventory Location"));
    EXPECT_TRUE(captions.contains("Employee Reference"));
    // Employees who left are not offered.
    QStringList employees;
    // The fixture's Zed, who has left, is missing, leaving only Ali.
    for (int i = 0; i < n.EmpList->entryCount(); ++i)
        employees << n.EmpList->entryText(i);
    EXPECT_EQ(employees, QStringList{"Ali"});

    n.D1->setText(QStringLiteral("REQ-7"));
    // Yard is stored as location 2 in the header and in every line.
    n.LocationList1->setText(QStringLiteral("Yard"));
    n.EmpList->setText(QStringLiteral("Ali"));
    n.Desc->setText(QStringLiteral("for the second line"));
    // Lines go in rows 0, 2 and 6; the saved lines are numbered 1 to 3 in that order with the
    // empty rows dropped.
    line(0, QStringLiteral("TST0001"), QStringLiteral("4"));
    line(2, QStringLiteral("TST0002"), QStringLiteral("1"));
    line(6, QStringLiteral("TST0001"), QStringLiteral("0.5"));
    // At 2.50 a piece, 4 × 2.50 + 0.5 × 2.50 give 11.25 of the 111.25 total, and the TST0002 line
    // the other 100.
    EXPECT_EQ(n.Grid->displayText(0, 5), "2.50"); // the valuation cost
    EXPECT_EQ(n.TInc->text(), "111.25");
    m_messages.clear(); // the short-balance warnings
    n.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messages().toStdString();

    // Type 54 is the transaction type a saved issue note carries.
    Recordset h = db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranType = 54"));
    ASSERT_EQ(h.recordCount(), 1);
    h.moveFirst();
    EXPECT_EQ(h.value("DocNo").toInt(), 1);
    EXPECT_EQ(h.text("D1"), "REQ-7");
    // An issue writes the same location as both its source and its destination.
    EXPECT_EQ(h.value("LocationFrom").toInt(), 2);
    EXPECT_EQ(h.value("LocationTo").toInt(), 2);
    EXPECT_EQ(
        h.value("EmpID").toInt(),
        db().scalar(QStringLiteral("SELECT EmpID FROM Employees WHERE EmpName = 'Ali'")).toInt());
    EXPECT_EQ(h.text("Desc"), "for the second line");
    EXPECT_EQ(h.number("tramount"), 111.25);
    // WordsAmt holds the amount in words plus " only." with no currency prefix.
    EXPECT_EQ(h.text("WordsAmt"), DocumentForm::AmountInWords(111.25) + " only.");
    // With the cancel box unchecked, invledger and Cancel are both 0.
    EXPECT_EQ(h.value("invledger").toInt(), 0);
    EXPECT_EQ(h.value("Cancel").toInt(), 0);
    EXPECT_EQ(h.value("UserAdded").toInt(), 1);
    Recordset lines = db().query(QStringLiteral("SELECT Serial, ItemCode, StockIn, StockOut, Rate, "
                                                "LocationID, Packs, PackPcs FROM StockFlow "
                                                "WHERE TranNo = ? ORDER BY Serial"),
                                 {h.value("TranNo")});
    ASSERT_EQ(lines.recordCount(), 3);
    const double out[] = {4, 1, 0.5};
    int serial = 0;
    // Each line is a pure stock-out at location 2, one piece per pack.
    for (lines.moveFirst(); !lines.eof(); lines.moveNext(), ++serial) {
        EXPECT_EQ(lines.value("Serial").toInt(), serial + 1);
        EXPECT_EQ(lines.number("StockOut"), out[serial]);
        EXPECT_TRUE(lines.isNull("StockIn"));
        EXPECT_EQ(lines.value("LocationID").toInt(), 2);
        EXPECT_EQ(lines.value("Packs").toInt(), 1);
        EXPECT_EQ(lines.value("PackPcs").toInt(), 1);
    }

    // A new note follows, at the default location.
    EXPECT_TRUE(n.AddMode);
    // After the save the form starts note 2 with the requisition cleared, the location back at
    // Main Store and the total at zero.
    EXPECT_EQ(n.DocNo->text(), "2");
    EXPECT_EQ(n.D1->text(), "");
    EXPECT_EQ(n.LocationList1->text(), "Main Store");
    EXPECT_EQ(n.TInc->text(), "0.00");
}

TEST_F(IssueNotesTest, AnEditKeepsItsCreatorAndMovesEveryLineToTheNewLocation)
{
    InventoryIssueNotes& n = open();
    line(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("1"));
    n.SaveBttn->click();
    const qint64 tranNo = n.LastSavedTranNo;
    // A fixed TimeAdded lets the check below see whether the edit rewrote it.
    db().execute(QStringLiteral(
                     "UPDATE Transactions SET TimeAdded = '2024-01-01 08:00:00' WHERE TranNo = ?"),
                 {tranNo});

    // User 2 makes the edit, so UserEdited changes while UserAdded stays 1.
    AppState::instance().NOLMUser = 2;
    // show() loads the saved note, which still reads Main Store.
    show(tranNo);
    ASSERT_EQ(n.shownTranNo(), tranNo);
    EXPECT_EQ(n.LocationList1->text(), "Main Store");
    n.LocationList1->setText(QStringLiteral("Yard"));
    n.D1->setText(QStringLiteral("REQ-9"));
    m_messages.clear();
    n.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messages().toStdString();
    // The edit updates the one header in place instead of adding another.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 54"), 1);
    const Recordset h = header(tranNo);
    EXPECT_EQ(h.value("UserAdded").toInt(), 1);
    EXPECT_EQ(h.text("TimeAdded"), "2024-01-01 08:00:00");
    EXPECT_EQ(h.value("UserEdited").toInt(), 2);
    EXPECT_EQ(h.text("D1"), "REQ-9");
    EXPECT_EQ(h.value("LocationFrom").toInt(), 2);
    EXPECT_EQ(h.value("LocationTo").toInt(), 2);
    // Both lines follow the header to location 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND LocationID = 2", {tranNo}),
              2);
}

// Every refusal of the save, in the order the checks run; nothing is written by any of them.
TEST_F(IssueNotesTest, SaveRefusals)
{
    // Issue note 12 exists; 13 belongs only to a type 56 document and is still free for an issue
    // note.
    m_db.addDocument(54, QDate(2024, 1, 1), {}, false, false, 1, 12);
    m_db.addDocument(56, QDate(2024, 1, 1), {}, false, false, 1, 13); // a return's number is free
    InventoryIssueNotes& n = open();
    const char* location = "Select a correct location of inventory to issue from.";
    const char* employee = "Select a correct employee or leave it blank if you do not want to save "
                           "an employee reference.";
    const struct {
        const char* docNo;
        const char* location;
        const char* employee;
        const char* message;
    } cases[] = {
        {"", "", "Nobody", "Serial number must be a numeric figure."},
        {"1x", "", "Nobody", "Serial number must be a numeric figure."},
        {"12", "", "Nobody",
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"13", "", "Nobody", location},
        {"13", "Nowhere", "", location},
        {"13", "Yard", "Nobody", employee},
        {"13", "Yard", "Zed", employee}, // left the firm
    };
    // The checks run serial format, duplicate, location, then employee: each case fails at one
    // step while later fields stay invalid ("Nobody"), showing they are never reached.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        SCOPED_TRACE(c.docNo);
        m_messages.clear();
        n.DocNo->setText(QString::fromLatin1(c.docNo));
        // An empty location and an unknown one are both refused, even with the employee box empty.
        n.LocationList1->setText(QString::fromLatin1(c.location));
        n.EmpList->setText(QString::fromLatin1(c.employee));
        n.SaveBttn->click();
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 54"), 1);
        // A refusal keeps the form in add mode with the serial as typed.
        EXPECT_TRUE(n.AddMode);
        EXPECT_EQ(n.DocNo->text(), QString::fromLatin1(c.docNo)); // kept as typed
    }

    // An empty employee box is no employee; a note without lines is a note.
    m_messages.clear();
    // The fields left are 13, Yard and an empty employee, so the note saves with EmpID 0, total 0
    // and location 2.
    n.EmpList->setText(QString());
    n.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messages().toStdString();
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM Transactions WHERE TranType = 54 AND DocNo = 13 AND EmpID = 0 "
              "AND tramount = 0 AND LocationFrom = 2"),
        1);

    // A note saved again under its own number is taken; under another note's it is refused.
    const qint64 thirteen = n.LastSavedTranNo;
    // Resaving note 13 under its own number passes the duplicate check; renumbering it to 12 is
    // refused and the stored number stays 13.
    show(thirteen);
    n.SaveBttn->click();
    EXPECT_TRUE(m_messages.empty()) << messages().toStdString();
    show(thirteen);
    n.DocNo->setText(QStringLiteral("12"));
    n.SaveBttn->click();
    EXPECT_EQ(lastMessage(),
              "This Serial No. already exists. Saving this would create duplicate values.");
    EXPECT_EQ(header(thirteen).value("DocNo").toInt(), 13);
}

TEST_F(IssueNotesTest, BrowsesRetrievesAndDeletesIssueNotesOnly)
{
    // Issue notes 1 and 2, with a type 56 document numbered 2 in between that browsing passes
    // over.
    const qint64 first = m_db.addDocument(54, QDate(2024, 1, 2), {}, false, false, 1, 1);
    m_db.addDocument(56, QDate(2024, 1, 2), {}, false, false, 1, 2);
    const qint64 second = m_db.addDocument(54, QDate(2024, 1, 3), {}, false, false, 1, 2);
    InventoryIssueNotes& n = open();
    // The next serial is 3, one above the highest issue note.
    EXPECT_EQ(n.DocNo->text(), "3");
    // This window has saved nothing yet, so RetBttn has nothing to reload.
    n.RetBttn->click(); // nothing saved yet in this window
    EXPECT_EQ(lastMessage(), "Last saved record not found. You may have deleted it or you may not "
                             "have saved any record yet.");
    EXPECT_EQ(m_messages.last().title, "Record Not Found");
    n.PrevBttn->click();
    EXPECT_EQ(n.shownTranNo(), second);
    n.PrevBttn->click();
    EXPECT_EQ(n.shownTranNo(), first);
    n.NextBttn->click();
    EXPECT_EQ(n.shownTranNo(), second);

    m_messages.clear();
    // The confirmation is the only message; the note is deleted while the type 56 document stays.
    n.DelBttn->click();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text,
              "Are you sure, you want to delete this transaction, Serial No. 2? Deleting this "
              "transaction "
              "will remove all the ledger entries in accounts relating to this transaction.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {second}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 56"), 1);
    // Nothing is shown after the deletion, so a second delete asks for a record.
    n.DelBttn->click();
    EXPECT_EQ(lastMessage(), "Select a record to be deleted.");

    // Browsing asks right 131.
    db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID = 131"));
    // With right 131 changed and user 2 logged in, browsing is refused and the form stays in add
    // mode.
    AppState::instance().NOLMUser = 2;
    n.PrevBttn->click();
    EXPECT_EQ(m_messages.last().title, "Not Allowed");
    EXPECT_TRUE(n.AddMode);

    // Closing the form starts the today timer once.
    n.close();
    EXPECT_EQ(m_todayTimer, 1);
}

TEST_F(IssueNotesTest, FindIssuesListsIssueNotesAndOpensTheChosenOne)
{
    // Note 12 gets remarks, a requisition, an amount and the cancel flag, so every criterion and
    // the Status column have something to match.
    const qint64 twelve = m_db.addDocument(54, QDate(2024, 3, 5), {}, false, false, 1, 12);
    db().execute(
        QStringLiteral(
            "UPDATE Transactions SET \"Desc\" = 'urgent repair', D1 = 'R-1', tramount = 1500, "
            "Cancel = 1 WHERE TranNo = ?"),
        {twelve});
    // Note 13 at location 2 is listed; the type 56 note 12 and note 14 at the missing location 7
    // are not, so two notes are listed.
    m_db.addDocument(54, QDate(2024, 3, 6), {}, false, false, 2, 13);
    m_db.addDocument(56, QDate(2024, 3, 5), {}, false, false, 1, 12); // a return of the same number
    // A note whose location is gone is not listed.
    m_db.addDocument(54, QDate(2024, 3, 5), {}, false, false, 7, 14);
    InventoryIssueNotes& n = open();

    struct Search {
        int criterion;
        QString value;
        QDate date;
        int listed; // -1: refused with `message`
        QString message;
    };
    // Remarks match anywhere in the text ("repair" and "urgent"), the date finds only note 12
    // because note 14's location is gone, "12a" is refused as a serial, and serial 99 lists
    // nothing without a message.
    const Search searches[] = {
        {0, QStringLiteral("12"), {}, 1, {}},
        {0, QStringLiteral(""), {}, -1, QStringLiteral("Give serial no. to find.")},
        {0, QStringLiteral("12a"), {}, -1, QStringLiteral("Give serial no. to find.")},
        {1, QString(), QDate(2024, 3, 5), 1, {}},
        {2, QStringLiteral("repair"), {}, 1, {}},
        {2, QStringLiteral("urgent"), {}, 1, {}},
        {2, QStringLiteral(""), {}, -1, QStringLiteral("Give remarks to find.")},
        {3, QStringLiteral("1500"), {}, 1, {}},
        {3, QStringLiteral("x"), {}, -1, QStringLiteral("Give amount to find.")},
        {0, QStringLiteral("99"), {}, 0, {}},
    };
    QStringList headings;
    QString title;
    int all = -1;
    {
        // The handler stands in for the find dialog that EditBttn opens: it reads the dialog, runs
        // every search, then double-clicks the first row.
        ModalRunner::Scope find([&](QDialog& dialog) {
            auto& d = static_cast<FindDialog&>(dialog);
            title = d.objectName() + QLatin1Char('|') + d.windowTitle() + QLatin1Char('|') +
                    d.Label2->text();
            for (int c = 0; c < d.TranGrid->columnCount(); ++c)
                headings << d.TranGrid->column(c).caption;
            all = d.TranRst->recordCount();
            // The first row is note 12, with its requisition in column 2 and Cancelled in the
            // status column.
            EXPECT_EQ(d.TranGrid->displayText(0, 2), "R-1");
            EXPECT_EQ(d.TranGrid->displayText(0, 6), "Cancelled");
            for (const Search& s : searches) {
                SCOPED_TRACE(s.value.toStdString());
                m_messages.clear();
                d.ColList->setCurrentIndex(s.criterion);
                d.ColList_Click();
                d.ValueBox->setText(s.value);
                if (s.date.isValid())
                    d.TrDate->setDate(s.date);
                // The count before the search lets a refusal be checked to leave the list
                // unchanged.
                const int before = d.TranRst->recordCount();
                d.FindBttn_Click();
                if (s.listed < 0) {
                    EXPECT_EQ(lastMessage(), s.message);
                    EXPECT_EQ(m_messages.last().title, "Cannot Find");
                    EXPECT_EQ(d.TranRst->recordCount(), before);
                } else {
                    EXPECT_TRUE(m_messages.empty());
                    EXPECT_EQ(d.TranRst->recordCount(), s.listed);
                }
            }
            // The serial 99 search left the list empty, so the double-click opens nothing and the
            // result stays 0.
            d.TranGrid_DblClick(); // the empty list opens nothing
            EXPECT_EQ(d.result(), 0);
            // Refresh restores both notes, and the double-click opens the first, note 12.
            d.RefBttn_Click();
            EXPECT_EQ(d.TranRst->recordCount(), 2);
            d.TranGrid_DblClick();
            return 1;
        });
        n.EditBttn->click();
    }
    EXPECT_EQ(title, "FindIssues|Find Material Issue Notes|Material Issue Notes");
    EXPECT_EQ(headings, (QStringList{"Serial No.", "      Date", "Requisition No.", "Remarks",
                                     "     Inventory Location", "        Amount", "         Status"}));
    EXPECT_EQ(all, 2);
    // The form shows note 12 with its cancel box checked, and LOpen reads false afterwards.
    EXPECT_EQ(n.shownTranNo(), twelve);
    EXPECT_FALSE(AppState::instance().LOpen);
    EXPECT_TRUE(n.CancelOption->isChecked());
}

// The balance in hand of the highlighted item stands beside the item list; a larger quantity
// is warned about and still taken.
TEST_F(IssueNotesTest, ItemListOffersOnlyActiveCategorisedItemsFromTheStart)
{
    // TST0004 is active but filed under a category that does not exist.
    db().execute(QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, Status, CatID, SubCatID) "
                                "VALUES ('TST0004', 'Loose', 0, 'GONE', 'GONE01')"));
    InventoryIssueNotes& n = open();
    // Not the inactive TST0003 nor TST0004, whose category is gone.
    QStringList entries;
    // Entries read code, two spaces and the name in parentheses; the inactive TST0003 and TST0004
    // are left out.
    for (int i = 0; i < n.ItemCodeList->entryCount(); ++i)
        entries << n.ItemCodeList->entryText(i);
    EXPECT_EQ(entries, (QStringList{"Service  (Service)", "TST0001  (Bolt)", "TST0002  (Nut)"}));
}

TEST_F(IssueNotesTest, WarnsOfAQuantityAboveTheBalanceInHandAndTakesIt)
{
    // Receipts of 3 at location 1 and 2 at location 2 give TST0001 a balance of 5.
    m_db.addDocument(45, QDate(2024, 1, 1), {{QStringLiteral("TST0001"), 3, {}, 7.5}});
    m_db.addDocument(45, QDate(2024, 1, 1), {{QStringLiteral("TST0001"), 2, {}, 5}}, false, false,
                     2);
    InventoryIssueNotes& n = open();
    ASSERT_NE(n.StockBox, nullptr);
    EXPECT_EQ(n.StockBox->objectName(), "StockBox");
    ASSERT_TRUE(type(0, 0, QStringLiteral("TST0001")));
    // The balance shown adds every location, 3 + 2.
    n.StockBox->ShowItemBalance(QStringLiteral("TST0001"));
    EXPECT_EQ(n.StockBox->StockBalance->text(), "5 pcs"); // every location
    const struct {
        const char* quantity;
        bool warned;
    } cases[] = {{"5", false}, {"6", true}, {"-1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        m_messages.clear();
        EXPECT_TRUE(type(0, 3, QString::fromLatin1(c.quantity)));
        ASSERT_EQ(m_messages.count(), c.warned ? 1 : 0);
        if (c.warned) {
            EXPECT_EQ(lastMessage(), "You do not have required balance of this item in hand.");
            EXPECT_EQ(m_messages.last().title, "Short Item Balance");
        }
    }
}

TEST_F(IssueNotesTest, PrintSavesTheNoteAndHandsTheLayoutItsHeaderAndLines)
{
    InventoryIssueNotes& n = open();
    n.TrDate->setDate(QDate(2024, 3, 5));
    n.D1->setText(QStringLiteral("REQ-7"));
    n.LocationList1->setText(QStringLiteral("Yard"));
    n.Desc->setText(QStringLiteral("for the press"));
    line(0, QStringLiteral("TST0001"), QStringLiteral("1500"));
    line(1, QStringLiteral("TST0002"), QStringLiteral("2"));
    // A checked cancel box makes the printout carry the CANCELLED label.
    n.CancelOption->setChecked(true);
    m_messages.clear();
    PageModel model;
    bool savedFirst = false;
    bool newNoteWhilePrinting = true;
    {
        // While the preview is open the note is already saved and the form still shows it rather
        // than a new one; the pages handed to the preview are copied out.
        ModalRunner::Scope preview([&](QDialog&) {
            savedFirst = count("SELECT COUNT(*) FROM Transactions WHERE TranType = 54") == 1;
            newNoteWhilePrinting = n.AddMode;
            if (ReportRunner::shownPages())
                model = *ReportRunner::shownPages();
            return 0;
        });
        n.PrintBill->click();
    }
    EXPECT_TRUE(m_messages.empty()) << messages().toStdString();
    EXPECT_TRUE(savedFirst);
    EXPECT_FALSE(newNoteWhilePrinting);
    EXPECT_EQ(model.caption, "Inventory Issue Note");
    const QStringList texts = model.texts();
    for (const char* text : {"INVENTORY ISSUE NOTE", "Requisition No.", "Issued From"})
        EXPECT_TRUE(texts.contains(text)) << text;
    EXPECT_EQ(model.textsOf("DocNo"), QStringList{"1"});
    // Dates print as day-month-year.
    EXPECT_EQ(model.textsOf("TranDate"), QStringList{"05-03-2024"});
    EXPECT_EQ(model.textsOf("D1"), QStringList{"REQ-7"});
    EXPECT_EQ(model.textsOf("LocTxtFrom"), QStringList{"Yard"});
    // Quantities print with thousands separators and two decimals.
    EXPECT_EQ(model.textsOf("quantity"), (QStringList{"1,500.00", "2.00"}));
    // 1500 × 2.50 = 3750 plus 2 × 100 = 200 gives 3950.
    EXPECT_EQ(model.textsOf("Function1"), QStringList{"3,950.00"});
    EXPECT_EQ(model.textsOf("WrdsLbl"),
              QStringList{"Dollars " + DocumentForm::AmountInWords(3950) + " only."});
    EXPECT_EQ(model.textsOf("RemLbl"), QStringList{"for the press"});
    EXPECT_EQ(model.textsOf("CLbl"), QStringList{"CANCELLED"});
    // The voucher recordset is closed once printing is done.
    EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());
    // Only after the preview closes does a new note start.
    EXPECT_TRUE(n.AddMode);
    // The new note takes the next serial, 2.
    EXPECT_EQ(n.DocNo->text(), "2");
}

} // namespace
