/*
 * Drives a document's line grid through real key, mouse and focus events over a temporary
 * database, checking that the grid, its data source and the recordset under it stay in step. The
 * fixture binds the grid to an empty batch-mode line source and pads it with 500 virtual rows, so
 * most tests start with rows on screen but no records; a row becomes a record only when one of its
 * cells is written. Hook signals such as BeforeColUpdate and BeforeColEdit are connected to
 * lambdas that set their cancel flag, playing the part of a document window's handlers, while
 * QSignalSpy counts what the grid emits. The last two tests build their own window to watch focus
 * and keys leave the grid.
 */
#include "data/database.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/key_filter.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Column indexes follow the order columns() lists them, so FlowId is column 1 even though it is
// hidden; grids given no column list number their columns by field instead.
enum Col { Code, FlowId, Name, Quantity, Unit, Rate, Amount };

// The line source of a new document: no rows, written as one batch.
void openNewLines(DataSource& lines)
{
    // The one value binds the ? placeholder, and ORDER BY Serial keeps lines in the order the
    // window numbered them.
    lines.setRecordSource("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial", {0});
    // Batch mode holds every edit in the recordset until updateBatch, which is why the batch test
    // finds the table still empty after typing.
    lines.setLockMode(LockMode::Batch, "StockFlow");
    lines.refresh();
}

// A document's line grid over the lines of one document, as the document windows use it.
class DataGridTest : public ::testing::Test {
protected:
    // The grid is shown, made the active window and focused so that the editor it opens and the
    // focus it gives and takes behave as in a live window.
    void SetUp() override
    {
        openNewLines(lines);
        grid.setColumns(columns());
        grid.setDataSource(&lines);
        // padTo adds virtual rows only: rowCount reaches 500 while realRows and the recordset stay
        // at 0.
        grid.padTo(500);
        grid.resize(900, 300);
        grid.show();
        QApplication::setActiveWindow(&grid);
        grid.setFocus();
    }

    // Widths are in twips at 15 to a pixel, so 5640 becomes 376 pixels; captions keep their
    // leading blanks, which the header shows unchanged. The false argument of FlowId leaves it
    // hidden, and the three money columns share the format that puts negatives in parentheses.
    static std::vector<GridColumn> columns()
    {
        return {
            GridColumn::make("ItemCode", "           Item Code", 1995, Qt::AlignHCenter),
            GridColumn::make("FlowId", "flowid", 1515, Qt::AlignLeft, {}, false),
            GridColumn::make("ItemName", "  Description", 5640),
            GridColumn::make("StockIn", "           Quantity", 1800, Qt::AlignHCenter,
                             "0.00;(0.00)"),
            GridColumn::make("Unit", "  Unit", 600, Qt::AlignHCenter),
            GridColumn::make("Rate", "               Rate", 1800, Qt::AlignRight, "0.00;(0.00)"),
            GridColumn::make("GrossAmt", "             Amount", 1995, Qt::AlignRight,
                             "0.00;(0.00)")};
    }

    // Types into a cell as the user does and leaves it with a key.
    void type(int row, int col, const QString& text, Qt::Key leave = Qt::Key_Return)
    {
        grid.setCurrentCell(row, col);
        QTest::keyClicks(&grid, text);
        QTest::keyClick(&grid, leave);
    }

    // The recordset behind the data source, the store that virtual rows stay out of.
    Recordset& rs() { return lines.recordset(); }

    // Members are built in declaration order and destroyed in reverse, so the temporary database
    // outlives the data source and the grid that use it.
    TempDatabase temp;
    DataSource lines;
    DataGrid grid;
};

} // namespace

TEST_F(DataGridTest, EmptyRowsAreVirtualUntilACellIsWritten)
{
    EXPECT_EQ(grid.rowCount(), 500);
    EXPECT_EQ(grid.realRows(), 0);
    EXPECT_EQ(rs().recordCount(), 0);

    // Entering and leaving a cell without a change makes nothing.
    grid.setCurrentCell(5, Name);
    // F2 opens the editor with no key, and Return then leaves it unchanged, which must not make
    // the row real.
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_TRUE(grid.isEditing());
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(rs().recordCount(), 0);

    // The first write of row 3 makes rows 0 to 3 real, so the row keeps its place.
    type(3, Name, "Chair");
    // Writing row 3 makes rows 0 to 3 records, 4 in all; the padding falls to 500 - 4 = 496 and
    // the shown count stays 500.
    EXPECT_EQ(rs().recordCount(), 4);
    EXPECT_EQ(grid.rowCount(), 500);
    EXPECT_EQ(grid.paddingRows(), 496);
    EXPECT_EQ(rs().valueAt(3, rs().fieldIndex("ItemName")), "Chair");
    // Rows 0 to 2 became records with no values, left null rather than empty text.
    EXPECT_TRUE(rs().valueAt(0, rs().fieldIndex("ItemName")).isNull());

    // Later writes to a real row add nothing.
    type(3, Quantity, "2");
    type(1, Name, "Desk");
    EXPECT_EQ(rs().recordCount(), 4);
    // cellText gives the stored text "2", not the formatted text the cell shows.
    EXPECT_EQ(grid.cellText(3, Quantity), "2");
    EXPECT_EQ(grid.cellText(1, Name), "Desk");
}

// The new-row line follows the empty rows: writing it adds a row, and a new-row line follows.
TEST_F(DataGridTest, TheNewRowLineAddsRowsAfterTheEmptyOnes)
{
    // The vertical header text of a row: "*" marks the new-row line, and other rows show an empty
    // marker.
    const auto marker = [this](int row) {
        return grid.model()->headerData(row, Qt::Vertical).toString();
    };
    grid.setCurrentCell(499, Name);
    QTest::keyClick(&grid, Qt::Key_Down);
    // Down on the last padding row stays put while there is no new-row line.
    EXPECT_EQ(grid.row(), 499); // without it the grid ends with its empty rows

    grid.setNewRowLine(true);
    // The line is one extra row after the 500 padding rows, 500 + 1 = 501, and is not counted as
    // padding.
    EXPECT_EQ(grid.rowCount(), 501);
    EXPECT_EQ(grid.paddingRows(), 500);
    EXPECT_EQ(marker(500), "*");
    EXPECT_EQ(marker(499), "");
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(grid.row(), 500);
    QTest::keyClicks(&grid, "last");
    QTest::keyClick(&grid, Qt::Key_Return);
    // Return accepted "last", which made rows 0 to 500 records (501, no padding left); Down then
    // moves onto the fresh line that now sits at row 501, giving 502 rows.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(rs().recordCount(), 501);
    EXPECT_EQ(grid.realRows(), 501);
    EXPECT_EQ(grid.paddingRows(), 0);
    EXPECT_EQ(grid.rowCount(), 502);
    EXPECT_EQ(grid.row(), 501); // on the new-row line that followed
    EXPECT_EQ(marker(501), "*");
    EXPECT_EQ(marker(500), "");
    EXPECT_EQ(rs().valueAt(500, rs().fieldIndex("ItemName")), "last");
    EXPECT_TRUE(rs().valueAt(499, rs().fieldIndex("ItemName")).isNull());

    // A value written by the program into the line adds a row the same way.
    grid.setCellText(501, Quantity, "3");
    EXPECT_EQ(rs().recordCount(), 502);
    EXPECT_EQ(grid.rowCount(), 503);

    // The line is never deleted; more empty rows come before it.
    QSignalSpy deleted(&grid, &DataGrid::AfterDelete);
    // Row 502 is the current new-row line, so Delete on it emits no AfterDelete and the count
    // stays.
    grid.selectRow(502);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_EQ(grid.rowCount(), 503);
    // The padding counts from the 502 real rows: 600 - 502 = 98, with the new-row line after them
    // as row 600, giving 601 rows.
    grid.padTo(600);
    EXPECT_EQ(grid.paddingRows(), 98);
    EXPECT_EQ(grid.rowCount(), 601);
    EXPECT_EQ(marker(600), "*");
    EXPECT_EQ(marker(502), "");
}

TEST_F(DataGridTest, TheBatchIsWrittenThroughTheRecordset)
{
    // Writing row 2 also makes row 1 a blank record between the two item rows.
    type(0, Code, "TST010001");
    type(0, Quantity, "3");
    type(2, Code, "TST010002");
    EXPECT_EQ(temp.db().scalar("SELECT COUNT(*) FROM StockFlow").toInt(), 0); // held in memory

    // The window drops the rows without an item and numbers the others before writing.
    Recordset& set = rs();
    // The loop moves on only after a kept row, so it counts on deleteCurrent to bring the
    // following record under the cursor; with rows 0, 1 (no item) and 2 it deletes row 1 and
    // numbers the others 1 and 2.
    int serial = 0;
    set.moveFirst();
    while (!set.eof()) {
        if (set.isNull("ItemCode")) {
            set.deleteCurrent();
        } else {
            set.updateField("Serial", ++serial);
            set.moveNext();
        }
    }
    // Only now do the two kept rows reach the StockFlow table.
    set.updateBatch();
    const auto saved =
        temp.db().query("SELECT ItemCode, Serial, StockIn FROM StockFlow ORDER BY Serial");
    ASSERT_EQ(saved.recordCount(), 2);
    EXPECT_EQ(saved.valueAt(0, 0), "TST010001");
    // The Quantity column is bound to StockIn, so the 3 typed into it is stored there.
    EXPECT_EQ(saved.valueAt(0, 2).toDouble(), 3.0);
    EXPECT_EQ(saved.valueAt(1, 0), "TST010002");
}

TEST_F(DataGridTest, ARefusedValueBringsBackTheOldOneSilently)
{
    // Row 0 holds 5 before the hook is connected, so that is the value a refusal brings back.
    type(0, Quantity, "5");
    std::vector<QVariant> oldValues;
    QSignalSpy after(&grid, &DataGrid::AfterColUpdate);
    // The hook reads the editor's text with grid.text(col), while oldValue carries the stored
    // value; it refuses text that is not a number or is above 99999999.
    QObject::connect(&grid, &DataGrid::BeforeColUpdate,
                     [&](int col, const QVariant& oldValue, bool& cancel) {
                         oldValues.push_back(oldValue);
                         const QString typed = grid.text(col);
                         cancel = !isNumber(typed) || parseNumber(typed).value() > 99999999;
                     });
    // MessageDouble records message boxes, so the last check proves a refusal shows none.
    MessageDouble messages;

    // "12a" fails isNumber: the hook runs once with the old 5, the stored value stays,
    // AfterColUpdate is not sent and the editor closes.
    type(0, Quantity, "12a");
    ASSERT_EQ(oldValues.size(), 1u);
    EXPECT_EQ(oldValues[0].toString(), "5");
    EXPECT_EQ(grid.cellText(0, Quantity), "5");
    EXPECT_EQ(after.count(), 0);
    EXPECT_FALSE(grid.isEditing());

    // Tab out of a refused value: the cell keeps the focus.
    grid.setTabAction(DataGrid::TabAction::GridNavigation);
    // 99999999.01 is above the limit and refused; Tab is set to move between cells so the checks
    // can show the refusal held the move.
    type(0, Quantity, "99999999.01", Qt::Key_Tab);
    // Pending events run first, so any queued return to the cell is done before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), Quantity);
    // The restored 5 is shown through the column format as 5.00.
    EXPECT_EQ(grid.displayText(0, Quantity), "5.00");

    // 99999999 equals the limit rather than passing it, so this is the first accepted value and
    // AfterColUpdate fires once.
    type(0, Quantity, "99999999");
    EXPECT_EQ(after.count(), 1);
    EXPECT_EQ(grid.cellText(0, Quantity), "99999999");
    EXPECT_TRUE(messages.empty());
}

TEST_F(DataGridTest, ARefusalWhenMovingByCodeKeepsTheCell)
{
    QObject::connect(&grid, &DataGrid::BeforeColUpdate,
                     [](int, const QVariant&, bool& cancel) { cancel = true; });
    QSignalSpy moves(&grid, &DataGrid::RowColChange);
    grid.setCurrentCell(2, Name);
    // Only moves after the refusal are counted.
    moves.clear();
    QTest::keyClicks(&grid, "Lamp");
    // A move by code while the editor holds "Lamp" runs the update hook; the refusal keeps the
    // cell at row 2, Name, sends no RowColChange, and the text never reaches the recordset, so row
    // 2 stays virtual.
    grid.setCurrentCell(4, Rate);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), Name);
    EXPECT_EQ(grid.cellText(2, Name), "");
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(rs().recordCount(), 0);
}

TEST_F(DataGridTest, TheUpdateHookSeesTheNewTextAndMayReplaceIt)
{
    // The typed-code fill: a code typed in other case takes the stored case and fills the line.
    QObject::connect(&grid, &DataGrid::BeforeColUpdate,
                     [&](int col, const QVariant&, bool& cancel) {
                         // Only the code column is checked; other columns pass with cancel left
                         // false.
                         if (col != Code)
                             return;
                         const QString typed = grid.text(Code);
                         // The compare ignores case: "tst010001" matches, "nothing" does not and
                         // is refused.
                         if (typed.compare("TST010001", Qt::CaseInsensitive) != 0) {
                             cancel = true;
                             return;
                         }
                         // setText changes cells of the current row from inside the hook; the code
                         // cell's own text is replaced too, so the stored value is the
                         // replacement, not what was typed.
                         grid.setText(Code, "TST010001");
                         grid.setText(Name, "Chair");
                         grid.setText(Quantity, "0.00");
                     });
    int afterCol = -1;
    QObject::connect(&grid, &DataGrid::AfterColUpdate, [&](int col) { afterCol = col; });

    type(0, Code, "tst010001");
    EXPECT_EQ(grid.cellText(0, Code), "TST010001");
    EXPECT_EQ(grid.cellText(0, Name), "Chair");
    EXPECT_EQ(grid.displayText(0, Quantity), "0.00");
    // AfterColUpdate names the edited column, not the columns the hook filled.
    EXPECT_EQ(afterCol, Code);

    type(0, Code, "nothing");
    EXPECT_EQ(grid.cellText(0, Code), "TST010001");
    type(1, Code, ""); // no item typed on an empty row: nothing happens
    // Only row 0 was written, so there is one record.
    EXPECT_EQ(rs().recordCount(), 1);
}

TEST_F(DataGridTest, BeforeColEditCancelDropsTheKey)
{
    MessageDouble messages;
    // Each pair is the column and the key that opened the edit.
    std::vector<std::pair<int, int>> starts;
    QObject::connect(&grid, &DataGrid::BeforeColEdit, [&](int col, int key, bool& cancel) {
        starts.emplace_back(col, key);
        // Quantity may not open until the row has an item code; grid.text(Code) reads the current
        // row's code cell.
        if (col == Quantity && grid.text(Code).isEmpty()) {
            cancel = true;
            Messages::information("Select inventory item before entering quantity.",
                                  "Select Inventory Item");
        }
        // Amount never opens for editing.
        if (col == Amount)
            cancel = true;
    });
    grid.setCurrentCell(0, Quantity);
    QTest::keyClicks(&grid, "7");
    // Cancel drops the 7 as well: no editor opens, the cell stays empty and the information box
    // appears once.
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(grid.cellText(0, Quantity), "");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], std::make_pair(int(Quantity), int('7')));
    EXPECT_EQ(messages.count(), 1);

    grid.setCurrentCell(0, Name);
    QTest::keyClick(&grid, Qt::Key_F2); // editing without a key
    // F2 opens with key 0, since no character started the edit.
    EXPECT_EQ(starts.back(), std::make_pair(int(Name), 0));
    EXPECT_TRUE(grid.isEditing());
    // cancelEdit closes the editor without writing.
    grid.cancelEdit();

    grid.setColumnLocked(Unit, true);
    grid.setCurrentCell(0, Unit);
    QTest::keyClicks(&grid, "x");
    EXPECT_FALSE(grid.isEditing());
    // The two entries are the 7 on Quantity and the F2 on Name.
    EXPECT_EQ(starts.size(), 2u); // a locked column never asks
}

TEST_F(DataGridTest, EnterBecomesTabAndWalksTheShownCells)
{
    // KeyPress carries character codes, 13 being the carriage return Enter sends and 9 the tab, so
    // Enter is turned into a Tab that moves from cell to cell; any other key puts Tab back to
    // moving between controls.
    QObject::connect(&grid, &DataGrid::KeyPress, [&](int& key) {
        if (key == 13) {
            grid.setTabAction(DataGrid::TabAction::GridNavigation);
            key = 9;
        } else {
            grid.setTabAction(DataGrid::TabAction::ControlNavigation);
        }
    });
    grid.setCurrentCell(0, Code);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.col(), Name); // the hidden flowid is skipped
    grid.setCurrentCell(0, Amount);
    QTest::keyClick(&grid, Qt::Key_Return);
    // Tab from Amount, the last column, wraps to Code on the next row.
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), Code);

    // Typing and Enter accepts the cell on the way.
    grid.setCurrentCell(1, Name);
    QTest::keyClicks(&grid, "Desk");
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.cellText(1, Name), "Desk");
    // Quantity is the next shown column after Name, and accepting the edit closed the editor.
    EXPECT_EQ(grid.col(), Quantity);
    EXPECT_FALSE(grid.isEditing());
}

TEST_F(DataGridTest, KeyHooksSeeKeysInTheGridAndInTheEditor)
{
    std::vector<int> downs;
    std::vector<int> ups;
    // KeyDown and KeyUp carry Qt key codes, which name letters by their capital, as Key_A.
    QObject::connect(&grid, &DataGrid::KeyDown, [&](int& key, Qt::KeyboardModifiers) {
        downs.push_back(key);
        if (key == Qt::Key_Escape)
            key = Qt::Key_Escape; // left as it is: the grid drops the edit
    });
    QObject::connect(&grid, &DataGrid::KeyUp,
                     [&](int key, Qt::KeyboardModifiers) { ups.push_back(key); });
    // Lower-case letters lie 32 above their capitals in character codes, so 'a' (97) becomes 'A'
    // (65) before it reaches the editor.
    QObject::connect(&grid, &DataGrid::KeyPress, [](int& key) {
        if (key >= 'a' && key <= 'z')
            key -= 32; // upper case as typed
    });
    grid.setCurrentCell(0, Name);
    QTest::keyClicks(&grid, "ab");
    EXPECT_EQ(grid.text(Name), "AB"); // the editor's text while editing
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(grid.cellText(0, Name), "");
    // Each key reached both hooks, once down and once up, the Escape that closed the editor
    // included.
    EXPECT_EQ(downs, std::vector<int>({Qt::Key_A, Qt::Key_B, Qt::Key_Escape}));
    EXPECT_EQ(ups, std::vector<int>({Qt::Key_A, Qt::Key_B, Qt::Key_Escape}));

    // Down in the editor accepts the value and moves down.
    grid.setCurrentCell(0, Name);
    QTest::keyClicks(&grid, "c");
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.row(), 1);
    // Down accepted the upper-cased "C" into row 0 before moving.
    EXPECT_EQ(grid.cellText(0, Name), "C");
}

TEST_F(DataGridTest, AColumnKeyFilterGuardsItsCells)
{
    AmountKeyFilter amount;
    grid.setColumnKeyFilter(Rate, &amount);
    // The filter drops the x and the second point, keeping 1, 2, ., 5, 0 for 12.50.
    type(0, Rate, "1x2.5.0");
    EXPECT_EQ(grid.cellText(0, Rate), "12.50");
    grid.setCurrentCell(1, Rate);
    QTest::keyClicks(&grid, "a");
    // "a" is refused even as the key that would open the editor, so no editor opens.
    EXPECT_FALSE(grid.isEditing()); // the first key is filtered too
}

TEST_F(DataGridTest, FormatsAlignmentsAndCaptions)
{
    type(0, Quantity, "-1234.5");
    // The stored text stays -1234.5 while the cell shows it through 0.00;(0.00) as (1234.50).
    EXPECT_EQ(grid.displayText(0, Quantity), "(1234.50)");
    EXPECT_EQ(grid.cellText(0, Quantity), "-1234.5");
    EXPECT_EQ(grid.model()->headerData(Quantity, Qt::Horizontal).toString(), "           Quantity");
    EXPECT_EQ(grid.model()
                  ->data(grid.model()->index(0, Rate), Qt::TextAlignmentRole)
                  .value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(grid.isColumnHidden(FlowId));
    EXPECT_EQ(grid.columnWidth(Name), 376); // 5640 twips
    grid.setColumnVisible(FlowId, true);
    EXPECT_FALSE(grid.isColumnHidden(FlowId));

    // The layout outlives a refresh of the data control.
    lines.refresh();
    EXPECT_FALSE(grid.isColumnHidden(FlowId));
    EXPECT_EQ(grid.columnWidth(Name), 376);
    EXPECT_EQ(grid.rowCount(), 0); // the padding goes with the old rows
}

TEST_F(DataGridTest, DeletingASelectedRow)
{
    // Rows 0 and 1 become the only two records.
    type(0, Name, "first");
    type(1, Name, "second");
    QSignalSpy deleted(&grid, &DataGrid::AfterDelete);
    grid.selectRow(0);
    // Delete acts on a selected whole row; row 1 moves up into 0, and the shown count drops from
    // 500 to 499 because the padding keeps its 498 rows.
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(rs().recordCount(), 1);
    EXPECT_EQ(grid.cellText(0, Name), "second");
    EXPECT_EQ(grid.rowCount(), 499);

    // Delete on a cell that is not a selected row does nothing.
    grid.setCurrentCell(0, Name);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(deleted.count(), 1);

    bool refuse = true;
    // BeforeDelete with cancel set keeps the record.
    QObject::connect(&grid, &DataGrid::BeforeDelete, [&](bool& cancel) { cancel = refuse; });
    grid.selectRow(0);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(rs().recordCount(), 1);
}

TEST_F(DataGridTest, TheCurrentRowIsTheDataControlsRow)
{
    type(0, Name, "first");
    type(1, Name, "second");
    QLineEdit serials;
    // The box is bound to a field of the data source, so it shows and writes that field for the
    // current record.
    lines.bind(&serials, "ProductSerials");

    grid.setCurrentCell(1, Name);
    // The recordset follows the grid's current row.
    EXPECT_EQ(rs().absolutePosition(), 1);
    serials.setText("SN-1, SN-2");
    grid.setCurrentCell(0, Name); // leaving the row writes the box into it
    EXPECT_EQ(rs().valueAt(1, rs().fieldIndex("ProductSerials")), "SN-1, SN-2");
    EXPECT_EQ(serials.text(), "");

    // Row 7 is virtual, so the recordset has no record for it and stands past its last one.
    grid.setCurrentCell(7, Name); // an empty row: the control stands at the end
    EXPECT_TRUE(rs().eof());

    // Moving the data source moves the grid to row 1, and the bound box shows row 1's serials.
    lines.setAbsolutePosition(1); // the control moves the grid
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(serials.text(), "SN-1, SN-2");
}

TEST_F(DataGridTest, TheCellButtonAndTheCellsPosition)
{
    // Name gets a cell button, visible only while one of its cells is current.
    grid.setColumnButton(Name, true);
    QSignalSpy clicks(&grid, &DataGrid::ButtonClick);
    grid.setCurrentCell(2, Code);
    EXPECT_FALSE(grid.cellButton()->isVisible());
    grid.setCurrentCell(2, Name);
    ASSERT_TRUE(grid.cellButton()->isVisible());
    const QRect cell = grid.cellRect(2, Name);
    // The button's geometry is relative to the viewport; shifting it by the viewport's top-left
    // puts it in the same space as cellRect.
    const QRect button =
        grid.cellButton()->geometry().translated(grid.viewport()->geometry().topLeft());
    EXPECT_TRUE(cell.contains(button));
    EXPECT_EQ(button.right(), cell.right());
    grid.cellButton()->click();
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), int(Name));

    EXPECT_EQ(grid.rowTop(2), cell.top());
    EXPECT_EQ(grid.columnLeft(Name), cell.left());
    EXPECT_EQ(grid.rowTop(3) - grid.rowTop(2), grid.rowHeight(2));
    EXPECT_EQ(grid.visibleRowIndex(2), 2);
    // Row 300 is far enough down to scroll, so visibleRowIndex counts from the first shown row.
    grid.setCurrentCell(300, Name);
    EXPECT_GT(grid.firstVisibleRow(), 0);
    EXPECT_EQ(grid.visibleRowIndex(300), 300 - grid.firstVisibleRow());
}

TEST_F(DataGridTest, HeadingsAndDoubleClicksReachTheWindow)
{
    QSignalSpy heads(&grid, &DataGrid::HeadClick);
    QSignalSpy doubles(&grid, &DataGrid::DblClick);
    QHeaderView* header = grid.horizontalHeader();
    // A click 5 pixels into the Rate section of the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(Rate) + 5, 5));
    ASSERT_EQ(heads.count(), 1);
    EXPECT_EQ(heads[0][0].toInt(), int(Rate));

    // In read-only mode a double-click reaches DblClick and opens no editor.
    grid.setReadOnly(true);
    const QRect cell = grid.visualRect(grid.model()->index(1, Name));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_FALSE(grid.isEditing());
}

TEST_F(DataGridTest, AnOptimisticGridWritesEachCellAtOnce)
{
    // The item row the second source reads.
    temp.addItem("TST010001");
    DataSource items;
    items.setRecordSource(
        "SELECT ItemCode, ItemName, PurchasePrice FROM StockLevel3 WHERE ItemCode = ?",
        {"TST010001"});
    // Optimistic mode writes each accepted cell straight to the table, unlike the batch mode of
    // the lines.
    items.setLockMode(LockMode::Optimistic, "StockLevel3");
    items.refresh();
    DataGrid prices;
    prices.setDataSource(&items);
    // With no column list the grid makes one column per field of the query, captioned with the
    // field name.
    ASSERT_EQ(prices.columnCount(), 3); // one column a field
    EXPECT_EQ(prices.column(1).caption, "ItemName");
    prices.show();
    prices.setCurrentCell(0, 2);
    QTest::keyClicks(&prices, "99.5");
    QTest::keyClick(&prices, Qt::Key_Return);
    // The price reached the database without any updateBatch call.
    EXPECT_EQ(temp.db()
                  .scalar("SELECT PurchasePrice FROM StockLevel3 WHERE ItemCode = 'TST010001'")
                  .toDouble(),
              99.5);
}

TEST_F(DataGridTest, TwelveThousandEmptyRowsCostNothingUntilWritten)
{
    grid.padTo(12000);
    EXPECT_EQ(grid.rowCount(), 12000);
    EXPECT_EQ(rs().recordCount(), 0);
    grid.setCurrentCell(11999, Name);
    // Moving to and showing an empty row creates no record.
    EXPECT_EQ(grid.displayText(11999, Name), "");
    EXPECT_EQ(rs().recordCount(), 0);

    // Writing the last empty row makes every row above it real, in linear time.
    grid.setCellText(11999, Name, "last");
    EXPECT_EQ(rs().recordCount(), 12000);
    EXPECT_EQ(grid.paddingRows(), 0);
    EXPECT_EQ(grid.cellText(11999, Name), "last");
    EXPECT_EQ(rs().absolutePosition(), 11999); // the written row is the control's row now
}

TEST(DataGridFocus, GridAndEditorHaveTheFocusTogether)
{
    TempDatabase temp;
    DataSource lines;
    openNewLines(lines);
    QWidget window;
    // The window owns both child widgets and deletes them with itself.
    auto* grid = new DataGrid(&window);
    auto* other = new QLineEdit(&window);
    grid->setGeometry(0, 0, 600, 300);
    other->setGeometry(0, 310, 200, 20);
    grid->setDataSource(&lines);
    grid->padTo(20);
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus signals depend on the window being active, so the test waits until it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    QSignalSpy got(grid, &DataGrid::GotFocus);
    QSignalSpy lost(grid, &DataGrid::LostFocus);
    const int name = 4; // one column a field: TranNo, Serial, ItemCode, ItemName, ...
    ASSERT_EQ(grid->column(name).field, "ItemName");
    // Focus moving from the line edit to the grid sends one GotFocus.
    grid->setFocus();
    EXPECT_EQ(got.count(), 1);
    grid->setCurrentCell(1, name);
    QTest::keyClicks(grid, "Shelf");
    ASSERT_TRUE(grid->isEditing());
    EXPECT_EQ(lost.count(), 0); // the editor is part of the grid

    // Clicking another cell accepts the edit on the way.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(3, name)).center());
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->cellText(1, name), "Shelf");
    EXPECT_EQ(grid->row(), 3);

    // A refused value brings the current cell back after the click.
    QObject::connect(grid, &DataGrid::BeforeColUpdate,
                     [](int, const QVariant&, bool& cancel) { cancel = true; });
    // With every update refused, the click on row 5 runs the hook; once events are processed the
    // current cell is back at row 3 and "Box" never reached it.
    QTest::keyClicks(grid, "Box");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(5, name)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->row(), 3);
    EXPECT_EQ(grid->cellText(3, name), "");

    other->setFocus();
    // Focus leaving for the line edit sends one LostFocus and no further GotFocus.
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(got.count(), 1);
}

namespace {

// A window that takes the keys its controls leave, as a form with key preview sees Ctrl+S.
class KeyWindow : public QWidget {
public:
    // Counts the Ctrl+S presses that reach the window.
    int saves = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Only Ctrl alone with S counts; more modifiers do not.
        if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier)
            ++saves;
    }
};

} // namespace

TEST(DataGridKeys, KeysTheGridLeavesReachTheWindowOnce)
{
    TempDatabase temp;
    DataSource lines;
    openNewLines(lines);
    KeyWindow window;
    auto* grid = new DataGrid(&window);
    grid->setDataSource(&lines);
    grid->padTo(5);
    // Column 4 is ItemName in field order, a text cell that takes typing.
    grid->setCurrentCell(0, 4);
    // Ctrl+S is not a grid key, so it passes up to the window, counted once.
    QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window.saves, 1);
    QTest::keyClicks(grid, "ab");
    ASSERT_TRUE(grid->isEditing());
    // While editing, Ctrl+S still passes from the editor to the window once, and the editor keeps
    // "ab".
    QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window.saves, 2);
    EXPECT_EQ(grid->text(4), "ab");
}
