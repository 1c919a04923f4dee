/*
 * Exercises the item grid of the add-inventory window through the AddInventoryTest fixture, which
 * opens the window and types into cells, reporting whether each edit was committed. The tests
 * cover how a typed or listed code fills a line, which quantity, rate, description and discount
 * values are accepted, and how amounts, the total and its words follow each change. They also
 * cover keyboard movement, where the item lookup list is placed and when it hides, the serials
 * pop-up, and how a refused value still being edited blocks saving. Messages from the window
 * collect in m_messages, so tests that expect silence check that it is empty at the end.
 */
#include "add_inventory_fixture.h"

#include "documents/serials_popup.h"
#include "ui/data_source.h"
#include "ui/data_grid.h"
#include "ui/lookup_list.h"
#include "ui/one_shot_timer.h"

#include "ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// This is the title of the message shown when a cell is edited on a row that has no item.
const QString SelectTitle = QStringLiteral("Select Inventory Item");

TEST_F(AddInventoryTest, TypedCodeFillsTheLineFromTheItemList)
{
    AddInventory& w = openWindow();
    // typeCell returns false when the grid refuses the value; lower-case input is stored in upper
    // case.
    ASSERT_TRUE(typeCell(0, 0, QStringLiteral("tst0001")));
    EXPECT_EQ(cell(0, 0), "TST0001");
    EXPECT_EQ(cell(0, 2), "Bolt");
    // The item sets the line's defaults: quantity 0.00, unit pcs, rate 2.50 and amount 0.00.
    EXPECT_EQ(cell(0, 3), "0.00");
    EXPECT_EQ(cell(0, 4), "pcs");
    EXPECT_EQ(cell(0, 5), "2.50");
    EXPECT_EQ(cell(0, 6), "0.00");
    EXPECT_EQ(cell(0, 8), "0.00");
    EXPECT_EQ(w.TInc->text(), "0.00");

    // An inactive item is accepted when typed in full; unknown codes and an emptied cell are not.
    EXPECT_TRUE(typeCell(1, 0, QStringLiteral("TST0003")));
    EXPECT_FALSE(typeCell(2, 0, QStringLiteral("TST9999")));
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_FALSE(typeCell(2, 0, QStringLiteral("TST%")));
    // F2 opens the editor, and Ctrl+A then Backspace clears it; commitEdit refuses the empty code
    // and keeps TST0001.
    w.Grid->setCurrentCell(0, 0);
    QTest::keyClick(w.Grid, Qt::Key_F2);
    QTest::keyClick(w.Grid->findChild<QLineEdit*>(QStringLiteral("CellEditor")), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.Grid, Qt::Key_Backspace);
    EXPECT_FALSE(w.Grid->commitEdit());
    EXPECT_EQ(cell(0, 0), "TST0001");
    // None of these refusals raises a message.
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(AddInventoryTest, NewCodeOnAFilledLineResetsQuantityRateAndDiscount)
{
    openWindow();
    // typeLine fills the code, quantity 3 and rate 7, giving an amount of 21.00.
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("3"), QStringLiteral("7"));
    EXPECT_EQ(cell(0, 6), "21.00");
    // A new code on a filled line resets the quantity to 0.00 and takes TST0002's own rate, so the
    // amount drops back to 0.00.
    ASSERT_TRUE(typeCell(0, 0, QStringLiteral("TST0002")));
    EXPECT_EQ(cell(0, 2), "Nut");
    EXPECT_EQ(cell(0, 3), "0.00");
    EXPECT_EQ(cell(0, 5), "100.00");
    EXPECT_EQ(cell(0, 6), "0.00");
}

TEST_F(AddInventoryTest, QuantityAndRateAcceptNumbersUpToTheLimit)
{
    openWindow();
    ASSERT_TRUE(typeCell(0, 0, QStringLiteral("TST0001")));
    struct Case {
        const char* typed;
        bool accepted;
    } cases[] = {{"99999999", true}, {"99999999.01", false}, {"-5", true}, {"0", true},
                 {"abc", false},     {"1.2.3", false},       {"12.5", true}};
    // Columns 3 and 5 are quantity and rate, and both follow the same rules.
    for (int col : {3, 5}) {
        for (const Case& c : cases)
            EXPECT_EQ(typeCell(0, col, QString::fromLatin1(c.typed)), c.accepted) << col << " " << c.typed;
        // An emptied cell is refused.
        window().Grid->setCurrentCell(0, col);
        QTest::keyClick(window().Grid, Qt::Key_F2);
        QTest::keyClick(window().Grid->findChild<QLineEdit*>(QStringLiteral("CellEditor")), Qt::Key_A,
                        Qt::ControlModifier);
        QTest::keyClick(window().Grid, Qt::Key_Backspace);
        EXPECT_FALSE(window().Grid->commitEdit());
        // After the cases the cell holds the last accepted value, 12.5, shown as 12.50, and the
        // refused empty edit leaves it unchanged.
        EXPECT_EQ(cell(0, col), "12.50");
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(AddInventoryTest, DescriptionTakesAtMost250Characters)
{
    openWindow();
    ASSERT_TRUE(typeCell(0, 0, QStringLiteral("TST0001")));
    // Column 2 is the description.
    EXPECT_TRUE(typeCell(0, 2, QString(250, QLatin1Char('x'))));
    EXPECT_FALSE(typeCell(0, 2, QString(251, QLatin1Char('y'))));
    EXPECT_EQ(cell(0, 2), QString(250, QLatin1Char('x')));
}

TEST_F(AddInventoryTest, CellsOfARowWithoutAnItemDoNotEdit)
{
    openWindow();
    // On an empty row, quantity and description edits are refused with a message that points to
    // the item code column.
    EXPECT_FALSE(typeCell(0, 3, QStringLiteral("5")));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text,
              "Select inventory item before entering quantity. If you want to enter a service, then give "
              "'Service' in Item Code Column.");
    EXPECT_EQ(m_messages.last().title, SelectTitle);
    EXPECT_EQ(cell(0, 3), "");
    EXPECT_FALSE(typeCell(0, 2, QStringLiteral("x")));
    EXPECT_TRUE(m_messages.last().text.startsWith("Select inventory item before entering description."));
    m_messages.clear();
    ASSERT_TRUE(typeCell(0, 0, QStringLiteral("TST0001")));
    // Unit and amount stay read-only even once the row has an item, and they refuse without a
    // message.
    EXPECT_FALSE(typeCell(0, 4, QStringLiteral("kg")));   // Unit
    EXPECT_FALSE(typeCell(0, 6, QStringLiteral("100")));  // Amount
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(cell(0, 4), "pcs");
}

TEST_F(AddInventoryTest, LineAndTotalFollowEveryAcceptedValue)
{
    AddInventory& w = openWindow();
    // Quantity 3 at the default rate of 2.50 gives 7.50.
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    EXPECT_EQ(cell(0, 6), "7.50");
    EXPECT_EQ(w.TInc->text(), "7.50");
    typeLine(1, QStringLiteral("TST0002"), QStringLiteral("1"), QStringLiteral("1000"));
    // Rate 78.1866666 at quantity 3 gives 234.5599998, which rounds to 234.56; with row 1's
    // 1000.00 the total is 1234.56.
    ASSERT_TRUE(typeCell(0, 5, QStringLiteral("78.1866666")));
    EXPECT_EQ(cell(0, 6), "234.56");
    EXPECT_EQ(w.TInc->text(), "1234.56");
    EXPECT_EQ(w.AmtWords->text(), "Dollars one thousand, two hundred thirty-four and 56/100 only.");
    EXPECT_DOUBLE_EQ(w.total(), 1234.56);

    // The user selects the second line and presses Delete.
    w.Grid->setFocus();
    w.Grid->selectRow(1);
    QTest::keyClick(w.Grid, Qt::Key_Delete);
    // Delete removes the selected line, leaving a total of 234.56.
    EXPECT_EQ(w.Grid->realRows(), 1);
    EXPECT_EQ(cell(0, 0), "TST0001");
    EXPECT_EQ(w.TInc->text(), "234.56");

    ASSERT_TRUE(typeCell(0, 3, QStringLiteral("-3")));
    // Quantity -3 makes the amount negative; the total label shows it in parentheses after a
    // blank, and the words say minus.
    EXPECT_EQ(w.TInc->text(), " (234.56)");
    EXPECT_EQ(w.AmtWords->text(), "Dollars minus two hundred thirty-four and 56/100 only.");
}

TEST_F(AddInventoryTest, QuantityAndRateEnterTheAmountAsStored)
{
    // The stored rate has three decimals, and InvListRst is reloaded so that the window's item
    // list picks it up.
    db().execute(QStringLiteral("UPDATE StockLevel3 SET ValuationCost2 = 12.346 WHERE ItemCode = 'TST0002'"));
    AppState::instance().InvListRst.load();
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0002"), QStringLiteral("3"));
    // Only the display is rounded; the amount uses the stored rate, while the shown 12.35 would
    // have given 37.05.
    EXPECT_EQ(cell(0, 5), "12.35");
    EXPECT_EQ(cell(0, 6), "37.04");  // 37.038, not 12.35 x 3
    EXPECT_EQ(w.TInc->text(), "37.04");
    ASSERT_TRUE(typeCell(0, 3, QStringLiteral("-3")));
    EXPECT_EQ(cell(0, 6), "(37.04)");
    // Column 9 is the net amount, which equals the amount when there is no discount.
    EXPECT_EQ(cell(0, 9), "(37.04)");
    EXPECT_EQ(w.TInc->text(), " (37.04)");
}

TEST_F(AddInventoryTest, DiscountColumnsFollowTheirRules)
{
    AddInventory& w = openWindow();
    // Columns 7, 8 and 9 are the discount rate, the discount amount and the net amount, and this
    // window hides them.
    w.Grid->setColumnVisible(7, true);  // a window that shows them uses the same rules
    w.Grid->setColumnVisible(8, true);
    w.Grid->setColumnVisible(9, true);
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("3"));
    // 10 percent of 7.50 is 0.75, which leaves 6.75 net.
    ASSERT_TRUE(typeCell(0, 7, QStringLiteral("10")));
    EXPECT_EQ(cell(0, 6), "7.50");
    EXPECT_EQ(cell(0, 8), "0.75");
    EXPECT_EQ(cell(0, 9), "6.75");
    EXPECT_TRUE(typeCell(0, 7, QStringLiteral("100")));
    // A rate above 100 is refused.
    EXPECT_FALSE(typeCell(0, 7, QStringLiteral("100.5")));

    // While a rate is set, the discount amount cannot be typed; the attempt is refused with
    // Discount Error.
    EXPECT_FALSE(typeCell(0, 8, QStringLiteral("1")));
    EXPECT_EQ(m_messages.last().title, "Discount Error");
    m_messages.clear();

    w.Grid->setCurrentCell(0, 7);
    QTest::keyClick(w.Grid, Qt::Key_F2);
    QTest::keyClick(w.Grid->findChild<QLineEdit*>(QStringLiteral("CellEditor")), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.Grid, Qt::Key_Backspace);
    EXPECT_TRUE(w.Grid->commitEdit());  // an empty rate passes and leaves the discount
    // 7.50 is what the last accepted rate of 100 made of the 7.50 amount.
    EXPECT_EQ(cell(0, 8), "7.50");
    EXPECT_TRUE(typeCell(0, 8, QStringLiteral("7.5")));    // equal to the amount
    // The discount amount may not exceed the line amount; at the 7.50 limit the net is 0.00.
    EXPECT_FALSE(typeCell(0, 8, QStringLiteral("7.51")));  // one cent more
    EXPECT_EQ(cell(0, 9), "0.00");

    // A row without an item: the item rule alone.
    m_messages.clear();
    // On a row without an item, only the item message appears, not Discount Error.
    EXPECT_FALSE(typeCell(1, 8, QStringLiteral("1")));
    EXPECT_EQ(m_messages.titles(), QStringList{SelectTitle});
}

TEST_F(AddInventoryTest, EnterMovesAlongTheRowAndOnToTheNextRow)
{
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("1"));
    w.Grid->setFocus();
    w.Grid->setCurrentCell(0, 5);
    // Return moves from rate to amount, and then from amount to column 0 of the next row.
    QTest::keyClick(w.Grid, Qt::Key_Return);
    EXPECT_EQ(w.Grid->col(), 6);
    QTest::keyClick(w.Grid, Qt::Key_Return);
    EXPECT_EQ(w.Grid->row(), 1);
    EXPECT_EQ(w.Grid->col(), 0);
}

TEST_F(AddInventoryTest, ItemListOpensAtTheCodeCellAndFillsTheLine)
{
    AddInventory& w = openWindow();
    LookupList* list = w.ItemCodeList;
    EXPECT_TRUE(list->isHidden());
    w.Grid->setFocus();
    w.Grid->setCurrentCell(0, 0);
    // Typing in the code column opens the list, filtered by the typed text.
    QTest::keyClicks(w.Grid, QStringLiteral("01"));
    ASSERT_TRUE(list->isVisible());
    const QPoint gridAt = w.Grid->mapTo(&w, QPoint(0, 0));
    // Positions are compared in window coordinates, with the list below the top of row 0.
    EXPECT_GT(list->y(), gridAt.y() + w.Grid->rowTop(0));  // below the cell
    EXPECT_EQ(list->entryCount(), 1);  // the active items whose entry contains "01"
    EXPECT_EQ(list->entryText(0), "TST0001  (Bolt)");

    // Down moves focus into the list with its first entry bound; Return accepts it, hides the list
    // and gives focus back to the grid.
    QTest::keyClick(w.Grid, Qt::Key_Down);
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(list->boundText(), "TST0001");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(list->isHidden());
    EXPECT_TRUE(w.Grid->hasFocus() || w.Grid->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(cell(0, 0), "TST0001");
    EXPECT_EQ(cell(0, 2), "Bolt");
    EXPECT_EQ(cell(0, 3), "0.00");
    EXPECT_EQ(cell(0, 5), "2.50");
}

TEST_F(AddInventoryTest, ItemListOffersInactiveItemsUntilTheFirstKeyInTheCodeColumn)
{
    AddInventory& w = openWindow();
    LookupList* list = w.ItemCodeList;
    ASSERT_EQ(list->entryCount(), 4);  // the shipped Service item and the three of the firm
    EXPECT_EQ(list->entryText(3), "TST0003  (Old)");
    w.Grid->setFocus();
    w.Grid->setCurrentCell(0, 0);
    // The first key in the code column drops inactive items from the list, leaving TST0001 and
    // TST0002.
    QTest::keyClick(w.Grid, Qt::Key_T);
    EXPECT_EQ(list->entryCount(), 2);
}

TEST_F(AddInventoryTest, ItemListEscKeepsTheLineAndLeavingTheColumnHidesIt)
{
    AddInventory& w = openWindow();
    LookupList* list = w.ItemCodeList;
    w.Grid->setFocus();
    w.Grid->setCurrentCell(0, 0);
    QTest::keyClick(w.Grid, Qt::Key_T);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->entryCount(), 2);  // TST0001 and TST0002: TST0003 is inactive
    QTest::keyClick(w.Grid, Qt::Key_Down);
    // Escape hides the list without filling the cell.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(cell(0, 0), "");

    ASSERT_TRUE(typeCell(0, 0, QStringLiteral("TST0001")));
    w.Grid->setCurrentCell(0, 0);
    // F2 on a filled code cell shows the list again, and moving to column 2 hides it.
    QTest::keyClick(w.Grid, Qt::Key_F2);
    ASSERT_TRUE(list->isVisible());
    w.Grid->cancelEdit();
    w.Grid->setCurrentCell(0, 2);
    EXPECT_TRUE(list->isHidden());

    // Focus elsewhere in the window: hidden by the timer.
    w.Grid->setCurrentCell(0, 0);
    QTest::keyClick(w.Grid, Qt::Key_F2);
    ASSERT_TRUE(list->isVisible());
    w.Desc->setFocus();
    // With focus in Desc, ListFocus is false, so the hide timer hides the list within two seconds
    // and then stops.
    EXPECT_FALSE(w.ListFocus());
    EXPECT_TRUE(QTest::qWaitFor([list] { return list->isHidden(); }, 2000));
    EXPECT_FALSE(list->hideTimer()->enabled());
}

// The list hangs 320 twips below the top of a cell among the first seven rows shown, and stands
// 3200 twips above it from the eighth on.
TEST_F(AddInventoryTest, ItemListOpensAboveTheCellFurtherDown)
{
    AddInventory& w = openWindow();
    // The window is enlarged so that selecting rows down to 9 does not scroll, which the assertion
    // below checks.
    w.resize(1200, 900);
    const struct {
        int row;
        bool above;
    } cases[] = {{0, false}, {6, false}, {7, true}, {9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        w.Grid->setFocus();
        w.Grid->scrollToTop();
        w.Grid->setCurrentCell(c.row, 0);
        ASSERT_EQ(w.Grid->firstVisibleRow(), 0) << "the row is pinned at its place on screen";
        QTest::keyClick(w.Grid, Qt::Key_T);
        ASSERT_TRUE(w.ItemCodeList->isVisible());
        const int cellTop = w.Grid->mapTo(&w, QPoint(0, w.Grid->rowTop(c.row))).y();
        EXPECT_EQ(w.ItemCodeList->y(),
                  c.above ? cellTop - twipsToPixels(3200) : cellTop + twipsToPixels(320));
        w.Grid->cancelEdit();
        // The edit and the list are closed so that each case starts fresh.
        w.ItemCodeList->hideList();
    }
}

TEST_F(AddInventoryTest, SerialsPopUpEditsTheLinesSerials)
{
    AddInventory& w = openWindow();
    SerialsPopup* popup = w.SerialTxt;
    w.Grid->setCurrentCell(1, 2);
    // Row 1 has no description, so the button does nothing.
    popup->Grid_ButtonClick(2);  // no description: nothing
    EXPECT_TRUE(popup->isHidden());

    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("2"));
    w.Grid->setCurrentCell(0, 2);
    // The button in column 2 toggles the pop-up for the current line; the first click opens it
    // below the row.
    popup->Grid_ButtonClick(2);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Label14->text(), "Product Serials");
    EXPECT_GT(popup->y(), w.Grid->mapTo(&w, QPoint(0, w.Grid->rowTop(0))).y());
    popup->SerialBox->setFocus();
    QTest::keyClicks(popup->SerialBox, QStringLiteral("SN-1 SN-2"));
    popup->Grid_ButtonClick(2);  // a second click closes it
    EXPECT_TRUE(popup->isHidden());

    w.Grid->setCurrentCell(0, 2);
    popup->Grid_ButtonClick(2);
    EXPECT_EQ(popup->SerialBox->toPlainText(), "SN-1 SN-2");
    // Moving focus away hides the pop-up and keeps the typed serials on the line.
    w.Grid->setFocus();  // leaving the box closes it
    EXPECT_TRUE(popup->isHidden());

    w.SaveBttn_Click();
    // Saving writes the serials to the line's StockFlow row.
    EXPECT_EQ(db().scalar("SELECT ProductSerials FROM StockFlow").toString(), "SN-1 SN-2");
}

}  // namespace

namespace {

TEST_F(AddInventoryTest, ARefusedValuePendingInACellStopsTheSave)
{
    struct Case {
        const char* trigger;
        std::function<void(AddInventory&)> press;
    } cases[] = {
        {"Save", [](AddInventory& w) { w.SaveBttn->click(); }},
        {"Ctrl+S", [](AddInventory& w) { QTest::keyClick(w.Grid, Qt::Key_S, Qt::ControlModifier); }},
        {"Print", [](AddInventory& w) { w.PrintBill->click(); }},
    };
    AddInventory& w = openWindow();
    typeLine(0, QStringLiteral("TST0001"), QStringLiteral("5"));
    for (const Case& c : cases) {
        w.Grid->setFocus();
        w.Grid->setCurrentCell(0, 3);
        // "12a" leaves the quantity editor open with a value it will refuse.
        QTest::keyClicks(w.Grid, QStringLiteral("12a"));
        ASSERT_TRUE(w.Grid->isEditing()) << c.trigger;
        c.press(w);
        // processEvents lets any queued handling of the click or key run before the checks.
        QCoreApplication::processEvents();
        // No type 45 transaction is written; the cell keeps 5.00, focus returns to the pending
        // cell, and Save stays enabled.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 45"), 0) << c.trigger;
        EXPECT_EQ(cell(0, 3), "5.00") << c.trigger;
        EXPECT_EQ(w.Grid->row(), 0) << c.trigger;
        EXPECT_EQ(w.Grid->col(), 3) << c.trigger;
        EXPECT_TRUE(w.Grid->hasFocus()) << c.trigger;
        EXPECT_TRUE(w.SaveBttn->isEnabled()) << c.trigger;
    }
    EXPECT_TRUE(m_messages.empty());
    // The final save succeeds with the committed quantity of 5.
    w.SaveBttn->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE StockIn = 5"), 1);
}

}  // namespace
