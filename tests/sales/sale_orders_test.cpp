/*
 * Drives the sale order window through its test fixture: lines are typed into the grid with line()
 * and typeCell(), the window's buttons are clicked, and the results are read back from the
 * database with count(), from the message double m_messages and from print and find dialogs caught
 * by ModalRunner::Scope. Each scope hands the modal dialogs opened while it lives to its callback,
 * so a preview or find dialog is handled in code instead of waiting for a user. Tests cover what a
 * save writes, the order of save refusals, cell limits, re-saving an order, printing and finding.
 */
#include "data/stock_rules.h"
#include "documents/document_party_lookup.h"
#include "documents/find_dialog.h"
#include "report/report_runner.h"
#include "sale_window_fixture.h"
#include "sales/sale_orders.h"
#include "support/find_search.h"
#include "ui/data_combo.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using SaleOrdersTest = SaleWindowTest<SaleOrders>;

// Sets every header field the save test later finds in the Transactions row: name, address and
// telephone go to text1, text2 and text3, the reference and its free-text date go to D1 and
// D1Date, and the terms go to Nature.
void fillOrder(SaleOrders& w)
{
    w.PartyNameTxt->setText(QStringLiteral("Bilal & Sons"));
    w.PartyAddress->setPlainText(QStringLiteral("4 Canal Bank"));
    w.PartyTel->setText(QStringLiteral("042-111"));
    w.D1->setText(QStringLiteral("CO-17"));
    w.D1Dt->setText(QStringLiteral("end of March"));
    w.Terms->setText(QStringLiteral("30 days"));
}

TEST_F(SaleOrdersTest, WritesTheOrderAtSellingPricesAndMovesNoStock)
{
    EXPECT_EQ(w().windowTitle(), "Sale Orders");
    EXPECT_EQ(w().Label2->text(), "SALE ORDERS");
    EXPECT_EQ(w().DocNo->text(), "1");
    EXPECT_EQ(w().party()->title(), "Customer");
    // The grand total field answers to the object name TExc, so code that looks it up by that name
    // reaches TInc.
    EXPECT_EQ(w().findChild<QLineEdit*>(QStringLiteral("TExc")), w().TInc);
    EXPECT_TRUE(w().ConvLbl->isHidden());
    // An order moves no stock, so the window builds no stock box at all.
    EXPECT_EQ(w().StockBox, nullptr);

    fillOrder(w());
    w().EmpList->setText(QStringLiteral("Ali"));
    // Lines typed in rows 1, 3 and 6 are stored as 1, 2 and 3.
    line(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    // A code typed in lower case is stored in upper case, as row 2's first cell shows below.
    line(2, QStringLiteral("tst0002"), QStringLiteral("1"));
    line(5, QStringLiteral("TST0001"), QStringLiteral("-2"));
    // The rate comes from the item: 3 at 12.50 gives the 37.50 amount.
    EXPECT_EQ(w().Grid->displayText(0, 5), "12.50");
    EXPECT_EQ(w().Grid->displayText(0, 6), "37.50");
    EXPECT_EQ(w().Grid->displayText(2, 0), "TST0002");
    EXPECT_EQ(w().Grid->displayText(2, 6), "100.00");
    // A negative quantity is allowed, and its amount, -2 at 12.50, is shown in parentheses.
    EXPECT_EQ(w().Grid->displayText(5, 6), "(25.00)");
    // 37.50 + 100.00 - 25.00 = 112.50, so the negative line reduces the total.
    EXPECT_EQ(w().TInc->text(), "112.50");
    // The words on screen start with the currency name, which the saved WordsAmt below leaves out.
    EXPECT_EQ(w().AmtWords->text(), "Dollars one hundred twelve and 50/100 only.");
    w().SaveBttn->click();
    // Any message here means the save was refused, which would make the database checks below
    // meaningless.
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();

    // A single order row carries the header fields, an empty D2, text9 and text10, location 1 both
    // ways, the employee id looked up by name and user 1 as both creator and editor.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 93 AND DocNo = 1 "
                    "AND invledger = 1 AND Cancel = 0 AND text1 = 'Bilal & Sons' "
                    "AND text2 = '4 Canal Bank' AND text3 = '042-111' AND D1 = 'CO-17' "
                    "AND D1Date = 'end of March' AND Nature = '30 days' AND D2 = '' "
                    "AND text9 = '' AND text10 = '' AND LocationFrom = 1 AND LocationTo = 1 "
                    "AND tramount = 112.5 AND WordsAmt = 'one hundred twelve and 50/100 only.' "
                    "AND EmpID = (SELECT EmpID FROM Employees WHERE EmpName = 'Ali') "
                    "AND UserAdded = 1 AND UserEdited = 1"),
              1);
    // Serials are renumbered 1 to 3 in grid order, quantities go to StockOut with their sign, and
    // GrossAmt is quantity times rate, e.g. -2 × 12.5 = -25.0.
    EXPECT_EQ(
        count("SELECT group_concat(Serial || ':' || ItemCode || ':' || StockOut || ':' || "
              "GrossAmt, ' ') = '1:TST0001:3.0:37.5 2:TST0002:1.0:100.0 3:TST0001:-2.0:-25.0' "
              "FROM (SELECT * FROM StockFlow ORDER BY Serial)"),
        1);
    // All three lines are plain outward lines at location 1 with single packs, no discount and
    // ItemValue equal to GrossAmt.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE StockIn IS NULL AND LocationID = 1 "
                    "AND Packs = 1 AND PackPcs = 1 AND DiscAmt = 0 AND ItemValue = GrossAmt"),
              3);
    // Although StockOut is filled, the order leaves the item with no stock balance.
    EXPECT_TRUE(ItemBalance(QStringLiteral("TST0001")).isNull());
    // After a save the window starts the next order, number 2, with its fields cleared.
    EXPECT_EQ(w().DocNo->text(), "2");
    EXPECT_EQ(w().D1->text(), "");
    EXPECT_EQ(w().PartyNameTxt->text(), "");
}

TEST_F(SaleOrdersTest, SaveRefusalsInTheirOrder)
{
    // Puts an order numbered 7 in place, so that serial 7 is a duplicate.
    m_db.addDocument(93, QDate(2024, 1, 2), {}, false, true, 1, 7);
    // Each case corrects the field the previous case was refused on, so the checks are seen to run
    // in this order: duplicate serial, non-numeric serial, empty reference, empty customer,
    // unknown employee.
    struct Case {
        const char* docNo;
        const char* reference;
        const char* customer;
        const char* message;
    } cases[] = {
        {"7", "", "", "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "", "", "Serial number must be a numeric figure."},
        {"8", "", "", "Select a correct sale order customer reference no."},
        {"8", "CO-1", "", "Select a correct customer."},
        {"8", "CO-1", "Bilal",
         "Select a correct employee or leave it blank if you do not want to save an employee "
         "reference."},
    };
    // An employee name that matches no employee is kept for every case, so the last case fails on
    // it.
    w().EmpList->setText(QStringLiteral("Nobody"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_messages.clear();
        w().DocNo->setText(QString::fromLatin1(c.docNo));
        w().D1->setText(QString::fromLatin1(c.reference));
        w().PartyNameTxt->setText(QString::fromLatin1(c.customer));
        w().SaveBttn->click();
        // Only one refusal is shown per click, the first check that fails.
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        // The existing order stays the only one, so a refused save writes nothing.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 93"), 1);
    }
    // A number another kind of document holds is free for an order.
    m_db.addDocument(92, QDate(2024, 1, 2), {}, false, true, 1, 8);
    // A blank employee is allowed, so serial 8 with reference CO-1 and the last case's customer
    // now saves.
    w().EmpList->setText(QString());
    w().SaveBttn->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 93 AND DocNo = 8"), 1);
}

// A refused value stays typed in its cell, in editing, without a message.
TEST_F(SaleOrdersTest, LineCellsAcceptAndRefuseAsTheOrderSays)
{
    // Status 1 is what the case list below calls inactive; reloading InvListRst lets the window
    // see the change.
    db().execute(QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'TST0002'"));
    AppState::instance().InvListRst.load();
    // Cases run in order on row 0, so each starts from what the earlier ones left there. Quantity
    // and rate take up to eight digits (99999999) but not nine, and refuse letters and exponent
    // form; quantity takes a minus sign, and the description takes at most 250 characters.
    struct Case {
        int col;
        QString text;
        bool accepted;
    } cases[] = {
        {0, QStringLiteral("NOPE"), false},
        {0, QStringLiteral("TST0002"), true}, // inactive, typed in full
        {0, QStringLiteral("TST0001"), true},
        {3, QStringLiteral("99999999"), true},
        {3, QStringLiteral("100000000"), false},
        {3, QStringLiteral("abc"), false},
        {3, QStringLiteral("-2"), true},
        {5, QStringLiteral("99999999"), true},
        {5, QStringLiteral("1e3"), false},
        {2, QString(250, QLatin1Char('d')), true},
        {2, QString(251, QLatin1Char('d')), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        // typeCell reports whether the value was taken; a refused value leaves the editor open.
        EXPECT_EQ(typeCell(0, c.col, c.text), c.accepted);
        EXPECT_EQ(w().Grid->isEditing(), !c.accepted);
        if (!c.accepted) {
            // The refused text is still in the editor and is not replaced by the old value.
            EXPECT_EQ(w().Grid->text(c.col), c.text);
            // Closing the editor lets the next case start typing into a cell that is not being
            // edited.
            w().Grid->cancelEdit();
        }
    }
    EXPECT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    // Taking an item again resets the quantity and the rate.
    ASSERT_TRUE(typeCell(0, 0, QStringLiteral("TST0002")));
    EXPECT_EQ(w().Grid->displayText(0, 3), "0.00");
    EXPECT_EQ(w().Grid->displayText(0, 5), "100.00");

    // Unit and Amount never edit; the others ask for an item first.
    for (int col : {4, 6}) {
        // Typing into a read-only column neither starts editing nor shows a message.
        w().Grid->setCurrentCell(0, col);
        QTest::keyClicks(w().Grid, QStringLiteral("5"));
        EXPECT_FALSE(w().Grid->isEditing());
    }
    EXPECT_TRUE(m_messages.empty());
    // Row 1 has no item, so each of these columns refuses typing with a message that names it, in
    // this order.
    const char* what[] = {"description", "quantity", "rate"};
    int i = 0;
    for (int col : {2, 3, 5}) {
        m_messages.clear();
        w().Grid->setCurrentCell(1, col);
        QTest::keyClicks(w().Grid, QStringLiteral("5"));
        EXPECT_FALSE(w().Grid->isEditing());
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().title, "Select Inventory Item");
        EXPECT_EQ(m_messages.last().text,
                  QStringLiteral("Select inventory item before entering %1. If you want to enter a "
                                 "service, then give 'Service' in Item Code Column.")
                      .arg(QString::fromLatin1(what[i++])));
    }
}

TEST_F(SaleOrdersTest, ASavedOrderKeepsItsMarksAndCreatorAndTakesTheDefaultLocation)
{
    fillOrder(w());
    line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
    // The cancel mark is saved with the order and must survive the later edit.
    w().CancelOption->setChecked(true);
    w().SaveBttn->click();
    // The TranNo of the order just saved is used to check the reopened order and the rows after
    // the edit.
    const qint64 tranNo = w().LastSavedTranNo;
    // Conversion marks, creator and creation time are written straight into the row, so the edit
    // can be seen to keep them.
    db().execute(QStringLiteral("UPDATE Transactions SET text9 = 'D.C. No. 4', "
                                "text10 = 'Invoice (Non Tax) No. 9', UserAdded = 5, "
                                "TimeAdded = '2024-01-01 10:00:00' WHERE TranNo = ?"),
                 {tranNo});
    // A new location becomes the default after the order was saved with location 1, and the
    // re-save must take it.
    db().execute(QStringLiteral("INSERT INTO StockLocation (LocationName) VALUES ('Yard')"));
    AppState::instance().SLocation =
        db().scalar(
                QStringLiteral("SELECT LocationID FROM StockLocation WHERE LocationName = 'Yard'"))
            .toInt();

    // RetBttn brings back the last saved order, here the one just written.
    w().RetBttn->click();
    ASSERT_EQ(w().shownTranNo(), tranNo);
    EXPECT_TRUE(w().CancelOption->isChecked());
    // A checked cancel box is shown in bold.
    EXPECT_TRUE(w().CancelOption->font().bold());
    // With text9 and text10 filled, the conversion label shows them.
    EXPECT_TRUE(w().ConvLbl->isVisibleTo(&w()));
    EXPECT_EQ(w().ConvLbl1->text(), "D.C. No. 4");
    EXPECT_EQ(w().ConvLbl2->text(), "Invoice (Non Tax) No. 9");
    // The reference date is free text and comes back as typed.
    EXPECT_EQ(w().D1Dt->text(), "end of March");
    // Quantity 5 at 12.50 makes the 62.5 total checked below.
    ASSERT_TRUE(typeCell(0, 3, QStringLiteral("5")));
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    // In SQLite ?2 binds the second value, so both location columns must hold the new default; the
    // creator and marks set by hand are unchanged.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text9 = 'D.C. No. 4' "
                    "AND text10 = 'Invoice (Non Tax) No. 9' AND UserAdded = 5 "
                    "AND TimeAdded = '2024-01-01 10:00:00' AND Cancel = 1 AND tramount = 62.5 "
                    "AND LocationFrom = ?2 AND LocationTo = ?2",
                    {tranNo, AppState::instance().SLocation}),
              1);
    // The stock line is rewritten at the new location with the new quantity.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND LocationID = ? AND StockOut = 5",
              {tranNo, AppState::instance().SLocation}),
        1);
}

TEST_F(SaleOrdersTest, PrintSavesAndHandsTheLayoutTheOrderShown)
{
    // Both DCType values run the same checks, so both must give the same page.
    for (int dcType : {1, 2}) {
        SCOPED_TRACE(dcType);
        AppState::instance().DCType = dcType; // the order has no letterhead mode
        AppState::instance().DCTM = 1500;
        fillOrder(w());
        // 1500 at 12.50 gives the 18,750.00 total checked in Text31.
        line(0, QStringLiteral("TST0001"), QStringLiteral("1500"));
        w().CancelOption->setChecked(true);
        // The callback fills the model; the inner braces end the scope right after the print, so
        // no later dialog is captured.
        PageModel model;
        {
            ModalRunner::Scope preview([&](QDialog&) {
                // The pages are copied only when the runner reports some; otherwise the model
                // stays empty and the page count check fails.
                if (ReportRunner::shownPages())
                    model = *ReportRunner::shownPages();
                return 0;
            });
            w().PrintBill->click();
        }
        ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
        ASSERT_EQ(model.pageCount(), 1);
        EXPECT_EQ(model.caption, "Sale Order");
        // Printing saved the order first, so its number is the highest order serial.
        const qint64 docNo = count("SELECT MAX(DocNo) FROM Transactions WHERE TranType = 93");
        EXPECT_EQ(model.textsOf("DocNo"), QStringList{QString::number(docNo)});
        EXPECT_EQ(model.textsOf("TranDate"),
                  QStringList{QDate::currentDate().toString("dd-MM-yyyy")});
        EXPECT_EQ(model.textsOf("PartyName"), QStringList{"Bilal & Sons"});
        EXPECT_EQ(model.textsOf("PartyAdd"), QStringList{"4 Canal Bank"});
        EXPECT_EQ(model.textsOf("D1Txt"), QStringList{"CO-17"});
        EXPECT_EQ(model.textsOf("D1DtTxt"), QStringList{"end of March"});
        EXPECT_EQ(model.textsOf("Nature"), QStringList{"30 days"});
        EXPECT_EQ(model.textsOf("Text29"), QStringList{"1,500.00"});
        EXPECT_EQ(model.textsOf("Text31"), QStringList{"18,750.00"});
        EXPECT_EQ(model.textsOf("TLbl"), QStringList{"Total  $"});
        EXPECT_EQ(model.textsOf("WrdsLbl"),
                  QStringList{"Dollars eighteen thousand, seven hundred fifty and 00/100 only."});
        // The checked cancel box prints the CANCELLED label.
        EXPECT_EQ(model.textsOf("CLbl"), QStringList{"CANCELLED"});
        EXPECT_EQ(model.textsOf("CoName"), QStringList{"Acme Traders"});
        EXPECT_EQ(model.pages[0].find(QStringLiteral("DocNo"))->rect.top(), 300 + 1872);
        EXPECT_EQ(model.textsOf("PrintByLbl"), QStringList{"Prepared By: Admin"});
        // Saved, then a new order.
        EXPECT_TRUE(w().AddMode);
        EXPECT_EQ(w().D1->text(), "");
        // VoucherRst is closed again once the print is done.
        EXPECT_FALSE(AppState::instance().VoucherRst.isOpen());
    }
    // One cancelled order is saved per pass, two in all.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 93 AND Cancel = 1"), 2);
}

TEST_F(SaleOrdersTest, FindSaleOrdersSearchesByReferenceCustomerAndAmount)
{
    // The cases below index these criteria: 0 is the serial, 2 the reference, 3 the customer and 4
    // the amount.
    const FindMember m = FindSO();
    EXPECT_EQ(m.caption, "Find Sale Orders");
    EXPECT_EQ(m.heading, "Sale Orders");
    QStringList criteria;
    for (const FindCriterion& c : m.criteriaList())
        criteria << c.caption;
    EXPECT_EQ(criteria, (QStringList{"Serial No.", "Date", "Customer Order Ref. No.",
                                     "Customer Name", "Amount"}));

    // Two orders are saved: serial 1 with reference CO-17 and 2 × 12.50 = 25, and serial 2 with
    // reference ZX-9 and one TST0002 at 100.
    fillOrder(w());
    line(0, QStringLiteral("TST0001"), QStringLiteral("2"));
    w().SaveBttn->click();
    w().PartyNameTxt->setText(QStringLiteral("Zafar"));
    w().D1->setText(QStringLiteral("ZX-9"));
    line(0, QStringLiteral("TST0002"), QStringLiteral("1"));
    w().SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();

    // Text searches match part of a value and ignore case: X- finds ZX-9, and a lower-case part of
    // the first customer's name finds serial 1. Amount 100 finds serial 2, and empty or
    // non-numeric input gets a message instead.
    struct Case {
        int criterion;
        const char* value;
        QStringList docNos; // empty with a message: refused
        const char* message = nullptr;
    } cases[] = {
        {2, "X-", {"2"}},
        {2, "", {}, "Give customer order ref. no. name to find."},
        {3, "bilal", {"1"}},
        {3, "", {}, "Give customer name to find."},
        {4, "100", {"2"}},
        {4, "1oo", {}, "Give amount to find."},
        {0, "12a", {}, "Give serial no. to find."},
    };
    int opened = 0;
    // Handles the find dialog that EditBttn opens; before any search, row 0 shows the first
    // order's reference, customer and terms.
    ModalRunner::Scope runner([&](QDialog& dialog) {
        auto& find = static_cast<FindDialog&>(dialog);
        EXPECT_EQ(find.objectName(), "FindSO");
        EXPECT_EQ(find.TranGrid->displayText(0, 2), "CO-17");
        EXPECT_EQ(find.TranGrid->displayText(0, 4), "Bilal & Sons");
        EXPECT_EQ(find.TranGrid->displayText(0, 5), "30 days");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.value);
            m_messages.clear();
            search(find, c.criterion, QString::fromLatin1(c.value));
            if (c.message) {
                EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.message)});
                continue;
            }
            EXPECT_EQ(listedSerials(find), c.docNos);
        }
        // After the searches the list is refreshed before row 0 is picked, and the double-click
        // opens that row's order, the first one, as D1 below shows.
        find.RefBttn_Click();
        find.TranGrid->setCurrentCell(0, 0);
        find.TranGrid_DblClick();
        ++opened;
        return 1;
    });
    w().EditBttn->click();
    EXPECT_EQ(opened, 1);
    // Opening a saved order puts the window in edit mode, not add mode.
    EXPECT_FALSE(w().AddMode);
    EXPECT_EQ(w().D1->text(), "CO-17");
}

} // namespace
