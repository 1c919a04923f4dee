/*
 * Drives the bill of materials window through the shared production fixture, typing into its boxes
 * and grid as a user would, then reading the Transactions and StockFlow tables directly. Each test
 * opens a fresh window with open<BillofMaterial>() and checks one behaviour: the saved template
 * and its totals, the controls it lacks, focus selection in the product box, the grid's refusal of
 * the non-stock code, the order of save refusals, the cost boxes' formatting, and which browse
 * right applies. Messages the window raises are collected in m_messages, so tests check their text
 * and title.
 */
#include "production/billof_material.h"
#include "production/production_notes.h"
#include "production_fixture.h"

#include "documents/document_lines.h"
#include "ui/data_combo.h"
#include "ui/formats.h"
#include "ui/lookup_list.h"

#include <QCheckBox>
#include <functional>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using BillofMaterialTest = ProductionTest;

TEST_F(BillofMaterialTest, WritesTheBillAsATemplateThatNoStockFigureOrCostCounts)
{
    // A stock receipt of Steel at 10 sets its weighted cost; the bill prices it at 99.
    m_db.addDocument(45, QDate::currentDate(), {{QStringLiteral("A0001"), 1.0, {}, 10.0}});
    // The weighted-cost update gives A0001 the receipt's cost of 10 before the window opens; the
    // fourth grid line later takes that cost.
    UpdateWeightedCosts();
    auto& w = open<BillofMaterial>();
    EXPECT_EQ(w.windowTitle(), "Bill of Materials");
    EXPECT_EQ(w.DocNo->text(), "1");
    EXPECT_EQ(w.QtyBox->text(), "1");
    EXPECT_TRUE(w.QtyBox->isReadOnly());
    EXPECT_EQ(w.Labour->text(), "0.00");
    EXPECT_EQ(w.TotalCost->text(), "0.00");
    // Opening the window starts the fixture's cost timer exactly once.
    EXPECT_EQ(m_costTimer, 1);

    // The product from the shared list: a pick fills the code, the name and the unit.
    w.ICode->setFocus();
    // Typing "wid" opens the shared item list and marks the product lookup as active; Down then
    // Return picks Widget and fills code, name and unit without writing into the grid.
    QTest::keyClicks(w.ICode, QStringLiteral("wid"));
    ASSERT_TRUE(w.ItemCodeList->isVisible());
    EXPECT_TRUE(w.ProductLookupActive);
    QTest::keyClick(w.ICode, Qt::Key_Down);
    QTest::keyClick(w.ItemCodeList, Qt::Key_Return);
    EXPECT_EQ(w.ICode->text(), "P0001");
    EXPECT_EQ(w.IName->text(), "Widget");
    EXPECT_EQ(w.UnitBox->text(), "pcs");
    EXPECT_TRUE(w.Grid->cellText(0, 0).isEmpty());  // the grid took nothing

    w.Labour->setText(QStringLiteral("50"));
    w.FOH->setText(QStringLiteral("-20"));
    line(w.Grid, 0, "A0001", "2", "99");
    // Typing into the grid turns the product lookup off, so the item list serves the grid again.
    EXPECT_FALSE(w.ProductLookupActive);
    // This row is typed in lower case; the grid stores the code upper-cased.
    line(w.Grid, 1, "b0001", "1");
    EXPECT_EQ(w.Grid->cellText(1, 0), "B0001");  // the code as stored
    // Row 4 follows the empty rows 2 and 3 and, with no rate given, is priced at A0001's weighted
    // cost of 10.
    line(w.Grid, 4, "A0001", "1");
    EXPECT_EQ(w.TExc->text(), "213.00");  // 198 + 5 + 10
    // The total adds labour and the negative overhead to the lines: 213 + 50 − 20 = 243, and the
    // words below spell that figure with a "Dollars" prefix.
    EXPECT_EQ(w.TotalCost->text(), "243.00");
    EXPECT_EQ(w.AmtWords->text(), "Dollars two hundred forty-three and 00/100 only.");
    w.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();

    // The header keeps the product in text1 to text3, the lines' total in Discount, labour in
    // Tax1, overhead in Tax2 and the grand total in tramount; WordsAmt has no "Dollars" prefix,
    // and no location or employee is written.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 95 AND DocNo = 1 AND Cancel = 1 "
                    "AND invledger = 1 AND text1 = 'P0001' AND text2 = 'Widget' AND text3 = 'pcs' "
                    "AND AdditionalTax = 1 AND Discount = 213 AND Tax1 = 50 AND Tax2 = -20 AND tramount = 243 "
                    "AND WordsAmt = 'two hundred forty-three and 00/100 only.' AND LocationFrom = 0 "
                    "AND LocationTo = 0 AND EmpID = 0 AND TranDate = ?",
                    {dbDate(QDate::currentDate())}),
              1);
    // Stock lines are numbered 1 to 3 in grid order with the empty rows dropped, each a StockOut
    // at location 1.
    EXPECT_EQ(db().scalar(QStringLiteral(
                  "SELECT group_concat(Serial || ItemCode || ':' || StockOut || '@' || LocationID, ' ') FROM "
                  "(SELECT f.* FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo WHERE t.TranType = 95 "
                  "AND f.StockIn IS NULL ORDER BY f.Serial)")).toString(),
              "1A0001:2.0@1 2B0001:1.0@1 3A0001:1.0@1");
    // A0001 keeps the 1 received, the product gains nothing, and a fresh cost update still gives
    // A0001 a cost of 10 rather than the bill's 99.
    EXPECT_DOUBLE_EQ(balance("A0001"), 1.0);
    EXPECT_DOUBLE_EQ(balance("P0001"), 0.0);
    UpdateWeightedCosts();
    EXPECT_DOUBLE_EQ(cost("A0001"), 10.0);

    // A new bill follows; the saved one comes back with its name refilled from the catalogue.
    EXPECT_EQ(w.DocNo->text(), "2");
    EXPECT_TRUE(w.ICode->text().isEmpty());
    // RetBttn reloads the bill just saved, and its product name comes back as Widget.
    w.RetBttn->click();
    EXPECT_EQ(w.DocNo->text(), "1");
    EXPECT_EQ(w.IName->text(), "Widget");
    // FOH is compared as a number, so its display format after reloading does not matter.
    EXPECT_EQ(parseNumber(w.FOH->text()).value_or(0), -20.0);
    EXPECT_EQ(w.TotalCost->text(), "243.00");
}

TEST_F(BillofMaterialTest, HasNoDateLocationEmployeeCancelOrPrintAndNumbersCombinations)
{
    // The bill has no date, employee, cancel or print controls, and its location list is never
    // created, so the pointer stays null.
    auto& w = open<BillofMaterial>();
    EXPECT_FALSE(w.TrDate->isVisible());
    EXPECT_FALSE(w.EmpList->isVisible());
    EXPECT_FALSE(w.CancelOption->isVisible());
    EXPECT_FALSE(w.PrintBill->isVisible());
    EXPECT_EQ(w.LocationList, nullptr);
    // Only visible labels are gathered, so a hidden caption such as "Date" does not fail the
    // check.
    QStringList captions;
    for (const QLabel* label : w.findChildren<QLabel*>())
        if (label->isVisible())
            captions << label->text();
    EXPECT_TRUE(captions.contains("Combination No."));
    EXPECT_FALSE(captions.contains("Date"));
    EXPECT_FALSE(captions.contains("Employee Reference"));
}

// The product box selects its whole text however it gets the focus: by the keyboard, by the
// program, or by a click (the mouse may stir between press and release).
TEST_F(BillofMaterialTest, TheProductBoxSelectsItsWholeTextWhenItGetsTheFocus)
{
    // Setting the code from the program fills the name, confirming P0001 is known before the focus
    // checks.
    auto& w = open<BillofMaterial>();
    w.ICode->setText(QStringLiteral("P0001"));
    ASSERT_EQ(w.IName->text(), "Widget");
    // Within the text, so that a stir would select part of it.
    const QPoint inside(w.ICode->fontMetrics().horizontalAdvance(QStringLiteral("P0")), w.ICode->height() / 2);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"click",
         [&] {
             // Press, an event pass, a 3-pixel move and release mimic a click that stirs; without
             // a select-all on focus this drag would select only part of the code.
             QTest::mousePress(w.ICode, Qt::LeftButton, {}, inside);
             QApplication::processEvents();
             QTest::mouseMove(w.ICode, inside + QPoint(3, 0));
             QTest::mouseRelease(w.ICode, Qt::LeftButton, {}, inside + QPoint(3, 0));
         }},
        {"tab", [&] { w.ICode->setFocus(Qt::TabFocusReason); }},
        {"program", [&] { w.ICode->setFocus(Qt::OtherFocusReason); }},
    };
    for (const auto& [how, focus] : ways) {
        SCOPED_TRACE(how);
        // Each way starts with the focus elsewhere and no selection, so a selection left by the
        // previous way cannot pass the check.
        w.QtyBox->setFocus();
        QApplication::processEvents();
        ASSERT_FALSE(w.ICode->hasSelectedText());
        focus();
        QApplication::processEvents();
        EXPECT_TRUE(w.ICode->hasFocus());
        EXPECT_EQ(w.ICode->selectedText().toStdString(), "P0001");
    }
}

// The component grid refuses the shipped non-stock item "Service" silently, in any letter case;
// the product box, which lists no such item, still takes one typed exactly.
TEST_F(BillofMaterialTest, TheGridRefusesTheServiceCodeAndTheProductBoxTakesIt)
{
    auto& w = open<BillofMaterial>();
    // A0001 goes into row 0 first, so each refusal can be seen to leave it and its description in
    // place.
    ASSERT_TRUE(type(w.Grid, 0, 0, QStringLiteral("A0001")));
    for (const char* text : {"Service", "SERVICE", "service"}) {
        SCOPED_TRACE(text);
        // type() returns false for every casing; row 1, empty before, stays empty.
        EXPECT_FALSE(type(w.Grid, 0, 0, QString::fromLatin1(text)));
        EXPECT_EQ(w.Grid->cellText(0, 0), "A0001");
        EXPECT_EQ(w.Grid->cellText(0, LineColumn::Description), "Steel");
        EXPECT_FALSE(type(w.Grid, 1, 0, QString::fromLatin1(text)));
        EXPECT_TRUE(w.Grid->cellText(1, 0).isEmpty());
    }
    // The refusals raise no message at all.
    EXPECT_TRUE(m_messages.empty()) << joined().toStdString();

    w.ICode->setFocus();
    // The product box takes "Service" and fills the name; moving the focus to Labour leaves the
    // code as typed.
    w.ICode->setText(QStringLiteral("Service"));
    EXPECT_EQ(w.IName->text(), "Service");
    w.Labour->setFocus();
    EXPECT_EQ(w.ICode->text(), "Service");
}

// The refusals of a save, in their order; each writes nothing.
TEST_F(BillofMaterialTest, SaveRefusalsInTheirOrder)
{
    // Bill 7 already exists; number 8 is taken only by another type (42), and the final save shows
    // it is still free for a bill.
    exec("INSERT INTO Transactions (TranType, DocNo, Cancel, invledger) VALUES (95, 7, 1, 1)");
    exec("INSERT INTO Transactions (TranType, DocNo) VALUES (42, 8)");  // another type's number
    auto& w = open<BillofMaterial>();
    struct Case {
        const char* docNo;
        const char* product;
        const char* quantity;
        const char* message;
    } cases[] = {
        {"7", "P0001", "1", "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "P0001", "1", "Serial number must be a numeric figure."},
        {"8", "NOPE", "1", "Select a correct product name from inventory."},
        {"8", "P0001", "0", "Give a positive value for quantity."},
        {"8", "P0001", "x", "Give a positive value for quantity."},
    };
    // Each case leaves the other fields valid, so exactly one message names the failing check and
    // the count of bills stays at the one inserted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_messages.clear();
        w.DocNo->setText(QString::fromLatin1(c.docNo));
        w.ICode->setText(QString::fromLatin1(c.product));
        w.QtyBox->setText(QString::fromLatin1(c.quantity));
        w.SaveBttn->click();
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 95"), 1);
    }
    // A bill without lines saves, its total the labour plus the overheads.
    m_messages.clear();
    // DocNo stays at 8 from the last case; with quantity 1, labour 3, no lines and no overhead the
    // total is 3.
    w.QtyBox->setText(QStringLiteral("1"));
    w.Labour->setText(QStringLiteral("3"));
    w.SaveBttn->click();
    EXPECT_TRUE(m_messages.empty()) << joined().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 95 AND DocNo = 8 AND tramount = 3"), 1);
}

TEST_F(BillofMaterialTest, AnEmptiedCostBoxReadsZeroAndTakesAMinus)
{
    auto& w = open<BillofMaterial>();
    w.Labour->setFocus();
    w.Labour->selectAll();
    // Typed text stays as typed, unformatted, while the box is being edited.
    QTest::keyClicks(w.Labour, QStringLiteral("12.5"));
    EXPECT_EQ(w.Labour->text(), "12.5");
    // Clearing the box shows 0.00 rather than leaving it empty.
    w.Labour->clear();
    EXPECT_EQ(w.Labour->text(), "0.00");
    w.FOH->setText(QStringLiteral("5"));
    w.FOH->setCursorPosition(0);
    // A minus typed at position 0 makes the overhead −5; with labour at 0 the total shows the
    // negative as " (5.00)", in parentheses with a leading space.
    QTest::keyClick(w.FOH, Qt::Key_Minus);
    EXPECT_EQ(w.FOH->text(), "-5");
    EXPECT_EQ(w.TotalCost->text(), " (5.00)");
}

// Browsing: bills ask no right, production notes their browse right.
TEST_F(BillofMaterialTest, BrowsingAsksTheRightOfProductionNotesOnly)
{
    // A bill 3 and a production note 4 at location 1 give each window a document to browse back
    // to.
    exec("INSERT INTO Transactions (TranType, DocNo, text1, Cancel, invledger) VALUES (95, 3, 'P0001', 1, 1)");
    exec("INSERT INTO Transactions (TranType, DocNo, LocationFrom, LocationTo) VALUES (42, 4, 1, 1)");
    // The clerk holds no rights, so any right a window asks for is refused.
    logInClerkWithoutRights();
    {
        auto& w = open<BillofMaterial>();
        // Browsing back loads bill 3 without a message and refills its product name.
        w.PrevBttn->click();
        EXPECT_TRUE(m_messages.empty()) << joined().toStdString();
        EXPECT_EQ(w.DocNo->text(), "3");
        EXPECT_EQ(w.IName->text(), "Widget");
    }
    auto& notes = open<ProductionNotes>();
    // The notes window asks for its browse right, is refused and stays in add mode.
    notes.PrevBttn->click();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().title, "Not Allowed");
    EXPECT_TRUE(notes.AddMode);
}

}  // namespace
